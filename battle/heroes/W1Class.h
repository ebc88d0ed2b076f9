// One landed shot of hero 1: where it hit and its payload (1 for a big
// bullet, 0 for a normal one); the next frame turns it into an explosion.
#pragma once

#include "engine/scene/Math.h"

struct W1Class {
    eng::Vec3 Pos{0, 0, 0};
    float Val = 0;
};
