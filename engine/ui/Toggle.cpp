/*
 * A click and SetIsOn share one path, which stores the state and updates the check graphic before
 * notifying.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Visual.h"

namespace eng {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowCheck();
    onValueChanged_.Invoke(on);
}

// Refreshes the check graphic even when the state is unchanged.
void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheck();
}

void Toggle::SetCheckGraphic(Visual* g) {
    check_ = Ref<Visual>(g);
    ShowCheck();
}

void Toggle::ShowCheck() {
    if (Visual* g = check_.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace eng
