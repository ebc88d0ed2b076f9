#include "engine/ui/MaskBase.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

UiRect MaskBase::ClipBox() const {
    const RectTransform* rt = GetComp<RectTransform>();
    return rt ? rt->WorldBox() : UiRect{};
}

}  // namespace eng
