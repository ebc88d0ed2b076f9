// Hero 1: exploding shots. The hit test hands it the points its shots landed
// on (`RangePosList`); the hero turns them into bursts.
#pragma once

#include "battle/heroes/HeroBase.h"
#include "battle/heroes/W1Class.h"

#include <vector>

class Hero1 : public HeroBase {
public:
    std::vector<W1Class> RangePosList;
};
