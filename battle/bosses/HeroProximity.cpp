/*
 * Reads the hero's position from HeroManager and measures flat distances to it.
 */
#include "battle/bosses/HeroProximity.h"

#include "battle/flow/HeroManager.h"

#include <cmath>

eng::Vec3 HeroProximity::HeroPos() {
    return HeroManager::Instance ? HeroManager::Instance->POS() : eng::Vec3(0, 0, 0);
}

float HeroProximity::Distance2D(eng::Vec3 a, eng::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Strict: at exactly `radius` the hero is outside.
bool HeroProximity::HeroWithin(eng::Vec3 p, float radius) { return Distance2D(p, HeroPos()) < radius; }
