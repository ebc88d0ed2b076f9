// EquipItemData: one entry of the equipment, hero and merge grids: its place
// in the grid's list and the record its cell shows.
#pragma once

#include <memory>

class BackpackItemData;

class EquipItemData {
public:
    EquipItemData(int index, std::shared_ptr<::BackpackItemData> record);

    int Index() const { return index_; }

private:
    int index_;

public:
    std::shared_ptr<::BackpackItemData> BackpackItemData;
};
