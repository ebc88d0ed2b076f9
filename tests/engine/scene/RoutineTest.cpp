/*
 * Steps the engine loop by hand to check when coroutines started on a component run, resume and
 * stop. The small routines at the top write labels into a Trace owned by the test, and each test
 * compares that record after a known number of frames. StartRoutine runs a routine at once up to
 * its first suspension, so marks made before the first co_await are there before a frame has run.
 * Traces and flags are passed by reference, so they must stay alive for as long as the routine can
 * still resume.
 */
#include "SceneFixture.h"

#include "engine/scene/Routine.h"

namespace {

using scenetest::SceneTest;

class Host : public eng::Component {};

// The two vectors grow together in Mark, so frames[i] is the frame count at which steps[i] was
// recorded.
struct Trace {
    std::vector<std::string> steps;
    std::vector<std::int64_t> frames;
    void Mark(std::string s) {
        steps.push_back(std::move(s));
        frames.push_back(eng::Time::FrameCount());
    }
};

eng::Routine WaitScaled(Trace& t, double seconds) {
    t.Mark("start");
    co_await eng::WaitForSeconds(seconds);
    t.Mark("end");
}

eng::Routine WaitReal(Trace& t, double seconds) {
    co_await eng::WaitForSecondsRealtime(seconds);
    t.Mark("end");
}

// The mark comes before the wait, so starting the routine gives the first tick. With n = 3 the
// ticks fall on frames 0, 1 and 2, and the third resume only ends the loop.
eng::Routine Frames(Trace& t, int n) {
    for (int i = 0; i < n; ++i) {
        t.Mark("tick");
        co_await eng::NextFrame();
    }
}

eng::Routine Child(Trace& t) {
    t.Mark("child start");
    co_await eng::NextFrame();
    t.Mark("child end");
}

// Awaiting the child starts it at once, and the parent goes on in the same frame in which the
// child ends.
eng::Routine Parent(Trace& t) {
    t.Mark("parent start");
    co_await Child(t);
    t.Mark("parent end");
}

// The flag is captured by reference so that the predicate sees the test change it later; a copy
// would stay false for good.
eng::Routine Until(Trace& t, const bool& flag) {
    co_await eng::WaitUntil([&flag] { return flag; });
    t.Mark("end");
}

TEST_F(SceneTest, RoutineWaitsATenthOfASecondOfGameTime) {
    auto* h = eng::SceneObject::Create("h")->AddComp<Host>();
    Trace t;
    auto handle = h->StartRoutine(WaitScaled(t, 0.1));
    ASSERT_EQ(t.steps, std::vector<std::string>{"start"});  // ran at once up to its wait
    // Five frames make about 0.083 s, still short of the 0.1 s wait.
    eng::Loop::RunFrames(5);
    EXPECT_EQ(t.steps.size(), 1u);
    EXPECT_TRUE(handle.Running());
    eng::Loop::RunFrames(1);  // 6 frames of 1/60 s
    ASSERT_EQ(t.steps.size(), 2u);
    EXPECT_EQ(t.frames[1], 6);
    EXPECT_FALSE(handle.Running());
}

TEST_F(SceneTest, ScaledWaitsStopAtScaleZeroRealtimeWaitsDoNot) {
    auto* h = eng::SceneObject::Create("h")->AddComp<Host>();
    Trace scaled, real;
    h->StartRoutine(WaitScaled(scaled, 0.1));
    h->StartRoutine(WaitReal(real, 0.1));
    // The scale changes after both waits have begun, so a scaled wait must follow the scale as it
    // runs. Ten frames are about 0.167 s of real time.
    eng::Time::SetScale(0);
    eng::Loop::RunFrames(10);
    // One step means opposite things here: WaitScaled has only its start mark and still hangs,
    // while WaitReal marks nothing but its end and so has finished.
    EXPECT_EQ(scaled.steps.size(), 1u);
    EXPECT_EQ(real.steps.size(), 1u);
}

TEST_F(SceneTest, NextFrameResumesOncePerFrame) {
    auto* h = eng::SceneObject::Create("h")->AddComp<Host>();
    Trace t;
    h->StartRoutine(Frames(t, 3));
    eng::Loop::RunFrames(5);
    EXPECT_EQ(t.frames, (std::vector<std::int64_t>{0, 1, 2}));
}

TEST_F(SceneTest, RoutineAwaitsItsChild) {
    auto* h = eng::SceneObject::Create("h")->AddComp<Host>();
    Trace t;
    h->StartRoutine(Parent(t));
    EXPECT_EQ(t.steps, (std::vector<std::string>{"parent start", "child start"}));
    eng::Loop::RunFrames(1);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(SceneTest, WaitUntilPollsEachFrame) {
    auto* h = eng::SceneObject::Create("h")->AddComp<Host>();
    Trace t;
    bool flag = false;
    h->StartRoutine(Until(t, flag));
    eng::Loop::RunFrames(3);
    EXPECT_TRUE(t.steps.empty());
    flag = true;
    eng::Loop::RunFrames(1);
    EXPECT_EQ(t.steps.size(), 1u);
}

// Each way a routine's owner goes away stops it, child routines included.
struct StopCase {
    const char* name;
    // Captureless lambdas convert to this plain function pointer. Each case gets the object, the
    // component and the handle, and uses just what it needs.
    void (*stop)(eng::SceneObject* o, Host* h, const eng::RoutineHandle& r);
};

class RoutineStops : public SceneTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStops, OwnerGoneStopsRoutine) {
    auto* parent = eng::SceneObject::Create("p");
    auto* o = eng::SceneObject::Create("o", parent);
    auto* h = o->AddComp<Host>();
    Trace t;
    auto r = h->StartRoutine(Parent(t));
    // The routine is suspended inside its child here. Afterwards o and h may point to destroyed
    // objects, so the checks use only the handle and the trace.
    GetParam().stop(o, h, r);
    eng::Loop::RunFrames(3);
    EXPECT_FALSE(r.Running());
    EXPECT_EQ(t.steps, (std::vector<std::string>{"parent start", "child start"}));
}

INSTANTIATE_TEST_SUITE_P(
    Scene, RoutineStops,
    ::testing::Values(
        StopCase{"destroyed", [](eng::SceneObject* o, Host*, const auto&) { eng::SceneObject::Destroy(o); }},
        StopCase{"destroyedNow", [](eng::SceneObject* o, Host*, const auto&) { eng::SceneObject::DestroyNow(o); }},
        StopCase{"componentDestroyed",
                 [](eng::SceneObject*, Host* h, const auto&) { eng::SceneObject::DestroyNow(h); }},
        StopCase{"deactivated", [](eng::SceneObject* o, Host*, const auto&) { o->SetActive(false); }},
        StopCase{"parentDeactivated", [](eng::SceneObject* o, Host*, const auto&) { o->Parent()->SetActive(false); }},
        StopCase{"handle", [](eng::SceneObject*, Host* h, const auto& r) { h->StopRoutine(r); }},
        StopCase{"all", [](eng::SceneObject*, Host* h, const auto&) { h->StopAllRoutines(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneTest, DisablingTheComponentKeepsItsRoutine) {
    auto* h = eng::SceneObject::Create("h")->AddComp<Host>();
    Trace t;
    h->StartRoutine(Frames(t, 3));
    // Disabling the component differs from deactivating its object: the ticks at frames 1 and 2
    // still arrive.
    h->SetEnabled(false);
    eng::Loop::RunFrames(3);
    EXPECT_EQ(t.steps.size(), 3u);
}

TEST_F(SceneTest, RoutineOnInactiveObjectIsRefused) {
    auto* o = eng::SceneObject::Create("o");
    auto* h = o->AddComp<Host>();
    o->SetActive(false);
    Trace t;
    auto r = h->StartRoutine(Frames(t, 3));
    EXPECT_FALSE(r.Running());
    // Frames would mark a tick before its first wait, so an empty trace shows that not even the
    // first step ran.
    EXPECT_TRUE(t.steps.empty());
}

eng::Routine StopsItself(Host* h, Trace& t) {
    t.Mark("a");
    co_await eng::NextFrame();
    // The stop comes from inside the running routine, which cannot be cut off in the middle of a
    // step. It therefore takes effect at the following co_await, and "c" is never reached.
    h->StopAllRoutines();
    t.Mark("b");  // runs on until the next suspension point
    co_await eng::NextFrame();
    t.Mark("c");
}

TEST_F(SceneTest, RoutineStoppingItselfEndsAtItsNextWait) {
    auto* h = eng::SceneObject::Create("h")->AddComp<Host>();
    Trace t;
    auto r = h->StartRoutine(StopsItself(h, t));
    eng::Loop::RunFrames(3);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(r.Running());
}

}  // namespace
