// The hit data of a boss's hit body: a circle of `CollisionRange`, or the box
// `Limit1` to `Limit3` when `IsBoxCollision` (Limit1.x left, Limit2.x right,
// Limit1.y top, Limit3.y bottom; Limit4 unused).
// Value component.
#pragma once

#include <cstdint>

#include "engine/scene/Math.h"

struct BossComponent {
    std::int32_t maxHp = 0;
    std::int32_t Hp = 0;
    std::int32_t Damage = 0;
    std::int32_t Spd = 0;
    float CollisionRange = 0.0f;
    std::int32_t bossID = 0;
    bool isInvincible = false;
    bool isMainWeaponAttack = false;
    bool isShielding = false;
    bool weakState = false;
    bool IsBoxCollision = false;
    eng::Vec2 Limit1{0.0f};
    eng::Vec2 Limit2{0.0f};
    eng::Vec2 Limit3{0.0f};
    eng::Vec2 Limit4{0.0f};
};
