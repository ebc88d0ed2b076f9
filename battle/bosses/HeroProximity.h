// HeroProximity: where the hero stands for the field objects, elites and
// arrows (HeroManager::POS, the origin when there is no hero), and the plain
// two-dimensional distance they test against it.
#pragma once

#include "engine/scene/Math.h"

class HeroProximity {
public:
    static eng::Vec3 HeroPos();
    // x and y only.
    static float Distance2D(eng::Vec3 a, eng::Vec3 b);
    // True when `p` lies strictly closer than `radius` to the hero.
    static bool HeroWithin(eng::Vec3 p, float radius);
};
