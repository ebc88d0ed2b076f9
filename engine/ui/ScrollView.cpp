/*
 * Turns pointer, wheel and scroll bar input into changes of the content's anchored position.
 * OnBeginDrag stores the reference points that OnDrag works from, and OnEndDrag leaves the
 * velocity in place for OnLateFrame to glide on. User movement is limited in MoveContent, while a
 * position asked for by a bar or a caller, such as RecycleGrid's JumpTo, is applied by
 * SetAxisNormalized. Changed then passes the new position to the bars and the listeners, with
 * updatingBars_ shared between it and the bar listeners to keep the two directions apart.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollTrack.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

UiRect BoxIn(const RectNode& rect, const Transform& space) {
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vec3& w : rect.WorldCorners()) {
        Vec2 p = Vec2(space.InverseTransformPoint(w));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return UiRect::FromMinMax(lo, hi);
}

}  // namespace

// Only stores the reference: the new content is not moved or clamped here, and no event is raised.
void ScrollView::SetContent(RectNode* r) { content_ = Ref<RectNode>(r); }
void ScrollView::SetViewport(RectNode* r) { viewport_ = Ref<RectNode>(r); }

RectNode* ScrollView::Viewport() const {
    if (RectNode* v = viewport_.Get()) return v;
    return GetComp<RectNode>();
}

UiRect ScrollView::ViewBox() const {
    RectNode* v = Viewport();
    return v ? v->Rect() : UiRect{};
}

UiRect ScrollView::ContentBox() const {
    RectNode* v = Viewport();
    RectNode* c = content_.Get();
    // Bringing the content into the viewport's own space makes its box directly comparable with
    // ViewBox, whatever transforms lie between the two.
    return v && c ? BoxIn(*c, v->GetTransform()) : UiRect{};
}

Vec2 ScrollView::NormalizedPosition() const {
    UiRect view = ViewBox(), content = ContentBox();
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = content.Size()[axis] - view.Size()[axis];
        // Tested before the division because content as large as the view would give a divisor of
        // zero, and smaller content a negative one.
        if (hidden <= 0.001f)
            out[axis] = view.Min()[axis] > content.Min()[axis] + 0.001f ? 1.0f : 0.0f;
        else
            out[axis] = (view.Min()[axis] - content.Min()[axis]) / hidden;
    }
    return out;
}

void ScrollView::SetAxisNormalized(int axis, float v) {
    RectNode* c = content_.Get();
    if (!c) return;
    UiRect view = ViewBox(), content = ContentBox();
    float hidden = content.Size()[axis] - view.Size()[axis];
    // `v` is not limited to 0..1 here, so a value outside that range places the content beyond its
    // edge.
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

// Each axis is applied and announced by itself, so a change on both raises two events, the first
// still carrying the old y.
void ScrollView::SetNormalizedPosition(Vec2 p) {
    SetAxisNormalized(0, p.x);
    SetAxisNormalized(1, p.y);
}
void ScrollView::SetHorizontalNormalizedPosition(float v) { SetAxisNormalized(0, v); }
void ScrollView::SetVerticalNormalizedPosition(float v) { SetAxisNormalized(1, v); }

Vec2 ScrollView::Overshoot(Vec2 delta) const {
    UiRect view = ViewBox(), content = ContentBox();
    Vec2 lo = content.Min() + delta, hi = content.Max() + delta;
    Vec2 off{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        float size = content.Size()[axis], viewSize = view.Size()[axis];
        // Content that fits could never cover both edges, so it is pinned to one. Larger content
        // can leave a gap on one side at most, which is why the later cases exclude each other.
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

void ScrollView::MoveContent(Vec2 delta) {
    RectNode* c = content_.Get();
    if (!c) return;
    if (!horizontal_) delta.x = 0;
    if (!vertical_) delta.y = 0;
    if (clamped_) delta += Overshoot(delta) * Vec2(horizontal_ ? 1 : 0, vertical_ ? 1 : 0);
    // Reached at an edge: a delta of 20 with a correction of -20 cancels out, so pushing against
    // the end raises no events.
    if (delta == Vec2(0, 0)) return;
    c->SetAnchoredPosition(c->AnchoredPosition() + delta);
    Changed();
}

void ScrollView::OnBeginDrag(const PointerEvent& e) {
    RectNode* v = Viewport();
    if (!v || !content_) return;
    Vec2 local;
    // From where the finger went down, so the whole drag moves the content.
    if (!RectNode::ScreenPointToLocalPoint(*v, e.pressPosition, e.camera, local)) return;
    // Set only once the press point was converted; OnDrag relies on this flag to know that the
    // start values below belong to the current drag.
    dragging_ = true;
    velocity_ = {0, 0};
    dragStartPointer_ = local;
    dragStartContent_ = content_->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& e) {
    RectNode* v = Viewport();
    if (!dragging_ || !v || !content_) return;
    Vec2 local;
    if (!RectNode::ScreenPointToLocalPoint(*v, e.position, e.camera, local)) return;
    Vec2 target = dragStartContent_ + (local - dragStartPointer_);
    MoveContent(target - content_->AnchoredPosition());
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnScroll(const PointerEvent&, float notches) {
    // A notch shows what lies above (or to the left); 60 units a notch.
    constexpr float kStep = 60;
    velocity_ = {0, 0};
    // One axis per notch, and vertical wins when both are on. Two notches give a y delta of -120,
    // which lowers the content and uncovers what is above.
    MoveContent(vertical_ ? Vec2(0, -notches * kStep) : Vec2(notches * kStep, 0));
}

void ScrollView::OnLateFrame() {
    RectNode* c = content_.Get();
    if (!c) return;
    float dt = Time::UnscaledDelta();
    Vec2 pos = c->AnchoredPosition();
    if (dragging_ && dt > 0) {
        Vec2 v = (pos - prevContent_) / dt;
        velocity_ = glm::mix(velocity_, v, std::min(dt * 10, 1.0f));
    } else if (!dragging_ && inertia_ && dt > 0 && glm::length(velocity_) > 1) {
        // Raising the rate to dt makes the decay independent of the frame rate: two frames of 0.01
        // s slow the glide as much as one of 0.02 s.
        velocity_ *= std::pow(deceleration_, dt);
        Vec2 before = c->AnchoredPosition();
        MoveContent(velocity_ * dt);
        // Compares the distance covered with the distance asked for; less than half means that the
        // clamp or a switched-off axis held the content back.
        Vec2 moved = c->AnchoredPosition() - before;
        // Stop on an axis that hit an edge.
        for (int axis = 0; axis < 2; ++axis)
            if (std::abs(moved[axis]) < std::abs(velocity_[axis] * dt) * 0.5f) velocity_[axis] = 0;
    } else if (!dragging_) {
        // Also reached with inertia off, with dt at zero, or once the glide falls to 1 unit per
        // second or less.
        velocity_ = {0, 0};
    }
    prevContent_ = c->AnchoredPosition();
}

void ScrollView::Changed() {
    Vec2 n = NormalizedPosition();
    if (!updatingBars_) {
        updatingBars_ = true;
        // The quiet setter keeps the bar from raising its event, which would otherwise steer the
        // content again.
        if (ScrollTrack* h = hbar_.Get()) h->SetValueWithoutNotify(n.x);
        if (ScrollTrack* v = vbar_.Get()) v->SetValueWithoutNotify(n.y);
        updatingBars_ = false;
    }
    onValueChanged_.Invoke(n);
}

void ScrollView::LinkBar(Ref<ScrollTrack>& slot, ScrollTrack* bar, int axis) {
    slot = Ref<ScrollTrack>(bar);
    if (!bar) return;
    // The listener belongs to the bar and may be called after this view is gone, so it holds a Ref
    // and tests it before use.
    bar->OnValueChanged().AddListener([ref = Ref<ScrollView>(this), axis](float v) {
        if (!ref || ref->updatingBars_) return;
        // Held during the move so that Changed skips the bars; the content follows the bar without
        // rounding its value back.
        ref->updatingBars_ = true;
        ref->SetAxisNormalized(axis, v);
        ref->updatingBars_ = false;
    });
}

void ScrollView::SetHorizontalScrollbar(ScrollTrack* s) { LinkBar(hbar_, s, 0); }
void ScrollView::SetVerticalScrollbar(ScrollTrack* s) { LinkBar(vbar_, s, 1); }

}  // namespace eng
