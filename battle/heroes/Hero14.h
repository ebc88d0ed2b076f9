// Hero 14: gun volleys whose bullets burst where they hit.
#pragma once

#include "battle/heroes/HeroBase.h"
#include "engine/scene/Math.h"

#include <vector>

class Hero14 : public HeroBase {
public:
    // A bullet burst at pos (the bursts are made by the hero's own step).
    void InsBomb(eng::Vec3 pos);

    std::vector<eng::Vec3> pendingBombs;
};
