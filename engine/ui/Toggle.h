// An on/off control: a tap flips it and calls the change listeners; code can
// set it with or without calling them. The check graphic shows while on.
#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Toggle : public Control {
public:
    bool IsOn() const { return isOn_; }
    // Calls the listeners when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UiEvent<bool>& OnValueChanged() { return onValueChanged_; }

    Visual* CheckGraphic() const { return check_.Get(); }
    void SetCheckGraphic(Visual* g);

    void OnClick(const PointerEvent&) override;

private:
    void ShowCheck();
    bool isOn_ = false;
    Ref<Visual> check_;
    UiEvent<bool> onValueChanged_;
};

}  // namespace eng
