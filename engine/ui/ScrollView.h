// A scrolling view: dragging moves the content rectangle inside the
// viewport (vertically, horizontally or both), clamped to the content's
// edges, and it glides on after release (inertia, on unscaled time). The
// normalised position runs 0..1 per axis: x 0 shows the content's left edge,
// y 0 its bottom and 1 its top. Attached scroll bars follow and steer it; a
// mouse-wheel notch moves the content 60 units.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiRect.h"

namespace eng {

class RectNode;
class ScrollTrack;

class ScrollView : public Component, public PointerTarget {
public:
    RectNode* Content() const { return content_.Get(); }
    void SetContent(RectNode* r);
    // The visible area; its own rectangle when not set.
    RectNode* Viewport() const;
    void SetViewport(RectNode* r);
    bool Horizontal() const { return horizontal_; }
    bool Vertical() const { return vertical_; }
    void SetAxes(bool horizontal, bool vertical) { horizontal_ = horizontal, vertical_ = vertical; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // Velocity kept after one second of gliding.
    float DecelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float r) { deceleration_ = r; }
    bool Clamped() const { return clamped_; }
    void SetClamped(bool on) { clamped_ = on; }
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool Dragging() const { return dragging_; }

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);
    UiEvent<Vec2>& OnValueChanged() { return onValueChanged_; }

    void SetHorizontalScrollbar(ScrollTrack* s);
    void SetVerticalScrollbar(ScrollTrack* s);

    bool WantsDrag() const override { return true; }
    bool WantsScroll() const override { return true; }
    void OnScroll(const PointerEvent& e, float notches) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

protected:
    void OnLateFrame() override;

private:
    // The content's and the viewport's boxes in the viewport's local space.
    UiRect ContentBox() const;
    UiRect ViewBox() const;
    // How far the content is past its edges (what clamping takes back).
    Vec2 Overshoot(Vec2 delta) const;
    void MoveContent(Vec2 delta);
    void SetAxisNormalized(int axis, float v);
    void LinkBar(Ref<ScrollTrack>& slot, ScrollTrack* bar, int axis);
    void Changed();

    Ref<RectNode> content_, viewport_;
    Ref<ScrollTrack> hbar_, vbar_;
    bool horizontal_ = true, vertical_ = true, inertia_ = true, clamped_ = true;
    float deceleration_ = 0.135f;
    Vec2 velocity_{0, 0};
    bool dragging_ = false;
    Vec2 dragStartPointer_{0, 0}, dragStartContent_{0, 0}, prevContent_{0, 0};
    bool updatingBars_ = false;
    UiEvent<Vec2> onValueChanged_;
};

}  // namespace eng
