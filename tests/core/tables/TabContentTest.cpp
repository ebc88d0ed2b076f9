// The shipped content keeps the shapes the game code relies on: keys without
// gaps where code scans by number, the fixed rows named in code, text keys
// that resolve, and numbers where code parses text.
#include "TabTestUtil.h"
#include "tests/fixtures/ShippedTables.h"

#include "core/tables/TabGet.h"
#include "core/tables/TabText.h"
#include "core/tables/Template/static_3mins_director.h"
#include "core/tables/Template/static_account_level.h"
#include "core/tables/Template/static_activity_config.h"
#include "core/tables/Template/static_artifact_data.h"
#include "core/tables/Template/static_award_level.h"
#include "core/tables/Template/static_buff_data.h"
#include "core/tables/Template/static_character_attribute.h"
#include "core/tables/Template/static_character_upgrade.h"
#include "core/tables/Template/static_checkin_cum.h"
#include "core/tables/Template/static_combine_formula.h"
#include "core/tables/Template/static_dna_data.h"
#include "core/tables/Template/static_fund_level.h"
#include "core/tables/Template/static_gear_data.h"
#include "core/tables/Template/static_gear_paper.h"
#include "core/tables/Template/static_item_data.h"
#include "core/tables/Template/static_language_list.h"
#include "core/tables/Template/static_level_director.h"
#include "core/tables/Template/static_level_info.h"
#include "core/tables/Template/static_mission_data.h"
#include "core/tables/Template/static_monster_attribute.h"
#include "core/tables/Template/static_product_id.h"
#include "core/tables/Template/static_reward_data.h"
#include "core/tables/Template/static_system_unlock.h"
#include "core/tables/Template/static_upgrade_data.h"
#include "core/tables/Template/static_upgrade_level.h"
#include "core/tables/Template/static_weapon_attribute.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace {

using namespace Template;

using TabContentTest = ShippedTablesTest;

// Returns an empty string if the keys are exactly 1 to Count(), otherwise a message that names the
// table. Count() is the number of distinct keys, so any key outside that range leaves a hole
// inside it: keys 1, 2 and 4 give a count of 3, and the result is "lacks key 3".
template <class T>
std::string GapIn() {
    for (int i = 1; i <= T::Tables.Count(); ++i)
        if (!T::Tables.Contains(i)) return std::string(T::TableName) + " lacks key " + std::to_string(i);
    // The loop doesn't run for an empty table, so that case needs its own message or it would
    // pass.
    return T::Tables.Count() > 0 ? "" : std::string(T::TableName) + " is empty";
}

TEST_F(TabContentTest, NumberedTablesHaveNoGaps) {
    const std::string gaps[] = {
        GapIn<static_language_list>(),    GapIn<static_artifact_data>(),     GapIn<static_character_attribute>(),
        GapIn<static_gear_data>(),        GapIn<static_upgrade_data>(),      GapIn<static_reward_data>(),
        GapIn<static_award_level>(),      GapIn<static_item_data>(),         GapIn<static_combine_formula>(),
        GapIn<static_fund_level>(),       GapIn<static_mission_data>(),      GapIn<static_checkin_cum>(),
        GapIn<static_account_level>(),    GapIn<static_product_id>(),        GapIn<static_buff_data>(),
        GapIn<static_weapon_attribute>(), GapIn<static_system_unlock>(),     GapIn<static_level_info>(),
        GapIn<static_upgrade_level>(),    GapIn<static_character_upgrade>(), GapIn<static_gear_paper>(),
    };
    // Comparing the text with "" instead of testing a bool makes the failure output show the table
    // and the missing key.
    for (const auto& g : gaps) EXPECT_EQ(g, "");
    // This table is keyed by strings, so GapIn, which looks up integers, can't be used; the number
    // is turned into its decimal text first.
    for (int i = 1; i <= static_activity_config::Tables.Count(); ++i)
        EXPECT_TRUE(static_activity_config::Tables.Contains(std::to_string(i))) << i;
}

TEST_F(TabContentTest, FixedRowsAreWhereCodeLooks) {
    struct Card {
        int key;
        const char* id;
        int star;
    };
    // W017 and W018 are listed twice, as star 1 and, at the next key, star 6. Inserting or
    // reordering rows in the weapon table shifts these keys and breaks this list.
    const Card cards[] = {{3, "W001", 1},  {5, "W002", 1},  {7, "W003", 1},  {9, "W004", 1},
                          {11, "W006", 1}, {13, "W007", 1}, {31, "W008", 1}, {33, "W009", 1},
                          {35, "W010", 1}, {37, "W011", 1}, {45, "W015", 1}, {47, "W016", 1},
                          {76, "W017", 1}, {77, "W017", 6}, {78, "W018", 1}, {79, "W018", 6}};
    for (const Card& c : cards) {
        const auto* row = static_weapon_attribute::Tables.Get(c.key);
        ASSERT_NE(row, nullptr) << c.key;
        EXPECT_EQ(row->WeaponId, c.id) << c.key;
        EXPECT_EQ(row->Star, c.star) << c.key;
        // Both rates are stored as text, so a typing error in the content shows up only when they
        // are parsed.
        EXPECT_TRUE(TabText::ParseReal(row->DpgRate) && TabText::ParseReal(row->DpgMutiply)) << c.key;
    }
    // Every hero's weapon and skill rows exist; the evolved row follows the base row.
    for (const auto& hero : static_character_attribute::Tables) {
        // hero.Weapon is a row key, not a weapon id such as "W001".
        const auto* weapon = static_weapon_attribute::Tables.Find(hero.Weapon);
        ASSERT_NE(weapon, nullptr) << hero.CharacterId;
        EXPECT_EQ(weapon->Star, 1);
        // The evolved row is reached by adding 1 to the base key, the same pairing as 76 and 77
        // for W017 above.
        EXPECT_EQ(static_weapon_attribute::Tables.Find(hero.Weapon + 1)->Star, 6) << hero.CharacterId;
        EXPECT_NE(static_weapon_attribute::Tables.Find(hero.Skill), nullptr) << hero.CharacterId;
    }
    // The talent table isn't in the gap check because code scans two separate ranges, 1 to 200 and
    // 241 to 261, and keys between them aren't required.
    for (int k = 1; k <= 200; ++k) EXPECT_TRUE(static_dna_data::Tables.Contains(k)) << k;
    // Levels must rise strictly, since the core talent is chosen by comparing the player's level
    // with these rows. The loop stops at 260 because it also reads k + 1, so 261 is the last row
    // compared.
    for (int k = 241; k < 261; ++k)
        EXPECT_LT(static_dna_data::Tables.Get(k)->PlayerLevel, static_dna_data::Tables.Get(k + 1)->PlayerLevel) << k;
}

// Checks one wave table. The ASSERT leaves only this helper, so after a table without its first
// two rows the caller still goes on to the next table.
template <class T>
void ExpectPlayableDirector() {
    // MapKind means different things by row: row 1 is parsed with the bounds 0 and 3, row 2 with 1
    // and 1000.
    const auto* kind = T::Tables.Get(1);
    const auto* map = T::Tables.Get(2);
    ASSERT_TRUE(kind && map) << T::TableName;
    EXPECT_TRUE(TabText::ParseInteger(kind->MapKind, 0, 3)) << T::TableName;
    EXPECT_TRUE(TabText::ParseInteger(map->MapKind, 1, 1000)) << T::TableName;
    // Goes over all rows, the first two included, so those need a valid time and strength as well.
    for (const auto& w : T::Tables) {
        EXPECT_TRUE(TabText::ParseInteger(w.TimeGive, 1, 600)) << T::TableName << " " << w.OrderId;
        EXPECT_TRUE(TabText::ParseReal(w.MonsterStrength)) << T::TableName << " " << w.OrderId;
    }
}

TEST_F(TabContentTest, WaveScriptsParse) {
    ExpectPlayableDirector<static_level_director1>();
    ExpectPlayableDirector<static_level_director10>();
    ExpectPlayableDirector<static_level_director40>();
    ExpectPlayableDirector<static_3mins_director2>();
    for (const auto& m : static_monster_attribute::Tables) {
        int parts = 0;
        // Counts the parts between bars: the first pass counts the first part and each bar found
        // after it adds one. "a|b|c|d" gives 4, and a text without a bar gives 1.
        for (std::size_t at = 0; at != std::string::npos; at = m.Drop.find('|', at + 1)) ++parts;
        EXPECT_EQ(parts, 4) << m.CharacterId;
    }
}

TEST_F(TabContentTest, TextKeysResolve) {
    // Keys are gathered first and looked up in one loop, so a failure prints the key itself. A key
    // used by several rows is simply checked again.
    std::vector<std::string> keys;
    for (const auto& r : static_weapon_attribute::Tables) keys.insert(keys.end(), {r.Name, r.Desc});
    for (const auto& r : static_buff_data::Tables) keys.insert(keys.end(), {r.Name, r.Desc});
    for (const auto& r : static_character_attribute::Tables) keys.push_back(r.Name);
    for (const auto& r : static_item_data::Tables) keys.insert(keys.end(), {r.ItemName, r.ItemDesc});
    for (const auto& r : static_level_info::Tables) keys.push_back(r.Name);
    for (const auto& r : static_system_unlock::Tables) keys.insert(keys.end(), {r.SystemName, r.UnlockTips});
    for (const auto& r : static_mission_data::Tables) keys.push_back(r.TaskText);
    // The lookup returns a row number, and 0 means not found, which is unambiguous because the
    // language table is numbered from 1.
    for (const auto& k : keys) EXPECT_NE(TabGet::Get_static_language_list_ORDERID(k), 0) << k;
    // These are row numbers of the language table, not text keys, so they are looked up directly.
    for (int id : {1097, 1116, 1125, 1128, 1133, 1157}) EXPECT_NE(static_language_list::Tables.Find(id), nullptr);
}

// The battle's panels find a card, a hero's skill or a hero by its id and show
// the localised name of its first row; a missing row shows the raw id.
TEST_F(TabContentTest, EveryCardSkillAndHeroIdHasANamedRow) {
    // Resolves in two steps, from text key to row number and from there to the English text. An
    // unknown key gives 0, no row has that number, and the result is an empty string, the same as
    // for a row whose text is empty.
    const auto nameOf = [](const std::string& key) {
        const auto* row = static_language_list::Tables.Find(TabGet::Get_static_language_list_ORDERID(key));
        return row ? row->En : std::string();
    };
    // Stops at the first row with the id, even if that row's name is empty, so a good name in a
    // later star row doesn't hide a bad first one.
    const auto weaponName = [&](const std::string& id) {
        for (const auto& r : static_weapon_attribute::Tables)
            if (r.WeaponId == id) return nameOf(r.Name);
        return std::string();
    };
    std::vector<std::string> ids;
    // Ids with several star rows appear more than once here; that only repeats the same check.
    for (const auto& r : static_weapon_attribute::Tables) ids.push_back(r.WeaponId);
    for (const auto& hero : static_character_attribute::Tables) {
        // The statistics' skill row: "S0" and the hero's number, padded to three digits.
        const std::string number = hero.CharacterId.substr(1);
        ids.push_back("S" + number);
        EXPECT_FALSE(nameOf(hero.Name).empty()) << hero.CharacterId;
    }
    for (const auto& id : ids) {
        const std::string name = weaponName(id);
        EXPECT_FALSE(name.empty()) << id;
        // A name that contains its own id, such as "W001" inside the text for W001, is taken as a
        // placeholder and fails.
        EXPECT_EQ(name.find(id), std::string::npos) << id << " is named by its id: " << name;
    }
    // Checked row by row instead of by first match, so all buff rows need a name.
    for (const auto& r : static_buff_data::Tables) EXPECT_FALSE(nameOf(r.Name).empty()) << r.WeaponId;
}

}  // namespace
