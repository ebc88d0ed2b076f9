/*
 * Turns a fraction of time into a fraction of the way with closed formulas and no state. EaseAt
 * clamps its input, settles the end itself and then picks the formula; the bounce and flash curves
 * are built from helpers that expect a fraction already in range.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;  // the usual overshoot of back curves (about 10 %)

// Four parabolas with n equal to d * d, so the first reaches exactly 1 at t = 1 / d. The later
// ones are centred on their lowest points, 0.75, 0.9375 and 0.984375; t = 0.5 falls in the second
// and gives about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float FlashLeg(Ease ease, float u) {
    if (ease == Ease::InFlash) return u * u;
    if (ease == Ease::OutFlash) return 1 - (1 - u) * (1 - u);
    return u;
}

// Legs: 0 -> 1, 1 -> 0.5, 0.5 -> 1.
float FlashAt(Ease ease, float t) {
    constexpr float from[3] = {0.0f, 1.0f, 0.5f};
    constexpr float to[3] = {1.0f, 0.5f, 1.0f};
    // At t = 0.5 this is leg 1 with u = 0.5: Flash gives 0.75 and InFlash 0.875. The min keeps the
    // index inside the arrays.
    const int leg = std::min(2, int(t * 3));
    const float u = t * 3 - float(leg);
    return from[leg] + (to[leg] - from[leg]) * FlashLeg(ease, u);
}

}  // namespace

float EaseAt(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (t >= 1) return 1;  // exact end whatever rounding a formula has
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The two halves mirror each other and meet at 0.5: t = 0.25 gives 0.125, t = 0.75
            // gives 0.875.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            constexpr float c = kBack * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::InBounce:
            // The bounce played backwards and upside down, so the small hops come first.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
            return FlashAt(ease, t);
    }
    return t;
}

}  // namespace eng
