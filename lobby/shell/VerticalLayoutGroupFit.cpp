/*
 * Sums the heights of the children each frame, writes the total with spacing and padding into its
 * own rect and rebuilds the layout at once, skipping the frame while either component is absent.
 */
#include "lobby/shell/VerticalLayoutGroupFit.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/VerticalLayout.h"

void VerticalLayoutGroupFit::Fetch() {
    if (!_verticalLayoutGroup) _verticalLayoutGroup = eng::Ref<eng::VerticalLayout>(GetComp<eng::VerticalLayout>());
    if (!_rectTransform) _rectTransform = eng::Ref<eng::RectNode>(GetComp<eng::RectNode>());
}

void VerticalLayoutGroupFit::OnFrame() {
    Fetch();
    if (!_verticalLayoutGroup || !_rectTransform) return;
    const int count = Owner().ChildCount();
    float height = 0;
    for (int i = 0; i < count; ++i)
        if (const auto* child = Owner().Child(i)->GetComp<eng::RectNode>()) height += child->SizeDelta().y;
    // Three children of 100 with spacing 10 and top padding 5 give 300 + 20 + 10 = 330.
    height += _verticalLayoutGroup->Spacing() * float(count - 1) + 2 * _verticalLayoutGroup->GetPadding().top;
    _rectTransform->SetSizeDelta({_rectTransform->SizeDelta().x, height});
    eng::Layout::RebuildNow(*_rectTransform);
}
