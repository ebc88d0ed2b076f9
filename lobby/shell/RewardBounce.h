// RewardBounce: the bounce every reward reveal plays on a cell: from scale 3.5
// to 0.95 in 0.05 s, to 1.3 in 0.04 s and to 1 in 0.03 s, on real time (the
// reveals play while the game is paused). Each step starts where the last one
// ended, with the tween's default ease.
#pragma once

#include <functional>

namespace eng {
class SceneObject;
}

class RewardBounce {
public:
    static constexpr float kStart = 3.5f;
    // Seconds from the start until the last step (to 1) begins, and until the end.
    static constexpr float kLastStepAt = 0.05f + 0.04f;
    static constexpr float kLength = kLastStepAt + 0.03f;

    // Shows `cell` at scale 3.5 and bounces it; `lastStepStarts` runs as the
    // step to 1 begins, `done` when it ends. Both are skipped if the cell goes.
    static void Play(eng::SceneObject& cell, std::function<void()> lastStepStarts = nullptr,
                     std::function<void()> done = nullptr);
};
