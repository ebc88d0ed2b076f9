// A value between a minimum and a maximum, shown by a fill rectangle and a
// handle; pressing or dragging along it sets the value.
#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/TrackAxis.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class RectNode;

class Slider : public Control {
public:
    float Value() const { return value_; }
    void SetValue(float v);
    // Still redraws the fill and handle; only the listeners are skipped.
    void SetValueWithoutNotify(float v);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    // lo belongs to the track's start and hi to its end, even when lo is the larger.
    void SetRange(float lo, float hi);
    bool WholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool on);
    // Gives 0 when both ends of the range are equal, which avoids dividing by zero.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    TrackDirection Direction() const { return direction_; }
    void SetDirection(TrackDirection d);
    UiEvent<float>& OnValueChanged() { return onValueChanged_; }

    void SetFillRect(RectNode* r);
    // The handle's parent, when it has one, is the area that pointer positions are measured
    // against.
    void SetHandleRect(RectNode* r);

    bool WantsDrag() const override { return true; }
    // A press jumps to the pointer at once; dragging repeats the same mapping.
    void OnPointerDown(const PointerEvent& e) override { SetFromPointer(e.position); }
    void OnDrag(const PointerEvent& e) override { SetFromPointer(e.position); }

private:
    float Clean(float v) const;
    void Set(float v, bool notify);
    void SetFromPointer(Vec2 screen);
    void UpdateVisuals();

    float value_ = 0, min_ = 0, max_ = 1;
    bool whole_ = false;
    TrackDirection direction_ = TrackDirection::LeftToRight;
    // Either may be unset, and UpdateVisuals then skips it.
    Ref<RectNode> fill_, handle_;
    UiEvent<float> onValueChanged_;
};

}  // namespace eng
