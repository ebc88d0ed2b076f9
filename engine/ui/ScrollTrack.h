// A scroll bar: a handle of `Size` (fraction of the track) at `Value` (0 at
// the track's start, 1 at its end); dragging the handle sets the value. A
// scroll rect keeps its bars and its content in step.
#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/TrackAxis.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class RectNode;

class ScrollTrack : public Control {
public:
    float Value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float Size() const { return size_; }
    void SetSize(float s);
    TrackDirection Direction() const { return direction_; }
    void SetDirection(TrackDirection d);
    UiEvent<float>& OnValueChanged() { return onValueChanged_; }
    void SetHandleRect(RectNode* r);

    bool WantsDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override { SetFromPointer(e.position); }
    void OnDrag(const PointerEvent& e) override { SetFromPointer(e.position); }

private:
    void Set(float v, bool notify);
    void SetFromPointer(Vec2 screen);
    void UpdateVisuals();

    float value_ = 0, size_ = 0.2f;
    TrackDirection direction_ = TrackDirection::BottomToTop;
    Ref<RectNode> handle_;
    UiEvent<float> onValueChanged_;
};

}  // namespace eng
