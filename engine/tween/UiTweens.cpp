/*
 * Builds UI tweens from a getter and a setter on the widget, all through Bound, which ties the
 * tween to the widget's life and makes the widget its target.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Visual.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"

namespace eng {
namespace {

// The callers' lambdas hold the widget by reference, so they rely on this binding to stop the
// tween when the widget is destroyed. V is named in each call because it can't be deduced from a
// lambda.
template <class V, class W>
std::shared_ptr<TweenOf<V>> Bound(W& widget, std::function<V()> get, std::function<void(const V&)> set, V end,
                                  float duration) {
    return Tweens::ToOn<V>(widget, &widget, std::move(get), std::move(set), end, duration);
}

}  // namespace

// The start alpha is read when the delay ends: from 0.8 to 0, half the eased way shows 0.4.
UiTweens::FloatTween UiTweens::Fade(Visual& g, float alpha, float duration) {
    return Bound<float>(
        g, [&g] { return g.Alpha(); }, [&g](const float& a) { g.SetAlpha(a); }, alpha, duration);
}

UiTweens::ColorTween UiTweens::Tint(Visual& g, Color color, float duration) {
    return Bound<Color>(
        g, [&g] { return g.GetColor(); }, [&g](const Color& c) { g.SetColor(c); }, color, duration);
}

UiTweens::FloatTween UiTweens::Fill(Image& image, float amount, float duration) {
    return Bound<float>(
        image, [&image] { return image.FillAmount(); }, [&image](const float& f) { image.SetFillAmount(f); }, amount,
        duration);
}

UiTweens::Vec2Tween UiTweens::Resize(RectNode& rect, Vec2 sizeDelta, float duration) {
    return Bound<Vec2>(
        rect, [&rect] { return rect.SizeDelta(); }, [&rect](const Vec2& s) { rect.SetSizeDelta(s); }, sizeDelta,
        duration);
}

UiTweens::Vec2Tween UiTweens::MoveAnchored(RectNode& rect, Vec2 position, float duration) {
    return Bound<Vec2>(
        rect, [&rect] { return rect.AnchoredPosition(); }, [&rect](const Vec2& p) { rect.SetAnchoredPosition(p); },
        position, duration);
}

}  // namespace eng
