// The easing curves of tweens: each maps the fraction of a tween's time (0..1)
// to the fraction of its way (0 at the start, 1 at the end; back and bounce
// curves leave that range on the way). Every curve starts at 0 and ends at 1.
#pragma once

namespace eng {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    // Flash: reaches the end, falls halfway back, then settles on the end
    // (three even legs); the In/Out forms ease each leg.
    Flash,
    InFlash,
    OutFlash,
};

// What a tween uses when nothing else is asked for.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The curve at fraction t (clamped to 0..1).
float EaseAt(Ease ease, float t);

}  // namespace eng
