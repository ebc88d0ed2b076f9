#include "ServerHarness.h"

#include "app/localserver/BattleContent.h"
#include "app/localserver/PlayerRules.h"
#include "app/localserver/PlayerStore.h"
#include "app/localserver/ReplyCode.h"
#include "app/localserver/ServerTables.h"
#include "app/localserver/SqliteDb.h"
#include "core/records/LoginRecords.h"
#include "core/records/OfferRecords.h"
#include "core/records/ReplyRecords.h"
#include "core/tables/StaticDataManager.h"
#include "core/tables/Template/static_account_level.h"
#include "core/tables/Template/static_award_level.h"
#include "core/tables/Template/static_level_director.h"
#include "core/tables/Template/static_reward_data.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

ServerHarness::Fields Clearing(int level, int result, int seconds = 400, int kills = 120, int kind = 1,
                              int goldBonus = 0) {
    return {{"gameType", std::to_string(kind)},
            {"level", std::to_string(level)},
            {"result", std::to_string(result)},
            {"survivalTime", std::to_string(seconds)},
            {"killMonster", std::to_string(kills)},
            {"killBoss", "1"},
            {"goldBonus", std::to_string(goldBonus)}};
}

int32_t LevelOneCost() { return ServerTables::Get().LevelEnergyCost(1); }
int64_t Period() { return ServerTables::Get().EnergyPeriodMs(); }

ServerHarness::Fields Start(int level, int kind = 1) {
    return {{"gameType", std::to_string(kind)}, {"level", std::to_string(level)}};
}

// The coins of a battle end's reply, or -1 when it was refused.
int Coins(ServerHarness& h, const ServerHarness::Fields& clearing) {
    const auto reply = h.Read<LevelClearingData>(h.Call("levelClearing", clearing));
    if (!reply || !reply->header || reply->header->code != 0) return -1;
    return reply->body && reply->body->reward ? reply->body->reward->gold : -2;
}

std::shared_ptr<LoginData> Relogin(ServerHarness& h) {
    return h.Read<LoginData>(h.Post("platformLogin", {{"uniqueCode", "player-1"}, {"token", "token-1"}}));
}

TEST(LocalServerBattle, StartGameSpendsEnergyAndClearingAdvancesTheLevelAcrossARestart) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    const auto before = Relogin(h);
    const int gold = before->body->wallet->curGold;

    const auto started = h.Read<StartGameData>(h.Call("startGame", {{"gameType", "1"}, {"level", "1"}}));
    ASSERT_TRUE(started && started->body);
    EXPECT_EQ(started->header->code, 0);
    EXPECT_EQ(started->body->energyTimer, h.now);  // the clock starts when energy falls below the cap

    h.now += 400 * 1000;  // the battle lasts as long as it reports
    const auto cleared = h.Read<LevelClearingData>(h.Call("levelClearing", Clearing(1, 1)));
    ASSERT_TRUE(cleared && cleared->body && cleared->body->reward && cleared->body->levelData);
    EXPECT_EQ(cleared->header->code, 0);
    EXPECT_GT(cleared->body->reward->gold, 0);
    ASSERT_EQ(cleared->body->levelData->size(), 1u);
    EXPECT_EQ(cleared->body->levelData->at(0)->level, 1);
    EXPECT_EQ(cleared->body->levelData->at(0)->box, "[1,1,0]");

    ASSERT_TRUE(h.Restart());
    const auto after = Relogin(h);
    ASSERT_TRUE(after && after->body);
    EXPECT_EQ(after->body->wallet->curEnergy, 30 - LevelOneCost() + 1);  // one tick in 400 s
    EXPECT_EQ(after->body->wallet->curGold, gold + cleared->body->reward->gold);
    EXPECT_EQ(after->body->gameData->level, 2);
    ASSERT_EQ(after->body->gameData->levelData->size(), 1u);
    EXPECT_EQ(after->body->gameData->levelData->at(0)->gameResult, 1);
}

TEST(LocalServerBattle, AMainLevelsFirstWinBringsEquipmentAndItsBlueprintFromTheTables) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    const BattleContent::FirstWinGear gear = BattleContent::Get().FirstWin(1);
    // Level 1's turn is the first equipment row with blueprints: a necklace.
    EXPECT_EQ(gear.itemId, "E201");
    EXPECT_EQ(gear.slot, 2);
    EXPECT_EQ(gear.paper, 2);

    const auto backpackOf = [&](int result) {
        EXPECT_EQ(h.Call("startGame", Start(1)).code, 0);
        h.now += 400 * 1000;
        const auto reply = h.Read<LevelClearingData>(h.Call("levelClearing", Clearing(1, result)));
        EXPECT_TRUE(reply && reply->body && reply->body->reward && reply->body->reward->backpack);
        std::vector<Backpack> out;
        if (reply && reply->body && reply->body->reward && reply->body->reward->backpack)
            for (const auto& b : *reply->body->reward->backpack) out.push_back(*b);
        return out;
    };
    int32_t necklaceBlueprints = 0;
    const auto login = Relogin(h);
    ASSERT_TRUE(login && login->body && login->body->gameData && login->body->gameData->backpack);
    for (const auto& b : *login->body->gameData->backpack)
        if (b && b->type == 3 && b->subtype == 2) necklaceBlueprints = b->amount;
    EXPECT_TRUE(backpackOf(0).empty());  // a defeat brings none
    const std::vector<Backpack> first = backpackOf(1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].type, 2);
    EXPECT_EQ(first[0].itemId, "E201");
    EXPECT_EQ(first[0].subtype, 2);
    EXPECT_EQ(first[0].quality, 20);
    EXPECT_GT(first[0].id, 0);
    EXPECT_EQ(first[1].type, 3);
    EXPECT_EQ(first[1].subtype, 2);
    EXPECT_EQ(first[1].amount, necklaceBlueprints + 1);  // the stack's new total
    EXPECT_TRUE(backpackOf(1).empty());  // a second win of the level brings none
}

// The tracking data's level is the count of main-level battles started: 0 for
// a new player, kept across a restart; a refused start does not count.
TEST(LocalServerBattle, TrackingLevelCountsTheMainLevelBattlesStarted) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    auto levelInt = [&h] {
        const auto tracking = h.Read<EventTrackingData>(h.Call("getEventTrackingData"));
        return tracking && tracking->body ? tracking->body->levelInt : -1;
    };
    EXPECT_EQ(levelInt(), 0);
    ASSERT_EQ(h.Call("startGame", {{"gameType", "1"}, {"level", "1"}}).code, 0);
    EXPECT_EQ(levelInt(), 1);
    EXPECT_NE(h.Call("startGame", {{"gameType", "1"}, {"level", "2"}}).code, 0);  // locked
    EXPECT_EQ(levelInt(), 1);
    ASSERT_EQ(h.Call("startGame", {{"gameType", "1"}, {"level", "1"}}).code, 0);
    ASSERT_TRUE(h.Restart());
    EXPECT_EQ(levelInt(), 2);
}

// A database written before the count was kept loads with the count at 0.
TEST(LocalServerBattle, ADatabaseWithoutTheBattleCountStillLoads) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    ASSERT_EQ(h.Call("startGame", {{"gameType", "1"}, {"level", "1"}}).code, 0);
    h.Stop();
    {
        SqliteDb db;
        std::string error;
        ASSERT_TRUE(db.Open(h.DbFile().string(), error)) << error;
        db.Exec("ALTER TABLE players DROP COLUMN battles_started");
    }
    ASSERT_TRUE(h.Start());
    const auto tracking = h.Read<EventTrackingData>(h.Call("getEventTrackingData"));
    ASSERT_TRUE(tracking && tracking->body);
    EXPECT_EQ(tracking->body->levelInt, 0);
    ASSERT_EQ(h.Call("startGame", {{"gameType", "1"}, {"level", "1"}}).code, 0);
    EXPECT_EQ(h.Read<EventTrackingData>(h.Call("getEventTrackingData"))->body->levelInt, 1);
}

TEST(LocalServerBattle, EnergyRunsOutAndComesBackWithTime) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    for (int i = 0; i < 30 / LevelOneCost(); ++i)
        ASSERT_EQ(h.Call("startGame", {{"gameType", "1"}, {"level", "1"}}).code, 0);
    EXPECT_NE(h.Call("startGame", {{"gameType", "1"}, {"level", "1"}}).code, 0);
    h.now += LevelOneCost() * Period();
    const auto energy = h.Read<RecoverEnergyData>(h.Call("recoverEnergy"));
    ASSERT_TRUE(energy && energy->body);
    EXPECT_EQ(energy->body->energy, LevelOneCost());
    EXPECT_EQ(h.Call("startGame", {{"gameType", "1"}, {"level", "1"}}).code, 0);
}

TEST(LocalServerBattle, LockedLevelsAndChestsAreRefusedAndAChestOpensOnce) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    EXPECT_NE(h.Call("startGame", {{"gameType", "1"}, {"level", "2"}}).code, 0);
    EXPECT_NE(h.Call("levelClearing", Clearing(3, 1)).code, 0);
    EXPECT_NE(h.Call("receiveLevelAward", {{"level", "1"}, {"boxIndex", "1"}}).code, 0);

    ASSERT_EQ(h.Call("startGame", {{"gameType", "1"}, {"level", "1"}}).code, 0);
    h.now += 400 * 1000;
    ASSERT_EQ(h.Call("levelClearing", Clearing(1, 1, 200)).code, 0);
    const auto chest = h.Read<ReceiveLevelAwardData>(h.Call("receiveLevelAward", {{"level", "1"}, {"boxIndex", "1"}}));
    ASSERT_TRUE(chest && chest->body && chest->body->reward && chest->body->reward->backpack);
    EXPECT_EQ(chest->header->code, 0);
    EXPECT_GT(chest->body->reward->gold, 0);
    // The client takes this list as its whole backpack, so it lists every item.
    EXPECT_EQ(chest->body->reward->backpack->size(), Relogin(h)->body->gameData->backpack->size());
    EXPECT_EQ(h.Call("receiveLevelAward", {{"level", "1"}, {"boxIndex", "1"}}).code, 1007);
    EXPECT_NE(h.Call("receiveLevelAward", {{"level", "1"}, {"boxIndex", "2"}}).code, 0);  // 200 s earns only the first
}

// A battle end counts only for the battle the server opened with startGame,
// for that level, once; a refused one changes nothing and leaves it open. The
// same request again soon after (a retry of a lost reply) gets the same answer
// and nothing more.
TEST(LocalServerBattle, ABattleEndCountsOnlyForTheBattleTheServerStartedAndOnlyOnce) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    const int goldBefore = Relogin(h)->body->wallet->curGold;
    int granted = 0;

    EXPECT_EQ(Coins(h, Clearing(1, 1)), -1);  // nothing started
    ASSERT_EQ(h.Call("startGame", Start(1)).code, 0);
    h.now += 400 * 1000;
    granted += Coins(h, Clearing(1, 1));
    EXPECT_GT(granted, 0);
    EXPECT_EQ(Coins(h, Clearing(1, 1)), granted);  // the retry: answered again, paid once
    EXPECT_EQ(Coins(h, Clearing(1, 1, 400, 121)), -1);  // the same battle reported otherwise
    h.now += 11 * 60 * 1000;
    EXPECT_EQ(Coins(h, Clearing(1, 1)), -1);  // too late for a retry

    ASSERT_EQ(h.Call("startGame", Start(1)).code, 0);
    EXPECT_EQ(Coins(h, Clearing(2, 1)), -1);  // open, but not the level started
    const int second = Coins(h, Clearing(1, 0));
    EXPECT_GE(second, 0);                     // the refusal above left the battle open
    granted += second;

    // A new start replaces a battle that never ended.
    ASSERT_EQ(h.Call("startGame", Start(1)).code, 0);
    ASSERT_EQ(h.Call("startGame", Start(2)).code, 0);
    EXPECT_EQ(Coins(h, Clearing(1, 1)), -1);
    const int third = Coins(h, Clearing(2, 0));
    EXPECT_GE(third, 0);
    granted += third;

    const auto login = h.Post("platformLogin", {{"uniqueCode", "player-1"}, {"token", "token-1"}});
    EXPECT_EQ(h.Read<LoginData>(login)->body->wallet->curGold, goldBefore + granted);
    const auto refused = h.Call("levelClearing", Clearing(1, 1));
    EXPECT_EQ(refused.code, ReplyCode::NotAvailable);
    EXPECT_FALSE(refused.json["header"]["msg"].get<std::string>().empty());
}

// Kills are counted up to what the level's waves can spawn, survival up to
// the battle's time on the server's clock, the gold bonus up to its cap; a
// real battle's counts are taken in full.
TEST(LocalServerBattle, ReportedCountsAreHeldToTheLevelsContent) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);

    // Every enemy the first level's waves budget for, killed: counted in full
    // (a boss wave spawns only its boss).
    auto director = StaticDataManager::LoadData<int32_t, Template::static_level_director1>("static_level_director1");
    ASSERT_TRUE(director.ok) << director.error;
    int budgets = 0;
    for (const auto& row : director.table)
        if (row.EventWave < 1) budgets += row.MonsterGive;
    ASSERT_GT(budgets, 0);
    ASSERT_EQ(h.Call("startGame", Start(1)).code, 0);
    h.now += 600 * 1000;
    const int winGold = 50 + 20 * 1;
    // A defeat pays a coin per ten kills, never more than a win.
    EXPECT_EQ(Coins(h, Clearing(1, 0, 600, budgets)), std::min(budgets / 10, winGold));
    EXPECT_GE(BattleContent::Get().MostKills(1, 1, 600), budgets);

    // A million kills a minute after the start: held to the waves begun by then.
    ASSERT_EQ(h.Call("startGame", Start(1)).code, 0);
    h.now += 60 * 1000;
    const auto reply = h.Read<LevelClearingData>(h.Call("levelClearing", Clearing(1, 0, 600, 1000000)));
    ASSERT_TRUE(reply && reply->body && reply->body->reward && reply->body->levelData);
    const int64_t most = BattleContent::Get().MostKills(1, 1, 65);
    EXPECT_GT(most, 0);
    EXPECT_LT(most, budgets);
    EXPECT_EQ(reply->body->reward->gold, std::min<int64_t>(most / 10, winGold));

    // Ten minutes' survival reported after seven: the last chest stays shut.
    ASSERT_EQ(h.Call("startGame", Start(1)).code, 0);
    h.now += 420 * 1000;
    const auto won = h.Read<LevelClearingData>(h.Call("levelClearing", Clearing(1, 1, 600, 100, 1, 1000000)));
    ASSERT_TRUE(won && won->body && won->body->levelData && won->body->reward);
    EXPECT_EQ(won->body->levelData->at(0)->box, "[1,1,0]");
    EXPECT_LE(won->body->levelData->at(0)->survivalTime, 600);  // the best of this level so far
    EXPECT_EQ(won->body->reward->gold, 2 * winGold);            // the bonus percent stops at 100
}

// Battle ends posted at once or too soon: a win before the level's last boss
// wave can have begun is refused (and leaves the battle open); kills and
// bosses count only what the waves begun by then hold, so an instant defeat
// or gold challenge pays next to nothing.
TEST(LocalServerBattle, ABattleEndCountsOnlyWhatItsTimeOnOurClockCanHold) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    const BattleContent& content = BattleContent::Get();
    const BattleContent::ModeLevel* gold = content.Find(BattleContent::kGold, 1);
    ASSERT_TRUE(gold && !gold->tiers.empty());
    ASSERT_TRUE(h.EditProfile([&](PlayerProfile& p) { p.level = gold->unlockLevel + 1; }));
    const int64_t mainWin = content.EarliestWin(1, 1);
    const int64_t goldWin = content.EarliestWin(BattleContent::kGold, 1);
    ASSERT_GT(mainWin, 60);
    ASSERT_GT(goldWin, 60);
    const int64_t topTier = gold->tiers.back().second;
    // An instant gold challenge cannot reach its top tier.
    EXPECT_LT(content.MostKills(BattleContent::kGold, 1, 5), gold->tiers.back().first);

    struct Case {
        const char* what;
        int kind;
        int result;
        int64_t seconds;  // after the start, on our clock
        int kills;
        int64_t mostCoins;  // -1: refused
    };
    const Case cases[] = {
        {"an instant win", 1, 1, 0, 100, -1},
        {"a win before the last boss wave", 1, 1, mainWin - 10, 100, -1},
        {"an instant defeat with a million kills", 1, 0, 0, 1000000, content.MostKills(1, 1, 5) / 10},
        {"an instant gold challenge won", BattleContent::kGold, 1, 0, 1000000, -1},
        {"an instant gold challenge lost", BattleContent::kGold, 0, 0, 1000000,
         BattleContent::TierCoins(*gold, content.MostKills(BattleContent::kGold, 1, 5))},
        {"a win once the last boss wave can have begun", 1, 1, mainWin, 100, 50 + 20 * 1},
        {"a gold challenge won in its time", BattleContent::kGold, 1, goldWin, 1000000, topTier},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(h.Call("startGame", Start(1, c.kind)).code, 0) << c.what;
        h.now += c.seconds * 1000;
        auto fields = Clearing(1, c.result, int(c.seconds), c.kills, c.kind);
        fields[5].second = "1000";  // bosses
        const auto reply = h.Read<LevelClearingData>(h.Call("levelClearing", fields));
        ASSERT_TRUE(reply && reply->header) << c.what;
        if (c.mostCoins < 0) {
            EXPECT_EQ(reply->header->code, ReplyCode::NotAvailable) << c.what;
            // Refused, the battle stays open for its real end.
            EXPECT_EQ(Coins(h, Clearing(1, 0, int(c.seconds), 0, c.kind)), 0) << c.what;
            continue;
        }
        ASSERT_EQ(reply->header->code, 0) << c.what;
        ASSERT_TRUE(reply->body && reply->body->reward) << c.what;
        EXPECT_LE(reply->body->reward->gold, c.mostCoins) << c.what;
    }
}

// Gold challenges and elite levels open with their main level and pay what
// their rows say: coin tiers by kills, the completion reward on the first win.
TEST(LocalServerBattle, ChallengeLevelsOpenAndPayByTheirRows) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    const BattleContent& content = BattleContent::Get();
    const BattleContent::ModeLevel* gold = content.Find(BattleContent::kGold, 1);
    const BattleContent::ModeLevel* elite = content.Find(BattleContent::kElite, 1);
    ASSERT_TRUE(gold && elite && !gold->tiers.empty());

    EXPECT_EQ(h.Call("startGame", Start(1, 2)).code, ReplyCode::NotAvailable);
    EXPECT_EQ(h.Read<ChallengeData>(h.Call("getChallengeData"))->body->LevelData->size(), 0u);
    EXPECT_EQ(h.Read<EliteData>(h.Call("getEliteData"))->body->LevelData->size(), 0u);
    ASSERT_TRUE(h.EditProfile([&](PlayerProfile& p) { p.level = std::max(gold->unlockLevel, elite->unlockLevel) + 1; }));
    const auto challenges = h.Read<ChallengeData>(h.Call("getChallengeData"));
    ASSERT_TRUE(challenges && challenges->body && challenges->body->LevelData);
    EXPECT_GE(challenges->body->LevelData->size(), 1u);
    EXPECT_LE(challenges->body->LevelData->size(), content.Levels(BattleContent::kGold).size());
    EXPECT_GE(h.Read<EliteData>(h.Call("getEliteData"))->body->LevelData->size(), 1u);

    const int energy = Relogin(h)->body->wallet->curEnergy;
    const auto [tierKills, tierCoins] = gold->tiers.front();
    ASSERT_EQ(h.Call("startGame", Start(1, 2)).code, 0);
    h.now += 180 * 1000;
    EXPECT_EQ(Coins(h, Clearing(1, 1, 180, tierKills, 2)), tierCoins);
    EXPECT_EQ(h.Call("sweepGoldLevel", {{"level", "1"}, {"goldBonus", "0"}}).code, 0);

    const auto completion = content.CompletionReward(elite->rewardId);
    ASSERT_GT(completion.diamond + completion.gene + completion.blackKey, 0);
    ASSERT_EQ(h.Call("startGame", Start(1, 3)).code, 0);
    EXPECT_EQ(Coins(h, Clearing(1, 0, 30, 10, 3)), 1);  // a defeat: a coin per ten kills
    ASSERT_EQ(h.Call("startGame", Start(1, 3)).code, 0);
    h.now += 300 * 1000;
    const auto won = h.Read<LevelClearingData>(h.Call("levelClearing", Clearing(1, 1, 300, 100, 3)));
    ASSERT_TRUE(won && won->body && won->body->reward);
    EXPECT_EQ(won->body->reward->diamond, completion.diamond);
    EXPECT_EQ(won->body->reward->gene, completion.gene);
    EXPECT_EQ(won->body->reward->blackSheepKey, completion.blackKey);
    EXPECT_EQ(h.Call("startGame", Start(1, 3)).code, ReplyCode::AlreadyDone);  // a won elite level stays closed

    EXPECT_EQ(Relogin(h)->body->wallet->curEnergy, energy);  // the client counts chances for these, not energy
}

TEST(LocalServerRules, EnergyClockTicksOnePerPeriodUpToTheCap) {
    for (const bool card : {false, true}) {
        SCOPED_TRACE(card ? "premium card" : "no card");
        const PlayerRules::EnergyRule rule{PlayerRules::EnergyCap(card), Period()};
        PlayerProfile p;
        p.energy = 10;
        p.energyTimer = 1000;
        PlayerRules::RegenerateEnergy(p, 1000 + 3 * rule.periodMs + 5, rule);
        EXPECT_EQ(p.energy, 13);
        EXPECT_EQ(p.energyTimer, 1000 + 3 * rule.periodMs);
        PlayerRules::RegenerateEnergy(p, p.energyTimer + 100 * rule.periodMs, rule);
        EXPECT_EQ(p.energy, card ? 50 : 30);
        p.energy = 60;  // rewards may go past the cap; the clock rests
        PlayerRules::RegenerateEnergy(p, 99999999, rule);
        EXPECT_EQ(p.energy, 60);
        EXPECT_EQ(p.energyTimer, 99999999);
    }
}

// One energy per period of config value "2" (6 minutes in the shipped table,
// so 5 minutes give nothing), and up to 50 while the premium card runs, counted
// from the purchase, not from the last time the row was written at the cap.
TEST(LocalServerBattle, EnergyFollowsTheConfiguredPeriodAndThePremiumCardsCap) {
    ASSERT_EQ(Period(), 6 * 60 * 1000);
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    const auto energy = [&h] {
        const auto reply = h.Read<RecoverEnergyData>(h.Call("recoverEnergy"));
        return reply && reply->body ? reply->body->energy : -1;
    };
    ASSERT_EQ(h.Call("startGame", Start(1)).code, 0);
    const int32_t afterStart = 30 - LevelOneCost();
    h.now += 5 * 60 * 1000;
    EXPECT_EQ(energy(), afterStart);
    h.now += Period() - 5 * 60 * 1000;
    EXPECT_EQ(energy(), afterStart + 1);

    h.now += 100 * Period();
    EXPECT_EQ(energy(), 30);  // full without the card
    // A first money purchase writes the row; the card's order then changes
    // nothing in it but the cap, after a long rest at the cap.
    ASSERT_EQ(h.Call("purchaseDiamond", {{"id", "1"}, {"payType", "5"}}).code, 0);
    h.now += 10 * Period();
    const auto order =
        h.Read<OrderIdData>(h.Call("getOrderId", {{"goodsType", "2"}, {"goodsId", "2"}, {"amount", "1"}}));
    ASSERT_TRUE(order && order->body);
    ASSERT_EQ(h.Call("getOrderUpdatedData", {{"cpOrderId", order->body->cp_order_id}}).code, 0);
    EXPECT_EQ(energy(), 30);
    h.now += 3 * Period() + 1;
    EXPECT_EQ(energy(), 33);
    h.now += 100 * Period();
    EXPECT_EQ(energy(), 50);
    EXPECT_EQ(Relogin(h)->body->wallet->curEnergy, 50);
}

}  // namespace

namespace {

// The shipped tables as the client reads them: level 1's box `box` reward rows.
std::vector<Template::static_reward_data> BoxRows(int level, int box) {
    auto awards = StaticDataManager::LoadData<int32_t, Template::static_award_level>("static_award_level");
    auto rewards = StaticDataManager::LoadData<int32_t, Template::static_reward_data>("static_reward_data");
    std::vector<Template::static_reward_data> out;
    for (const auto& a : awards.table) {
        if (a.Level != level || a.Sector != box) continue;
        for (const auto& r : rewards.table)
            if (r.RewardId == a.RewardId) out.push_back(r);
        break;
    }
    return out;
}

}  // namespace

// A won battle opens box i once it lasted 180 i seconds; the boxes are stored
// and sent as "[a,b,c]", and a record stored as "a,b,c" reads the same.
TEST(LocalServerBattle, BoxesOpenAtThreeMinutesEachAndReadBothForms) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    const std::vector<std::pair<int, std::string>> runs = {{179, "[0,0,0]"}, {180, "[1,0,0]"}, {359, "[1,0,0]"},
                                                           {360, "[1,1,0]"}, {539, "[1,1,0]"}, {540, "[1,1,1]"}};
    for (const auto& [seconds, box] : runs) {
        SCOPED_TRACE(seconds);
        ASSERT_TRUE(h.EditProfile([](PlayerProfile& p) { p.energy = 30; }));
        ASSERT_EQ(h.Call("startGame", Start(1)).code, 0);
        h.now += 1200 * 1000;  // time enough for a win
        const auto won = h.Read<LevelClearingData>(h.Call("levelClearing", Clearing(1, 1, seconds, 100)));
        ASSERT_TRUE(won && won->body && won->body->levelData);
        EXPECT_EQ(won->body->levelData->at(0)->box, box);
    }
    // A defeat opens nothing, however long it lasted.
    ASSERT_EQ(h.Call("startGame", Start(2)).code, 0);
    h.now += 1200 * 1000;
    EXPECT_EQ(h.Read<LevelClearingData>(h.Call("levelClearing", Clearing(2, 0, 600, 100)))->body->levelData->at(0)->box,
              "[0,0,0]");

    for (const char* stored : {"2,1,0", "[2,1,0]", "2,1", "[2", "2,0,0"}) {
        SCOPED_TRACE(stored);
        h.Stop();
        {
            SqliteDb db;
            std::string error;
            ASSERT_TRUE(db.Open(h.DbFile().string(), error)) << error;
            db.Exec(fmt::format("UPDATE levels SET box = '{}' WHERE kind = 1 AND level = 1", stored));
        }
        ASSERT_TRUE(h.Start());
        ASSERT_NE(h.Login(), 0);
        const bool secondOpen = std::string(stored).find('1') != std::string::npos;
        EXPECT_EQ(h.Call("receiveLevelAward", {{"level", "1"}, {"boxIndex", "1"}}).code, 1007) << "already opened";
        EXPECT_EQ(h.Call("receiveLevelAward", {{"level", "1"}, {"boxIndex", "2"}}).code == 0, secondOpen);
        const auto login = Relogin(h);
        ASSERT_TRUE(login && login->body && login->body->gameData->levelData);
        for (const auto& l : *login->body->gameData->levelData)
            if (l->level == 1) {
                EXPECT_EQ(l->box, secondOpen ? "[2,2,0]" : "[2,0,0]");
            }
    }
}

// A box gives its reward group's rows from the shipped tables, as the
// client's box cell shows them.
TEST(LocalServerBattle, ABoxGivesItsRewardRowsFromTheTables) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    ASSERT_EQ(h.Call("startGame", Start(1)).code, 0);
    h.now += 1200 * 1000;
    ASSERT_EQ(h.Call("levelClearing", Clearing(1, 1, 600)).code, 0);
    for (int box = 1; box <= 3; ++box) {
        SCOPED_TRACE(box);
        const auto rows = BoxRows(1, box);
        ASSERT_FALSE(rows.empty());
        int gold = 0, exp = 0;
        for (const auto& r : rows) {
            ASSERT_EQ(r.ItemType, 1);
            if (r.ItemId == "3") gold += r.ItemMaxNum;
            if (r.ItemId == "14") exp += r.ItemMaxNum;
        }
        const auto before = Relogin(h);
        const auto claim = h.Read<ReceiveLevelAwardData>(
            h.Call("receiveLevelAward", {{"level", "1"}, {"boxIndex", std::to_string(box)}}));
        ASSERT_TRUE(claim && claim->body && claim->body->reward);
        EXPECT_EQ(claim->body->reward->gold, gold);
        EXPECT_EQ(claim->body->reward->exp, exp);
        EXPECT_EQ(Relogin(h)->body->wallet->curGold, before->body->wallet->curGold + gold);
    }
}

// Account levels follow the account level table; a level without a row (or
// with no experience) is the last.
TEST(LocalServerRules, AccountLevelsFollowTheTable) {
    auto table = StaticDataManager::LoadData<int32_t, Template::static_account_level>("static_account_level");
    ASSERT_TRUE(table.ok);
    int32_t first = 0, second = 0;
    for (const auto& row : table.table) {
        if (row.AccountLv == 1) first = row.AccountExp;
        if (row.AccountLv == 2) second = row.AccountExp;
    }
    ASSERT_GT(first, 0);
    EXPECT_EQ(PlayerRules::ExpForLevel(1), first);
    PlayerProfile p;
    p.lv = 1;
    PlayerRules::AddExp(p, first - 1);
    EXPECT_EQ(p.lv, 1);
    PlayerRules::AddExp(p, 1 + second);
    EXPECT_EQ(p.lv, 3) << "two levels at once";
    EXPECT_EQ(p.exp, 0);
    EXPECT_EQ(PlayerRules::ExpForLevel(0), 0);
    EXPECT_EQ(PlayerRules::ExpForLevel(PlayerRules::kMaxAccountLevel + 1), 0);
    p.lv = PlayerRules::kMaxAccountLevel;
    PlayerRules::AddExp(p, 1000000);
    EXPECT_EQ(p.lv, PlayerRules::kMaxAccountLevel);
}

namespace {

// The gold levels and elite levels a player of this highest level is offered, by LevelId.
std::vector<int> Listed(ServerHarness& h, bool elite) {
    std::vector<int> out;
    if (elite) {
        const auto reply = h.Read<EliteData>(h.Call("getEliteData"));
        if (reply && reply->body && reply->body->LevelData)
            for (const auto& l : *reply->body->LevelData) out.push_back(l->level);
    } else {
        const auto reply = h.Read<ChallengeData>(h.Call("getChallengeData"));
        if (reply && reply->body && reply->body->LevelData)
            for (const auto& l : *reply->body->LevelData) out.push_back(l->level);
    }
    return out;
}

}  // namespace

// A gold or elite level is offered, and may be started, once the main level
// its row names is cleared; the elite list names levels by their LevelId.
TEST(LocalServerBattle, ChallengeAndEliteListsFollowTheRowsUnlockLevels) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    struct Case {
        int highest;  // LockLevelCount: one past the last main level cleared
        std::vector<int> gold, elite;
    };
    // static_level_data: gold 1..3 open after levels 4, 6, 8; elite 1..6 after 4..9.
    for (const Case& c : {Case{4, {}, {}}, Case{5, {1}, {1}}, Case{7, {1, 2}, {1, 2, 3}},
                          Case{10, {1, 2, 3}, {1, 2, 3, 4, 5, 6}}}) {
        SCOPED_TRACE(c.highest);
        ASSERT_TRUE(h.EditProfile([&](PlayerProfile& p) { p.level = c.highest; }));
        EXPECT_EQ(Listed(h, false), c.gold);
        EXPECT_EQ(Listed(h, true), c.elite);
        const int lastElite = c.elite.empty() ? 0 : c.elite.back();
        if (lastElite < 6) EXPECT_EQ(h.Call("startGame", Start(lastElite + 1, 3)).code, ReplyCode::NotAvailable);
        if (lastElite > 0) EXPECT_EQ(h.Call("startGame", Start(lastElite, 3)).code, 0);
    }
}

// The sweep pays the level's tier for the recorded kills with the bonus the
// server counts from the worn gear and hero: whatever the client reports.
TEST(LocalServerBattle, SweepPaysTheRecordedKillsWithTheServersOwnBonus) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    const BattleContent::ModeLevel* gold = BattleContent::Get().Find(BattleContent::kGold, 1);
    ASSERT_TRUE(gold && !gold->tiers.empty());
    ASSERT_TRUE(h.EditProfile([&](PlayerProfile& p) { p.level = gold->unlockLevel + 1; }));
    const auto [tierKills, tierCoins] = gold->tiers.front();
    ASSERT_EQ(h.Call("startGame", Start(1, 2)).code, 0);
    h.now += 180 * 1000;
    ASSERT_EQ(Coins(h, Clearing(1, 1, 180, tierKills, 2)), tierCoins);
    const auto listed = h.Read<ChallengeData>(h.Call("getChallengeData"));
    ASSERT_TRUE(listed && listed->body && listed->body->LevelData && !listed->body->LevelData->empty());
    EXPECT_EQ((*listed->body->LevelData)[0]->box, fmt::format("[{}]", tierKills)) << "a bracketed list";

    const auto sweep = [&h](int reportedBonus) {
        const auto reply = h.Read<SweepGoldLevelData>(
            h.Call("sweepGoldLevel", {{"level", "1"}, {"goldBonus", std::to_string(reportedBonus)}}));
        return reply && reply->body && reply->body->reward ? reply->body->reward->gold : -1;
    };
    EXPECT_EQ(sweep(0), tierCoins);
    EXPECT_EQ(sweep(100), tierCoins) << "a reported bonus pays nothing";
    EXPECT_EQ(h.Call("sweepGoldLevel", {{"level", "1"}, {"goldBonus", "0"}}).code, ReplyCode::NotAvailable)
        << "three chances a day: one play and two sweeps";
    h.now += 24LL * 3600 * 1000;

    // The belt E503 at red quality carries the gold buff 2020: ten percent more.
    {
        SqliteDb db;
        std::string error;
        ASSERT_TRUE(db.Open(h.DbFile().string(), error)) << error;
        PlayerStore store(db);
        for (Backpack item : store.Items(h.Uid()))
            if (item.type == 2 && item.subtype == 5 && item.status == 2) {
                item.status = 1;
                store.SaveItem(h.Uid(), item);
            }
        Backpack belt;
        belt.itemId = "E503";
        belt.type = 2;
        belt.subtype = 5;
        belt.quality = 60;
        belt.lv = 1;
        belt.amount = 1;
        belt.status = 2;
        store.AddItem(h.Uid(), belt);
    }
    EXPECT_EQ(sweep(0), tierCoins * 110 / 100);
}
