/*
 * Drives a frame by interleaving SceneRuntime's passes with hook lists kept per phase. Step
 * advances the clock first, so the passes and hooks after it see the new time, and it closes with
 * deferred destroys, the pending scene load and collection, in that order. The hook lists, the id
 * counter and the in-step flag live in one static object.
 */
#include "engine/scene/Loop.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Time.h"

#include <array>
#include <vector>

namespace eng {
namespace {

struct HookEntry {
    int id;
    Loop::Hook hook;
};

struct Hooks {
    // Sized from the last enumerator: a phase added after EndOfFrame would index past the end
    // unless this changes too.
    std::array<std::vector<HookEntry>, std::size_t(Phase::EndOfFrame) + 1> byPhase;
    int nextId = 1;
    bool inStep = false;
};

Hooks& H() {
    static Hooks h;
    return h;
}

void RunHooks(Phase phase) {
    auto& list = H().byPhase[std::size_t(phase)];
    // A hook may add or remove hooks; run the ones present when the phase began.
    std::vector<int> ids;
    ids.reserve(list.size());
    for (const HookEntry& e : list) ids.push_back(e.id);
    for (int id : ids) {
        // Each id is looked up afresh, so a hook removed earlier in this pass is skipped, and one
        // added during it has no id in the list.
        for (const HookEntry& e : list) {
            if (e.id != id) continue;
            // Copied because a hook that adds or removes hooks can move or destroy the stored
            // entry while it is running.
            Loop::Hook hook = e.hook;
            SceneRuntime::Guarded("frame hook", hook);
            break;
        }
    }
}

}  // namespace

int Loop::AddHook(Phase phase, Hook hook) {
    const int id = H().nextId++;
    H().byPhase[std::size_t(phase)].push_back({id, std::move(hook)});
    return id;
}

void Loop::RemoveHook(int id) {
    for (auto& list : H().byPhase) std::erase_if(list, [id](const HookEntry& e) { return e.id == id; });
}

void Loop::Step(float unscaledDelta) {
    // Also stops nested frames that arrive through RunFrames or RunUntil.
    if (H().inStep) {
        Log::Error("Loop::Step called from inside a frame; ignored");
        return;
    }
    H().inStep = true;
    Time::Advance(unscaledDelta);
    RunHooks(Phase::Input);
    SceneRuntime::RunFrameSteps();
    RunHooks(Phase::Frame);
    SceneRuntime::RunCalls();
    SceneRuntime::RunRoutines();
    RunHooks(Phase::Calls);
    RunHooks(Phase::World);
    SceneRuntime::RunLateSteps();
    RunHooks(Phase::Late);
    RunHooks(Phase::Tweens);
    RunHooks(Phase::Network);
    RunHooks(Phase::Draw);
    SceneRuntime::RunDeferredDestroys();
    RunHooks(Phase::EndOfFrame);
    SceneRuntime::RunPendingLoad();
    SceneRuntime::Collect();
    H().inStep = false;
}

void Loop::RunFrames(int n, float unscaledDelta) {
    for (int i = 0; i < n; ++i) Step(unscaledDelta);
}

bool Loop::RunUntil(const std::function<bool()>& pred, int maxFrames, float unscaledDelta) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step(unscaledDelta);
    }
    // Tested once more after the last frame, so a condition met by that frame counts; with
    // maxFrames 0 this is the only test.
    return pred();
}

void Loop::NotifyQuit() { SceneRuntime::NotifyQuit(); }

}  // namespace eng
