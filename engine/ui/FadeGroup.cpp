/*
 * Walks from the object itself up through its parents: an enabled group that is not interactable
 * refuses at once, and one that ignores its parents ends the walk with consent.
 */
#include "engine/ui/FadeGroup.h"

#include "engine/scene/SceneObject.h"

namespace eng {

bool FadeGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        const FadeGroup* g = o->GetComp<FadeGroup>();
        if (!g || !g->Enabled()) continue;
        if (!g->interactable_) return false;
        if (g->ignoreParentGroups_) break;
    }
    return true;
}

}  // namespace eng
