/*
 * Draws all its values from one shared Mersenne Twister, seeded from the system until Seed is
 * called; the same seed and order of calls then repeat the same values.
 */
#include "engine/scene/Random.h"

#include <random>
#include <utility>

namespace eng {
namespace {

std::mt19937& Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

}  // namespace

void Random::Seed(std::uint32_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the -1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    // Drawn in [0, 1] so both ends can come out.
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() { return float(Engine()() - Engine().min()) / float(Engine().max() - Engine().min()); }

// Redraws points that fall in the square's corners, which keeps the density even; the number of
// draws used therefore varies.
Vec2 Random::InsideUnitCircle() {
    for (;;) {
        const Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

}  // namespace eng
