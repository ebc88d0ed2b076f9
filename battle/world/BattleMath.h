// BattleMath: the small vector and number rules the battle systems share.
#pragma once

#include "engine/scene/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <cstdint>

class BattleMath {
public:
    // Distance in x and y only.
    static float Dist2D(eng::Vec3 a, eng::Vec3 b);
    static float Dist2D(eng::Vec2 a, eng::Vec2 b);
    // The unit vector of (v.x, v.y, 0), or `previous` when v has no length
    // (a zero-length direction never turns into NaN).
    static eng::Vec3 UnitXY(eng::Vec3 v, eng::Vec3 previous);
    // The unit vector of v in three dimensions, or `previous` when v has no length.
    static eng::Vec3 Unit3(eng::Vec3 v, eng::Vec3 previous);
    // Truncation toward zero, saturating at the int32 limits; NaN gives 0.
    static std::int32_t Trunc(double v);
    // The counter-clockwise angle in degrees from +y to d, in [0, 360]: the
    // angle that points a sprite's up axis along d.
    static float FacingAngle(eng::Vec2 d);
    // The rotation about z by `degrees`.
    static glm::quat RotationZ(float degrees);
    // The fractional part of the battle's elapsed time.
    static double Fraction(double elapsed);
};
