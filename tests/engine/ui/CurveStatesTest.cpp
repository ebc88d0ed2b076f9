/*
 * Checks how curves sampled at a state's normalized time pose a widget. Play finds a state by name
 * and applies its pose at once, and later frames move the time on according to the speed. The
 * results are read back from the rect's anchored position, the transform's scale and the
 * FadeGroup's alpha. Each test adds its own states to one box made by the fixture.
 */
#include "UiFixture.h"

#include "engine/ui/CurveStates.h"
#include "engine/ui/FadeGroup.h"

namespace {

using uitest::UiTest;

// "scroll": x from -500 to 500, largest (1.2) and opaque in the middle.
eng::CurveState Scroll() {
    eng::CurveState s;
    s.name = "scroll";
    s.x = eng::Curve({{0, -500, 1000, 1000}, {1, 500, 1000, 1000}});
    s.scale = eng::Curve({{0, 0.6f, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 0.6f, 0, 0}});
    s.alpha = eng::Curve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    return s;
}

class CurveStatesTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // y starts at 40 rather than 0, so a pose that wrongly reset it would be noticed.
        rect = Box("Cell", canvasObject, {0, 40}, {100, 100});
        states = rect->Owner().AddComp<eng::CurveStates>();
    }
    eng::RectNode* rect = nullptr;
    eng::CurveStates* states = nullptr;
};

TEST_F(CurveStatesTest, AtSpeedZeroAStateHoldsThePoseOfItsTime) {
    states->AddState(states->AddLayer(), Scroll());
    states->SetSpeed(0);
    struct Case {
        float time, x, scale, alpha;
    };
    // Time 2 lies past the end: the pose is the one at 1, but the time reads back as 2.
    for (const Case c :
         {Case{0, -500, 0.6f, 0}, Case{0.5f, 0, 1.2f, 1}, Case{1, 500, 0.6f, 0}, Case{2, 500, 0.6f, 0}}) {
        ASSERT_TRUE(states->Play("scroll", c.time));
        eng::Loop::RunFrames(3);  // no running on at speed 0
        EXPECT_NEAR(rect->AnchoredPosition().x, c.x, 1e-3) << c.time;
        EXPECT_NEAR(rect->AnchoredPosition().y, 40, 1e-3) << "an empty curve leaves y alone";
        EXPECT_NEAR(rect->Owner().GetTransform().LocalScale().x, c.scale, 1e-4) << c.time;
        EXPECT_NEAR(rect->Owner().GetComp<eng::FadeGroup>()->Alpha(), c.alpha, 1e-4) << c.time;
        EXPECT_FLOAT_EQ(states->NormalizedTime(), c.time);
    }
}

TEST_F(CurveStatesTest, PlayTakesTheFirstLayerThatHasTheState) {
    eng::CurveState far = Scroll();
    // A constant x of 900 tells the layers apart: the pose below would show 900 instead of 500 if
    // layer 2 were taken.
    far.x = eng::Curve({{0, 900, 0, 0}});
    states->AddLayer();  // an empty layer first
    states->AddState(1, Scroll());
    states->AddState(2, far);
    EXPECT_EQ(states->LayerOf("scroll"), 1);
    EXPECT_EQ(states->LayerOf("none"), -1);
    states->SetSpeed(0);
    ASSERT_TRUE(states->Play("scroll", 1));
    EXPECT_NEAR(rect->AnchoredPosition().x, 500, 1e-3);
    // An unknown state changes nothing.
    EXPECT_FALSE(states->Play("none", 0));
    EXPECT_EQ(states->CurrentState(), "scroll");
    EXPECT_NEAR(rect->AnchoredPosition().x, 500, 1e-3);
}

TEST_F(CurveStatesTest, AtSpeedOneAStateRunsOnAndHoldsAtItsEnd) {
    eng::CurveState s = Scroll();
    s.length = 0.5f;
    states->AddState(0, s);
    ASSERT_TRUE(states->Play("scroll", 0));
    eng::Loop::RunFrames(15);  // a quarter second of 1/60 frames: half the state
    // One frame moves the time by (1 / 60) / 0.5, about 0.033, so the tolerance allows one frame
    // either way.
    EXPECT_NEAR(states->NormalizedTime(), 0.5f, 0.04f);
    eng::Loop::RunFrames(60);
    // Without the hold, 75 frames would have brought the time to 2.5.
    EXPECT_FLOAT_EQ(states->NormalizedTime(), 1);
    EXPECT_NEAR(rect->AnchoredPosition().x, 500, 1e-3);
}

}  // namespace
