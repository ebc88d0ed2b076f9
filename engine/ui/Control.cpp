/*
 * Takes the Visual from GetComp when no graphic was set before creation, and allows use only while
 * the control's switch, its active state and the fade groups all agree.
 */
#include "engine/ui/Control.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Visual.h"

namespace eng {

void Control::OnCreate() {
    if (!target_) target_ = Ref<Visual>(GetComp<Visual>());
}

void Control::SetTargetGraphic(Visual* g) { target_ = Ref<Visual>(g); }

bool Control::IsInteractable() const {
    return interactable_ && ActiveAndEnabled() && FadeGroup::AllowsInteraction(Owner());
}

}  // namespace eng
