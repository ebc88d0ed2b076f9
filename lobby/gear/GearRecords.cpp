#include "lobby/gear/GearRecords.h"

#include "core/player/BackpackItemData.h"
#include "core/player/PlayerData.h"
#include "core/tables/Template/static_combine_formula.h"

GearRecords::Records GearRecords::Gather(const PlayerData& player, bool heroes) {
    Records out;
    for (const auto& item : player.backpackItemDatas)
        if (item && (item->EquipType == ::EquipType::Weapon) == heroes) out.push_back(item);
    return out;
}

bool GearRecords::HasMerge(const Records& records) {
    for (const auto& record : records) {
        if (!record) continue;
        const int quality = static_cast<int>(record->QualityType);
        int needed = 0;
        for (const auto& row : Template::static_combine_formula::Tables)
            if (row.QualityId == quality) {
                needed = row.CostNum;
                break;
            }
        if (needed <= 0) continue;
        int partners = 0;
        for (const auto& other : records)
            if (other && other != record && other->NameId == record->NameId &&
                other->QualityType == record->QualityType)
                ++partners;
        if (partners >= needed) return true;
    }
    return false;
}
