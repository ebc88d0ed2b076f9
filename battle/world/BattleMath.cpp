/*
 * Stateless helpers for distances, directions, angles and number conversion, written so that
 * degenerate input gives a defined result.
 */
#include "battle/world/BattleMath.h"

#include <cmath>
#include <limits>

float BattleMath::Dist2D(eng::Vec3 a, eng::Vec3 b) { return glm::length(eng::Vec2(a.x - b.x, a.y - b.y)); }

float BattleMath::Dist2D(eng::Vec2 a, eng::Vec2 b) { return glm::length(a - b); }

eng::Vec3 BattleMath::UnitXY(eng::Vec3 v, eng::Vec3 previous) {
    const float l = glm::length(eng::Vec2(v.x, v.y));
    // The negated comparison also catches NaN, which a plain l <= 1e-12f would let through.
    if (!(l > 1e-12f) || !std::isfinite(l)) return previous;
    return {v.x / l, v.y / l, 0};
}

eng::Vec3 BattleMath::Unit3(eng::Vec3 v, eng::Vec3 previous) {
    const float l = glm::length(v);
    if (!(l > 1e-12f) || !std::isfinite(l)) return previous;
    return v / l;
}

std::int32_t BattleMath::Trunc(double v) {
    if (std::isnan(v)) return 0;
    // Limits are tested before the cast, since converting an out-of-range double to int32 is
    // undefined.
    if (v >= double(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    if (v <= double(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    return std::int32_t(v);
}

float BattleMath::FacingAngle(eng::Vec2 d) {
    const float a = std::atan2(d.x, d.y) * 57.29578f;
    // Right (1, 0) gives 360 - 90 = 270, left (-1, 0) gives 90, and straight up gives 360 rather
    // than 0.
    return d.x < 0 ? -a : 360.0f - a;
}

glm::quat BattleMath::RotationZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), eng::Vec3(0, 0, 1));
}

double BattleMath::Fraction(double elapsed) { return elapsed - std::floor(elapsed); }
