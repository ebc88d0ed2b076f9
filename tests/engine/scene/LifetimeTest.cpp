/*
 * Tests when component hooks run and when objects stop existing. Recorder components write each
 * hook into a shared event list, which the tests compare with the exact expected order, clearing
 * it when earlier events do not matter. Destruction comes in two forms, at once or at the end of
 * the frame, and Ref handles show whether the target still counts as alive. The last tests cover
 * quitting, hooks that throw, and the order of the loop's phases.
 */
#include "SceneFixture.h"

#include "engine/res/App.h"

namespace {

using scenetest::Events;
using scenetest::Recorder;
using scenetest::SceneTest;

using Strings = std::vector<std::string>;

TEST_F(SceneTest, HooksRunInTheirOrder) {
    auto* o = eng::SceneObject::Create("o");
    o->AddComp<Recorder>("a");
    // Create and enable run inside AddComp, before any frame; the first-frame hook waits for the
    // loop and runs only once.
    EXPECT_EQ(Events(), (Strings{"a:create", "a:enable"}));
    eng::Loop::RunFrames(2);
    EXPECT_EQ(Events(), (Strings{"a:create", "a:enable", "a:first", "a:frame", "a:late", "a:frame", "a:late"}));
    Events().clear();
    o->SetActive(false);
    // The frame run while the object is inactive adds no events, and switching it on again does
    // not repeat the first-frame hook.
    eng::Loop::RunFrames(1);
    o->SetActive(true);
    eng::SceneObject::DestroyNow(o);
    EXPECT_EQ(Events(), (Strings{"a:disable", "a:enable", "a:disable", "a:destroyed"}));
}

TEST_F(SceneTest, StepsRunInCreationOrder) {
    auto* o = eng::SceneObject::Create("o");
    auto* child = eng::SceneObject::Create("c", o);
    // The child's component is added first on purpose: its steps come first although its object is
    // deeper in the tree. Each phase finishes for both components before the next one starts.
    child->AddComp<Recorder>("1");
    o->AddComp<Recorder>("2");
    Events().clear();
    eng::Loop::RunFrames(1);
    EXPECT_EQ(Events(), (Strings{"1:first", "2:first", "1:frame", "2:frame", "1:late", "2:late"}));
}

// Adds a Recorder to its object during its first per-frame step.
class Spawner : public eng::Component {
protected:
    void OnFrame() override {
        // The flag limits this to one addition; without it every frame would add another Recorder.
        if (!done_) Owner().AddComp<Recorder>("late-added");
        done_ = true;
    }
    bool done_ = false;
};

TEST_F(SceneTest, ComponentAddedMidFrameStartsNextFrame) {
    eng::SceneObject::Create("o")->AddComp<Spawner>();
    eng::Loop::RunFrames(1);
    EXPECT_EQ(Events(), (Strings{"late-added:create", "late-added:enable"}));
    Events().clear();
    eng::Loop::RunFrames(1);
    EXPECT_EQ(Events(), (Strings{"late-added:first", "late-added:frame", "late-added:late"}));
}

// Destroys the object named `victim` in its per-frame step, deferred or at once.
class Killer : public eng::Component {
public:
    Killer(std::string victim, bool now) : victim_(std::move(victim)), now_(now) {}

protected:
    void OnFrame() override {
        auto* v = eng::SceneObject::Find(victim_);
        // After the first kill the name is no longer found, so later frames do nothing.
        if (!v) return;
        if (now_)
            eng::SceneObject::DestroyNow(v);
        else
            eng::SceneObject::Destroy(v);
    }
    std::string victim_;
    bool now_;
};

class DestroyMidFrame : public SceneTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DestroyMidFrame, VictimGetsNoFurtherSteps) {
    // The killer is made first, so its frame step runs before the victim's.
    eng::SceneObject::Create("killer")->AddComp<Killer>("victim", GetParam());
    auto* victim = eng::SceneObject::Create("victim");
    auto* rec = victim->AddComp<Recorder>("v");
    eng::Ref<Recorder> ref(rec);
    eng::Loop::RunFrames(1);
    EXPECT_FALSE(ref);
    // The victim's first-frame hook has already run, as that phase comes before the frame steps.
    // There is no "v:frame" or "v:late" in either mode, so a pending destruction silences the
    // victim just as an immediate one does.
    EXPECT_EQ(Events(), (Strings{"v:create", "v:enable", "v:first", "v:disable", "v:destroyed"}));
}

// Runs the test with false for deferred and true for immediate destruction.
INSTANTIATE_TEST_SUITE_P(Scene, DestroyMidFrame, ::testing::Bool());

TEST_F(SceneTest, DeferredDestroyTakesEffectAtEndOfFrame) {
    auto* o = eng::SceneObject::Create("o");
    eng::Ref<eng::SceneObject> ref(o);
    eng::SceneObject::Destroy(o);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_TRUE(o->DestroyPending());
    // A pending object can still be found by name until the frame ends.
    EXPECT_EQ(eng::SceneObject::Find("o"), o);
    eng::Loop::RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(eng::SceneObject::Find("o"), nullptr);
}

TEST_F(SceneTest, DelayedDestroyWaitsScaledSeconds) {
    auto* o = eng::SceneObject::Create("o");
    eng::Ref<eng::SceneObject> ref(o);
    eng::SceneObject::Destroy(o, 0.5f);
    // 0.5 s is 30 frames at 60 a second, so the object outlives 29 and goes on the next.
    eng::Loop::RunFrames(29);
    EXPECT_TRUE(ref);
    eng::Loop::RunFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(SceneTest, DestroyedObjectReadsAbsentThroughEveryHandle) {
    auto* o = eng::SceneObject::Create("o");
    auto* child = eng::SceneObject::Create("c", o);
    auto* grandchild = eng::SceneObject::Create("g", child);
    // The handles cover the object, its descendants, a component, a component seen through its
    // base class, and a copied handle. Destroying the root must empty them all.
    eng::Ref<eng::SceneObject> rObj(o), rChild(child), rGrand(grandchild);
    eng::Ref<Recorder> rComp(o->AddComp<Recorder>("o"));
    eng::Ref<eng::Component> rBase(grandchild->AddComp<Recorder>("g"));
    eng::Ref<Recorder> copy = rComp;
    eng::SceneObject::DestroyNow(o);
    for (bool alive : {bool(rObj), bool(rChild), bool(rGrand), bool(rComp), bool(rBase), bool(copy)})
        EXPECT_FALSE(alive);
    EXPECT_TRUE(rComp == nullptr);
    EXPECT_EQ(rBase.Get(), nullptr);
    // A Ref made from a dead pointer later in the frame is absent too.
    EXPECT_FALSE(eng::Ref<eng::SceneObject>(o));
    EXPECT_EQ(eng::SceneObject::Find("c"), nullptr);
    eng::Loop::RunFrames(1);  // memory is freed now; the refs still read absent
    EXPECT_FALSE(rObj);
}

TEST_F(SceneTest, DestroyingAComponentLeavesItsObject) {
    auto* o = eng::SceneObject::Create("o");
    auto* rec = o->AddComp<Recorder>("a");
    eng::SceneObject::Destroy(rec);
    // Destroying a component is deferred too, so it is still attached here.
    EXPECT_EQ(o->GetComp<Recorder>(), rec);
    eng::Loop::RunFrames(1);
    EXPECT_EQ(o->GetComp<Recorder>(), nullptr);
    EXPECT_EQ(eng::SceneObject::Find("o"), o);
}

TEST_F(SceneTest, QuitCallsEveryComponentOnce) {
    eng::SceneObject::Create("o")->AddComp<Recorder>("a");
    eng::SceneObject::CreateHidden("h")->AddComp<Recorder>("b");
    Events().clear();
    eng::Loop::NotifyQuit();
    // The second call must add no events. The hidden object's component is told as well, although
    // lookups do not find it.
    eng::Loop::NotifyQuit();
    EXPECT_EQ(Events(), (Strings{"a:quit", "b:quit"}));
    EXPECT_TRUE(eng::App::QuitRequested());
    // The quit flag is global and would otherwise carry over into later tests.
    eng::App::ClearQuit();
}

// A hook that throws is logged; the frame and the other components go on.
class Thrower : public eng::Component {
protected:
    void OnFrame() override { throw std::runtime_error("boom"); }
};

TEST_F(SceneTest, ThrowingHookDoesNotStopTheFrame) {
    // The throwing component is made first, so its hook fails before the recorder's turn in each
    // frame.
    eng::SceneObject::Create("t")->AddComp<Thrower>();
    auto* rec = eng::SceneObject::Create("o")->AddComp<Recorder>("a");
    eng::LogCapture log;
    eng::Loop::RunFrames(2);
    EXPECT_EQ(rec->frames, 2);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(SceneTest, LoopHooksRunInPhaseOrder) {
    std::vector<std::string> order;
    // The ids are kept for removal: the hooks hold a reference to the local list and must not
    // outlive it.
    std::vector<int> ids;
    for (auto [phase, name] : {std::pair{eng::Phase::Draw, "draw"}, std::pair{eng::Phase::Input, "input"},
                               std::pair{eng::Phase::Late, "late"}, std::pair{eng::Phase::Calls, "calls"},
                               std::pair{eng::Phase::EndOfFrame, "end"}, std::pair{eng::Phase::Tweens, "tweens"}})
        ids.push_back(eng::Loop::AddHook(phase, [&order, name = name] { order.push_back(name); }));
    eng::Loop::RunFrames(1);
    for (int id : ids) eng::Loop::RemoveHook(id);
    // With the hooks removed this frame adds nothing, so the list below holds each name once. They
    // were added in a mixed order, which shows that the phase decides and not the order of adding.
    eng::Loop::RunFrames(1);
    EXPECT_EQ(order, (Strings{"input", "calls", "late", "tweens", "draw", "end"}));
}

}  // namespace
