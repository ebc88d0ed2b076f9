// A poison puddle: damage per touch (its `Lifetime` ends it).
// Value component.
#pragma once

#include <cstdint>

struct PoisonTag {
    float keepTime = 0.0f;
    float curTime = 0.0f;
    std::int32_t dmg = 0;
};
