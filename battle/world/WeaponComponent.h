// Carried by every entity that can damage enemies and bosses: card-weapon hits and
// projectiles, the hero's own shots and skill hits, screen-wide and bomb hits.
// `weaponKind` picks the motion; `range` 0 makes the entity harmless.
// Value component.
#pragma once

#include <cstdint>

#include "engine/ecs/Entity.h"
#include "engine/scene/Math.h"

struct WeaponComponent {
    std::int32_t weaponId = 0;
    std::int32_t weaponKind = 0;
    std::int32_t weaponLv = 0;
    float spd = 0.0f;
    std::int32_t dmg = 0;
    float offset = 0.0f;
    float angle = 0.0f;
    float radius = 0.0f;
    float range = 0.0f;
    bool IsFanAtk = false;
    float FanAngle = 0.0f;
    eng::Vec2 Nor{0.0f};
    eng::Entity self;
    bool desSelfWhenTouch = false;
    bool willDestory = false;
    bool hasInit = false;
    eng::Vec3 direction{0.0f};
    eng::Vec2 touchOffset{0.0f};
    eng::Entity target;
    bool hasTarget = false;
    float tempValue = 0.0f;
    bool carrier = false;
    std::int32_t packageID = 0;
    bool isMainWeapon = false;
    bool isSkillWeapon = false;
    bool repelFx = false;
    float repelPower = 0.0f;
    bool IsLaser = false;
    bool IsNearAttack = false;
    bool willPlayFx = false;
    bool IsParticleFx = false;
    bool bloodAttack = false;
    bool IsStopMoveAttack = false;
    bool isSlowdownWeapon = false;
    bool isSlowdownWeaponWithDmg = false;
    bool isHaloAttack = false;
    bool isSnowballAttack = false;
    eng::Entity snowEntity;
    eng::Entity hitFxEntity;
    bool IsFxToEntityDes = false;
    std::int32_t hitFx = 0;
    bool IsAtkRebound = false;
    std::int32_t MaxReboundCount = 0;
    std::int32_t NowReboundCount = 0;
    float ReboundInviTime = 0.0f;
    bool IsHit = false;
    bool isOverload = false;
    float overloadPer = 0.0f;
    bool isGravity = false;
    bool isOneTimeAtk = false;
    std::int32_t uniCode = 0;
};
