/*
 * Keeps a clamped value and handle size, and turns them into anchors on the handle's rectangle.
 * Each setter stores its field and then calls UpdateVisuals; pointer input goes through
 * SetFromPointer to SetValue, so it notifies listeners as code does.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace eng {

void Scrollbar::Set(float v, bool notify) {
    v = std::clamp(v, 0.0f, 1.0f);
    bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged_.Invoke(v);
}

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::SetSize(float s) {
    size_ = std::clamp(s, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::SetDirection(TrackDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* r) {
    handle_ = Ref<RectTransform>(r);
    UpdateVisuals();
}

void Scrollbar::SetFromPointer(Vec2 screen) {
    if (!IsInteractable()) return;
    const RectTransform* area = TrackArea(handle_.Get(), GetComp<RectTransform>());
    float t;
    if (!area || !TrackFraction(*area, direction_, screen, t)) return;
    // The handle's centre follows the finger.
    SetValue(size_ >= 1 ? 0 : (t - size_ * 0.5f) / (1 - size_));
}

void Scrollbar::UpdateVisuals() {
    if (RectTransform* h = handle_.Get()) {
        // The handle covers size_ of the track and the value moves it through the rest: value 0.5
        // with size 0.2 gives anchors 0.4 to 0.6.
        float lo = value_ * (1 - size_);
        SetTrackAnchors(*h, direction_, lo, lo + size_);
    }
}

}  // namespace eng
