/*
 * Builds the scrolling grid and settles which kind of cell it recycles. Build nests a content rect
 * in a masked, vertically scrolling one, then puts the GridView on the outer object and sets its
 * measures before choosing the cells.
 */
#include "lobby/shell/GridView.h"

#include "core/services/GameDebug.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollView.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/gear/RoleItem.h"

#include <string>

namespace {

constexpr eng::Vec2 kCell{200, 200};
constexpr eng::Vec2 kSpacing{20, 20};
constexpr int kPerRow = 4;
// Below the view's title, above the tab bar.
constexpr eng::Vec2 kAt{0, -40};
constexpr eng::Vec2 kSize{1000, 1360};

}  // namespace

GridView* GridView::Build(eng::SceneObject& view, bool equipment) {
    eng::RectNode* rect = eng::RectNode::Create("GridView", &view);
    rect->SetAnchoredPosition(kAt);
    rect->SetSizeDelta(kSize);
    rect->Owner().AddComp<eng::RectMask>();
    eng::RectNode* content = eng::RectNode::Create("Content", &rect->Owner());
    auto* scroll = rect->Owner().AddComp<eng::ScrollView>();
    scroll->SetContent(content);
    scroll->SetAxes(false, true);
    auto* grid = rect->Owner().AddComp<GridView>();
    grid->SetStartAxisCellCount(kPerRow);
    grid->SetCellSize(kCell);
    grid->SetSpacing(kSpacing);
    // The rows centred across the view.
    const float side = (kSize.x - kPerRow * kCell.x - (kPerRow - 1) * kSpacing.x) / 2;
    // The side works out as (1000 - 4 * 200 - 3 * 20) / 2 = 70, so a changed cell size or row
    // count stays centred.
    grid->SetPadding({side, side, kSpacing.y, kSpacing.y});
    grid->UseCells(equipment);
    return grid;
}

void GridView::SetStartAxisCellCount(int count) {
    // A count of zero or less is refused here, before it reaches the base grid's layout.
    if (count < 1) {
        GameDebug::LogError("grid: " + std::to_string(count) + " cells per row; keeping " +
                            std::to_string(StartAxisCellCount()));
        return;
    }
    RecycleGrid::SetStartAxisCellCount(count);
}

void GridView::UseCells(bool equipment) {
    if (equipment)
        EquipItem::Register();
    else
        RoleItem::Register();
    // The same flag picks the registered class and the template, so the two branches must stay
    // paired.
    Cells().SetTemplate(equipment ? equipItemTemplate : roleItemTemplate);
}
