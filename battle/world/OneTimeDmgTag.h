// A delayed one-off hit on the hero.
// Value component.
#pragma once

#include <cstdint>

struct OneTimeDmgTag {
    float range = 0.0f;
    std::int32_t dmg = 0;
    float delayTime = 0.0f;
    float curTime = 0.0f;
};
