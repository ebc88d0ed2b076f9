// A body thrown back after death: it moves along `repelDire` at 0.2 x
// `repelPower` units a second, with no time limit.
// Value component.
#pragma once

#include "engine/scene/Math.h"

struct EnemyDeadTag {
    bool isRepeling = false;
    float repelTime = 0.0f;
    eng::Vec3 repelDire{0.0f};
    float repelPower = 0.0f;
};
