/*
 * Pins down the numbers that easing functions and keyframe curves give. Eases are checked at both
 * ends, at known points in the middle and for how far they overshoot. Curves are built from keys
 * in code or from JSON, join their keys by Hermite segments and hold the nearest end value outside
 * them. Malformed JSON has to give an empty result together with an error text.
 */
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using eng::Ease;

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The loop casts integers back to the enum, so it depends on Linear being the lowest value,
    // OutFlash the highest and no gaps between them.
    for (int e = int(Ease::Linear); e <= int(Ease::OutFlash); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(eng::EaseAt(Ease(e), 0), 0, 1e-6);
        EXPECT_FLOAT_EQ(eng::EaseAt(Ease(e), 1), 1);
        EXPECT_FLOAT_EQ(eng::EaseAt(Ease(e), 2), 1);  // clamped
    }
}

TEST(EaseTest, ShapesAtTheMiddle) {
    struct Case {
        Ease ease;
        float at, expect;
    } cases[] = {
        {Ease::Linear, 0.5f, 0.5f},         {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f}, {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::OutSine, 0.5f, 0.70710677f}, {Ease::InOutSine, 0.5f, 0.5f},  {Ease::Flash, 0.5f, 0.75f},
    };
    // The out forms mirror the in forms: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and OutQuart is 1
    // - 0.0625 = 0.9375.
    for (const Case& c : cases) EXPECT_NEAR(eng::EaseAt(c.ease, c.at), c.expect, 1e-5) << int(c.ease);
    EXPECT_EQ(eng::kDefaultEase, Ease::OutQuad);
}

TEST(EaseTest, BackOvershootsAndInBackDipsBelowZero) {
    float peak = 0, low = 0;
    for (int i = 0; i <= 100; ++i) {
        peak = std::max(peak, eng::EaseAt(Ease::OutBack, i / 100.0f));
        low = std::min(low, eng::EaseAt(Ease::InBack, i / 100.0f));
    }
    // Both extremes come from 101 samples, so the true peak may lie between two of them; the
    // tolerance covers that.
    EXPECT_NEAR(peak, 1.1f, 0.01f);
    EXPECT_NEAR(low, -0.1f, 0.01f);
}

TEST(CurveTest, HermiteBetweenKeysAndFlatOutside) {
    eng::Curve line = eng::Curve::Linear();
    EXPECT_FLOAT_EQ(line.At(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(line.At(-1), 0);
    EXPECT_FLOAT_EQ(line.At(3), 1);

    // A blink: up and back down, flat tangents.
    eng::Curve blink({{1, 0, 0, 0}, {0, 0, 0, 0}, {0.5f, 1, 0, 0}});  // unsorted on purpose
    EXPECT_FLOAT_EQ(blink.At(0.5f), 1);
    // Halfway between keys 0 and 1 with flat tangents the Hermite blend is 3 * 0.25 - 2 * 0.125 =
    // 0.5.
    EXPECT_FLOAT_EQ(blink.At(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(blink.At(1), 0);
    EXPECT_FLOAT_EQ(eng::Curve().At(0.5f), 0);
}

TEST(CurveTest, ReadsJsonAndRefusesBadShapes) {
    auto curve = eng::Curve::FromJson(
        nlohmann::json::parse(R"({"keys":[{"time":0,"value":0,"out":1},{"time":1,"value":1,"in":1}]})"));
    ASSERT_TRUE(curve);
    // Each key leaves out one tangent, which is accepted. A missing time or value is not, as the
    // third bad shape below shows.
    EXPECT_NEAR(curve->At(0.5f), 0.5f, 1e-6);
    for (const char* bad :
         {R"([])", R"({"keys":3})", R"({"keys":[{"time":0}]})", R"({"keys":[{"time":"a","value":1}]})"}) {
        std::string error;
        EXPECT_FALSE(eng::Curve::FromJson(nlohmann::json::parse(bad), &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
