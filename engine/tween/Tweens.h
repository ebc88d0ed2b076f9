// The tween manager: owns every live tween and steps them once a frame in the
// loop's tween phase (scaled time, or unscaled for tweens that ask for it).
// Tweens made while the manager is stepping start stepping on the next frame.
// Also the generic factories: a tween of any value through a getter and a
// setter, a float or int value with an update callback, and sequences.
#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenOf.h"

#include <functional>
#include <memory>

namespace eng {

class Tweens {
public:
    // Hands a new tween to the manager; it plays from the next step.
    static void Add(const TweenPtr& tween);
    template <class T, class... Args>
    static std::shared_ptr<T> Make(Args&&... args) {
        auto tween = std::make_shared<T>(std::forward<Args>(args)...);
        Add(tween);
        return tween;
    }

    // Any value through a getter and a setter.
    template <class T>
    static std::shared_ptr<TweenOf<T>> To(std::function<T()> get, std::function<void(const T&)> set, T end,
                                          float duration) {
        return Make<TweenOf<T>>(std::move(get), std::move(set), end, duration);
    }
    // The same, bound to `owner` (it stops silently when owner is destroyed)
    // and made for `target` (what StopOf looks for).
    template <class T>
    static std::shared_ptr<TweenOf<T>> ToOn(const Object& owner, const void* target, std::function<T()> get,
                                            std::function<void(const T&)> set, T end, float duration) {
        auto tween = std::make_shared<TweenOf<T>>(std::move(get), std::move(set), end, duration);
        tween->LiveWith(owner).ForTarget(target);
        Add(tween);
        return tween;
    }
    // A float from `from` to `to`, handed to onValue on every update.
    static std::shared_ptr<TweenOf<float>> Value(float from, float to, float duration,
                                                 std::function<void(float)> onValue);
    // An int counted from `from` to `to` (rounded), handed to onValue on every update.
    static std::shared_ptr<TweenOf<int>> Count(int from, int to, float duration, std::function<void(int)> onValue);
    static std::shared_ptr<Sequence> NewSequence();

    // One pass over every live tween (the loop's tween phase calls this).
    static void Step(float scaledDelta, float unscaledDelta);

    // Stops the tweens made for `target` (see Tween::ForTarget; shortcuts set
    // it to what they change). Returns how many.
    static int StopOf(const void* target, bool complete = false);
    static int StopAll(bool complete = false);
    static bool IsTweening(const void* target);
    static int PlayingCount();
    // Drops every tween without running anything. Tweens outlive scene loads
    // and Scenes::ResetAll, so tests whose tweens capture locals call this in
    // their teardown.
    static void Clear();
};

}  // namespace eng
