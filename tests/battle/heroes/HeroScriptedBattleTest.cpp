// A minute of level 1 for each hero but 18, played as a player would:
// waves on, the stick circling, the first card taken at every level-up. The
// battle logs no error, kills, and the hero's own weapon card has done damage.
#include "tests/battle/heroes/HeroSceneFixture.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

#include <string>

namespace {

using battletest::HeroSceneTest;

class HeroScriptedBattleTest : public HeroSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(HeroScriptedBattleTest, AMinuteOfLevelOneKillsWithTheHerosWeaponAndLogsNoError) {
    const int id = GetParam();
    eng::LogCapture log;
    WearNewPlayersCards();
    HeroBase* hero = StartBattleWith(id);
    ASSERT_NE(hero, nullptr);
    PlayCircling(60);

    for (const eng::LogLine& line : eng::Log::Captured())
        EXPECT_TRUE(line.level != eng::LogLevel::Error && line.text.find("[Error]") == std::string::npos)
            << line.text;
    EXPECT_GE(UIManager::Instance->passTime, 59);
    EXPECT_GT(GameManager::Instance->enemyDeadNum, 0);
    const auto& cards = Manager().HeroWeapons;
    ASSERT_FALSE(cards.empty());
    EXPECT_GT(cards.size() + Manager().HeroBuffs.size(), 1u) << "no card taken at a level-up";
    EXPECT_EQ(cards.front()->WeaponID, fmt::format("J{:03}", id));
    EXPECT_GT(cards.front()->TotalDmg, 0);
}

std::string HeroName(const ::testing::TestParamInfo<int>& info) { return "Hero" + std::to_string(info.param); }

INSTANTIATE_TEST_SUITE_P(HeroesOneToEight, HeroScriptedBattleTest, ::testing::Range(1, 9), HeroName);
INSTANTIATE_TEST_SUITE_P(HeroesNineToNineteen, HeroScriptedBattleTest,
                         ::testing::Values(9, 10, 11, 12, 14, 15, 16, 17, 19), HeroName);

}  // namespace
