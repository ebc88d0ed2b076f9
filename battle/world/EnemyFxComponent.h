// Hit feedback and displacement of an enemy: the hit flash, the hit
// cooldown (`recoverTime`, 0 = can be hit), knock-back, slows, gravity pulls
// and being carried along with another entity.
// Value component.
#pragma once

#include <cstdint>

#include "engine/ecs/Entity.h"
#include "engine/scene/Math.h"

struct EnemyFxComponent {
    bool willFx = false;
    std::int32_t firstPart = 0;
    float fxSpd = 0.0f;
    float recoverTime = 0.0f;
    float oriSize = 0.0f;
    bool isRepeling = false;
    float repelTime = 0.0f;
    eng::Vec3 repelDire{0.0f};
    float repelPower = 0.0f;
    bool isSlowdowning = false;
    bool isGraviting = false;
    eng::Vec3 gravDire{0.0f};
    float slowTime = 0.0f;
    bool isFollowEntity = false;
    eng::Entity followEntity;
    bool isEnemyDead = false;
};
