// The hit data of every normal enemy, elite and boss-arena fence post. `Hp` 0
// means dead; the entity fields name templates or live companion entities
// (the null entity for none).
// Value component.
#pragma once

#include <cstdint>

#include "engine/ecs/Entity.h"
#include "engine/scene/Math.h"

struct EnemyComponent {
    std::int32_t MaxHp = 0;
    std::int32_t Hp = 0;
    std::int32_t Damage = 0;
    std::int32_t Spd = 0;
    std::int32_t DeadKeyBeginX = 0;
    std::int32_t DeadKeyBeginY = 0;
    std::int32_t DeadAniLen = 0;
    bool DeadBySystem = false;
    std::int32_t MonsterType = 0;
    float attackArea = 0.0f;
    bool isMainWeaponAttack = false;
    bool DeadWillBomb = false;
    eng::Entity poisonEntity;
    eng::Entity selfBombEntity;
    eng::Entity bloodEntity;
    eng::Entity coinEntity;
    eng::Entity shieldEntity;
    eng::Entity burningEntity;
    eng::Entity bombFireEntity;
    eng::Entity childEnitty;
    bool burningLaunch = false;
    bool IgnoreRepel = false;
    bool IsFence = false;
    bool deadAppearTreasure = false;
    bool weakState = false;
    float commonValueFloat = 0.0f;
    std::int32_t commonValueInt = 0;
    bool commonValueBool = false;
    bool isElite = false;
    bool isInvi = false;
    eng::Vec3 insPos{0.0f};
    float AktTimeCD = 0.0f;
    std::int32_t beHitID = 0;
};
