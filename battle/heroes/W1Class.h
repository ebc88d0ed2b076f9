// One landed shot of hero 1: where it hit and the payload value its burst uses.
#pragma once

#include "engine/scene/Math.h"

struct W1Class {
    eng::Vec3 Pos{0, 0, 0};
    float Val = 0;
};
