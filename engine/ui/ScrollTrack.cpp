/*
 * Keeps a clamped value and a handle size, and draws them by setting the handle's anchors along
 * the track.
 */
#include "engine/ui/ScrollTrack.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectNode.h"

#include <algorithm>

namespace eng {

void ScrollTrack::Set(float v, bool notify) {
    v = std::clamp(v, 0.0f, 1.0f);
    // Compared after clamping, so pushing further past an end raises no event.
    bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged_.Invoke(v);
}

void ScrollTrack::SetValue(float v) { Set(v, true); }
void ScrollTrack::SetValueWithoutNotify(float v) { Set(v, false); }

void ScrollTrack::SetSize(float s) {
    size_ = std::clamp(s, 0.0f, 1.0f);
    UpdateVisuals();
}

void ScrollTrack::SetDirection(TrackDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void ScrollTrack::SetHandleRect(RectNode* r) {
    handle_ = Ref<RectNode>(r);
    UpdateVisuals();
}

// Undoes UpdateVisuals for the handle's centre: with size 0.2, a touch at 0.5 gives (0.5 - 0.1) /
// 0.8 = 0.5. A full-length handle would divide by zero, so it gets 0.
void ScrollTrack::SetFromPointer(Vec2 screen) {
    if (!IsInteractable()) return;
    const RectNode* area = TrackArea(handle_.Get(), GetComp<RectNode>());
    float t;
    if (!area || !TrackFraction(*area, direction_, screen, t)) return;
    // The handle's centre follows the finger.
    SetValue(size_ >= 1 ? 0 : (t - size_ * 0.5f) / (1 - size_));
}

void ScrollTrack::UpdateVisuals() {
    if (RectNode* h = handle_.Get()) {
        // Value 0.5 with size 0.2 spans 0.4..0.6; value 1 ends exactly at 1.
        float lo = value_ * (1 - size_);
        SetTrackAnchors(*h, direction_, lo, lo + size_);
    }
}

}  // namespace eng
