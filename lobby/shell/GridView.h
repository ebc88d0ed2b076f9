// GridView: the recycling grid of the equipment, hero and merge views: its
// two cell templates and the number of cells in one row.
#pragma once

#include "engine/scene/Component.h"

#include <string>

class GridView : public eng::Component {
public:
    std::string equipItemTemplate = "UI/EquipItem";
    std::string roleItemTemplate = "UI/RoleItem";

    int StartAxisCellCount() const { return startAxisCellCount_; }
    void SetStartAxisCellCount(int count);

private:
    int startAxisCellCount_ = 4;
};
