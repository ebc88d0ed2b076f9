/*
 * Each frame, derives the grid's height from the owner's child count and writes it to the rect,
 * leaving the width as it was.
 */
#include "lobby/shell/GridLayoutGroupFit.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectNode.h"

void GridLayoutGroupFit::Fetch() {
    if (!_gridLayoutGroup) _gridLayoutGroup = eng::Ref<eng::GridLayout>(GetComp<eng::GridLayout>());
    if (!_rectTransform) _rectTransform = eng::Ref<eng::RectNode>(GetComp<eng::RectNode>());
}

void GridLayoutGroupFit::OnFrame() {
    Fetch();
    if (!_gridLayoutGroup || !_rectTransform || HangCount < 1) return;
    // Rounds up: 11 children with HangCount 5 give (11 + 4) / 5 = 3 rows.
    const int rows = (Owner().ChildCount() + HangCount - 1) / HangCount;
    y = _gridLayoutGroup->CellSize().y * float(rows) + _gridLayoutGroup->Spacing().y * float(rows - 1);
    _rectTransform->SetSizeDelta({_rectTransform->SizeDelta().x, y});
}
