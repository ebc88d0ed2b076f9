#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace eng {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowCheck();
    onValueChanged_.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheck();
}

void Toggle::SetCheckGraphic(Graphic* g) {
    check_ = Ref<Graphic>(g);
    ShowCheck();
}

void Toggle::ShowCheck() {
    if (Graphic* g = check_.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace eng
