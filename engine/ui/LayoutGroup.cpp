#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform& LayoutGroup::Rect() const { return *GetComp<RectTransform>(); }

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    for (SceneObject* c : Owner().Children())
        if (Layout::TakesPart(*c)) out.push_back(c->GetComp<RectTransform>());
    return out;
}

float LayoutGroup::AlignmentOn(int axis) const {
    int a = int(alignment_);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    float surplus = Rect().Rect().Size()[axis] - required;
    return padding_.Start(axis) + surplus * AlignmentOn(axis);
}

}  // namespace eng
