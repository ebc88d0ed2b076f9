/*
 * Takes the clip box from the object's RectNode, or a default box without one.
 */
#include "engine/ui/MaskBase.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectNode.h"

namespace eng {

UiRect MaskBase::ClipBox() const {
    const RectNode* rt = GetComp<RectNode>();
    return rt ? rt->WorldBox() : UiRect{};
}

}  // namespace eng
