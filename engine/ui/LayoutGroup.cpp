/*
 * Helpers the concrete groups use to find their children and starting position. The group's object
 * must carry a RectNode, since Rect dereferences it.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectNode.h"

namespace eng {

RectNode& LayoutGroup::Rect() const { return *GetComp<RectNode>(); }

std::vector<RectNode*> LayoutGroup::Children() const {
    std::vector<RectNode*> out;
    for (SceneObject* c : Owner().Children())
        if (Layout::TakesPart(*c)) out.push_back(c->GetComp<RectNode>());
    return out;
}

float LayoutGroup::AlignmentOn(int axis) const {
    int a = int(alignment_);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// With a size of 200 and 120 required, centre alignment starts 40 past the padding. A negative
// surplus moves the start back, so centred children overflow equally at both ends.
float LayoutGroup::StartOffset(int axis, float required) const {
    float surplus = Rect().Rect().Size()[axis] - required;
    return padding_.Start(axis) + surplus * AlignmentOn(axis);
}

}  // namespace eng
