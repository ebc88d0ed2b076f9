/*
 * Position changes go through Move, which clamps, stores and then notifies. OnLateFrame drives one
 * of three modes a frame, in this order: a timed scroll, a drag whose speed is being sampled, or a
 * glide left over from that drag. A glide that slows down or hits an end becomes a timed scroll
 * through StartSnap when snapping is on. Input handlers only switch modes or set targets, so
 * starting one motion has to clear the state of the others.
 */
#include "engine/ui/Scroller.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectNode.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Scroller::SetViewport(RectNode* r) { viewport_ = Ref<RectNode>(r); }

// With no items or one item the range shrinks to 0..0.
float Scroller::Clamp(float p) const { return std::clamp(p, 0.0f, float(std::max(total_ - 1, 0))); }

void Scroller::Move(float p) {
    p = Clamp(p);
    if (p == position_) return;
    position_ = p;
    onValueChanged_.Invoke(position_);
}

void Scroller::SetPosition(float p) {
    autoScrolling_ = false;
    velocity_ = 0;
    Move(p);
}

void Scroller::SetTotalCount(int n) {
    total_ = std::max(n, 0);
    // Moving to the same position clamps it again, so listeners hear of it when the list became
    // too short.
    Move(position_);
}

float Scroller::ViewLength() const {
    const RectNode* v = viewport_ ? viewport_.Get() : GetComp<RectNode>();
    float len = v ? v->Size()[vertical_ ? 1 : 0] : 0;
    // The fallback of 1 keeps the division in OnDrag defined when there is no rectangle or it has
    // no length.
    return len > 0 ? len : 1;
}

float Scroller::PointerAlong(const PointerEvent& e) const {
    const RectNode* v = viewport_ ? viewport_.Get() : GetComp<RectNode>();
    Vec2 local = e.position;
    if (v) RectNode::ScreenPointToLocalPoint(*v, e.position, e.camera, local);
    // Dragging up moves a vertical list on, as dragging left does a horizontal one.
    return vertical_ ? local.y : -local.x;
}

// A scroll that is replaced, or stopped by a drag or SetPosition, does not run its callback. A
// duration of 0 or less arrives at once and calls back before returning.
void Scroller::ScrollTo(int index, float duration, Ease ease, std::function<void()> onComplete) {
    velocity_ = 0;
    if (duration <= 0) {
        autoScrolling_ = false;
        Move(float(index));
        if (onComplete) onComplete();
        return;
    }
    autoScrolling_ = true;
    autoFrom_ = position_;
    autoTo_ = Clamp(float(index));
    autoTime_ = 0;
    autoDuration_ = duration;
    autoEase_ = ease;
    autoDone_ = std::move(onComplete);
}

void Scroller::JumpTo(int index) { SetPosition(float(index)); }

void Scroller::OnScroll(const PointerEvent&, float notches) {
    // A notch goes back by one item, and settles like a drag does.
    float from = autoScrolling_ ? autoTo_ : position_;
    // Counting from the pending target lets quick notches add up: while heading for 5, one notch
    // asks for 4 and the next for 3.
    int index = int(std::lround(Clamp(from - notches)));
    onSelectionChanged_.Invoke(index);
    ScrollTo(index, snapDuration_, Ease::OutCubic, nullptr);
}

void Scroller::OnPointerDown(const PointerEvent&) {
    // A touch catches a glide; a scroll to an index keeps going.
    velocity_ = 0;
}

void Scroller::OnBeginDrag(const PointerEvent& e) {
    dragging_ = true;
    autoScrolling_ = false;
    velocity_ = 0;
    // Measuring from the press position counts the movement made before the drag was recognised.
    PointerEvent start = e;
    start.position = e.pressPosition;
    dragStartPointer_ = PointerAlong(start);
    dragStartPosition_ = position_;
    prevPosition_ = position_;
}

void Scroller::OnDrag(const PointerEvent& e) {
    if (!dragging_) return;
    // A drag of 50 along a viewport of 200 at sensitivity 1 moves a quarter of an item.
    float moved = (PointerAlong(e) - dragStartPointer_) / ViewLength() * sensitivity_;
    Move(dragStartPosition_ + moved);
}

void Scroller::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
    // A faster release keeps its velocity, and OnLateFrame glides with it.
    if (std::abs(velocity_) < 0.5f && snap_) StartSnap();
}

void Scroller::StartSnap() {
    velocity_ = 0;
    int index = int(std::lround(Clamp(position_)));
    onSelectionChanged_.Invoke(index);
    ScrollTo(index, snapDuration_, Ease::OutCubic, nullptr);
}

void Scroller::OnLateFrame() {
    float dt = Time::UnscaledDelta();
    if (dt <= 0) return;
    if (autoScrolling_) {
        autoTime_ += dt;
        float t = std::min(autoTime_ / autoDuration_, 1.0f);
        Move(autoFrom_ + (autoTo_ - autoFrom_) * EaseAt(autoEase_, t));
        if (t >= 1) {
            autoScrolling_ = false;
            // The flag is cleared and the callback moved out first, so the callback may start a
            // new ScrollTo with a callback of its own.
            if (auto done = std::move(autoDone_)) done();
        }
        return;
    }
    if (dragging_) {
        velocity_ = (position_ - prevPosition_) / dt;
        prevPosition_ = position_;
        return;
    }
    if (velocity_ != 0) {
        // Raising to the power dt makes the slowdown independent of frame rate: at 0.03, 3% of the
        // speed is left after one second.
        velocity_ *= std::pow(deceleration_, dt);
        float before = position_;
        Move(position_ + velocity_ * dt);
        // Move clamps at the ends, so an unchanged position means the glide can go no further.
        bool stuck = position_ == before;
        if (std::abs(velocity_) < 0.5f || stuck) {
            if (snap_)
                StartSnap();
            else
                velocity_ = 0;
        }
    }
}

}  // namespace eng
