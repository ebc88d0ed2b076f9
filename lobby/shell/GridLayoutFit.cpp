#include "lobby/shell/GridLayoutFit.h"

#include "core/services/GameDebug.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectNode.h"

#include <algorithm>
#include <cmath>

void GridLayoutFit::FindAndFit(bool find) {
    if (find || !canvas) {
        eng::SceneObject* found = eng::SceneObject::Find("Canvas");
        canvas = eng::Ref<eng::RectNode>(found ? found->GetComp<eng::RectNode>() : nullptr);
    }
    FitColumns();
}

void GridLayoutFit::FitColumns() {
    if (!gridLayout || !canvas) {
        GameDebug::LogError("GridLayoutFit: no grid or no canvas on " + Owner().Name());
        return;
    }
    const float width = canvas->Size().x, cell = gridLayout->CellSize().x;
    // Bounded so that no width turns into more columns than an int holds.
    const float fits = cell > 0 ? std::min(std::floor(width / cell), 1e6f) : 0;
    // Under three cells' width there is no gap to share between columns:
    // one column, and the spacing stays as it is.
    if (!(fits >= 3)) {
        Number = 1;
    } else {
        Number = int(fits) - 1;
        eng::Vec2 spacing = gridLayout->Spacing();
        spacing.x = (width - cell * float(Number) - 2 * gridLayout->GetPadding().left) / float(Number - 1);
        gridLayout->SetSpacing(spacing);
    }
    gridLayout->SetConstraint(eng::GridConstraint::FixedColumnCount, Number);
    curChildCount = gridLayout->Owner().ChildCount();
    FitHeight(Number);
}

void GridLayoutFit::FitHeight(int columns) {
    if (!gridLayout || columns < 1) return;
    eng::SceneObject& grid = gridLayout->Owner();
    // The strip, or an inactive first cell (a template), is not a cell.
    if (Drawings || (grid.Child(0) && !grid.Child(0)->ActiveSelf())) --curChildCount;
    const int rows = curChildCount > 0 ? (curChildCount + columns - 1) / columns : 0;
    const float height = gridLayout->CellSize().y * float(rows) + 2 * gridLayout->GetPadding().top +
                         gridLayout->Spacing().y * float(rows - 1);
    eng::RectNode* rect = grid.GetComp<eng::RectNode>();
    if (!rect) return;
    rect->SetSizeDelta({0, Drawings ? height + kDrawingsRoom : height});
    if (Drawings) Drawings->SetAnchoredPosition({0, -height});
}

void GridLayoutFit::OnFrame() {
    if (!gridLayout) return;
    const int children = gridLayout->Owner().ChildCount();
    if (curChildCount != children) {
        curChildCount = children;
        FitHeight(Number);
    }
    if (isFrist && children > 0) {
        FitColumns();
        isFrist = false;
    }
}
