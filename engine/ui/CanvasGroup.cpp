/*
 * Walks up from an object, and one enabled, non-interactable group is enough to refuse.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"

namespace eng {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        const CanvasGroup* g = o->GetComp<CanvasGroup>();
        if (!g || !g->Enabled()) continue;
        if (!g->interactable_) return false;
        // Checked after the group's own flag, which still counts.
        if (g->ignoreParentGroups_) break;
    }
    return true;
}

}  // namespace eng
