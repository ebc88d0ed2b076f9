// Vector comparison shared by the tween tests.
#pragma once

#include "engine/scene/Math.h"

#include <gtest/gtest.h>

namespace tweentest {

inline void ExpectNear(eng::Vec3 a, eng::Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace tweentest
