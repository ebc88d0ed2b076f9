// The battle start's difficulty rule and kill counting.
#include "BattleSceneFixture.h"

#include "battle/flow/UIManager.h"

namespace {

using battletest::BattleSceneTest;

// Checks the difficulty rule, the kill count and the state right after a battle start.
// DifficultyFor is a lookup by map and stored difficulty that returns its third argument when no
// entry fits. ApplyDifficulty works on static state: it reads the preference, the unlocked level
// count and the current map, and writes GlobalDifficulty, so the order of the assignments between
// its calls matters.
TEST(GameManagerDifficulty, FollowsTheTableAndKeepsTheOldValueOutsideIt) {
    struct Case {
        int mapId, d;
        float expected;
    };
    // 0.42 is in no table entry, so getting it back shows the old value passed through. The same
    // difficulty depends on the map: 3 gives 0.9 on map 2 but has no entry on map 5.
    const Case cases[] = {
        {2, 4, 0.8f},  {2, 5, 0.8f},  {2, 3, 0.9f},  {3, 6, 0.7f},  {5, 4, 0.9f},  {5, 7, 0.85f},
        {4, 5, 0.85f}, {5, 3, 0.42f}, {2, 7, 0.42f}, {2, 0, 0.42f}, {5, 0, 0.42f}, {1, 2, 0.42f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GameManager::DifficultyFor(c.mapId, c.d, 0.42f), c.expected) << c.mapId << " " << c.d;
}

TEST_F(BattleSceneTest, OnlyTheHighestMainLevelReadsTheStoredDifficulty) {
    PlayerData::LockLevelCount = 2;
    GlabolData::CurMapID = 2;
    GlabolData::GlobalDifficulty = 1.0f;
    GameManager::ApplyDifficulty();  // nothing stored: the value stays
    EXPECT_FLOAT_EQ(GlabolData::GlobalDifficulty, 1.0f);
    eng::Prefs::SetInt("Difficulty", 4);
    GameManager::ApplyDifficulty();
    EXPECT_FLOAT_EQ(GlabolData::GlobalDifficulty, 0.8f);

    GlabolData::CurMapID = 1;  // below the highest unlocked level
    GameManager::ApplyDifficulty();
    EXPECT_FLOAT_EQ(GlabolData::GlobalDifficulty, 1.0f);

    // Set away from 1 and back on the highest map, so the 1 below can only come from the map kind.
    GlabolData::GlobalDifficulty = 0.8f;
    GlabolData::CurMapKind = 2;  // a gold challenge always plays at 1
    GlabolData::CurMapID = 2;
    GameManager::ApplyDifficulty();
    EXPECT_FLOAT_EQ(GlabolData::GlobalDifficulty, 1.0f);
}

TEST_F(BattleSceneTest, EveryDeathCountsAndShowsOnTheHud) {
    StartBattle();
    ASSERT_TRUE(GameManager::Instance);
    GameManager::Instance->EnemyDead(true, {0, 0, 0});  // culled: still a kill
    GameManager::Instance->EnemyDead(false, {1, 1, 0});
    EXPECT_EQ(GameManager::Instance->enemyDeadNum, 2);
    EXPECT_EQ(UIManager::Instance->DeadNum(), 2);
}

TEST_F(BattleSceneTest, TheBattleStartResetsTheDecoyAndTheEnemyStop) {
    StartBattle();
    EXPECT_EQ(GameManager::GameStateProxy, GameState::Playing);
    EXPECT_FALSE(GameManager::Instance->stopEnemyMove);
    EXPECT_EQ(GameManager::Instance->ironyPos.x, GameManager::kNoDecoy);
    EXPECT_NE(GameManager::Instance->Root, nullptr);
    EXPECT_EQ(eng::Time::TargetFrameRate(), 60);
}

}  // namespace
