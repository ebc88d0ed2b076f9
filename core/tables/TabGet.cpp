/*
 * Finds row keys by testing table rows against a predicate on their fields. The public functions
 * differ in the fields they compare and in the helper that runs the predicate: a scan of keys 1 to
 * the row count, a scan of a fixed key range, or a walk over the stored rows. The scans return the
 * key they looked up with, the walk returns the row's OrderId field. All of them read the row
 * class's static Tables, so the load has to come first. The search for the player's current core
 * talent has its own loop, because it compares neighbouring rows.
 */
#include "core/tables/TabGet.h"

#include "core/player/PlayerData.h"

#include "core/tables/Template/static_account_level.h"
#include "core/tables/Template/static_artifact_data.h"
#include "core/tables/Template/static_award_level.h"
#include "core/tables/Template/static_buff_data.h"
#include "core/tables/Template/static_character_attribute.h"
#include "core/tables/Template/static_checkin_cum.h"
#include "core/tables/Template/static_combine_formula.h"
#include "core/tables/Template/static_dna_data.h"
#include "core/tables/Template/static_fund_level.h"
#include "core/tables/Template/static_gear_data.h"
#include "core/tables/Template/static_item_data.h"
#include "core/tables/Template/static_language_list.h"
#include "core/tables/Template/static_mission_data.h"
#include "core/tables/Template/static_product_data.h"
#include "core/tables/Template/static_product_id.h"
#include "core/tables/Template/static_reward_data.h"
#include "core/tables/Template/static_upgrade_data.h"
#include "core/tables/Template/static_weapon_attribute.h"

using namespace Template;

namespace {

// Keys from..to in order; a missing key is reported by the lookup and skipped.
template <class T, class Pred>
int FirstInRange(int from, int to, Pred match) {
    for (int i = from; i <= to; ++i) {
        const T* row = T::Tables.Get(i);
        if (row && match(*row)) return i;
    }
    // Zero can stand for "no match" because the ranges passed in this file start at 1 or higher.
    return 0;
}

// Like FirstInRange, but goes through the whole range and returns the matches in ascending key
// order.
template <class T, class Pred>
std::vector<int> AllInRange(int from, int to, Pred match) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) {
        const T* row = T::Tables.Get(i);
        if (row && match(*row)) out.push_back(i);
    }
    return out;
}

// Takes the row count as the highest key, so it depends on keys without gaps: with three rows
// keyed 1, 2 and 5 it would look up 1, 2 and 3 and never reach row 5.
template <class T, class Pred>
int FirstNumbered(Pred match) {
    if (!T::Tables.Loaded()) {
        T::Tables.Get(1);  // reports the absent table
        return 0;
    }
    return FirstInRange<T>(1, T::Tables.Count(), match);
}

template <class T, class Pred>
std::vector<int> AllNumbered(Pred match) {
    if (!T::Tables.Loaded()) {
        T::Tables.Get(1);  // reports the absent table
        return {};
    }
    return AllInRange<T>(1, T::Tables.Count(), match);
}

// Visits the rows themselves instead of looking keys up, so gaps in the numbering neither matter
// nor cause reports. The result follows the table's own iteration order, which callers taking the
// first element rely on.
template <class T, class Pred>
std::vector<int> AllInTableOrder(Pred match) {
    std::vector<int> out;
    for (const T& row : T::Tables)
        if (match(row)) out.push_back(row.OrderId);
    return out;
}

}  // namespace

int TabGet::Get_static_language_list_ORDERID(const std::string& languageId) {
    return FirstNumbered<static_language_list>([&](const auto& r) { return r.LanguageId == languageId; });
}

int TabGet::Get_static_artifact_data_ORDERID(const std::string& weaponId, int level) {
    return FirstNumbered<static_artifact_data>([&](const auto& r) { return r.Id == weaponId && r.Level == level; });
}

int TabGet::Get_static_artifact_data_ORDERID(const std::string& weaponId) {
    return FirstNumbered<static_artifact_data>([&](const auto& r) { return r.Id == weaponId; });
}

// A row counts only when all three conditions hold; a level with an empty UpgradeNum is left out
// even if it is at or below nowLevel.
std::vector<int> TabGet::Get_static_artifact_data_ORDERIDS(const std::string& weaponId, int nowLevel) {
    return AllNumbered<static_artifact_data>(
        [&](const auto& r) { return r.Id == weaponId && r.Level <= nowLevel && !r.UpgradeNum.empty(); });
}

int TabGet::Get_static_character_attribute_ORDERID(const std::string& charId) {
    return FirstNumbered<static_character_attribute>([&](const auto& r) { return r.CharacterId == charId; });
}

int TabGet::Get_static_gear_data_ORDERID(const std::string& weaponId) {
    return FirstNumbered<static_gear_data>([&](const auto& r) { return r.WeaponId == weaponId; });
}

// The parameter names differ from the columns here: equipType is compared with Code and
// qualityType with CharacterId.
int TabGet::Get_static_upgrade_data_ORDERID(int equipType, int qualityType) {
    return FirstNumbered<static_upgrade_data>(
        [&](const auto& r) { return r.Code == equipType && r.CharacterId == qualityType; });
}

std::vector<int> TabGet::Get_static_reward_data_ORDERIDs(int rewardid) {
    return AllNumbered<static_reward_data>([&](const auto& r) { return r.RewardId == rewardid; });
}

int TabGet::Get_static_award_level_ORDERID(int levelid, int boxId) {
    return FirstNumbered<static_award_level>([&](const auto& r) { return r.Level == levelid && r.Sector == boxId; });
}

// Without a boxId the Sector is ignored, so when several sectors share a level the row with the
// lowest key wins.
int TabGet::Get_static_award_level_ORDERID(int levelid) {
    return FirstNumbered<static_award_level>([&](const auto& r) { return r.Level == levelid; });
}

int TabGet::Get_static_item_data_ORDERID(int itemId) {
    return FirstNumbered<static_item_data>([&](const auto& r) { return r.ItemId == itemId; });
}

int TabGet::Get_static_combine_formula_ORDERID(int quality) {
    return FirstNumbered<static_combine_formula>([&](const auto& r) { return r.QualityId == quality; });
}

int TabGet::Get_static_product_data_ORDERID(int productId) {
    // Walks the whole table even after a match; if several rows share the ProductId, the first in
    // table order is returned.
    auto all = AllInTableOrder<static_product_data>([&](const auto& r) { return r.ProductId == productId; });
    return all.empty() ? 0 : all.front();
}

std::vector<int> TabGet::Get_static_product_data_ORDERID(int productType, int productSubtype) {
    return AllInTableOrder<static_product_data>(
        [&](const auto& r) { return r.ProductType == productType && r.ProductSubtype == productSubtype; });
}

int TabGet::Get_static_fund_level_ORDERID(int level) {
    return FirstNumbered<static_fund_level>([&](const auto& r) { return r.Level == level; });
}

// The bounds are fixed rather than taken from the row count, so keys absent from 1 to 200 are each
// looked up and skipped. The Core test still applies inside the range.
std::vector<int> TabGet::Get_static_dna_data_ORDERIDS(int level) {
    return AllInRange<static_dna_data>(1, 200, [&](const auto& r) { return r.PlayerLevel == level && r.Core == 0; });
}

int TabGet::Get_static_dna_data_ORDERID(int evolveId) {
    auto match = [&](const auto& r) { return r.EvolveId == evolveId; };
    // The general range is tried first, so an evolveId present in both ranges gives the general
    // key. Keys 201 to 240 are not searched.
    const int general = FirstInRange<static_dna_data>(1, 200, match);
    return general != 0 ? general : FirstInRange<static_dna_data>(241, 261, match);
}

// Selects by Core and level alone, with no key range, unlike the overload that takes a level.
std::vector<int> TabGet::Get_static_dna_data_ORDERIDS() {
    const int level = PlayerData::PlayerLevel;
    return AllInTableOrder<static_dna_data>([&](const auto& r) { return r.Core == 0 && r.PlayerLevel == level; });
}

// Looks for the pair of neighbouring rows whose levels enclose the player's. If rows 241, 242 and
// 243 have levels 10, 20 and 30, a player at level 25 fails the first pair (20 is not above 25)
// and matches the second, giving 242. This relies on levels that do not fall as the key rises.
int TabGet::Get_static_dna_data_ORDERID() {
    const int p = PlayerData::PlayerLevel;
    const auto& rows = static_dna_data::Tables;
    const static_dna_data* first = rows.Get(241);
    if (!first) return 0;
    // Stops at 260 because each step also reads row i + 1, which makes 261 the last row used.
    for (int i = 241; i <= 260; ++i) {
        // A player below or exactly at row 241's level gets 241. The row does not change during
        // the loop, so this can only decide the first turn.
        if (first->PlayerLevel >= p) return 241;
        const static_dna_data* row = rows.Get(i);
        const static_dna_data* next = rows.Get(i + 1);
        // A gap in the range ends the search with 0, even if a later pair would have matched.
        if (!row || !next) return 0;
        // The strict test on the next row picks the last of several rows with equal levels: with
        // 20, 20, 30 and a player at 20, the second row is returned.
        if (row->PlayerLevel <= p && next->PlayerLevel > p) return i;
    }
    return 0;
}

int TabGet::Get_static_mission_data_ORDERID(int taskId) {
    return FirstNumbered<static_mission_data>([&](const auto& r) { return r.TaskId == taskId; });
}

int TabGet::Get_static_checkin_cum_ORDERID(int day) {
    return FirstNumbered<static_checkin_cum>([&](const auto& r) { return r.Day == day; });
}

int TabGet::Get_static_account_level_ORDERTD(int level) {
    return FirstNumbered<static_account_level>([&](const auto& r) { return r.AccountLv == level; });
}

int TabGet::GetCommodityId(const std::string& productId) {
    return FirstNumbered<static_product_id>([&](const auto& r) { return r.Google == productId; });
}

int TabGet::Get_static_buff_data_ORDERID(const std::string& weaponId) {
    return FirstNumbered<static_buff_data>([&](const auto& r) { return r.WeaponId == weaponId; });
}

// A weaponId can occur with other Star values, so the Star test fixes which of its rows is meant.
int TabGet::Get_static_Weapon_attribute_ORDERID(const std::string& weaponId) {
    return FirstNumbered<static_weapon_attribute>([&](const auto& r) { return r.Star == 1 && r.WeaponId == weaponId; });
}
