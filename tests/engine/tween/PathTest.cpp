/*
 * Checks that a path made from a start point and waypoints is walked by fraction of its length,
 * for straight, Catmull-Rom and cubic Bezier paths. Make gives an empty result and an error text
 * when the points do not fit the kind. Curved results are compared with looser tolerances than
 * straight ones.
 */
#include "engine/tween/Path.h"
#include "tests/engine/tween/Near.h"

#include <gtest/gtest.h>

namespace {

using eng::Path;
using eng::PathKind;
using eng::Vec3;
using tweentest::ExpectNear;

TEST(PathTest, StraightLegsGoByLength) {
    auto path = Path::Make(PathKind::Linear, {0, 0, 0}, {{3, 0, 0}, {3, 1, 0}});
    ASSERT_TRUE(path);
    EXPECT_FLOAT_EQ(path->Length(), 4);
    // Half of length 4 is 2 units along the first leg. At 0.875 the distance is 3.5, which is the
    // whole first leg and half of the second.
    ExpectNear(path->At(0.5f), {2, 0, 0});
    ExpectNear(path->At(0.875f), {3, 0.5f, 0});
    ExpectNear(path->At(1), {3, 1, 0});
    ExpectNear(path->At(0), {0, 0, 0});
}

TEST(PathTest, CatmullRomPassesThroughEveryPoint) {
    std::vector<Vec3> points{{1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
    auto path = Path::Make(PathKind::CatmullRom, {0, 0, 0}, points, 10);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->Segments(), 3);
    // Each waypoint lies on the curve: some fraction hits it closely.
    for (const Vec3& p : points) {
        float best = 1e9f;
        // Samples lie about 0.0015 apart, so a curve through the point must have one within the
        // limit below.
        for (int i = 0; i <= 3000; ++i) best = std::min(best, glm::length(path->At(i / 3000.0f) - p));
        EXPECT_LT(best, 2e-3f);
    }
    ExpectNear(path->End(), {3, 1, 0});
    // The three chords are each the square root of 2 long, and a curve through the points cannot
    // be shorter than their sum.
    EXPECT_GT(path->Length(), 3 * std::sqrt(2.0f) - 0.01f);
}

TEST(PathTest, CubicBezierInThreesAndItsMiddle) {
    // A symmetric arch: the middle of its length is its apex.
    auto path = Path::Make(PathKind::CubicBezier, {0, 0, 0}, {{0, 1, 0}, {2, 1, 0}, {2, 0, 0}}, 50);
    ASSERT_TRUE(path);
    // At its middle parameter the curve has x = (3 * 2 + 2) / 8 = 1 and y = (3 + 3) / 8 = 0.75.
    ExpectNear(path->At(0.5f), {1, 0.75f, 0}, 2e-3f);
    ExpectNear(path->End(), {2, 0, 0});

    std::string error;
    // Each Bezier segment takes two control points and an end point, so two points cannot form
    // one.
    EXPECT_FALSE(Path::Make(PathKind::CubicBezier, {0, 0, 0}, {{0, 1, 0}, {2, 1, 0}}, 10, &error));
    EXPECT_FALSE(error.empty());
}

TEST(PathTest, NoPointsStaysAtTheStart) {
    auto path = Path::Make(PathKind::CatmullRom, {1, 2, 3}, {});
    ASSERT_TRUE(path);
    // With a length of zero, a fraction of it has no meaning, and the start point is the answer.
    EXPECT_EQ(path->Length(), 0);
    ExpectNear(path->At(0.7f), {1, 2, 3});
}

}  // namespace
