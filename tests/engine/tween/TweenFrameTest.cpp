// Tweens driven by the frame loop, on scene objects.
#include "engine/log/Log.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/Near.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using eng::Loop;
using eng::SceneObject;
using eng::TransformTweens;
using eng::Tweens;
using eng::Vec3;
using tweentest::ExpectNear;

// Scenes, tweens and the random sequence are global state, so the fixture resets them for each
// test. obj_ is a plain pointer to an object that the scene owns.
class TweenFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Scenes::ResetAll();
        Tweens::Clear();
        eng::Random::Seed(7);
        obj_ = SceneObject::Create("box");
    }
    void TearDown() override {
        // Tweens left running hold lambdas that refer to locals of a test body that has returned,
        // and point at obj_'s transform. They are dropped before the scene's objects go.
        Tweens::Clear();
        eng::Scenes::ResetAll();
    }
    eng::Transform& T() { return obj_->GetTransform(); }

    // Frames until pred holds (at most `limit`).
    template <class Pred>
    int FramesUntil(Pred pred, int limit = 2000) {
        // The predicate is tested before each step, so a condition that already holds gives 0. One
        // that never comes true gives limit, which the bounds in the callers then reject.
        int n = 0;
        while (!pred() && n < limit) {
            Loop::Step(1.0f / 60.0f);
            ++n;
        }
        return n;
    }

    SceneObject* obj_ = nullptr;
};

TEST_F(TweenFrameTest, ScaledAndUnscaledTweensEndAtTheRightTimes) {
    // A scaled tween needs 0.5 * 60 / scale frames: 60 at half speed, 15 at double. An unscaled
    // one needs 30 whatever the scale, even at 0, where a scaled one would never end.
    struct Case {
        float scale;
        bool unscaled;
        int frames;  // 0.5 s tween
    } cases[] = {{1, false, 30}, {0.5f, false, 60}, {2, false, 15}, {0.5f, true, 30}, {0, true, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << (c.unscaled ? " unscaled" : ""));
        eng::Time::SetScale(c.scale);
        // The previous case left the object at the target. Without this reset the next tween would
        // run from the end to the end and the position check would prove nothing.
        T().SetPosition({0, 0, 0});
        bool done = false;
        auto t = TransformTweens::Move(T(), {4, -2, 1}, 0.5f);
        t->Unscaled(c.unscaled).WhenDone([&] { done = true; });
        EXPECT_EQ(FramesUntil([&] { return done; }), c.frames);
        ExpectNear(T().Position(), {4, -2, 1});
    }
}

TEST_F(TweenFrameTest, ScaledTweenWaitsWhileTimeStands) {
    eng::Time::SetScale(0);
    auto t = TransformTweens::Scale(T(), 2.0f, 0.25f);
    Loop::RunFrames(120);
    ExpectNear(T().LocalScale(), {1, 1, 1});
    EXPECT_TRUE(t->Playing());
    eng::Time::SetScale(1);
    // 0.25 s is 15 frames of 1/60 s, which leaves two frames of slack. The 120 frames spent at
    // scale 0 must not count towards it.
    EXPECT_LE(FramesUntil([&] { return !t->Playing(); }), 17);
    ExpectNear(T().LocalScale(), {2, 2, 2});
}

TEST_F(TweenFrameTest, PopUpScaleThenPunchFinishesWhilePaused) {
    // Scale 0 -> 1 over 0.15 s, then a punch over 0.15 s, both unscaled.
    eng::Time::SetScale(0);
    T().SetLocalScale(Vec3(0));
    bool done = false;
    // Each part lasts 9 frames, so the two take at least 18. The punch is created inside the
    // completion callback, which means the tween pass must accept new tweens while it is running
    // callbacks.
    TransformTweens::Scale(T(), 1.0f, 0.15f)->Unscaled().WhenDone([&] {
        TransformTweens::PunchScale(T(), Vec3(0.05f), 0.15f, 1, 1)->Unscaled().WhenDone([&] { done = true; });
    });
    const int frames = FramesUntil([&] { return done; });
    EXPECT_GE(frames, 18);
    EXPECT_LE(frames, 20);  // the punch starts the frame after the scale ends
    ExpectNear(T().LocalScale(), {1, 1, 1});
}

TEST_F(TweenFrameTest, ChainedFadesStartOneAfterAnother) {
    // The logo: 1 s, a 0.5 s hold, 1 s; each made in the completion of the last.
    float alpha = 0;
    bool done = false;
    // The local handle dies when fade returns, yet the tween has to run on to call next. The
    // nested callbacks refer to fade and done, so both must outlive the whole chain.
    auto fade = [&](float to, float s, std::function<void()> next) {
        auto t = Tweens::To<float>([&] { return alpha; }, [&](const float& v) { alpha = v; }, to, s);
        t->WhenDone(std::move(next));
    };
    // The hold is a tween from 1 to 1: it changes nothing but takes its half second. The total is
    // 60 + 30 + 60 = 150 frames, with up to three more allowed for the hand-overs.
    fade(1, 1, [&] { fade(1, 0.5f, [&] { fade(0, 1, [&] { done = true; }); }); });
    const int frames = FramesUntil([&] { return done; });
    EXPECT_GE(frames, 150);
    EXPECT_LE(frames, 153);
    EXPECT_EQ(alpha, 0);
}

TEST_F(TweenFrameTest, DestroyedTargetStopsItsTweenWithoutCallbacks) {
    int calls = 0;
    auto t = TransformTweens::MoveLocal(T(), {1, 0, 0}, 1);
    t->WhenUpdated([&] { ++calls; }).WhenDone([&] { ++calls; });
    auto shake = TransformTweens::ShakePosition(T(), 2, Vec3(0.2f, 0.2f, 0), 20, 90, true);
    shake->WhenDone([&] { ++calls; });
    Loop::RunFrames(10);
    // The ten calls are the move's update callback, once a frame. Neither completion has run yet.
    EXPECT_EQ(calls, 10);
    SceneObject::Destroy(obj_);
    Loop::RunFrames(1);  // still alive through this frame's tween pass
    EXPECT_EQ(calls, 11);
    // The move would end at frame 60 and the shake at frame 120. By now 131 frames have passed, so
    // a completion that still fired would show in the count.
    Loop::RunFrames(120);
    EXPECT_EQ(calls, 11);
    EXPECT_FALSE(t->Active());
    EXPECT_FALSE(shake->Active());
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweenFrameTest, StopOfATargetWithAndWithoutCompletion) {
    int done = 0;
    TransformTweens::MoveLocal(T(), {5, 0, 0}, 1)->WhenDone([&] { ++done; });
    TransformTweens::Scale(T(), 3.0f, 1)->WhenDone([&] { ++done; });
    SceneObject* other = SceneObject::Create("other");
    auto kept = TransformTweens::MoveLocal(other->GetTransform(), {1, 1, 0}, 1);
    Loop::RunFrames(3);
    // Tweens are looked up by the address of the thing they drive, here the transform and not the
    // scene object.
    EXPECT_TRUE(Tweens::IsTweening(&T()));
    EXPECT_EQ(Tweens::StopOf(&T()), 2);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(Tweens::IsTweening(&T()));
    EXPECT_TRUE(kept->Playing());

    TransformTweens::MoveLocal(T(), {5, 0, 0}, 1)->WhenDone([&] { ++done; });
    // With true, the tween jumps to its end value and runs its completion inside this call. No
    // frame has been stepped since it was made.
    EXPECT_EQ(Tweens::StopOf(&T(), true), 1);
    EXPECT_EQ(done, 1);
    ExpectNear(T().LocalPosition(), {5, 0, 0});

    // The count of 1 is the tween on the other object, so the calls above left nothing behind.
    EXPECT_EQ(Tweens::StopAll(), 1);
    EXPECT_FALSE(kept->Active());
}

TEST_F(TweenFrameTest, TurnsTakeTheShortWayOrGoBeyond360) {
    struct Case {
        float from, to;
        eng::TurnMode mode;
        // From 350 to 10 the short way is 20 degrees forward, which passes 0 at half time. The
        // long way, 340 degrees back, would read 180 there.
        float halfway;  // angle read back after half the time, linear
    } cases[] = {
        {350, 10, eng::TurnMode::Shortest, 0},
        {10, 350, eng::TurnMode::Shortest, 0},
        {0, -1800 - 90, eng::TurnMode::Beyond360, 360 - 225},  // -945 reads back as 135
    };
    for (const Case& c : cases) {
        T().SetLocalEulerZ(c.from);
        auto t = TransformTweens::TurnLocal(T(), c.to, 1, c.mode);
        t->Eased(eng::Ease::Linear);
        Loop::RunFrames(30);
        EXPECT_NEAR(T().LocalEulerZ(), c.halfway, 0.5f) << c.from << " -> " << c.to;
        // This makes 61 frames, one more than the 1 s turn needs.
        Loop::RunFrames(31);
        // The angle is compared modulo whole turns. The end angle -1890 reads back as 270, and 270
        // + 1890 + 720 = 2880 is exactly 8 turns.
        EXPECT_NEAR(std::fmod(T().LocalEulerZ() - c.to + 720, 360), 0, 1e-3f);
    }
    T().SetLocalEulerZ(90);
    TransformTweens::TurnBy(T(), 180, 0.5f);
    Loop::RunFrames(31);
    EXPECT_NEAR(T().LocalEulerZ(), 270, 1e-3f);
}

TEST_F(TweenFrameTest, PunchAndShakeReturnToWhereTheyBegan) {
    T().SetLocalPosition({1, 2, 3});
    T().SetLocalScale({2, 2, 1});
    auto punch = TransformTweens::PunchScale(T(), Vec3(0.2f), 0.2f, 1, 1);
    auto shake = TransformTweens::ShakePosition(T(), 0.5f, Vec3(0.2f, 0.2f, 0), 20, 90, true);
    float widest = 0;
    float farthest = 0;
    // The punch lasts 12 frames and the shake 30, so 40 frames cover both with some rest after
    // them.
    for (int i = 0; i < 40; ++i) {
        Loop::Step(1.0f / 60.0f);
        widest = std::max(widest, T().LocalScale().x - 2);
        farthest = std::max(farthest, glm::length(T().LocalPosition() - Vec3(1, 2, 3)));
        // The shake's strength is 0 in z, so z must not move even while x and y do.
        EXPECT_FLOAT_EQ(T().LocalPosition().z, 3);
    }
    EXPECT_GT(widest, 0.05f);
    EXPECT_LE(widest, 0.2f);
    EXPECT_GT(farthest, 0.05f);
    // x and y may each be off by 0.2, so the farthest corner is 0.2 times the root of 2, here
    // rounded up.
    EXPECT_LE(farthest, 0.2f * 1.4143f);
    EXPECT_FALSE(punch->Active());
    EXPECT_FALSE(shake->Active());
    ExpectNear(T().LocalScale(), {2, 2, 1});
    ExpectNear(T().LocalPosition(), {1, 2, 3});
}

TEST_F(TweenFrameTest, SpeedBasedPathEndsAtItsLastPoint) {
    T().SetPosition({0, 0, 0});
    // Six straight legs, 18 units in all, at 12 units a second, after 0.5 s.
    std::vector<Vec3> square{{0, 2, 0}, {2, 2, 0}, {2, -2, 0}, {-2, -2, 0}, {-2, 2, 0}, {0, 2, 0}};
    // BySpeed turns the 12 from a duration into units per second. The first leg runs from the
    // object's position to the first point, so the path takes 18 / 12 = 1.5 s, or 120 frames with
    // the delay.
    auto t = TransformTweens::FollowPath(T(), square, 12, eng::PathKind::Linear);
    t->BySpeed().Eased(eng::Ease::Linear).Delayed(0.5f);
    const int frames = FramesUntil([&] { return !t->Active(); });
    EXPECT_NEAR(frames, 60 * (0.5 + 18.0 / 12.0), 1.5);
    ExpectNear(T().Position(), {0, 2, 0});

    eng::LogCapture log;
    auto bad = TransformTweens::FollowPath(T(), {{1, 1, 0}}, 1, eng::PathKind::CubicBezier);
    // 70 frames are more than the 1 s this path was given, so any movement along it would be
    // visible by now.
    Loop::RunFrames(70);
    EXPECT_TRUE(log.Contains("in threes"));
    ExpectNear(T().Position(), {0, 2, 0});
}

TEST_F(TweenFrameTest, ChaseReAimedEveryUpdateCatchesAMovingTarget) {
    SceneObject* hero = SceneObject::Create("hero");
    hero->GetTransform().SetPosition({3, 0, 0});
    T().SetPosition({0, 0, 0});
    auto chase = TransformTweens::Move(T(), hero->GetTransform().Position(), 2);
    chase->BySpeed().Eased(eng::Ease::Linear);
    // The callback captures the raw pointer, so the tween's own callback holds no handle to the
    // tween. The speed is passed again with each new end.
    chase->WhenUpdated([&, c = chase.get()] { c->ChangeEnd(hero->GetTransform().Position(), 2); });
    Loop::RunFrames(30);
    EXPECT_NEAR(T().Position().x, 1, 0.05f);
    hero->GetTransform().SetPosition({1, 3, 0});
    const int frames = FramesUntil([&] { return !chase->Active(); }, 600);
    // Re-aiming every frame must not keep the tween from finishing. If it did, the count would
    // reach the limit of 600.
    EXPECT_LT(frames, 600);
    ExpectNear(T().Position(), {1, 3, 0}, 1e-3f);
}

// A loop of no length could spin forever within one update or end at once; it has to make one pass
// a frame until it is stopped.
TEST_F(TweenFrameTest, ZeroLengthEndlessSequenceCallsBackEveryFrame) {
    int calls = 0;
    auto seq = Tweens::NewSequence();
    seq->AppendCallback([&] { ++calls; });
    seq->Looped(-1).Unscaled();
    eng::Time::SetScale(0);
    Loop::RunFrames(12);
    EXPECT_EQ(calls, 12);
    seq->Stop();
    Loop::RunFrames(3);
    EXPECT_EQ(calls, 12);
}

TEST_F(TweenFrameTest, ValueAndCountTweensReportEveryUpdate) {
    std::vector<int> counts;
    float last = -1;
    Tweens::Count(0, 3, 0.1f, [&](int v) {
        // The setter is called every frame, so equal neighbours are dropped. The six linear steps
        // are 0.5, 1, 1.5 up to 3, and the first one must already be reported as 1.
        if (counts.empty() || counts.back() != v) counts.push_back(v);
    })->Eased(eng::Ease::Linear);
    Tweens::Value(10, 0, 0.2f, [&](float v) { last = v; });
    Loop::RunFrames(13);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(last, 0);
}

TEST_F(TweenFrameTest, ThrowingCallbackIsLoggedAndStopsOnlyItsTween) {
    eng::LogCapture log;
    auto bad = Tweens::Value(0, 1, 1, [](float) { throw std::runtime_error("boom"); });
    auto good = TransformTweens::MoveLocal(T(), {1, 0, 0}, 0.1f);
    // An exception that escaped the tween pass would leave RunFrames and fail the test here. Ten
    // frames cover the 6 that the good tween needs.
    Loop::RunFrames(10);
    EXPECT_FALSE(bad->Active());
    EXPECT_TRUE(log.Contains("boom"));
    ExpectNear(T().LocalPosition(), {1, 0, 0});
}

}  // namespace
