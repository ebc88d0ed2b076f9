/*
 * Every value change is cleaned, stored and drawn by Set before listeners run, so a listener reads
 * the new value. Pointer input becomes a track fraction, then a value through SetNormalizedValue.
 * Changes of range or rounding send the current value through Set again.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectNode.h"

#include <algorithm>
#include <cmath>

namespace eng {

float Slider::Clean(float v) const {
    // Ordering the bounds first allows a reversed range, as std::clamp requires low <= high.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    // Halves round to even.
    return whole_ ? std::nearbyint(v) : v;
}

void Slider::Set(float v, bool notify) {
    v = Clean(v);
    bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged_.Invoke(v);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetRange(float lo, float hi) {
    min_ = lo;
    max_ = hi;
    // Narrowing the range can change the value and notify: 8 becomes 5 when the range is set to
    // 0..5.
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
}

// In a reversed range of 10 to 0, a value of 2 gives (2 - 10) / (0 - 10) = 0.8.
float Slider::NormalizedValue() const { return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_); }
void Slider::SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * t); }

void Slider::SetDirection(TrackDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectNode* r) {
    fill_ = Ref<RectNode>(r);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectNode* r) {
    handle_ = Ref<RectNode>(r);
    UpdateVisuals();
}

void Slider::SetFromPointer(Vec2 screen) {
    if (!IsInteractable()) return;
    const RectNode* area = TrackArea(handle_.Get(), GetComp<RectNode>());
    float t;
    if (area && TrackFraction(*area, direction_, screen, t)) SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
    float t = std::clamp(NormalizedValue(), 0.0f, 1.0f);
    if (RectNode* f = fill_.Get()) SetTrackAnchors(*f, direction_, 0, t);
    // Equal anchors pin the handle to a point on the track, while the fill stretches from the
    // start.
    if (RectNode* h = handle_.Get()) SetTrackAnchors(*h, direction_, t, t);
}

}  // namespace eng
