// Boss 10's blades: hit radius and damage against the hero.
// Value component.
#pragma once

#include <cstdint>

struct BladeTag {
    float Range = 0.0f;
    std::int32_t Dmg = 0;
};
