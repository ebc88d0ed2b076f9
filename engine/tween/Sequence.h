// A sequence: tweens and callbacks laid out on one timeline that plays as a
// single tween (with its own loops, ease-free timing and callbacks). Steps
// are added before it starts; a tween added here is played by the sequence,
// not by the manager, and must not have been stepped yet.
//
// Timing rules the panels rely on:
// - Delayed on a sequence waits at the start of every loop, so a looped
//   sequence of a delay d and a callback calls back every d seconds.
//   DelayedOnce waits only before the first loop.
// - A zero-length sequence does all its loops in one step, or one loop per
//   step (frame) when it loops for ever.
// - Each new loop puts its tweens back at their start values.
// - Callbacks and tweens that fall in one step run in the order they were added.
// - Yoyo loops are played as Restart loops.
#pragma once

#include "engine/tween/Tween.h"

#include <vector>

namespace eng {

class Sequence : public Tween {
public:
    Sequence() : Tween(0) {}

    Sequence& Append(const TweenPtr& tween);  // after everything so far
    Sequence& Join(const TweenPtr& tween);    // together with the step added last
    Sequence& Insert(float time, const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback fn);
    Sequence& InsertCallback(float time, Callback fn);

    Tween& Delayed(float seconds) override;  // every loop
    Sequence& DelayedOnce(float seconds);    // before the first loop only

protected:
    void Render(double loopTime, bool backward) override;
    void LoopRestarted() override { ShowStart(); }
    void ShowStart() override;

private:
    struct Step {
        double at = 0;
        TweenPtr tween;
        Callback call;
    };
    bool Accepts(const TweenPtr& tween) const;
    bool Open() const;
    void Place(double at, const TweenPtr& tween);
    void UpdateLength() { duration_ = loopDelay_ + end_; }

    std::vector<Step> steps_;
    double loopDelay_ = 0;
    double end_ = 0;           // end of the steps, without the loop delay
    double lastStart_ = 0;     // where Join puts a tween
    double rendered_ = kNone;  // last time shown in this loop
    static constexpr double kNone = -1e300;
};

}  // namespace eng
