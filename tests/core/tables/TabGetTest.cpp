/*
 * Checks the lookups that turn a field value into row keys, using small tables built in memory.
 * Lookups for one key answer 0 when nothing matches, and lookups for several answer an empty list.
 * Some scan by number, some walk the table in its loaded order, and the talent scans use fixed key
 * ranges, so the rows here are chosen to tell these ways apart. The talent lookups without an
 * argument read the static PlayerData::PlayerLevel, which must be set before the call.
 */
#include "TabTestUtil.h"

#include "core/player/PlayerData.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_artifact_data.h"
#include "core/tables/Template/static_dna_data.h"
#include "core/tables/Template/static_language_list.h"
#include "core/tables/Template/static_product_data.h"
#include "core/tables/Template/static_reward_data.h"
#include "core/tables/Template/static_weapon_attribute.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace {

using namespace Template;

// Tables and the player level are static, so they are reset after a test; the last test depends on
// this to find its tables unloaded.
class TabGetTest : public ::testing::Test {
protected:
    void TearDown() override {
        PlayerData::PlayerLevel = 0;
        TabManager::ResetForTests();
    }

    // General talents 1..200 (level = (key + 9) / 10, so ten a level), core
    // talents 241..261 at levels 5, 10, ... 105; 201..240 left out.
    static void LoadTalents() {
        std::vector<static_dna_data> rows;
        for (int k = 1; k <= 261; ++k) {
            if (k > 200 && k < 241) continue;
            static_dna_data r;
            r.OrderId = k;
            // Kept different from the key, so a lookup that returned the evolve id in place of the
            // key would fail.
            r.EvolveId = 1000 + k;
            const bool core = k >= 241;
            r.Core = core ? 1 : 0;
            // Core rows give 241 level 5, 250 level 50 and 261 level 105. For general rows the
            // integer division gives keys 1 to 10 level 1 and key 11 level 2.
            r.PlayerLevel = core ? 5 * (k - 240) : (k + 9) / 10;
            rows.push_back(r);
        }
        LoadRows(rows);
    }
};

TEST_F(TabGetTest, NumberedScansGiveTheFirstKeyOrZero) {
    std::vector<static_language_list> texts(3);
    // "1116" stands in rows 2 and 3, so the answer 2 shows that the first match wins.
    const char* ids[] = {"1097", "1116", "1116"};
    for (int i = 0; i < 3; ++i) texts[i].OrderId = i + 1, texts[i].LanguageId = ids[i];
    LoadRows(texts);
    EXPECT_EQ(TabGet::Get_static_language_list_ORDERID("1116"), 2);
    EXPECT_EQ(TabGet::Get_static_language_list_ORDERID("9999"), 0);

    std::vector<static_weapon_attribute> weapons(3);
    weapons[0].OrderId = 1, weapons[0].WeaponId = "W002", weapons[0].Star = 2;
    weapons[1].OrderId = 2, weapons[1].WeaponId = "W002", weapons[1].Star = 3;
    weapons[2].OrderId = 3, weapons[2].WeaponId = "W003", weapons[2].Star = 1;
    LoadRows(weapons);
    // W002 exists only with stars 2 and 3 and isn't found, while W003 has star 1: this lookup
    // accepts only star 1 rows.
    EXPECT_EQ(TabGet::Get_static_Weapon_attribute_ORDERID("W002"), 0);
    EXPECT_EQ(TabGet::Get_static_Weapon_attribute_ORDERID("W003"), 3);
}

TEST_F(TabGetTest, ListLookupsGiveEmptyListsNotZero) {
    std::vector<static_reward_data> rewards(3);
    const int ids[] = {7, 8, 7};
    for (int i = 0; i < 3; ++i) rewards[i].OrderId = i + 1, rewards[i].RewardId = ids[i];
    LoadRows(rewards);
    EXPECT_EQ(TabGet::Get_static_reward_data_ORDERIDs(7), (std::vector<int>{1, 3}));
    EXPECT_TRUE(TabGet::Get_static_reward_data_ORDERIDs(99).empty());

    // Levels up to nowLevel with an upgrade cost.
    struct Art {
        const char* id;
        int level;
        const char* cost;
    };
    // For W001 up to level 3, row 2 drops out for its empty cost and row 4 for its level, which
    // leaves keys 1 and 3.
    const Art arts[] = {{"W001", 1, "10"}, {"W001", 2, ""}, {"W001", 3, "30"}, {"W001", 4, "40"}, {"W002", 1, "5"}};
    std::vector<static_artifact_data> rows;
    for (const Art& a : arts) {
        static_artifact_data r;
        r.OrderId = static_cast<int>(rows.size()) + 1, r.Id = a.id, r.Level = a.level, r.UpgradeNum = a.cost;
        rows.push_back(r);
    }
    LoadRows(rows);
    EXPECT_EQ(TabGet::Get_static_artifact_data_ORDERIDS("W001", 3), (std::vector<int>{1, 3}));
    EXPECT_TRUE(TabGet::Get_static_artifact_data_ORDERIDS("W009", 3).empty());
    EXPECT_EQ(TabGet::Get_static_artifact_data_ORDERID("W001", 4), 4);
    EXPECT_EQ(TabGet::Get_static_artifact_data_ORDERID("W002"), 5);
}

TEST_F(TabGetTest, ProductScansWalkTableOrder) {
    std::vector<static_product_data> rows(3);
    // Keys that are neither consecutive nor sorted: a scan counting from 1 would miss them, and a
    // sorted walk would answer 10 first.
    const int order[] = {30, 10, 20};
    for (int i = 0; i < 3; ++i) {
        rows[i].OrderId = order[i], rows[i].ProductId = 500, rows[i].ProductType = 2, rows[i].ProductSubtype = i % 2;
    }
    LoadRows(rows);
    EXPECT_EQ(TabGet::Get_static_product_data_ORDERID(500), 30);
    EXPECT_EQ(TabGet::Get_static_product_data_ORDERID(501), 0);
    // Type and subtype together give a list. The subtypes are 0, 1, 0 in table order, so the rows
    // with keys 30 and 20 match.
    EXPECT_EQ(TabGet::Get_static_product_data_ORDERID(2, 0), (std::vector<int>{30, 20}));
    EXPECT_TRUE(TabGet::Get_static_product_data_ORDERID(3, 0).empty());
}

TEST_F(TabGetTest, TalentScansUseTheirFixedRanges) {
    LoadTalents();
    EXPECT_EQ(TabGet::Get_static_dna_data_ORDERIDS(3), (std::vector<int>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30}));
    EXPECT_TRUE(TabGet::Get_static_dna_data_ORDERIDS(99).empty());
    EXPECT_EQ(TabGet::Get_static_dna_data_ORDERID(1000 + 200), 200);
    EXPECT_EQ(TabGet::Get_static_dna_data_ORDERID(1000 + 261), 261);
    // Key 220 lies between the two scanned ranges and has no row here.
    EXPECT_EQ(TabGet::Get_static_dna_data_ORDERID(1000 + 220), 0);

    PlayerData::PlayerLevel = 4;
    // Without an argument the player's level 4 is used, and (key + 9) / 10 is 4 for keys 31 to 40.
    EXPECT_EQ(TabGet::Get_static_dna_data_ORDERIDS(), (std::vector<int>{31, 32, 33, 34, 35, 36, 37, 38, 39, 40}));

    struct Case {
        int level, key;
    };
    // The answer is the last core row whose level isn't above the player's. At 52, row 250 asks
    // for 50 and row 251 for 55, so it is 250. The ends differ: below level 5 the first row is
    // still given, and from 105 on the answer is 0.
    const Case cases[] = {
        {1, 241},              // below row 241's level
        {5, 241},              // at it
        {50, 250},             // exactly row 250's level
        {52, 250},             // between 250 and 251
        {100, 260},            // row 260's level
        {104, 260}, {105, 0},  // at row 261's level: no row
        {200, 0},
    };
    for (const Case& c : cases) {
        PlayerData::PlayerLevel = c.level;
        EXPECT_EQ(TabGet::Get_static_dna_data_ORDERID(), c.key) << c.level;
    }
}

// No rows are loaded here, so the lookups must cope with a missing table: they give 0 or an empty
// list and log the table's name.
TEST_F(TabGetTest, UnloadedTablesAnswerNothing) {
    eng::LogCapture log;
    EXPECT_EQ(TabGet::Get_static_item_data_ORDERID(1), 0);
    EXPECT_TRUE(TabGet::Get_static_reward_data_ORDERIDs(1).empty());
    EXPECT_EQ(TabGet::Get_static_dna_data_ORDERID(), 0);
    EXPECT_TRUE(log.Contains("Template.static_item_data no tables"));
}

}  // namespace
