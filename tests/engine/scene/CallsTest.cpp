/*
 * Tests calls scheduled by method name on a component, once or repeating. A small component
 * registers a method that notes the frame number, so a test can compare the exact frames on which
 * it ran. Time moves only through Loop::RunFrames at 60 frames a second, and the delays follow the
 * time scale.
 */
#include "SceneFixture.h"

#include "engine/log/Log.h"

namespace {

using scenetest::SceneTest;

// Counts how often its method ran and on which frames.
class Ticker : public eng::Component {
public:
    std::vector<std::int64_t> firedOn;

protected:
    void OnCreate() override {
        // Scheduling finds the method by this string, so it must be registered before a call is
        // made.
        RegisterMethod("Tick", [this] { firedOn.push_back(eng::Time::FrameCount()); });
    }
};

struct CallCase {
    const char* name;
    float delay;
    float period;  // < 0: CallLater
    int frames;
    std::vector<std::int64_t> expected;
};

class CallTimes : public SceneTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(CallTimes, FireOnScaledTime) {
    const CallCase& c = GetParam();
    auto* t = eng::SceneObject::Create("t")->AddComp<Ticker>();
    if (c.period < 0)
        t->CallLater("Tick", c.delay);
    else
        t->CallRepeating("Tick", c.delay, c.period);
    eng::Loop::RunFrames(c.frames);
    EXPECT_EQ(t->firedOn, c.expected);
}

// A delay of 0.5 s is due at 0.5 * 60 = frame 30. With delay 0 and period 0.25 s the due times are
// 0, 0.25 and 0.5 s; a frame has to run first, so they fire on frames 1, 15 and 30.
INSTANTIATE_TEST_SUITE_P(Scene, CallTimes,
                         ::testing::Values(
                             // 60 frames a second: frame k ends at k/60 s.
                             CallCase{"later0", 0.0f, -1, 3, {1}}, CallCase{"laterHalf", 0.5f, -1, 40, {30}},
                             CallCase{"repeatSecond", 1.0f, 1.0f, 185, {60, 120, 180}},
                             CallCase{"repeatQuarter", 0.0f, 0.25f, 31, {1, 15, 30}},
                             // Shorter than a frame: once per frame, never more.
                             CallCase{"perFrame", 0.0f, 0.002f, 4, {1, 2, 3, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneTest, CallsWaitWhileTimeScaleIsZero) {
    auto* t = eng::SceneObject::Create("t")->AddComp<Ticker>();
    t->CallRepeating("Tick", 0.0f, 0.002f);
    t->CallLater("Tick", 0.0f);
    eng::Time::SetScale(0);
    eng::Loop::RunFrames(30);
    EXPECT_TRUE(t->firedOn.empty());
    EXPECT_TRUE(t->IsCalling("Tick"));
    eng::Time::SetScale(1);
    eng::Loop::RunFrames(1);
    // The 30 paused frames leave no backlog: the repeat fires once, although its period is far
    // shorter than a frame.
    EXPECT_EQ(t->firedOn.size(), 2u);  // the one-shot and one repeat
}

TEST_F(SceneTest, HalfTimeScaleDoublesTheWait) {
    auto* t = eng::SceneObject::Create("t")->AddComp<Ticker>();
    // At half speed a frame adds 1/120 s, so 0.5 s takes 60 frames and the call is still waiting
    // after 59.
    eng::Time::SetScale(0.5f);
    t->CallLater("Tick", 0.5f);
    eng::Loop::RunFrames(59);
    EXPECT_TRUE(t->firedOn.empty());
    eng::Loop::RunFrames(1);
    EXPECT_EQ(t->firedOn.size(), 1u);
}

TEST_F(SceneTest, CancelAndIsCalling) {
    auto* t = eng::SceneObject::Create("t")->AddComp<Ticker>();
    t->RegisterMethod("Other", [] {});
    t->CallRepeating("Tick", 0.1f, 0.1f);
    t->CallLater("Other", 1.0f);
    EXPECT_TRUE(t->IsCalling("Tick"));
    EXPECT_TRUE(t->IsCallingAny());
    t->CancelCalls("Tick");
    EXPECT_FALSE(t->IsCalling("Tick"));
    EXPECT_TRUE(t->IsCalling("Other"));
    t->CancelAllCalls();
    EXPECT_FALSE(t->IsCallingAny());
    // 70 frames go past both due times, frame 6 and frame 60, so a call that survived cancelling
    // would show up.
    eng::Loop::RunFrames(70);
    EXPECT_TRUE(t->firedOn.empty());
}

TEST_F(SceneTest, OneShotCallEndsAndUnknownMethodIsAnError) {
    auto* t = eng::SceneObject::Create("t")->AddComp<Ticker>();
    t->CallLater("Tick", 0.0f);
    eng::Loop::RunFrames(1);
    EXPECT_FALSE(t->IsCalling("Tick"));
    eng::LogCapture log;
    // An unregistered name is reported in the log and nothing is scheduled.
    t->CallLater("Nope", 0.0f);
    EXPECT_FALSE(t->IsCallingAny());
    EXPECT_TRUE(log.Contains("Nope"));
}

TEST_F(SceneTest, CallsEndWithTheirComponent) {
    auto* o = eng::SceneObject::Create("t");
    auto* t = o->AddComp<Ticker>();
    // The raw pointer cannot tell that its component has died, so a Ref is kept for the check.
    eng::Ref<Ticker> ref(t);
    t->CallRepeating("Tick", 0.0f, 0.002f);
    eng::Loop::RunFrames(2);
    eng::SceneObject::Destroy(o);
    // The repeat was due every frame, so these frames would run it on a dead component if it were
    // not dropped.
    eng::Loop::RunFrames(3);
    EXPECT_FALSE(ref);
}

TEST_F(SceneTest, CallsRunOnDisabledComponents) {
    auto* t = eng::SceneObject::Create("t")->AddComp<Ticker>();
    // Disabling a component does not hold back its scheduled calls.
    t->SetEnabled(false);
    t->CallLater("Tick", 0.0f);
    eng::Loop::RunFrames(1);
    EXPECT_EQ(t->firedOn.size(), 1u);
}

}  // namespace
