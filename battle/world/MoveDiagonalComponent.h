// An enemy that crosses the field in a straight line toward where the hero
// was at its first step (0.05 x `speed` units a second).
// Value component.
#pragma once

#include "engine/scene/Math.h"

struct MoveDiagonalComponent {
    float speed = 0.0f;
    bool initDire = false;
    eng::Vec3 dire{0.0f};
    bool isStop = false;
};
