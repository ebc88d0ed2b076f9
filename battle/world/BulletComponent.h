// Enemy bullets and hero 2's and hero 5's shots: 0.05 x `spd` units a second
// along `rot`; an enemy bullet reaching the hero deals a third of `dmg`.
// Value component.
#pragma once

#include <cstdint>

#include "engine/scene/Math.h"

struct BulletComponent {
    float spd = 0.0f;
    eng::Vec3 rot{0.0f};
    std::int32_t dmg = 0;
    bool IsLaser = false;
};
