/*
 * Keeps the engine's scene state in one State object and moves components through creation,
 * activation, frame steps and destruction. The object table owns the objects and each object owns
 * its components; other lists hold raw pointers, paired with a Life token where an entry may
 * outlast its target. Destroying runs the hooks, marks things dead and parks their memory until
 * Collect frees it, so Collect has to come after the phases that may still touch those pointers.
 * Hooks can attach, schedule, stop or destroy while a phase is looping, which is why loops go by
 * index up to a count taken at the start, or work on copied lists.
 */
#include "engine/scene/SceneRuntime.h"

#include "engine/log/Log.h"
#include "engine/res/App.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace eng {
namespace {

// Float frame times summed in double land a hair short of round values.
constexpr double kTimeEpsilon = 1e-6;

// A scheduled method call. The token shows whether `component` may still be used, and `dead` marks
// the entry for a later sweep, so cancelling doesn't shift entries under a running loop.
struct CallEntry {
    Component* component;
    std::shared_ptr<Life> life;
    std::string name;
    double due;
    double period;
    bool repeat;
    bool dead = false;
};

// One started routine with its nested children. Entries are held by unique_ptr, so a reference
// stays valid when a routine starts another and the vector grows. `running` is shared with the
// handles given out; `executing` is set while a coroutine of this entry is on the call stack.
struct RoutineEntry {
    Component* owner;
    std::shared_ptr<Life> life;
    Routine top;
    std::shared_ptr<bool> running;
    bool executing = false;
    bool stopped = false;
};

// Either `object` or `component` is set, and the other stays null. `due` counts only when
// `immediate` is false.
struct DestroyRequest {
    SceneObject* object = nullptr;
    Component* component = nullptr;
    std::shared_ptr<Life> life;
    bool immediate = true;
    double due = 0;
};

struct PendingLoad {
    std::string name;
    int buildIndex;
    SceneRuntime::SceneBuilder builder;
    std::shared_ptr<SceneLoad> progress;  // null for a plain Load
};

struct State {
    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects;
    std::vector<std::unique_ptr<Scene>> scenes;  // every scene built so far; pointers stay valid
    Scene* active = nullptr;
    Scene survivors;
    std::vector<SceneObject*> hidden;
    std::vector<Component*> components;  // creation order
    std::vector<std::unique_ptr<SceneObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    std::vector<CallEntry> calls;
    std::vector<std::unique_ptr<RoutineEntry>> routines;
    std::vector<DestroyRequest> destroys;
    std::optional<PendingLoad> load;
    // Nesting depth of deferred creation; above zero, Attach queues components in `deferred`
    // instead of running their creation step.
    int deferDepth = 0;
    std::vector<std::pair<Component*, std::shared_ptr<Life>>> deferred;
    bool quitNotified = false;
};

State& S() {
    static State s;
    return s;
}

template <class T>
void EraseValue(std::vector<T*>& v, const T* value) {
    auto it = std::find(v.begin(), v.end(), value);
    if (it != v.end()) v.erase(it);
}

// Lists parents before their children. Callers loop over this copy so that hooks may change the
// real hierarchy meanwhile.
void CollectSubtree(SceneObject* root, std::vector<SceneObject*>& out) {
    out.push_back(root);
    for (SceneObject* c : root->Children()) CollectSubtree(c, out);
}

using Handle = Routine::Handle;

// The innermost unfinished routine is the one whose wait decides when the chain goes on; parents
// stay suspended until it ends.
Handle Leaf(Handle h) {
    while (h.promise().child && !h.promise().child.done()) h = h.promise().child;
    return h;
}

// Records where the wait began. A scaled wait of 0.5 s armed at time 2.0 gets the deadline 2.5;
// next-frame and condition waits need only the frame number.
void ArmWait(Routine::promise_type& p) {
    p.waitArmed = true;
    p.waitFrame = Time::FrameCount();
    if (p.wait.kind == RoutineWait::Kind::Scaled) p.deadline = Time::Now() + p.wait.seconds;
    if (p.wait.kind == RoutineWait::Kind::Realtime) p.deadline = Time::UnscaledNow() + p.wait.seconds;
}

bool WaitSatisfied(Routine::promise_type& p) {
    // A wait armed in frame 10 is refused for the rest of frame 10 and can pass from frame 11 on,
    // even for zero seconds or a condition that is already true.
    if (p.waitFrame >= Time::FrameCount()) return false;  // every wait lasts into a later frame
    switch (p.wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::Scaled:
            // With the tolerance, a clock at 2.4999995 meets a deadline of 2.5 instead of costing
            // one more frame.
            return Time::Now() + kTimeEpsilon >= p.deadline;
        case RoutineWait::Kind::Realtime:
            return Time::UnscaledNow() + kTimeEpsilon >= p.deadline;
        case RoutineWait::Kind::Until: {
            if (!p.wait.predicate) return true;
            // Starts as false, so a condition that fails to complete counts as not met and is
            // asked again on the next pass.
            bool ok = false;
            SceneRuntime::Guarded("routine wait condition", [&] { ok = p.wait.predicate(); });
            return ok;
        }
    }
    return true;
}

// Must not run while one of the entry's coroutines is executing, since it would destroy the frame
// being run. Stop therefore leaves this step to Advance in that case.
void FinishRoutine(RoutineEntry& e) {
    *e.running = false;
    e.stopped = true;
    e.top = Routine();  // destroys the frames, children included
}

// Resumes `h` and keeps going while the routine starts a child or a child
// ends, until the routine waits, ends or is stopped.
void Advance(RoutineEntry& e, Handle h) {
    e.executing = true;
    for (;;) {
        h.resume();
        // The resumed code may have stopped its own routine or destroyed its component, so this is
        // checked before the handle is looked at again.
        if (e.stopped) break;
        if (h.done()) {
            Handle parent = h.promise().parent;
            if (!parent) {
                e.stopped = true;
                break;
            }
            // The link is cleared before the parent resumes; otherwise the child test below would
            // take the finished child for a newly awaited one.
            parent.promise().child = {};
            h = parent;
            continue;
        }
        if (h.promise().child) {  // just began awaiting a fresh child
            h = h.promise().child;
            continue;
        }
        // Neither finished nor awaiting a child, so the routine has yielded a wait; its clock
        // starts now.
        ArmWait(h.promise());
        break;
    }
    e.executing = false;
    if (e.stopped) FinishRoutine(e);
}

}  // namespace

// Decides whether frame hooks may run. Looking at the direct owner's pending flag is enough for a
// queued subtree, because RequestDestroy marks the objects in it one by one. Whether OnFirstFrame
// has run is left to the callers.
bool SceneRuntime::Steppable(const Component* c) {
    if (!c->Alive() || c->dying_ || c->destroyPending_ || !c->created_ || !c->enabled_) return false;
    const SceneObject& o = *c->owner_;
    return !o.destroyPending_ && o.ActiveInHierarchy();
}

void SceneRuntime::LogHookError(const char* what, const char* error) {
    Log::Error(fmt::format("{} threw: {}", what, error));
}

// --- ownership -----------------------------------------------------------------

SceneObject* SceneRuntime::NewObject(std::string name, SceneObject* parent, bool hidden) {
    State& s = S();
    // Plain `new` because the constructor is private: this class is a friend, but make_unique is
    // not.
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject* o = owned.get();
    s.objects.emplace(o, std::move(owned));
    // The object is still created, so callers get a usable pointer; it just falls through to the
    // root cases below.
    if (parent && !parent->Alive()) {
        Log::Error(fmt::format("object '{}' created under a destroyed parent; placed at the root", o->name_));
        parent = nullptr;
    }
    // A given parent outranks the `hidden` argument: the child takes the parent's scene and hidden
    // flag.
    if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(o);
        o->scene_ = parent->scene_;
        o->hidden_ = parent->hidden_;
    } else if (hidden) {
        o->hidden_ = true;
        s.hidden.push_back(o);
    } else {
        Scene& scene = ActiveOrUntitled();
        o->scene_ = &scene;
        scene.roots_.push_back(o);
    }
    return o;
}

Scene* SceneRuntime::Active() { return S().active; }

Scene& SceneRuntime::ActiveOrUntitled() {
    State& s = S();
    // Made on demand and stored as the active scene, so the next load tears it down by the
    // ordinary path.
    if (!s.active) {
        auto scene = std::make_unique<Scene>();
        scene->loaded_ = true;
        s.active = scene.get();
        s.scenes.push_back(std::move(scene));
    }
    return *s.active;
}

Scene& SceneRuntime::Survivors() {
    // The surviving set is a Scene kept apart from `scenes` and `active`, so LoadSceneNow doesn't
    // touch it. Its fields are filled in on first use.
    Scene& sv = S().survivors;
    if (sv.name_.empty()) {
        sv.name_ = "KeepAcrossLoads";
        sv.loaded_ = true;
    }
    return sv;
}

std::vector<SceneObject*>& SceneRuntime::HiddenRoots() { return S().hidden; }

// The answer depends on the object's current labels, so a caller that moves an object must fetch
// the old list before MoveToSet.
std::vector<SceneObject*>& SceneRuntime::RootsOf(SceneObject& object) {
    if (object.hidden_) return S().hidden;
    if (object.scene_) return object.scene_->roots_;
    return ActiveOrUntitled().roots_;
}

void SceneRuntime::MoveToSet(SceneObject& object, Scene* scene, bool hidden) {
    object.scene_ = scene;
    object.hidden_ = hidden;
    for (SceneObject* c : object.children_) MoveToSet(*c, scene, hidden);
}

// --- components ----------------------------------------------------------------

void SceneRuntime::Attach(SceneObject& owner, std::unique_ptr<Component> component) {
    State& s = S();
    Component* c = component.get();
    c->owner_ = &owner;
    owner.components_.push_back(std::move(component));
    s.components.push_back(c);
    // While a template is being built the component is attached but not created. The token covers
    // the case that it is destroyed before its turn comes.
    if (s.deferDepth > 0) {
        s.deferred.emplace_back(c, c->LifeToken());
        return;
    }
    RunCreation(*c);
}

void SceneRuntime::RunCreation(Component& c) {
    if (c.created_ || !c.Alive() || c.dying_) return;
    // Set before the hook, so a nested attempt to create the same component returns at the top.
    c.created_ = true;
    Guarded("OnCreate", [&] { c.OnCreate(); });
    // OnCreate may have destroyed its own component; if it hasn't, OnEnabled follows at once when
    // the owner is active.
    if (c.Alive()) RefreshActivation(c);
}

void SceneRuntime::BeginDeferredCreation() { ++S().deferDepth; }

void SceneRuntime::EndDeferredCreation() {
    State& s = S();
    // Only the outermost end releases the queue: with two nested builders the depth goes 2, 1, 0,
    // and creation runs at 0.
    if (--s.deferDepth > 0) return;
    // The queue is moved out first because creation hooks may attach more components or open
    // another deferred block, which would alter the list being looped over.
    auto pending = std::move(s.deferred);
    s.deferred.clear();
    for (auto& [c, life] : pending)
        if (life->alive) RunCreation(*c);
}

// Brings the hooks in line with the wanted state. `enabledFired_` remembers which hook ran last,
// so OnEnabled and OnDisabled alternate and repeated refreshes do nothing. It is flipped before
// the hook, so a nested refresh doesn't fire the same hook again.
void SceneRuntime::RefreshActivation(Component& c) {
    if (!c.created_ || !c.Alive() || c.dying_) return;
    const bool want = c.enabled_ && c.owner_->ActiveInHierarchy();
    if (want && !c.enabledFired_) {
        c.enabledFired_ = true;
        Guarded("OnEnabled", [&] { c.OnEnabled(); });
    } else if (!want && c.enabledFired_) {
        c.enabledFired_ = false;
        Guarded("OnDisabled", [&] { c.OnDisabled(); });
    }
}

void SceneRuntime::RefreshActivation(SceneObject& root) {
    std::vector<SceneObject*> subtree;
    CollectSubtree(&root, subtree);
    // Components are copied with their tokens, since a hook may destroy others further down the
    // list.
    std::vector<std::pair<Component*, std::shared_ptr<Life>>> comps;
    for (SceneObject* o : subtree)
        for (const auto& c : o->components_) comps.emplace_back(c.get(), c->LifeToken());
    for (auto& [c, life] : comps) {
        if (!life->alive) continue;
        RefreshActivation(*c);
        // Routines end when the object goes inactive, but not when only the component is disabled.
        // Delayed calls are left alone and still fire on inactive objects.
        if (life->alive && !c->owner_->ActiveInHierarchy()) StopRoutines(*c);
    }
}

// --- destroying ----------------------------------------------------------------

namespace {
void QueueDestroy(SceneObject* object, Component* component, std::shared_ptr<Life> life, float delay) {
    // Written as a negation so that zero, negative and NaN delays count as immediate.
    const bool immediate = !(delay > 0);
    S().destroys.push_back({object, component, std::move(life), immediate, immediate ? 0.0 : Time::Now() + delay});
}
}  // namespace

void SceneRuntime::RequestDestroy(SceneObject* object, float delay) {
    if (!object || !object->Alive() || object->dying_) return;
    if (!(delay > 0)) {
        std::vector<SceneObject*> subtree;
        CollectSubtree(object, subtree);
        // Flagging the subtree now stops its frame hooks, calls and routines for the rest of this
        // frame. With a delay nothing is flagged, and the object keeps running until it is due.
        for (SceneObject* o : subtree) o->destroyPending_ = true;
    }
    QueueDestroy(object, nullptr, object->LifeToken(), delay);
}

void SceneRuntime::RequestDestroy(Component* component, float delay) {
    if (!component || !component->Alive() || component->dying_) return;
    if (!(delay > 0)) component->destroyPending_ = true;
    QueueDestroy(nullptr, component, component->LifeToken(), delay);
}

// Works in stages over the whole subtree: mark dying, OnDisabled, OnDestroyed, cancel calls and
// routines, unlink, mark dead. Marking first makes a nested destroy of the same objects return
// early, and marking dead last lets the hooks still find their neighbours alive.
void SceneRuntime::DestroyObjectNow(SceneObject* object) {
    if (!object || !object->Alive() || object->dying_) return;
    State& s = S();
    std::vector<SceneObject*> subtree;
    CollectSubtree(object, subtree);
    std::vector<std::pair<Component*, std::shared_ptr<Life>>> comps;
    for (SceneObject* o : subtree) {
        o->dying_ = true;
        for (const auto& c : o->components_) {
            // Already being destroyed on its own further up the call stack; that call runs its
            // hooks, and a second entry here would repeat them.
            if (c->dying_) continue;
            c->dying_ = true;
            comps.emplace_back(c.get(), c->LifeToken());
        }
    }
    for (auto& [c, life] : comps) {
        if (!c->enabledFired_) continue;
        c->enabledFired_ = false;
        Guarded("OnDisabled", [c = c] { c->OnDisabled(); });
    }
    // Components whose creation was still deferred never saw OnCreate, so they get no OnDestroyed
    // either.
    for (auto& [c, life] : comps)
        if (c->created_) Guarded("OnDestroyed", [c = c] { c->OnDestroyed(); });
    for (auto& [c, life] : comps) {
        CancelCalls(*c, {}, true);
        StopRoutines(*c);
    }
    // Only the top of the subtree is cut loose. Links between dying objects stay as they are,
    // since those objects go together.
    for (SceneObject* o : subtree) {
        if (o->parent_ && !o->parent_->dying_)
            EraseValue(o->parent_->children_, o);
        else if (!o->parent_)
            EraseValue(RootsOf(*o), o);
    }
    for (SceneObject* o : subtree) {
        for (const auto& c : o->components_) c->MarkDead();
        o->MarkDead();
        auto it = s.objects.find(o);
        if (it != s.objects.end()) {
            // Ownership moves to the dead list instead of ending here, so raw pointers on the call
            // stack stay readable until Collect.
            s.deadObjects.push_back(std::move(it->second));
            s.objects.erase(it);
        }
    }
}

void SceneRuntime::DestroyComponentNow(Component* c) {
    if (!c || !c->Alive() || c->dying_) return;
    c->dying_ = true;
    if (c->enabledFired_) {
        c->enabledFired_ = false;
        Guarded("OnDisabled", [&] { c->OnDisabled(); });
    }
    if (c->created_) Guarded("OnDestroyed", [&] { c->OnDestroyed(); });
    CancelCalls(*c, {}, true);
    StopRoutines(*c);
    auto& list = c->owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
    // Marked dead before the owner lets go of it. The creation-order list still holds the raw
    // pointer, which Collect drops by testing Alive().
    c->MarkDead();
    if (it != list.end()) {
        S().deadComponents.push_back(std::move(*it));
        list.erase(it);
    }
}

// --- calls and routines --------------------------------------------------------

void SceneRuntime::AddCall(Component& c, std::string_view name, double delay, double period, bool repeat) {
    if (!c.Alive() || c.dying_) return;
    // Refused here so that the error shows up at the scheduling call; RunCalls looks the name up
    // again because registrations can change before the call is due.
    if (c.methods_.find(name) == c.methods_.end()) {
        Log::Error(fmt::format("no method '{}' registered on a component of '{}'", name, c.owner_->name_));
        return;
    }
    // Due times are on the scaled clock: delay 0.5 at time 10 gives 10.5. A negative delay or
    // period becomes zero.
    S().calls.push_back(
        {&c, c.LifeToken(), std::string(name), Time::Now() + std::max(0.0, delay), std::max(0.0, period), repeat});
}

// Flags entries without erasing them, as this may be called from a method that RunCalls is
// running. With `all` set the name is ignored.
void SceneRuntime::CancelCalls(const Component& c, std::string_view name, bool all) {
    for (CallEntry& e : S().calls)
        if (e.component == &c && (all || e.name == name)) e.dead = true;
}

bool SceneRuntime::HasCall(const Component& c, std::string_view name, bool any) {
    for (const CallEntry& e : S().calls)
        if (!e.dead && e.component == &c && e.life->alive && (any || e.name == name)) return true;
    return false;
}

RoutineHandle SceneRuntime::StartRoutine(Component& c, Routine routine) {
    if (!routine.Valid()) return {};
    // The component's own enabled flag isn't consulted: a disabled component on an active object
    // may start routines.
    if (!c.Alive() || c.dying_ || c.destroyPending_ || !c.owner_->ActiveInHierarchy()) {
        Log::Error(fmt::format("routine not started: object '{}' is inactive or being destroyed", c.owner_->name_));
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->owner = &c;
    entry->life = c.LifeToken();
    entry->running = std::make_shared<bool>(true);
    entry->top = std::move(routine);
    RoutineEntry* e = entry.get();
    S().routines.push_back(std::move(entry));
    RoutineHandle handle(e->running);
    // Runs up to the first wait before returning, so a routine without waits is already over here
    // and its handle reports that it isn't running.
    Advance(*e, e->top.Get());
    return handle;
}

namespace {
void Stop(RoutineEntry& e) {
    if (e.stopped) return;
    e.stopped = true;
    // A routine that stops itself is only flagged; Advance destroys its frames once control has
    // come back from it.
    if (!e.executing) FinishRoutine(e);
}
}  // namespace

void SceneRuntime::StopRoutine(const RoutineHandle& handle) {
    if (!handle.Running()) return;
    for (auto& e : S().routines)
        if (e->running == handle.Token()) Stop(*e);
}

void SceneRuntime::StopRoutines(const Component& c) {
    for (auto& e : S().routines)
        if (e->owner == &c) Stop(*e);
}

// --- scenes --------------------------------------------------------------------

void SceneRuntime::RequestLoad(std::string name, int buildIndex, SceneBuilder builder,
                               std::shared_ptr<SceneLoad> progress) {
    // Overwrites a pending request. The progress object of a replaced LoadAsync gets no further
    // updates.
    S().load = PendingLoad{std::move(name), buildIndex, std::move(builder), std::move(progress)};
}

void SceneRuntime::LoadSceneNow(const std::string& name, int buildIndex, const SceneBuilder& builder) {
    State& s = S();
    if (Scene* old = s.active) {
        // Destroy hooks may create objects in the old scene; those go too.
        for (int pass = 0; pass < 8 && !old->roots_.empty(); ++pass) {
            // Copied because destroying a root removes it from the list. The pass limit ends the
            // loop even if hooks keep creating objects.
            const std::vector<SceneObject*> roots = old->roots_;
            for (SceneObject* o : roots) DestroyObjectNow(o);
        }
        // The old Scene record stays in `scenes`, so pointers to it remain valid and report it as
        // not loaded.
        old->loaded_ = false;
    }
    auto scene = std::make_unique<Scene>();
    scene->name_ = name;
    scene->buildIndex_ = buildIndex;
    scene->loaded_ = true;
    // Made active before the builder runs, so objects the builder creates without a parent become
    // roots of the new scene.
    s.active = scene.get();
    s.scenes.push_back(std::move(scene));
    Log::Info(fmt::format("scene '{}' loaded", name));
    if (builder) Guarded("scene builder", [&] { builder(*s.active); });
}

void SceneRuntime::RunPendingLoad() {
    State& s = S();
    if (!s.load) return;
    if (auto& p = s.load->progress) {
        // Three calls take progress through 0.3, 0.6 and 0.9, and the third may already switch.
        // The clamp makes the last value equal 0.9f in spite of float rounding, so the test below
        // passes.
        if (p->progress < 0.9f) p->progress = std::min(0.9f, p->progress + 0.3f);
        if (p->progress < 0.9f || !p->allowActivation) return;
    }
    // Taken out of the state before loading: a destroy hook or the builder may request another
    // load, and resetting afterwards would erase it.
    PendingLoad load = std::move(*s.load);
    s.load.reset();
    LoadSceneNow(load.name, load.buildIndex, load.builder);
    if (load.progress) {
        load.progress->progress = 1;
        load.progress->done = true;
    }
}

void SceneRuntime::ResetAll() {
    State& s = S();
    s.load.reset();
    s.destroys.clear();
    // Copies the roots of the three sets, since each destroy shortens the list it came from.
    std::vector<SceneObject*> roots;
    if (s.active) roots = s.active->roots_;
    roots.insert(roots.end(), s.survivors.roots_.begin(), s.survivors.roots_.end());
    roots.insert(roots.end(), s.hidden.begin(), s.hidden.end());
    for (SceneObject* o : roots) DestroyObjectNow(o);
    for (auto& e : s.routines) Stop(*e);
    s.routines.clear();
    s.calls.clear();
    // Lists of raw component pointers are emptied before the objects that own those components are
    // freed below.
    s.components.clear();
    s.deferred.clear();
    s.deferDepth = 0;
    s.deadComponents.clear();
    s.deadObjects.clear();
    s.objects.clear();
    s.hidden.clear();
    s.survivors.roots_.clear();
    // Scene records are emptied but kept, so Scene pointers held elsewhere don't dangle.
    for (auto& scene : s.scenes) {
        scene->loaded_ = false;
        scene->roots_.clear();
    }
    s.active = nullptr;
    s.quitNotified = false;
    Time::Reset();
}

// --- the frame's phases --------------------------------------------------------

void SceneRuntime::RunFrameSteps() {
    State& s = S();
    // The count is fixed here, so components attached during this phase get their first step next
    // frame.
    const std::size_t n = s.components.size();
    for (std::size_t i = 0; i < n && i < s.components.size(); ++i) {
        Component* c = s.components[i];
        // A component that was inactive is passed over without being marked, and gets OnFirstFrame
        // on the first frame in which it can step.
        if (c->started_ || !Steppable(c)) continue;
        c->started_ = true;
        Guarded("OnFirstFrame", [c] { c->OnFirstFrame(); });
    }
    // A second loop, so the OnFirstFrame hooks of this frame have run before the first OnFrame.
    // `started_` is tested again because a hook may have activated a component that the first loop
    // skipped.
    for (std::size_t i = 0; i < n && i < s.components.size(); ++i) {
        Component* c = s.components[i];
        if (c->started_ && Steppable(c)) Guarded("OnFrame", [c] { c->OnFrame(); });
    }
}

void SceneRuntime::RunLateSteps() {
    State& s = S();
    const std::size_t n = s.components.size();
    for (std::size_t i = 0; i < n && i < s.components.size(); ++i) {
        // Components attached or activated since the frame steps haven't started yet, so their
        // late step waits as well.
        Component* c = s.components[i];
        if (c->started_ && Steppable(c)) Guarded("OnLateFrame", [c] { c->OnLateFrame(); });
    }
}

void SceneRuntime::RunCalls() {
    State& s = S();
    // While time is paused nothing fires, not even calls that are already due; they stay queued.
    if (Time::Scale() <= 0) return;
    const double now = Time::Now();
    // Calls scheduled by a running method land beyond this count and wait for the next pass, even
    // with zero delay.
    const std::size_t n = s.calls.size();
    for (std::size_t i = 0; i < n && i < s.calls.size(); ++i) {
        CallEntry& e = s.calls[i];
        if (e.dead) continue;
        if (!e.life->alive || e.component->dying_) {
            e.dead = true;
            continue;
        }
        if (now + kTimeEpsilon < e.due || e.component->destroyPending_ || e.component->Owner().DestroyPending())
            continue;
        // Rescheduled before the method runs, so the method can cancel its own repetition. Adding
        // to the due time rather than to the current time avoids drift: due 1.0 with period 0.5,
        // fired at 1.02, is next due at 1.5.
        if (e.repeat)
            e.due += e.period;  // a period under a frame still fires once per pass
        else
            e.dead = true;
        // From here on the entry is read only before the call: the method may schedule more and
        // reallocate the vector, leaving `e` dangling.
        Component* c = e.component;
        auto it = c->methods_.find(e.name);
        if (it == c->methods_.end()) {
            Log::Error(fmt::format("no method '{}' registered on a component of '{}'", e.name, c->owner_->name_));
            s.calls[i].dead = true;
            continue;
        }
        auto fn = it->second;  // the method may re-register itself while running
        Guarded("delayed call", fn);
    }
    std::erase_if(s.calls, [](const CallEntry& e) { return e.dead; });
}

void SceneRuntime::RunRoutines() {
    State& s = S();
    const std::size_t n = s.routines.size();
    for (std::size_t i = 0; i < n && i < s.routines.size(); ++i) {
        // Points at the entry itself, not at the vector slot, so it survives growth of the vector
        // during Advance.
        RoutineEntry* e = s.routines[i].get();
        if (e->stopped) continue;
        if (!e->life->alive || e->owner->dying_) {
            Stop(*e);
            continue;
        }
        // An owner waiting for destruction keeps its routines suspended; they are ended by the
        // destroy itself.
        if (e->owner->destroyPending_ || e->owner->Owner().DestroyPending()) continue;
        Handle leaf = Leaf(e->top.Get());
        if (!WaitSatisfied(leaf.promise())) continue;
        Advance(*e, leaf);
    }
    // An entry that is stopped but still executing is kept, because Advance further up the stack
    // has yet to finish it.
    std::erase_if(s.routines, [](const auto& e) { return e->stopped && !e->executing; });
}

void SceneRuntime::RunDeferredDestroys() {
    State& s = S();
    // Destroy hooks may ask for more destroys; those go in the same frame.
    for (int pass = 0; pass < 32; ++pass) {
        std::vector<DestroyRequest> due, later;
        for (DestroyRequest& r : s.destroys) {
            if (!r.life->alive) continue;
            if (r.immediate || Time::Now() + kTimeEpsilon >= r.due)
                due.push_back(std::move(r));
            else
                later.push_back(std::move(r));
        }
        // Replaced before the hooks run, so requests they make are appended to this list and
        // picked up by the next pass. Whatever remains after the last pass waits for the next
        // call.
        s.destroys = std::move(later);
        if (due.empty()) return;
        for (DestroyRequest& r : due) {
            // An earlier item in the batch may have taken this one along, as when a parent and its
            // child were both queued.
            if (!r.life->alive) continue;
            if (r.object)
                DestroyObjectNow(r.object);
            else
                DestroyComponentNow(r.component);
        }
    }
}

void SceneRuntime::Collect() {
    State& s = S();
    // Alive() reads the component itself, so dead pointers have to leave this list before the
    // memory is freed below.
    std::erase_if(s.components, [](const Component* c) { return !c->Alive(); });
    std::erase_if(s.calls, [](const CallEntry& e) { return e.dead || !e.life->alive; });
    std::erase_if(s.routines, [](const auto& e) { return e->stopped && !e->executing; });
    s.deadComponents.clear();
    s.deadObjects.clear();
}

void SceneRuntime::NotifyQuit() {
    State& s = S();
    // The hooks go out once per run; later calls skip straight to App::Quit. The flag is set first
    // so that a hook asking to quit again doesn't start a second round.
    if (!s.quitNotified) {
        s.quitNotified = true;
        const std::size_t n = s.components.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = s.components[i];
            // Disabled components and those on inactive objects are notified too, as long as they
            // were created.
            if (c->Alive() && c->created_ && !c->dying_) Guarded("OnQuit", [c] { c->OnQuit(); });
        }
    }
    App::Quit();
}

}  // namespace eng
