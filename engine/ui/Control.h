// Base of the controls a player presses (buttons, toggles, sliders, scroll
// bars, input fields): the interactable switch, checked together with the
// canvas groups above, and the graphic that shows the control.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerTarget.h"

namespace eng {

class Visual;

class Control : public Component, public PointerTarget {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Interactable, active and allowed by every canvas group above.
    bool IsInteractable() const;

    Visual* TargetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(Visual* g);

    bool WantsPress() const override { return true; }

protected:
    void OnCreate() override;

private:
    bool interactable_ = true;
    Ref<Visual> target_;
};

}  // namespace eng
