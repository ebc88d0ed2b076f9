// A tween: a change over time of some values (a position, an alpha, a number)
// with an ease, a start delay, loops and callbacks. Tweens play by themselves
// once made: the manager (Tweens) steps every live one in the frame's tween
// phase, on scaled time unless made unscaled. Game code keeps a
// std::shared_ptr<Tween> as its handle; a stopped tween stays a valid object
// that does nothing.
//
// Rules:
// - Start values are read when the tween starts, that is when its delay ends.
// - A tween bound to an object (LiveWith; every shortcut binds its target)
//   stops silently, with no callback, as soon as that object is destroyed.
// - Loops: Restart replays from the start, Yoyo plays every second loop
//   backwards; a zero-length tween does all its loops in one step, or one
//   loop per step when it loops for ever.
// - Done (the completion) runs once after the last loop; a tween then stops
//   unless KeepAfterDone was asked.
#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace eng {

class Curve;
class Sequence;

enum class LoopMode { Restart, Yoyo };

class Tween {
public:
    using Callback = std::function<void()>;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- options: set them before the tween starts --------------------------------
    Tween& Eased(Ease ease);
    Tween& EasedBy(const Curve& curve);  // a keyframed curve as the ease
    // For a plain tween, a wait before it starts. For a sequence, the wait is
    // part of every loop (see Sequence).
    virtual Tween& Delayed(float seconds);
    Tween& Looped(int loops, LoopMode mode = LoopMode::Restart);  // loops < 0: for ever
    Tween& Unscaled(bool on = true);                              // real frame time, ignores the time scale
    // The duration given when made is a speed in units per second instead;
    // the duration is worked out from the distance when the tween starts.
    Tween& BySpeed(bool on = true);
    Tween& KeepAfterDone(bool keep = true);
    Tween& LiveWith(const Object& owner);  // stop silently when owner is destroyed
    Tween& ForTarget(const void* target);  // the key StopOf and IsTweening look for
    Tween& WhenStarted(Callback fn);
    Tween& WhenUpdated(Callback fn);
    Tween& WhenDone(Callback fn);

    // --- control and state ----------------------------------------------------------
    // Stops at once. With complete, it first jumps to its end and runs Done.
    void Stop(bool complete = false);
    bool Active() const { return state_ != State::Stopped; }  // not stopped (a kept, done tween is active)
    bool Playing() const { return state_ == State::Playing; }
    bool Finished() const { return state_ == State::Done; }
    bool Started() const { return started_; }
    bool IsUnscaled() const { return unscaled_; }
    bool Nested() const { return nested_; }
    const void* Target() const { return target_; }
    float Duration() const { return float(duration_); }  // one loop, after a speed was turned into time
    int LoopsDone() const { return loopsDone_; }
    // Seconds since the tween was made, delay and loops included.
    double Position() const { return pos_; }
    // Delay plus every loop; infinite when it loops for ever.
    double FullLength() const;

    // Advances the tween's own clock by dt seconds (the manager and sequences do this).
    void Advance(double dt) { GoTo(pos_ + dt); }
    // Moves forward to `position` seconds since it was made.
    void GoTo(double position);

protected:
    explicit Tween(float duration);

    // Reads start values; called once, when the delay ends.
    virtual void Begin() {}
    // Distance covered, for speed-based tweens (called after Begin).
    virtual float Distance() const { return 0; }
    // Shows the tween at `loopTime` seconds into the current loop.
    virtual void Render(double loopTime, bool backward);
    // Shows the values for an eased fraction of the way.
    virtual void Apply(float /*way*/) {}
    // A new loop starts (sequences rewind their steps).
    virtual void LoopRestarted() {}
    // Shows the start values again (a sequence's new loop rewinds its steps).
    virtual void ShowStart() { Apply(Way(0)); }
    // Back to the state before it started, keeping the start values it read.
    void Rewind();

    // A new duration (or speed, for speed-based tweens); with restart, a
    // started tween plays again from its start without its delay.
    void ChangeLength(float durationOrSpeed, bool restart);
    float Way(float timeFraction) const;
    bool SpeedBased() const { return speedBased_; }
    float Speed() const { return speed_; }

private:
    friend class Sequence;
    friend class Tweens;
    enum class State { Playing, Done, Stopped };

    bool LifeGone() const { return life_ && !life_->alive; }
    bool Start();  // false when a callback stopped it
    void Finish();
    void RunLoopsOfZeroLength();
    bool Backward(int loop) const { return mode_ == LoopMode::Yoyo && (loop % 2) == 1; }

    double duration_ = 0;
    double delay_ = 0;
    double pos_ = 0;
    int loops_ = 1;
    int loopsDone_ = 0;
    int restarts_ = 0;
    LoopMode mode_ = LoopMode::Restart;
    State state_ = State::Playing;
    bool started_ = false;
    bool unscaled_ = false;
    bool speedBased_ = false;
    bool autoKill_ = true;
    bool nested_ = false;
    float speed_ = 0;
    Ease ease_ = kDefaultEase;
    std::shared_ptr<const Curve> curve_;
    std::shared_ptr<const Life> life_;
    const void* target_ = nullptr;
    Callback onStart_, onUpdate_, onDone_;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace eng
