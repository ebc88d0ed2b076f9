// BackpackItemData: one owned hero or piece of equipment as the lobby keeps
// it, made from a server Backpack entry. The master list owns it; the hero and
// equipment lists and the lobby cells share the same object.
#pragma once

#include "core/player/BackpackItemType.h"
#include "core/player/EquipType.h"
#include "core/player/QualityType.h"

#include <cstdint>
#include <string>

class BackpackItemData {
public:
    BackpackItemData(int itemId, std::string nameId, int level, int count, int backpackItemType, int equipType,
                     int qualityType, int status);

    // Overwrites the eight values; the merge mark stays.
    void RefreshData(int itemId, std::string nameId, int level, int count, int backpackItemType, int equipType,
                     int qualityType, int status);

    int32_t ItemId = 0;
    std::string NameId;
    int32_t Level = 0;
    int32_t Count = 0;
    ::EquipType EquipType = ::EquipType::Weapon;
    ::BackpackItemType BackpackItemType = ::BackpackItemType::Role;
    ::QualityType QualityType = ::QualityType::Common;
    int32_t Status = 0;  // 1 stored, 2 in use
    bool IsCanSyn = false;
};
