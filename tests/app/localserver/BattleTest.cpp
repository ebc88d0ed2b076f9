#include "ServerHarness.h"

#include "app/localserver/PlayerRules.h"
#include "core/records/ReplyRecords.h"

#include <gtest/gtest.h>

namespace {

ServerHarness::Fields Clearing(int level, int result, int seconds = 400) {
    return {{"gameType", "1"},
            {"level", std::to_string(level)},
            {"result", std::to_string(result)},
            {"survivalTime", std::to_string(seconds)},
            {"killMonster", "120"},
            {"killBoss", "1"},
            {"goldBonus", "0"}};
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

    const auto cleared = h.Read<LevelClearingData>(h.Call("levelClearing", Clearing(1, 1)));
    ASSERT_TRUE(cleared && cleared->body && cleared->body->reward && cleared->body->levelData);
    EXPECT_EQ(cleared->header->code, 0);
    EXPECT_GT(cleared->body->reward->gold, 0);
    ASSERT_EQ(cleared->body->levelData->size(), 1u);
    EXPECT_EQ(cleared->body->levelData->at(0)->level, 1);
    EXPECT_EQ(cleared->body->levelData->at(0)->box, "1,1,0");

    ASSERT_TRUE(h.Restart());
    const auto after = Relogin(h);
    ASSERT_TRUE(after && after->body);
    EXPECT_EQ(after->body->wallet->curEnergy, 30 - PlayerRules::kBattleEnergyCost);
    EXPECT_EQ(after->body->wallet->curGold, gold + cleared->body->reward->gold);
    EXPECT_EQ(after->body->gameData->level, 2);
    ASSERT_EQ(after->body->gameData->levelData->size(), 1u);
    EXPECT_EQ(after->body->gameData->levelData->at(0)->gameResult, 1);
}

TEST(LocalServerBattle, EnergyRunsOutAndComesBackWithTime) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    for (int i = 0; i < 30 / PlayerRules::kBattleEnergyCost; ++i)
        ASSERT_EQ(h.Call("startGame", {{"gameType", "1"}, {"level", "1"}}).code, 0);
    EXPECT_NE(h.Call("startGame", {{"gameType", "1"}, {"level", "1"}}).code, 0);
    h.now += PlayerRules::kBattleEnergyCost * PlayerRules::kEnergyPeriodMs;
    const auto energy = h.Read<RecoverEnergyData>(h.Call("recoverEnergy"));
    ASSERT_TRUE(energy && energy->body);
    EXPECT_EQ(energy->body->energy, PlayerRules::kBattleEnergyCost);
    EXPECT_EQ(h.Call("startGame", {{"gameType", "1"}, {"level", "1"}}).code, 0);
}

TEST(LocalServerBattle, LockedLevelsAndChestsAreRefusedAndAChestOpensOnce) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    EXPECT_NE(h.Call("startGame", {{"gameType", "1"}, {"level", "2"}}).code, 0);
    EXPECT_NE(h.Call("levelClearing", Clearing(3, 1)).code, 0);
    EXPECT_NE(h.Call("receiveLevelAward", {{"level", "1"}, {"boxIndex", "1"}}).code, 0);

    ASSERT_EQ(h.Call("levelClearing", Clearing(1, 1, 10)).code, 0);
    const auto chest = h.Read<ReceiveLevelAwardData>(h.Call("receiveLevelAward", {{"level", "1"}, {"boxIndex", "1"}}));
    ASSERT_TRUE(chest && chest->body && chest->body->reward && chest->body->reward->backpack);
    EXPECT_EQ(chest->header->code, 0);
    EXPECT_GT(chest->body->reward->gold, 0);
    // The client takes this list as its whole backpack, so it lists every item.
    EXPECT_EQ(chest->body->reward->backpack->size(), Relogin(h)->body->gameData->backpack->size());
    EXPECT_EQ(h.Call("receiveLevelAward", {{"level", "1"}, {"boxIndex", "1"}}).code, 1007);
    EXPECT_NE(h.Call("receiveLevelAward", {{"level", "1"}, {"boxIndex", "2"}}).code, 0);  // 10 s earns only the first
}

TEST(LocalServerRules, EnergyClockTicksOnePerPeriodUpToTheCap) {
    PlayerProfile p;
    p.energy = 10;
    p.energyTimer = 1000;
    PlayerRules::RegenerateEnergy(p, 1000 + 3 * PlayerRules::kEnergyPeriodMs + 5);
    EXPECT_EQ(p.energy, 13);
    EXPECT_EQ(p.energyTimer, 1000 + 3 * PlayerRules::kEnergyPeriodMs);
    PlayerRules::RegenerateEnergy(p, p.energyTimer + 100 * PlayerRules::kEnergyPeriodMs);
    EXPECT_EQ(p.energy, PlayerRules::kEnergyCap);
    p.energy = 50;  // rewards may go past the cap; the clock rests
    PlayerRules::RegenerateEnergy(p, 99999999);
    EXPECT_EQ(p.energy, 50);
    EXPECT_EQ(p.energyTimer, 99999999);
}

}  // namespace
