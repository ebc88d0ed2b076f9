/*
 * Moves a content rectangle inside a viewport by drag, wheel, scroll bar or glide. The drag, wheel
 * and glide handlers go through MoveContent, which applies the axis switches and the clamp; the
 * bars and the normalized setters go through SetAxisNormalized, which consults neither. Both paths
 * end in Changed when the content moved, and that refreshes the bars before it tells the
 * listeners. Boxes are measured afresh from the two rectangles on each call, so a resize leaves no
 * stale cache. OnLateFrame samples the content's speed during a drag, and the glide after release
 * starts from that speed.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Folds in all four corners, so content rotated against `space` still gets an upright box around
// it. The first corner replaces the huge starting values.
UiRect BoxIn(const RectTransform& rect, const Transform& space) {
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vec3& w : rect.WorldCorners()) {
        Vec2 p = Vec2(space.InverseTransformPoint(w));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return UiRect::FromMinMax(lo, hi);
}

}  // namespace

void ScrollRect::SetContent(RectTransform* r) { content_ = Ref<RectTransform>(r); }
void ScrollRect::SetViewport(RectTransform* r) { viewport_ = Ref<RectTransform>(r); }

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return GetComp<RectTransform>();
}

UiRect ScrollRect::ViewBox() const {
    RectTransform* v = Viewport();
    return v ? v->Rect() : UiRect{};
}

UiRect ScrollRect::ContentBox() const {
    RectTransform* v = Viewport();
    RectTransform* c = content_.Get();
    return v && c ? BoxIn(*c, v->GetTransform()) : UiRect{};
}

// A view of 0..100 over content of -150..150 hides 200, which gives (0 + 150) / 200 = 0.75.
// Content that fits leaves no usable divisor, so it reads as exactly 0 or 1.
Vec2 ScrollRect::NormalizedPosition() const {
    UiRect view = ViewBox(), content = ContentBox();
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = content.Size()[axis] - view.Size()[axis];
        if (hidden <= 0.001f)
            out[axis] = view.Min()[axis] > content.Min()[axis] + 0.001f ? 1.0f : 0.0f;
        else
            out[axis] = (view.Min()[axis] - content.Min()[axis]) / hidden;
    }
    return out;
}

// The inverse of NormalizedPosition: with 200 hidden and v = 0.25, the content's lower edge goes
// 50 below the view's. A move shorter than 0.001 is dropped and raises no event.
void ScrollRect::SetAxisNormalized(int axis, float v) {
    RectTransform* c = content_.Get();
    if (!c) return;
    UiRect view = ViewBox(), content = ContentBox();
    float hidden = content.Size()[axis] - view.Size()[axis];
    float wantMin = view.Min()[axis] - v * std::max(hidden, 0.0f);
    Vec2 delta{0, 0};
    delta[axis] = wantMin - content.Min()[axis];
    if (std::abs(delta[axis]) < 0.001f) return;
    // The delta is in the viewport's space; the content moves in its parent's.
    Vec2 p = c->AnchoredPosition();
    p[axis] += delta[axis];
    c->SetAnchoredPosition(p);
    Changed();
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetAxisNormalized(0, p.x);
    SetAxisNormalized(1, p.y);
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetAxisNormalized(0, v); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetAxisNormalized(1, v); }

// Returns the correction to add to `delta`, so its sign is opposite to the excess: with a view of
// 0..100 and content of 0..300, a delta of 20 leaves a gap of 20 at the start and yields -20.
Vec2 ScrollRect::Overshoot(Vec2 delta) const {
    UiRect view = ViewBox(), content = ContentBox();
    Vec2 lo = content.Min() + delta, hi = content.Max() + delta;
    Vec2 off{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        float size = content.Size()[axis], viewSize = view.Size()[axis];
        if (size <= viewSize) {
            // Short content stays at the start: the left edge, or the top.
            off[axis] = axis == 0 ? view.Min()[0] - lo[0] : view.Max()[1] - hi[1];
        } else if (lo[axis] > view.Min()[axis]) {
            off[axis] = view.Min()[axis] - lo[axis];
        } else if (hi[axis] < view.Max()[axis]) {
            off[axis] = view.Max()[axis] - hi[axis];
        }
    }
    return off;
}

void ScrollRect::MoveContent(Vec2 delta) {
    RectTransform* c = content_.Get();
    if (!c) return;
    if (!horizontal_) delta.x = 0;
    if (!vertical_) delta.y = 0;
    // Overshoot reports both axes, so the mask is needed to keep the clamp from shifting an axis
    // that is switched off.
    if (clamped_) delta += Overshoot(delta) * Vec2(horizontal_ ? 1 : 0, vertical_ ? 1 : 0);
    if (delta == Vec2(0, 0)) return;
    c->SetAnchoredPosition(c->AnchoredPosition() + delta);
    Changed();
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
    RectTransform* v = Viewport();
    if (!v || !content_) return;
    Vec2 local;
    // From where the finger went down, so the whole drag moves the content.
    if (!RectTransform::ScreenPointToLocalPoint(*v, e.pressPosition, e.camera, local)) return;
    dragging_ = true;
    velocity_ = {0, 0};
    dragStartPointer_ = local;
    dragStartContent_ = content_->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    RectTransform* v = Viewport();
    if (!dragging_ || !v || !content_) return;
    Vec2 local;
    if (!RectTransform::ScreenPointToLocalPoint(*v, e.position, e.camera, local)) return;
    // Measured from the start of the drag and not from the last event, so a finger that went 50
    // past an edge must come back 50 before the content follows again.
    Vec2 target = dragStartContent_ + (local - dragStartPointer_);
    MoveContent(target - content_->AnchoredPosition());
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::OnScroll(const PointerEvent&, float notches) {
    // A notch shows what lies above (or to the left); 60 units a notch.
    constexpr float kStep = 60;
    velocity_ = {0, 0};
    MoveContent(vertical_ ? Vec2(0, -notches * kStep) : Vec2(notches * kStep, 0));
}

void ScrollRect::OnLateFrame() {
    RectTransform* c = content_.Get();
    if (!c) return;
    float dt = Time::UnscaledDelta();
    Vec2 pos = c->AnchoredPosition();
    if (dragging_ && dt > 0) {
        Vec2 v = (pos - prevContent_) / dt;
        // Blends the new sample in by dt * 10, so at 0.02 s it counts for a fifth and one jerky
        // frame does not decide the glide. The cap stops a long frame from extrapolating.
        velocity_ = glm::mix(velocity_, v, std::min(dt * 10, 1.0f));
    } else if (!dragging_ && inertia_ && dt > 0 && glm::length(velocity_) > 1) {
        velocity_ *= std::pow(deceleration_, dt);
        Vec2 before = c->AnchoredPosition();
        MoveContent(velocity_ * dt);
        Vec2 moved = c->AnchoredPosition() - before;
        // Stop on an axis that hit an edge.
        for (int axis = 0; axis < 2; ++axis)
            if (std::abs(moved[axis]) < std::abs(velocity_[axis] * dt) * 0.5f) velocity_[axis] = 0;
    } else if (!dragging_) {
        velocity_ = {0, 0};
    }
    // Recorded on idle frames too, so that the first sample of a drag covers one frame's movement
    // and not everything since the last drag.
    prevContent_ = c->AnchoredPosition();
}

void ScrollRect::Changed() {
    Vec2 n = NormalizedPosition();
    // The flag is already set when a bar caused this move; the bar being dragged is then not
    // written back to.
    if (!updatingBars_) {
        updatingBars_ = true;
        if (Scrollbar* h = hbar_.Get()) h->SetValueWithoutNotify(n.x);
        if (Scrollbar* v = vbar_.Get()) v->SetValueWithoutNotify(n.y);
        updatingBars_ = false;
    }
    onValueChanged_.Invoke(n);
}

void ScrollRect::LinkBar(Ref<Scrollbar>& slot, Scrollbar* bar, int axis) {
    slot = Ref<Scrollbar>(bar);
    if (!bar) return;
    bar->OnValueChanged().AddListener([ref = Ref<ScrollRect>(this), axis](float v) {
        if (!ref || ref->updatingBars_) return;
        ref->updatingBars_ = true;
        ref->SetAxisNormalized(axis, v);
        ref->updatingBars_ = false;
    });
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* s) { LinkBar(hbar_, s, 0); }
void ScrollRect::SetVerticalScrollbar(Scrollbar* s) { LinkBar(vbar_, s, 1); }

}  // namespace eng
