/*
 * Keeps a tween's clock and state. GoTo takes an absolute position, waits out the delay, starts
 * the tween once, closes the loops that were crossed and renders the current one; Render turns
 * loop time into an eased way for Apply. Callbacks and overrides may stop or restart the tween
 * while it is being stepped, so state_ is checked again after them before anything more is done.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Curve.h"

#include <algorithm>
#include <limits>

namespace eng {
namespace {
// Loops crossed in one step beyond this many are skipped over (a tiny loop
// after a long hitch must not spin for ever).
constexpr int kMaxLoopsPerStep = 1000;
}  // namespace

Tween::Tween(float duration) : duration_(std::max(0.0f, duration)), speed_(duration) {}

Tween::~Tween() = default;

Tween& Tween::Eased(Ease ease) {
    ease_ = ease;
    // Way prefers a curve, so one set earlier has to go for the ease to count.
    curve_.reset();
    return *this;
}

Tween& Tween::EasedBy(const Curve& curve) {
    curve_ = std::make_shared<const Curve>(curve);
    return *this;
}

Tween& Tween::Delayed(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::Looped(int loops, LoopMode mode) {
    loops_ = loops == 0 ? 1 : loops;
    mode_ = mode;
    return *this;
}

Tween& Tween::Unscaled(bool on) {
    unscaled_ = on;
    return *this;
}

// The same number is read as a length or as a speed. Tween(5) by speed over a distance of 20 lasts
// 4 s once started; the checks on speedBased_ keep a repeated call from taking that 4 for the
// speed.
Tween& Tween::BySpeed(bool on) {
    if (on && !speedBased_) speed_ = float(duration_);
    if (!on && speedBased_) duration_ = std::max(0.0f, speed_);
    speedBased_ = on;
    return *this;
}

Tween& Tween::KeepAfterDone(bool keep) {
    autoKill_ = !keep;
    return *this;
}

Tween& Tween::LiveWith(const Object& owner) {
    life_ = owner.LifeToken();
    return *this;
}

Tween& Tween::ForTarget(const void* target) {
    target_ = target;
    return *this;
}

Tween& Tween::WhenStarted(Callback fn) {
    onStart_ = std::move(fn);
    return *this;
}

Tween& Tween::WhenUpdated(Callback fn) {
    onUpdate_ = std::move(fn);
    return *this;
}

Tween& Tween::WhenDone(Callback fn) {
    onDone_ = std::move(fn);
    return *this;
}

double Tween::FullLength() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return delay_ + duration_ * loops_;
}

float Tween::Way(float timeFraction) const { return curve_ ? curve_->At(timeFraction) : EaseAt(ease_, timeFraction); }

void Tween::Render(double loopTime, bool backward) {
    float t = duration_ > 0 ? float(std::clamp(loopTime / duration_, 0.0, 1.0)) : 1.0f;
    // Flipped before easing, so the way back retraces the same curve in reverse.
    if (backward) t = 1 - t;
    Apply(Way(t));
}

bool Tween::Start() {
    started_ = true;
    Begin();
    // Distance needs the start values that Begin has just taken.
    if (speedBased_) duration_ = speed_ > 0 ? Distance() / speed_ : 0.0;
    if (onStart_) onStart_();
    return state_ == State::Playing;
}

void Tween::Finish() {
    state_ = State::Done;
    if (onDone_) onDone_();
    // A callback that rewinds the tween has set it to Playing, and it must then live on. A nested
    // one stays Done for its sequence to rewind.
    if (state_ == State::Done && autoKill_ && !nested_) state_ = State::Stopped;
}

void Tween::RunLoopsOfZeroLength() {
    if (loops_ < 0) {
        // For ever: one loop per step.
        if (loopsDone_ > 0) LoopRestarted();
        Render(0, Backward(loopsDone_));
        if (state_ != State::Playing) return;
        ++loopsDone_;
        if (onUpdate_) onUpdate_();
        return;
    }
    for (int i = loopsDone_; i < loops_; ++i) {
        if (i > 0) LoopRestarted();
        Render(0, Backward(i));
        if (state_ != State::Playing) return;
        loopsDone_ = i + 1;
    }
    if (onUpdate_) onUpdate_();
    if (state_ == State::Playing) Finish();
}

void Tween::GoTo(double position) {
    if (state_ != State::Playing) return;
    if (LifeGone()) {
        state_ = State::Stopped;  // silently: the target is gone
        return;
    }
    pos_ = std::max(pos_, position);
    if (pos_ < delay_) return;
    if (!started_ && !Start()) return;
    if (duration_ <= 0) {
        RunLoopsOfZeroLength();
        return;
    }

    const int restarts = restarts_;
    const double phase = pos_ - delay_;
    const bool last = loops_ >= 0 && pos_ >= FullLength();
    // With a delay of 1 and loops of 2 s, position 4.5 gives phase 3.5 and loop 1. The min keeps
    // the conversion to int in range.
    const int loop = last ? loops_ - 1 : int(std::min(phase / duration_, double(std::numeric_limits<int>::max() / 2)));
    if (loop - loopsDone_ > kMaxLoopsPerStep) loopsDone_ = loop - 1;
    // Each crossed loop is shown at its end first, so a sequence still fires the callbacks left in
    // it.
    while (loopsDone_ < loop) {
        Render(duration_, Backward(loopsDone_));
        if (state_ != State::Playing) return;
        ++loopsDone_;
        LoopRestarted();
    }
    Render(last ? duration_ : phase - double(loop) * duration_, Backward(loop));
    if (state_ != State::Playing) return;
    if (onUpdate_) onUpdate_();
    if (state_ != State::Playing) return;
    // ChangeLength restarted the tween from within a callback, so last and loop no longer describe
    // it.
    if (restarts_ != restarts) {
        // The update changed the end: a zero-length rest is already there.
        if (duration_ <= 0) Finish();
        return;
    }
    if (last) {
        loopsDone_ = loops_;
        Finish();
    }
}

void Tween::Stop(bool complete) {
    if (state_ == State::Stopped) return;
    if (complete && state_ == State::Playing && !LifeGone()) {
        if (!started_ && !Start()) {
            state_ = State::Stopped;
            return;
        }
        // Shows the end of the last loop, or of the current one when looping for ever, without
        // playing the loops between.
        Render(duration_, Backward(loops_ < 0 ? loopsDone_ : loops_ - 1));
        if (state_ == State::Playing) {
            state_ = State::Done;
            if (onDone_) onDone_();
        }
    }
    state_ = State::Stopped;
}

void Tween::Rewind() {
    if (state_ == State::Stopped) return;
    state_ = State::Playing;
    pos_ = 0;
    loopsDone_ = 0;
    // Before the start there are no start values to show. started_ stays set, so a replay runs
    // neither Begin nor onStart_ again.
    if (started_) ShowStart();
}

void Tween::ChangeLength(float durationOrSpeed, bool restart) {
    if (speedBased_) {
        speed_ = durationOrSpeed;
        if (started_) duration_ = speed_ > 0 ? Distance() / speed_ : 0.0;
    } else {
        duration_ = std::max(0.0f, durationOrSpeed);
    }
    if (restart && started_) {
        // Restarts after the delay, which is not waited out a second time.
        pos_ = delay_;
        loopsDone_ = 0;
        ++restarts_;
    }
}

}  // namespace eng
