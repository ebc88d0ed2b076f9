// A boss bullet. Until `hasInit` the first step aims at the hero, turned by
// `offset` x 45 degrees; it flies at `spd` + 3 units a second. `bounces`
// counts a rebounding bullet's turns at the arena's walls.
// Value component.
#pragma once

#include <cstdint>

#include "engine/scene/Math.h"

struct BossBulletTag {
    bool hasInit = false;
    std::int32_t Damage = 0;
    float spd = 0.0f;
    float Range = 0.0f;
    eng::Vec3 direction{0.0f};
    std::int32_t offset = 0;
    bool rebound = false;
    bool isTrackingBullet = false;
    bool isPetrifactionBullet = false;
    bool touchDes = false;
    bool stopRot = false;
    std::int32_t bounces = 0;
};
