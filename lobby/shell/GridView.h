// GridView: the recycling grid of the equipment, hero and merge views: its
// two cell templates and the number of cells in one row.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

#include <string>

class GridView : public eng::Component {
public:
    std::string equipItemTemplate = "UI/EquipItem";
    std::string roleItemTemplate = "UI/RoleItem";
    eng::Vec2 cellSize{200, 200};
    float headPadding = 0;  // above the first row
    float spacing = 0;      // between rows

    int StartAxisCellCount() const { return startAxisCellCount_; }
    void SetStartAxisCellCount(int count);

private:
    int startAxisCellCount_ = 4;
};
