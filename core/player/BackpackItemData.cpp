/*
 * Copies the values of one server entry into the item; the constructor goes through RefreshData,
 * so a new item and a refreshed one are filled alike.
 */
#include "core/player/BackpackItemData.h"

BackpackItemData::BackpackItemData(int itemId, std::string nameId, int level, int count, int backpackItemType,
                                   int equipType, int qualityType, int status) {
    RefreshData(itemId, std::move(nameId), level, count, backpackItemType, equipType, qualityType, status);
}

void BackpackItemData::RefreshData(int itemId, std::string nameId, int level, int count, int backpackItemType,
                                   int equipType, int qualityType, int status) {
    ItemId = itemId;
    NameId = std::move(nameId);
    Level = level;
    Count = count;
    // The cast checks no range: a number without an enumerator, such as 3, is kept as it came.
    BackpackItemType = static_cast<::BackpackItemType>(backpackItemType);
    EquipType = static_cast<::EquipType>(equipType);
    QualityType = static_cast<::QualityType>(qualityType);
    Status = status;
}
