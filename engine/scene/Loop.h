// One frame of the engine, in this order:
//   Input, Frame (per-frame steps; first-frame steps run first), Calls (due
//   delayed calls and routines), World (entity systems), Late (late steps),
//   Tweens, Network (HTTP completions), Draw, then deferred destroys and a
//   pending scene load.
// Subsystems outside engine/scene hook into their phase with AddHook; the
// host (app/quillmoor, tests) calls Step once per frame.
//
// Within a phase the engine's own work comes first, then the hooks in the
// order added: Frame hooks after the per-frame steps, Calls hooks after the
// calls and routines, Late hooks after the late steps, EndOfFrame hooks after
// the deferred destroys and before the pending scene load. A hook added or
// removed during a phase takes effect from the next run of that phase. An
// exception out of a hook or a component step is logged and the frame goes on.
// Memory of objects destroyed in the frame is freed as the frame ends.
#pragma once

#include <functional>

namespace eng {

enum class Phase { Input, Frame, Calls, World, Late, Tweens, Network, Draw, EndOfFrame };

class Loop {
public:
    using Hook = std::function<void()>;
    // Returns an id for RemoveHook. Hooks of one phase run in the order added.
    static int AddHook(Phase phase, Hook hook);
    static void RemoveHook(int id);

    // Runs one whole frame of `unscaledDelta` seconds.
    static void Step(float unscaledDelta);
    // Runs n frames of 1/60 s (headless tests).
    static void RunFrames(int n, float unscaledDelta = 1.0f / 60.0f);
    // Runs frames until `pred` holds or `maxFrames` ran; returns whether it held.
    static bool RunUntil(const std::function<bool()>& pred, int maxFrames = 6000, float unscaledDelta = 1.0f / 60.0f);

    // Quit: every component's OnQuit (once per run), then App::Quit. The host
    // calls it after the frame in which App::Quit was requested.
    static void NotifyQuit();
};

}  // namespace eng
