#include "ServerHarness.h"

#include "app/localserver/PlayerRules.h"
#include "core/records/ReplyRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

ServerHarness::Fields Won(int level) {
    return {{"gameType", "1"},    {"level", std::to_string(level)}, {"result", "1"}, {"survivalTime", "400"},
            {"killMonster", "50"}, {"killBoss", "1"},                {"goldBonus", "0"}};
}

// Counters that are already near the top stop there: a stream of battle ends
// and chests neither wraps them negative nor refuses the player.
TEST(LocalServerLimits, CountersStopAtTheTopInsteadOfWrapping) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    ASSERT_TRUE(h.EditProfile([](PlayerProfile& p) {
        p.gold = kMax - 10;
        p.diamond = kMax - 1;
        p.lv = PlayerRules::kMaxAccountLevel;
        p.exp = kMax - 3;
        p.energy = 1000;
    }));
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(h.Call("startGame", {{"gameType", "1"}, {"level", "1"}}).code, 0);
        const auto cleared = h.Call("levelClearing", Won(1));
        ASSERT_EQ(cleared.code, 0) << cleared.body;
    }
    ASSERT_EQ(h.Call("receiveLevelAward", {{"level", "1"}, {"boxIndex", "1"}}).code, 0);
    ASSERT_EQ(h.Call("receiveLevelAward", {{"level", "1"}, {"boxIndex", "2"}}).code, 0);

    const auto login = h.Read<LoginData>(h.Post("platformLogin", {{"uniqueCode", "player-1"}, {"token", "token-1"}}));
    ASSERT_TRUE(login && login->body && login->body->wallet && login->body->gameData);
    EXPECT_EQ(login->body->wallet->curGold, kMax);
    EXPECT_EQ(login->body->wallet->curDiamond, kMax);
    EXPECT_EQ(login->body->gameData->lv, PlayerRules::kMaxAccountLevel);
    EXPECT_EQ(login->body->gameData->exp, kMax);
}

}  // namespace
