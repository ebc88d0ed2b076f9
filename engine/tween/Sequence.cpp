/*
 * Lays steps on a timeline and plays them from the sequence's own Render. Placing a step may move
 * end_ and with it duration_, which is why steps are taken only before the start. The base tween's
 * loop logic then calls Render, which advances child tweens with GoTo and fires the callbacks that
 * have come due, and ShowStart readies the steps for another loop.
 */
#include "engine/tween/Sequence.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace eng {

bool Sequence::Open() const {
    if (!Started() && Playing()) return true;
    Log::Error("tween: a sequence takes no new steps once it has started");
    return false;
}

bool Sequence::Accepts(const TweenPtr& tween) const {
    const char* why = nullptr;
    if (!tween)
        why = "no tween";
    else if (tween.get() == this)
        why = "a sequence cannot hold itself";
    else if (tween->Nested())
        why = "the tween is already in a sequence";
    else if (tween->Started() || tween->Position() > 0 || !tween->Playing())
        why = "the tween has already played";
    else if (tween->SpeedBased())
        why = "a speed-based tween has no length yet";
    else if (!std::isfinite(tween->FullLength()))
        why = "a tween that loops for ever has no end";
    if (!why) return true;
    Log::Error(std::string("tween: sequence step refused: ") + why);
    return false;
}

// nested_ bars a second sequence from taking the tween and keeps its Finish from stopping it for
// good, so Rewind can replay it in the next loop. Appending 2 s and 1 s, then joining 3 s, gives
// starts of 0, 2 and 2 and an end of 5.
void Sequence::Place(double at, const TweenPtr& tween) {
    tween->nested_ = true;
    steps_.push_back({at, tween, nullptr});
    lastStart_ = at;
    end_ = std::max(end_, at + tween->FullLength());
    UpdateLength();
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    if (Open() && Accepts(tween)) Place(end_, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    if (Open() && Accepts(tween)) Place(lastStart_, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenPtr& tween) {
    if (Open() && Accepts(tween)) Place(std::max(0.0f, time), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (Open()) {
        end_ += std::max(0.0f, seconds);
        UpdateLength();
    }
    return *this;
}

Sequence& Sequence::AppendCallback(Callback fn) {
    if (Open()) steps_.push_back({end_, nullptr, std::move(fn)});
    return *this;
}

Sequence& Sequence::InsertCallback(float time, Callback fn) {
    if (Open()) {
        const double at = std::max(0.0f, time);
        steps_.push_back({at, nullptr, std::move(fn)});
        end_ = std::max(end_, at);
        UpdateLength();
    }
    return *this;
}

Tween& Sequence::Delayed(float seconds) {
    if (Open()) {
        loopDelay_ = std::max(0.0f, seconds);
        UpdateLength();
    }
    return *this;
}

Sequence& Sequence::DelayedOnce(float seconds) {
    Tween::Delayed(seconds);
    return *this;
}

void Sequence::Render(double loopTime, bool /*backward*/) {
    // Negative during the loop delay, so no step is due yet.
    const double local = loopTime - loopDelay_;
    for (size_t i = 0; i < steps_.size(); ++i) {
        Step& step = steps_[i];
        if (step.tween) {
            if (local >= step.at) step.tween->GoTo(std::min(local - step.at, step.tween->FullLength()));
        } else if (step.call && step.at > rendered_ && step.at <= local) {
            step.call();
        }
        if (!Playing()) return;
    }
    // Callbacks up to this time have fired and stay quiet until ShowStart sets it back to kNone,
    // which lies below 0 so that a callback at 0 fires too.
    rendered_ = local;
}

void Sequence::ShowStart() {
    rendered_ = kNone;
    // Last first, so that the earliest step's start values are what shows.
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it)
        if (it->tween) it->tween->Rewind();
}

}  // namespace eng
