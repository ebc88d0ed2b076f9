// A tween of one value of type T (float, int, Vec2, Vec3, Color) read and
// written through a getter and a setter. Ints are rounded to the nearest.
// Every shortcut (moves, scales, fades, counters) is one of these, so the
// end can be changed while it plays.
#pragma once

#include "engine/scene/Math.h"
#include "engine/tween/Tween.h"

#include <cmath>
#include <functional>

namespace eng {
namespace tweenmath {

template <class T>
T Mix(const T& a, const T& b, float way) {
    return a + (b - a) * way;
}
inline int Mix(int a, int b, float way) { return int(std::lround(double(a) + double(b - a) * double(way))); }
template <class T>
float Distance(const T& a, const T& b) {
    return glm::length(b - a);
}
inline float Distance(float a, float b) { return std::abs(b - a); }
inline float Distance(int a, int b) { return float(std::abs(b - a)); }

}  // namespace tweenmath

template <class T>
class TweenOf : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // Made through Tweens::To or a shortcut, which hand it to the manager.
    TweenOf(Getter get, Setter set, T end, float duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), to_(end) {}

    // Start from `start` instead of the value read when the tween starts.
    TweenOf& From(T start) {
        from_ = start;
        hasFrom_ = true;
        return *this;
    }
    // The end given is an offset from the start value.
    TweenOf& Relative(bool on = true) {
        relative_ = on;
        return *this;
    }

    // Aims at a new end from where the value is now and plays again over
    // `durationOrSpeed` (a speed for speed-based tweens). Nothing when it is
    // no longer playing.
    void ChangeEnd(T end, float durationOrSpeed) {
        if (!Playing()) return;
        if (Started()) from_ = get_();
        to_ = end;
        relativeDone_ = true;  // an end given here is absolute
        ChangeLength(durationOrSpeed, true);
    }

    const T& StartValue() const { return from_; }
    const T& EndValue() const { return to_; }

protected:
    void Begin() override {
        if (!hasFrom_) from_ = get_();
        if (relative_ && !relativeDone_) to_ = from_ + to_;
        relativeDone_ = true;
        Fit(from_, to_);
    }
    float Distance() const override { return tweenmath::Distance(from_, to_); }
    void Apply(float way) override { set_(tweenmath::Mix(from_, to_, way)); }
    // Lets a shortcut adjust the two ends once they are known (turns take the
    // short way round).
    virtual void Fit(T& /*from*/, T& /*to*/) {}

private:
    Getter get_;
    Setter set_;
    T from_{};
    T to_{};
    bool hasFrom_ = false;
    bool relative_ = false;
    bool relativeDone_ = false;
};

}  // namespace eng
