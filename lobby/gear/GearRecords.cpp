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

namespace {

// 41, 42, 51, 52, 61 and 62: a "+1"/"+2" step, never a merge material.
bool PlusStep(int quality) { return quality >= 40 && quality % 10 != 0; }

}  // namespace

bool GearRecords::HasMerge(const Records& records) {
    for (const auto& main : records) {
        if (!main) continue;
        const int quality = static_cast<int>(main->QualityType);
        const auto* formula =
            Template::static_combine_formula::Tables.Get(TabGet::Get_static_combine_formula_ORDERID(quality));
        if (!formula) continue;  // logged by the table
        int count = 0;
        for (const auto& other : records) {
            if (!other || other->ItemId == main->ItemId) continue;
            const int q = static_cast<int>(other->QualityType);
            if (PlusStep(q)) continue;
            if (formula->CostType == 2 && !PlusStep(quality)) {
                count += other->EquipType == main->EquipType && q == quality;
            } else if (formula->CostType == 2) {
                count += other->EquipType == main->EquipType && q / 10 == quality / 10;
            } else if (formula->CostType == 1) {
                count += other->NameId == main->NameId && q == quality;
            }
            if (count >= formula->CostNum) return true;
        }
    }
    return false;
}
