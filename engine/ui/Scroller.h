// A scroller that counts in items: its position runs from 0 (the first item)
// to the item count - 1. Dragging across the viewport moves it (one viewport
// length per item times the sensitivity); on release it glides, then snaps to
// the nearest whole item and reports that selection. ScrollTo eases to an
// index over a duration and calls back when it arrives; a mouse-wheel notch
// steps one item. Runs on unscaled time, so it works while the game is paused.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/UiEvent.h"

#include <functional>

namespace eng {

class RectNode;

class Scroller : public Component, public PointerTarget {
public:
    float Position() const { return position_; }
    // Jumps there (clamped) and stops any scroll; reports the change.
    void SetPosition(float p);
    int TotalCount() const { return total_; }
    void SetTotalCount(int n);
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    float Sensitivity() const { return sensitivity_; }
    void SetSensitivity(float s) { sensitivity_ = s; }
    bool Snap() const { return snap_; }
    void SetSnap(bool on) { snap_ = on; }
    float SnapDuration() const { return snapDuration_; }
    void SetSnapDuration(float s) { snapDuration_ = s; }
    // Where drags are measured; its own rectangle when not set.
    void SetViewport(RectNode* r);

    void ScrollTo(int index, float duration, Ease ease = Ease::OutCubic, std::function<void()> onComplete = nullptr);
    void JumpTo(int index);
    bool Scrolling() const { return autoScrolling_; }

    // Every change of position.
    UiEvent<float>& OnValueChanged() { return onValueChanged_; }
    // The index a drag settles on, when its snap starts.
    UiEvent<int>& OnSelectionChanged() { return onSelectionChanged_; }

    bool WantsDrag() const override { return true; }
    bool WantsPress() const override { return true; }
    bool WantsScroll() const override { return true; }
    void OnScroll(const PointerEvent& e, float notches) override;
    void OnPointerDown(const PointerEvent&) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

protected:
    void OnLateFrame() override;

private:
    float Clamp(float p) const;
    void Move(float p);
    float ViewLength() const;
    float PointerAlong(const PointerEvent& e) const;
    void StartSnap();

    float position_ = 0;
    int total_ = 0;
    bool vertical_ = false;
    float sensitivity_ = 1;
    bool snap_ = true;
    float snapDuration_ = 0.3f;
    float deceleration_ = 0.03f;
    Ref<RectNode> viewport_;

    bool dragging_ = false;
    float dragStartPointer_ = 0, dragStartPosition_ = 0, prevPosition_ = 0, velocity_ = 0;
    bool autoScrolling_ = false;
    float autoFrom_ = 0, autoTo_ = 0, autoTime_ = 0, autoDuration_ = 0;
    Ease autoEase_ = Ease::OutCubic;
    std::function<void()> autoDone_;
    UiEvent<float> onValueChanged_;
    UiEvent<int> onSelectionChanged_;
};

}  // namespace eng
