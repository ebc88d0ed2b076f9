/*
 * Fits a RectTransform to its content one axis at a time, doing nothing on an unconstrained axis
 * or without a rectangle.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void ContentSizeFitter::FitAlong(int axis) {
    RectTransform* rt = GetComp<RectTransform>();
    if (!rt || fit_[axis] == FitMode::Unconstrained) return;
    float size = fit_[axis] == FitMode::MinSize ? Layout::MinSize(*rt, axis) : Layout::PreferredSize(*rt, axis);
    // Sets the size only when it differs.
    if (rt->Size()[axis] != size) rt->SetSizeOnAxis(axis, size);
}

}  // namespace eng
