// A level-map entry reads its box states, record and result from the login
// reply's level records, and writes a claim back there.
#include "Map37Fixture.h"

#include "core/services/UIConst.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_award_level.h"

namespace {

using map37test::MapTest;

TEST_F(MapTest, AnEntryReadsTheBoxStatesAtCharacters135) {
    struct Case {
        const char* box;  // null: no record of the level
        std::vector<std::string> states;
        int record;
        bool won;
    };
    const Case cases[] = {
        {"[1,2,0]", {"1", "2", "0"}, 250, true},
        {nullptr, {"0", "0", "0"}, 0, false},
        {"[1,2", {"1", "2", "0"}, 250, true},  // short: what is missing reads 0
        {"", {"0", "0", "0"}, 250, true},
    };
    for (const Case& c : cases) {
        if (c.box)
            Records({{2, c.box}}, 250);
        else
            Records({{1, "[1,1,1]"}}, 250);
        PlayerData::LockLevelCount = 3;
        const ItemData entry(2);
        EXPECT_EQ(entry.box, c.states) << (c.box ? c.box : "no record");
        EXPECT_EQ(entry.Record, c.record);
        EXPECT_EQ(entry.IsGameResult, c.won);
        EXPECT_TRUE(entry.IsLock) << "level 2 of 3 can be played";
        EXPECT_EQ(entry.LevelName, "Chapter 2");
    }
}

TEST_F(MapTest, ALaterRecordOfTheLevelWinsAndAClaimIsWrittenIntoTheReply) {
    Records({{4, "[1,1,0]"}});
    auto later = std::make_shared<LevelData>();
    later->level = 4;
    later->box = "[2,1,0]";
    later->survivalTime = 400;
    AccountManager::Instance()->LoginData->body->gameData->levelData->push_back(later);
    PlayerData::LockLevelCount = 3;
    ItemData entry(4);
    EXPECT_EQ(entry.box, (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_EQ(entry.Record, 400);
    EXPECT_FALSE(entry.IsLock) << "level 4 is past the playable 3";

    // Box 2 claimed: every record of the level changes, the entry at its next read.
    entry.RefreshAccountBoxData(3, "2");
    EXPECT_EQ(entry.box[1], "1");
    entry.RefreshData();
    EXPECT_EQ(entry.box, (std::vector<std::string>{"2", "2", "0"}));
    for (const auto& r : *AccountManager::Instance()->LoginData->body->gameData->levelData) EXPECT_EQ(r->box[3], '2');
}

// The idle reward's tier follows the frontier level's boxes: 1 while box 1 or
// box 2 is locked, 2 while only box 3 is, else 3.
TEST_F(MapTest, TheIdleRewardTierFollowsTheFrontierBoxes) {
    PlayerData::LockLevelCount = 1;
    const auto perMin = [](int tier) {
        const auto* row = Template::static_award_level::Tables.Get(TabGet::Get_static_award_level_ORDERID(1, tier));
        return row ? row->GoldPerMin : -1;
    };
    struct Case {
        const char* box;
        int tier;
    };
    for (const Case c :
         {Case{"[0,0,0]", 1}, Case{"[0,2,2]", 1}, Case{"[1,0,0]", 1}, Case{"[1,1,0]", 2}, Case{"[2,2,0]", 2}, Case{"[2,1,1]", 3}}) {
        Records({{1, c.box}});
        PlayerData::AllLevelMap = {std::make_shared<ItemData>(1)};
        EXPECT_EQ(UIConst::GetTimeNumber(10, 1), 10 * perMin(c.tier)) << c.box;
    }
}

}  // namespace
