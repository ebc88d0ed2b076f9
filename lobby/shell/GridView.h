// GridView: the recycling grid of the equipment, hero and merge views: its
// two cell templates (one cell kind per grid), the rows of
// StartAxisCellCount cells, and only as many reused cells as the view shows.
#pragma once

#include "engine/ui/RecycleGrid.h"
#include "lobby/shell/EquipItemData.h"

#include <string>
#include <vector>

namespace eng {
class SceneObject;
}

class GridView : public eng::RecycleGrid<EquipItemData> {
public:
    std::string equipItemTemplate = "UI/EquipItem";
    std::string roleItemTemplate = "UI/RoleItem";

    // Lays out a scrolling grid named "GridView" over the body of the lobby
    // view `view`, of equipment cells or of hero cells.
    static GridView* Build(eng::SceneObject& view, bool equipment);

    // Under one cell a row is logged and the count kept.
    void SetStartAxisCellCount(int count);
    // The cells of that kind from now on (before the first entries).
    void UseCells(bool equipment);
};
