/*
 * Feeds rewards to AccountManager::GetReward and checks what reaches PlayerData, then checks the
 * time, price and clock helpers beside it. No request is sent: the reward tests build Reward
 * objects with Entry and Items and pass them in directly, then read the static counters, PropsData
 * and the item lists of the player. The reward tests rely on the ClientTest fixture for a clean
 * player. The time tests need no fixture, but the clock test replaces a process-wide hook and must
 * clear it again.
 */
#include "ClientFixture.h"

#include "core/services/MultilingualManager.h"
#include "lobby/gear/RoleMapItem.h"
#include "lobby/gear/RoleMapView.h"
#include "lobby/gear/RoleView.h"

#include <limits>

using namespace httptest;

namespace {

AccountManager& Account() { return *AccountManager::Instance(); }

// Builds one backpack entry of a reward. Quality and status are fixed because no test here depends
// on them; what varies is the id, which decides between refreshing and adding, the type and
// subtype, which choose the handling, and the level and amount.
eng::Shared<Backpack> Entry(int id, const char* itemId, int type, int subtype, int lv = 1, int amount = 1) {
    auto e = std::make_shared<Backpack>();
    e->id = id;
    e->itemId = itemId;
    e->type = type;
    e->subtype = subtype;
    e->quality = 10;
    e->lv = lv;
    e->amount = amount;
    e->status = 1;
    return e;
}

// The list holds the same shared entries it was given, so rewarding one list twice presents
// identical records both times.
eng::List<eng::Shared<Backpack>> Items(std::initializer_list<eng::Shared<Backpack>> entries) {
    return std::make_shared<std::vector<eng::Shared<Backpack>>>(entries);
}

}  // namespace

TEST_F(ClientTest, RewardCountersGoWhereTheyBelong) {
    struct Case {
        const char* name;
        void (*set)(Reward&);
        int32_t (*read)();
    };
    // Each case pairs the setter of one reward field with a reader of the counter it must reach,
    // so a field credited to the wrong counter shows up under its name.
    const Case cases[] = {
        {"gold", [](Reward& r) { r.gold = 7; }, [] { return PlayerData::Coin; }},
        {"diamond", [](Reward& r) { r.diamond = 7; }, [] { return PlayerData::Gem; }},
        {"energy", [](Reward& r) { r.energy = 7; }, [] { return PlayerData::Energy; }},
        {"exp", [](Reward& r) { r.exp = 7; }, [] { return PlayerData::curExp; }},
        {"resurrection", [](Reward& r) { r.resurrection = 7; }, [] { return PlayerData::PropsData->ResurrectionCoin; }},
        {"gene", [](Reward& r) { r.gene = 7; }, [] { return PlayerData::PropsData->Gene; }},
        {"whiteSheepKey", [](Reward& r) { r.whiteSheepKey = 7; }, [] { return PlayerData::PropsData->AriesChestKey; }},
        {"blackSheepKey", [](Reward& r) { r.blackSheepKey = 7; }, [] { return PlayerData::PropsData->BlackChestKey; }},
    };
    for (const auto& c : cases) {
        // Starts every case from the fixture's fresh player. GetReward adds to what is there, so a
        // read of 7 proves the amount only when the counter began at 0.
        SetUp();
        Reward reward;
        c.set(reward);
        Account().GetReward(reward);
        EXPECT_EQ(c.read(), 7) << c.name;
    }
    // Counters stop at the 32-bit limit instead of wrapping.
    PlayerData::Coin = std::numeric_limits<int32_t>::max() - 1;
    // The coins stand one below the limit, so adding 10 would pass it by 9; the sum has to stop at
    // the limit exactly.
    Reward big;
    big.gold = 10;
    Account().GetReward(big);
    EXPECT_EQ(PlayerData::Coin, std::numeric_limits<int32_t>::max());
}

// Entries of type 3 and 4 with an empty item id must neither raise the totals, which stay at 3 and
// 4 despite amounts of 10 and 20, nor become backpack records. A change that counts them in
// GetReward breaks this test.
TEST_F(ClientTest, BlueprintAndExpBottleTotalsAreLeftToTheRewardDisplay) {
    PlayerData::PropsData->GlovesDrawings = 3;
    PlayerData::PropsData->ExpBottle = 4;
    Reward reward;
    reward.backpack = Items({Entry(0, "", 3, 3, 1, 10), Entry(0, "", 4, 0, 1, 20)});
    Account().GetReward(reward);
    EXPECT_EQ(PlayerData::PropsData->GlovesDrawings, 3);
    EXPECT_EQ(PlayerData::PropsData->ExpBottle, 4);
    EXPECT_TRUE(GameData::PlayerData.get()->backpackItemDatas.empty());

    // A list that is present but empty is a valid reward and changes nothing.
    Reward empty;
    empty.backpack = Items({});
    Account().GetReward(empty);
    EXPECT_EQ(PlayerData::Coin, 0);
}

// With a lobby open, GetReward matches entries by id against the owned records. Its role,
// equipment and codex views are built first, so that the changes also reach them.
TEST_F(ClientTest, HeroesAndEquipmentAreRefreshedOrAdded) {
    PlayerData* player = GameData::PlayerData.get();
    LobbyUIController* lobby = MakeLobby();
    lobby->RoleMapView = lobby->Owner().AddComp<RoleMapView>();
    auto* codexCell = eng::SceneObject::Create("C002", &lobby->Owner())->AddComp<RoleMapItem>();
    codexCell->CharId = "C002";
    lobby->RoleMapView->AllMapItems.emplace_back(codexCell);
    lobby->RoleView = lobby->Owner().AddComp<RoleView>();
    lobby->EquipView = lobby->Owner().AddComp<EquipView>();
    // One shared record sits in both lists, as for an owned hero. Refreshing it through either
    // list is visible in the other, which is why the level is checked on the pointer itself.
    auto owned = std::make_shared<BackpackItemData>(11, "C001", 1, 1, 1, 1, 10, 1);
    player->backpackItemDatas.push_back(owned);
    player->AllRoleItemDatas.push_back(owned);

    Reward reward;
    // Id 11 is owned and goes from level 1 to 5; id 12 is a new hero; id 30 is added by its first
    // entry and raised to level 2 by the second. Four entries thus leave three records: two heroes
    // and one piece of equipment.
    reward.backpack = Items(
        {Entry(11, "C001", 1, 1, 5), Entry(12, "C002", 1, 1), Entry(30, "E100", 2, 3), Entry(30, "E100", 2, 3, 2)});
    Account().GetReward(reward);
    ASSERT_EQ(player->backpackItemDatas.size(), 3u);
    EXPECT_EQ(owned->Level, 5);  // refreshed in place
    EXPECT_EQ(player->AllRoleItemDatas.size(), 2u);
    ASSERT_EQ(player->AllEquipItemDatas.size(), 1u);  // the second entry found the first
    EXPECT_EQ(player->AllEquipItemDatas[0]->Level, 2);
    EXPECT_EQ(codexCell->Status, 1);  // the codex learns of the new hero
}

// The same matching by id must hold with no lobby made. Two passes over three entries still leave
// two records, and each pass ends with the level 2 entry for id 30, so level 2 remains.
TEST_F(ClientTest, OutsideTheLobbyANewItemListedTwiceIsOneRecord) {
    PlayerData* player = GameData::PlayerData.get();
    Reward reward;
    reward.backpack = Items({Entry(30, "E100", 2, 3), Entry(30, "E100", 2, 3, 2), Entry(12, "C002", 1, 1)});
    Account().GetReward(reward);
    Account().GetReward(reward);
    ASSERT_EQ(player->backpackItemDatas.size(), 2u);
    EXPECT_EQ(player->backpackItemDatas[0]->Level, 2);
}

TEST(AccountTimeTest, ToTimeFormat) {
    // The unit words come from the language table, so the expected strings are built from the same
    // entries and hold in whichever language is loaded.
    const std::string s = MultilingualManager::GetValue(1100), m = MultilingualManager::GetValue(1099),
                      h = MultilingualManager::GetValue(1098), d = MultilingualManager::GetValue(1097);
    struct Case {
        float time;
        bool e, sec;
        std::optional<std::string> want;
    };
    // With e set, the result names the two largest units; otherwise it is a clock, and sec adds
    // the seconds. 90061 is 1 day, 1 hour, 1 minute and 1 second: "1 day 1 hour" in words, "01:01"
    // without seconds, where the day is dropped, and "25:01:01" with seconds, where it is counted
    // into the hours. Under an hour, the clock with seconds leaves the hours out. A negative time
    // has no text in words or with seconds, but the short clock gives it a sign.
    const Case cases[] = {
        {59.9f, true, false, "59 " + s},
        {60, true, true, "1 " + m + " 0 " + s},
        {3600, false, false, "01:00"},
        {3600, false, true, "01:00:00"},
        {3599, false, true, "59:59"},
        {90061, true, false, "1 " + d + " 1 " + h},
        {90061, false, false, "01:01"},
        {90061, false, true, "25:01:01"},
        {7260, true, false, "2 " + h + " 1 " + m},
        {0, false, false, "00:00"},
        {-30, true, false, std::nullopt},
        {-30, false, true, std::nullopt},
        {-60, false, false, "-01:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AccountManager::ToTimeFormat(c.time, c.e, c.sec), c.want) << c.time << " " << c.e << c.sec;
}

TEST(AccountTimeTest, ResidueTimeAndPrices) {
    struct Span {
        int64_t start, end;
        int32_t want;
    };
    // Milliseconds in, whole seconds out, cut towards zero: 1999 gives 1 and -1500 gives -1, not
    // -2. The last two spans reach the ends of the 64-bit range; their results must clamp to the
    // 32-bit limits, and the last difference does not even fit in 64 bits.
    for (const Span& c : {Span{0, 1999, 1}, Span{0, -1500, -1}, Span{1000, 1000, 0},
                          Span{0, std::numeric_limits<int64_t>::max(), std::numeric_limits<int32_t>::max()},
                          Span{std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(),
                               std::numeric_limits<int32_t>::min()}})
        EXPECT_EQ(AccountManager::GetResidueTime(c.start, c.end), c.want) << c.start << " " << c.end;

    struct Price {
        float time;
        int32_t want;
    };
    // No time or a negative one is free, while half a second already costs 1. The price grows more
    // slowly than the time: an hour is 20, but a day is 260 rather than 480. A huge time stops at
    // the 32-bit limit.
    for (const Price& c : {Price{-5, 0}, Price{0, 0}, Price{0.5f, 1}, Price{60, 1}, Price{3600, 20}, Price{86400, 260},
                           Price{604800, 1000}, Price{1e30f, std::numeric_limits<int32_t>::max()}})
        EXPECT_EQ(AccountManager::TimeToDiamond(c.time), c.want) << c.time;

    // Halves round away from zero on both sides, so -2.5 gives -3.
    for (const Price& c : {Price{2.4f, 2}, Price{2.5f, 3}, Price{-2.5f, -3}, Price{-2.4f, -2}, Price{0, 0}})
        EXPECT_EQ(AccountManager::Round(c.time), c.want) << c.time;

    // The bound lies in the milliseconds range; a clock that returned seconds would be far below
    // it.
    const int64_t now = AccountManager::GetNowTime();
    EXPECT_GT(now, 1'700'000'000'000LL);
}

// The client's clock is the wall clock: a test that sets one sets the other.
TEST(AccountManagerClock, SettingTheClientClockSetsTheWallClock) {
    // Both names must lead to one hook: setting Clock is seen through WallClock, and setting
    // WallClock below is seen through GetNowTime.
    AccountManager::Clock = [] { return int64_t(1'773'177'330'000); };
    EXPECT_EQ(eng::WallClock::NowMs(), 1'773'177'330'000);
    EXPECT_EQ(AccountManager::GetNowTime(), 1'773'177'330'000);
    eng::WallClock::Now() = [] { return int64_t(42); };
    EXPECT_EQ(AccountManager::GetNowTime(), 42);
    // Clearing the hook brings back real time. Left in place, the fixed clock would carry over
    // into later tests of the same process.
    AccountManager::Clock = nullptr;
    EXPECT_FALSE(eng::WallClock::Now());
    EXPECT_GT(AccountManager::GetNowTime(), 1'700'000'000'000LL);
}
