/*
 * Works out which records can be merged and with what, on lists passed in and without state of its
 * own. Gather selects the records, Formula finds the cost for a quality, and Counts decides
 * whether one record is material for another. MaterialCount, SetSynRedDot and HasMerge share that
 * rule, while CanOnceSyn and ListSort apply their own. The only field written on a record is
 * IsCanSyn.
 */
#include "lobby/gear/GearRecords.h"

#include "core/player/BackpackItemData.h"
#include "core/player/PlayerData.h"
#include "core/services/GameDebug.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_combine_formula.h"

#include <fmt/format.h>
#include <algorithm>

namespace {

// As a plain int, since the rules below calculate with the digits: the tens give the tier and the
// last digit the step within it.
int Quality(const BackpackItemData& record) { return static_cast<int>(record.QualityType); }

// `other` is a material of `main` under `formula` (HasMerge's rule).
bool Counts(const BackpackItemData& main, const BackpackItemData& other,
            const Template::static_combine_formula& formula) {
    const int quality = Quality(main);
    const int otherQuality = Quality(other);
    if (other.ItemId == main.ItemId || GearRecords::IsPlusQuality(otherQuality)) return false;
    // CostType 2 asks for the same slot. For a plus main only the tier has to match: 40 serves a
    // 41, as both give 4 when divided by 10.
    if (formula.CostType == 2)
        return other.EquipType == main.EquipType &&
               (GearRecords::IsPlusQuality(quality) ? otherQuality / 10 == quality / 10 : otherQuality == quality);
    // CostType 1 asks for the same NameId and exact quality. Plus materials are already refused
    // above, so a plus main finds none here.
    if (formula.CostType == 1) return otherQuality == quality && other.NameId == main.NameId;
    return false;
}

}  // namespace

// With heroes set it returns the Weapon records, otherwise all the others, in backpack order.
// Nulls are dropped, so callers may dereference each entry.
GearRecords::Records GearRecords::Gather(const PlayerData& player, bool heroes) {
    Records out;
    for (const auto& item : player.backpackItemDatas)
        if (item && (item->EquipType == ::EquipType::Weapon) == heroes) out.push_back(item);
    return out;
}

// Returns null, after logging, when the table has no row for the quality; callers must test for
// it.
const Template::static_combine_formula* GearRecords::Formula(int quality) {
    const auto* formula =
        Template::static_combine_formula::Tables.Get(TabGet::Get_static_combine_formula_ORDERID(quality));
    if (!formula) GameDebug::LogError(fmt::format("merge: no combine formula for quality {}", quality));
    return formula;
}

// The step after 42 is 50, not 43, hence a list instead of arithmetic. The last step, 62, and
// values not on the ladder give 0.
int GearRecords::NextQuality(int quality) {
    static constexpr int kLadder[] = {10, 20, 30, 40, 41, 42, 50, 51, 52, 60, 61, 62};
    const auto* at = std::find(std::begin(kLadder), std::end(kLadder), quality);
    return at == std::end(kLadder) || at + 1 == std::end(kLadder) ? 0 : *(at + 1);
}

int GearRecords::MaterialCount(const Records& records, const BackpackItemData& main) {
    const auto* formula = Formula(Quality(main));
    if (!formula) return 0;
    return int(std::count_if(records.begin(), records.end(),
                             [&](const auto& other) { return other && Counts(main, *other, *formula); }));
}

// Tries each record as the main one and stops at the first that has enough material. With a
// CostNum of 2 and three matching items, the first counts the second and third and the answer is
// yes.
bool GearRecords::HasMerge(const Records& records) {
    for (const auto& main : records) {
        if (!main) continue;
        const auto* formula = Formula(Quality(*main));
        if (!formula) continue;
        int count = 0;
        for (const auto& other : records) {
            if (!other || other->ItemId == main->ItemId || IsPlusQuality(Quality(*other))) continue;
            if (Counts(*main, *other, *formula)) ++count;
            // Compared after every material candidate, so a CostNum of 0 is met by any.
            if (count >= formula->CostNum) return true;
        }
    }
    return false;
}

// Writes the flag on every record, so old marks are also cleared. A CostNum of 0 is met here even
// by a record with no material at all.
void GearRecords::SetSynRedDot(const Records& records) {
    for (const auto& main : records) {
        if (!main) continue;
        const auto* formula = Formula(Quality(*main));
        main->IsCanSyn = formula && MaterialCount(records, *main) >= formula->CostNum;
    }
}

bool GearRecords::CanOnceSyn(const Records& records, bool heroes) {
    for (const auto& main : records) {
        if (!main) continue;
        const int quality = Quality(*main);
        // Of the ladder's steps this leaves 10, 20, 30, 42 and 52 for equipment.
        const bool offered = heroes ? quality == 10 || quality == 20 || quality == 30
                                    : quality != 40 && quality != 41 && quality != 50 && quality != 51 &&
                                          quality != 60 && quality != 61 && quality != 62;
        if (!offered) continue;
        const auto* formula = Formula(quality);
        if (!formula || formula->CostNum == 0) continue;
        // The last plus step is fed with the base quality of its tier: 42 looks for 40 and 52 for
        // 50.
        const int wanted = quality == 42 || quality == 52 ? quality - 2 : quality;
        const auto count = std::count_if(records.begin(), records.end(), [&](const auto& other) {
            if (!other || other->ItemId == main->ItemId || Quality(*other) != wanted) return false;
            return formula->CostType == 2 ? other->EquipType == main->EquipType : other->NameId == main->NameId;
        });
        if (count >= 1 && count >= formula->CostNum) return true;
    }
    return false;
}

// Orders the merge list in three passes: material candidates, then the main item, then records of
// other qualities. Each pass keeps the order of `sorted`. Records of the main's quality that the
// first pass refused are left out, such as another NameId when the main is 10.
GearRecords::Records GearRecords::ListSort(const Records& sorted, const BackpackItemData& main) {
    const int quality = Quality(main);
    const bool sameCardOnly = quality == 10 || quality == 20 || quality == 30 || quality == 42 || quality == 52 ||
                              quality == 62;
    Records out;
    // Compares addresses, so a record taken by an earlier pass is not added again.
    auto listed = [&out](const BackpackItemData* record) {
        return std::any_of(out.begin(), out.end(), [record](const auto& r) { return r.get() == record; });
    };
    for (const auto& record : sorted) {
        if (!record || (sameCardOnly && record->NameId != main.NameId)) continue;
        const int q = Quality(*record);
        // A main of 41 or 42 takes the 40s as candidates: 41 - 1 and 42 - 2.
        const bool candidate = (!IsPlusQuality(quality) && q == quality && record->ItemId != main.ItemId) ||
                               (quality % 10 == 1 && q == quality - 1) || (quality % 10 == 2 && q == quality - 2);
        if (candidate) out.push_back(record);
    }
    for (const auto& record : sorted)
        if (record && record->ItemId == main.ItemId && !listed(record.get())) {
            out.push_back(record);
            break;
        }
    for (const auto& record : sorted)
        if (record && Quality(*record) != quality && !listed(record.get())) out.push_back(record);
    return out;
}
