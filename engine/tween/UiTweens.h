// Tweens of UI widgets: fades and colours of images and texts, the fill of an
// image, the size delta and the anchored position of a rectangle. Each is
// bound to its widget (it stops silently when the widget is destroyed) and
// made for it as its target, so Tweens::StopOf(&widget) stops them.
#pragma once

#include "engine/scene/Math.h"
#include "engine/tween/TweenOf.h"

#include <memory>

namespace eng {

class Visual;
class Image;
class RectNode;

class UiTweens {
public:
    using FloatTween = std::shared_ptr<TweenOf<float>>;
    using Vec2Tween = std::shared_ptr<TweenOf<Vec2>>;
    using ColorTween = std::shared_ptr<TweenOf<Color>>;

    static FloatTween Fade(Visual& graphic, float alpha, float duration);  // images and texts alike
    static ColorTween Tint(Visual& graphic, Color color, float duration);
    static FloatTween Fill(Image& image, float amount, float duration);  // the image keeps it within 0..1
    static Vec2Tween Resize(RectNode& rect, Vec2 sizeDelta, float duration);
    static Vec2Tween MoveAnchored(RectNode& rect, Vec2 position, float duration);
};

}  // namespace eng
