// A pressable button: its click listeners run when a press and release land
// on it while it is interactable.
#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Button : public Control {
public:
    UiEvent<>& OnClickEvent() { return onClick_; }
    // Runs the listeners as a tap would (when interactable).
    void Press();

    void OnClick(const PointerEvent&) override { Press(); }

private:
    UiEvent<> onClick_;
};

}  // namespace eng
