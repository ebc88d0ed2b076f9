// The one random source game code draws from, so tests can fix the seed.
#pragma once

#include "engine/scene/Math.h"

#include <cstdint>

namespace eng {

class Random {
public:
    static void Seed(std::uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);  // returns min when max <= min
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // [0, 1]
    static Vec2 InsideUnitCircle();
};

}  // namespace eng
