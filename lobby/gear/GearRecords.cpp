#include "lobby/gear/GearRecords.h"

#include "core/player/BackpackItemData.h"
#include "core/player/PlayerData.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_combine_formula.h"

GearRecords::Records GearRecords::Gather(const PlayerData& player, bool heroes) {
    Records out;
    for (const auto& item : player.backpackItemDatas)
        if (item && (item->EquipType == ::EquipType::Weapon) == heroes) out.push_back(item);
    return out;
}

bool GearRecords::HasMerge(const Records& records) {
    for (const auto& main : records) {
        if (!main) continue;
        const int quality = static_cast<int>(main->QualityType);
        const auto* formula =
            Template::static_combine_formula::Tables.Get(TabGet::Get_static_combine_formula_ORDERID(quality));
        if (!formula) continue;
        const bool plusMain = IsPlusQuality(quality);
        int count = 0;
        for (const auto& other : records) {
            if (!other || other->ItemId == main->ItemId) continue;
            const int otherQuality = static_cast<int>(other->QualityType);
            if (IsPlusQuality(otherQuality)) continue;
            bool counts = false;
            if (formula->CostType == 2)
                counts = other->EquipType == main->EquipType &&
                         (plusMain ? otherQuality / 10 == quality / 10 : otherQuality == quality);
            else if (formula->CostType == 1)
                counts = otherQuality == quality && other->NameId == main->NameId;
            if (counts) ++count;
            // Compared after every material candidate, so a CostNum of 0 is met by any.
            if (count >= formula->CostNum) return true;
        }
    }
    return false;
}
