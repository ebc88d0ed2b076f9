/*
 * Holds a control's target graphic, and reports it interactable only while its own flag, its
 * active state and its canvas groups all allow it.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Selectable::OnCreate() {
    // A target set earlier is kept.
    if (!target_) target_ = Ref<Graphic>(GetComp<Graphic>());
}

void Selectable::SetTargetGraphic(Graphic* g) { target_ = Ref<Graphic>(g); }

bool Selectable::IsInteractable() const {
    return interactable_ && ActiveAndEnabled() && CanvasGroup::AllowsInteraction(Owner());
}

}  // namespace eng
