// The shipped content names only bosses and elites the battle can make: every
// boss wave of the wave scripts and every boss of a rush round has its boss
// row and its template, every elite its row and its template, and each rush
// story has three rounds.
#include "battle/bosses/BossTemplates.h"
#include "battle/bosses/FieldTemplates.h"
#include "battle/flow/BossFactory.h"
#include "core/tables/TabManager.h"
#include "core/tables/Template/static_3mins_director.h"
#include "core/tables/Template/static_boss_attribute.h"
#include "core/tables/Template/static_boss_line.h"
#include "core/tables/Template/static_elite_attribute.h"
#include "core/tables/Template/static_level_director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The bosses and elites one table asks for, with where.
struct Asked {
    // An id with the place that asks for it. The text is more than a message: its first word names
    // the table, and the wave test groups by it.
    std::vector<std::pair<int, std::string>> bosses;
    std::vector<std::pair<int, std::string>> elites;
};

// Works for any row type with a static Tables, an OrderId, an EventWave and an EliteId. It returns
// void because ASSERT_FALSE needs that; a failure leaves only this call, and the caller goes on to
// the next table.
template <class T>
void Collect(const char* name, Asked& asked) {
    const auto& rows = T::Tables.Rows();
    ASSERT_FALSE(rows.empty()) << name;
    for (const T& row : rows) {
        const std::string where = std::string(name) + " row " + std::to_string(row.OrderId);
        // EventWave holds the id of the boss to field, and values below 1 mean no boss. For elites
        // 0 means none.
        if (row.EventWave >= 1) asked.bosses.emplace_back(row.EventWave, where);
        if (row.EliteId != 0) asked.elites.emplace_back(row.EliteId, where);
    }
}

// Types and names are paired by position. The comma fold runs from left to right, so each *name++
// meets the type at the same place; both lists must have the same length and order, or rows are
// reported under the wrong table.
template <class... T>
void CollectAll(Asked& asked, std::initializer_list<const char*> names) {
    auto name = names.begin();
    (Collect<T>(*name++, asked), ...);
}

class ContentTest : public ::testing::Test {
protected:
    // Runs once for the suite, since loading the tables and collecting the ids serves all its
    // tests. The tables have to be loaded before any Rows() is read.
    static void SetUpTestSuite() {
        ASSERT_TRUE(TabManager::ThreadLoad(nullptr));
        // The template registry is shared by the whole program. Emptying it first keeps entries
        // from other suites from hiding a template that these two Register() calls fail to add.
        eng::Templates::Clear();
        FieldTemplates::Register();
        BossTemplates::Register();
        using namespace Template;
        // A new director table has to be added twice, here and at the same place in the names
        // below.
        CollectAll<static_level_director0, static_level_director1, static_level_director2, static_level_director3,
                   static_level_director4, static_level_director5, static_level_director6, static_level_director7,
                   static_level_director8, static_level_director9, static_level_director10, static_level_director11,
                   static_level_director12, static_level_director13, static_level_director14,
                   static_level_director15, static_level_director16, static_level_director17,
                   static_level_director18, static_level_director19, static_level_director20,
                   static_level_director21, static_level_director22, static_level_director23,
                   static_level_director24, static_level_director25, static_level_director26,
                   static_level_director27, static_level_director28, static_level_director29,
                   static_level_director30, static_level_director31, static_level_director32,
                   static_level_director33, static_level_director34, static_level_director35,
                   static_level_director36, static_level_director37, static_level_director38,
                   static_level_director39, static_level_director40, static_3mins_director1,
                   static_3mins_director2, static_3mins_director3>(
            asked,
            {"director0",  "director1",  "director2",  "director3",  "director4",  "director5",  "director6",
             "director7",  "director8",  "director9",  "director10", "director11", "director12", "director13",
             "director14", "director15", "director16", "director17", "director18", "director19", "director20",
             "director21", "director22", "director23", "director24", "director25", "director26", "director27",
             "director28", "director29", "director30", "director31", "director32", "director33", "director34",
             "director35", "director36", "director37", "director38", "director39", "director40", "3mins1",
             "3mins2",     "3mins3"});
        for (const auto& row : static_boss_line::Tables.Rows()) {
            // Starts with "boss", which becomes the group name for all rush rows in the wave test.
            const std::string where = "boss line " + std::to_string(row.OrderId);
            // The first boss is recorded without a test for 0, so each round must name one. The
            // second boss and the elite are optional.
            asked.bosses.emplace_back(row.BossID1, where);
            if (row.BossID2 != 0) asked.bosses.emplace_back(row.BossID2, where);
            if (row.EliteId != 0) asked.elites.emplace_back(row.EliteId, where);
        }
    }
    static void TearDownTestSuite() { eng::Templates::Clear(); }
    // Static because SetUpTestSuite is static; the tests only read it.
    static inline Asked asked;
};

TEST_F(ContentTest, EveryBossAskedForHasItsRowAndTemplate) {
    // Without this an empty list would pass, as the loop would have nothing to check.
    ASSERT_FALSE(asked.bosses.empty());
    for (const auto& [id, where] : asked.bosses) {
        EXPECT_NE(Template::static_boss_attribute::GetTable(id, false), nullptr) << where << ": boss " << id;
        // InsBoss gives an empty result when the id leads to no template. Row and template are
        // checked separately so that a failure tells which is missing.
        EXPECT_FALSE(BossFactory::InsBoss(id).empty()) << where << ": boss " << id;
    }
}

TEST_F(ContentTest, EveryEliteAskedForHasItsRowAndTemplate) {
    ASSERT_FALSE(asked.elites.empty());
    for (const auto& [id, where] : asked.elites) {
        const auto* row = Template::static_elite_attribute::GetTable(id, false);
        // Has to be an ASSERT, because the lines below read CharacterId through the pointer.
        ASSERT_NE(row, nullptr) << where << ": elite " << id;
        // Elite templates are registered under "Elite/" followed by the CharacterId, so a renamed
        // character in the table needs its template renamed too.
        EXPECT_TRUE(eng::Templates::Has("Elite/" + row->CharacterId)) << where << ": " << row->CharacterId;
        EXPECT_FALSE(FieldTemplates::EliteClassOf(row->CharacterId).empty()) << row->CharacterId;
    }
}

// Where boss 12 stood, the first boss above it that the level does not field
// already came in; every other boss wave kept its boss.
TEST_F(ContentTest, TheLevelsThatNamedBoss12KeepTheirOtherBosses) {
    std::map<std::string, std::vector<int>> waves;
    // Cuts the text at its first space: "director4 row 12" goes to "director4". The ids keep the
    // order of the table's rows, which the comparison below depends on.
    for (const auto& [id, where] : asked.bosses) waves[where.substr(0, where.find(' '))].push_back(id);
    const struct {
        const char* table;
        std::vector<int> bosses;  // in wave order
    } kCases[] = {
        {"director4", {10, 11, 13}},  {"director10", {11, 14, 13}}, {"director16", {15, 13, 14}},
        {"director21", {10, 11, 13}}, {"director27", {11, 14, 13}}, {"director33", {15, 13, 14}},
        {"director38", {10, 11, 13}}, {"director5", {13, 14, 15}},  {"director15", {9, 10, 11}},
    };
    // A table that recorded no boss gets an empty list from operator[], which then fails the
    // comparison instead of being skipped.
    for (const auto& c : kCases) EXPECT_EQ(waves[c.table], c.bosses) << c.table;
    for (const auto& [table, bosses] : waves) {
        if (table == "boss") continue;  // rush rounds repeat bosses across rounds
        // A set drops repeats, so equal sizes mean that no boss comes twice: {10, 11, 10} would
        // give 2 against 3.
        EXPECT_EQ(std::set<int>(bosses.begin(), bosses.end()).size(), bosses.size()) << table << " fields a boss twice";
    }
}

TEST_F(ContentTest, EachRushStoryHasThreeRounds) {
    std::map<int, int> rounds;
    // operator[] starts a new story at 0, so n is the number of its rows. Only stories with at
    // least one row are seen here.
    for (const auto& row : Template::static_boss_line::Tables.Rows()) ++rounds[row.StoryId];
    ASSERT_FALSE(rounds.empty());
    for (const auto& [story, n] : rounds) EXPECT_EQ(n, 3) << "story " << story;
}

}  // namespace
