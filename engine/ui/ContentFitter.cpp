/*
 * Sets its rectangle's size on one axis to the min or preferred size Layout reports.
 */
#include "engine/ui/ContentFitter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectNode.h"

namespace eng {

void ContentFitter::FitAlong(int axis) {
    RectNode* rt = GetComp<RectNode>();
    if (!rt || fit_[axis] == FitMode::Unconstrained) return;
    float size = fit_[axis] == FitMode::MinSize ? Layout::MinSize(*rt, axis) : Layout::PreferredSize(*rt, axis);
    // An axis that already fits isn't written again.
    if (rt->Size()[axis] != size) rt->SetSizeOnAxis(axis, size);
}

}  // namespace eng
