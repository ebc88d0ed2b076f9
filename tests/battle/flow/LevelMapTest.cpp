// The wave director in the battle scene: the corridor's limit on the hero and
// the resume snapshot of an elite level.
#include "BattleSceneFixture.h"

#include "battle/flow/LevelManager.h"
#include "battle/heroes/JoystickDriver.h"
#include "engine/render/Camera.h"

namespace {

using battletest::BattleSceneTest;

TEST_F(BattleSceneTest, ACorridorLevelLimitsTheHerosX) {
    GlabolData::CurMapKind = 2;
    GlabolData::CurMapID = 2;
    StartBattle();
    EXPECT_EQ(LevelManager::Instance->mapKind, 2);
    const auto* driver = eng::Camera::Main()->GetComp<JoystickDriver>();
    ASSERT_NE(driver, nullptr);
    EXPECT_TRUE(driver->limitX);
    EXPECT_FLOAT_EQ(driver->xVal, 2.7f);
}

TEST_F(BattleSceneTest, AnEliteLevelDropsThePendingSnapshotAndNeverSaves) {
    StoreSnapshot("W003-2-150:");
    GlabolData::CurMapKind = 3;
    StartBattle();
    EXPECT_EQ(ReconnectionData::GetValue(ReconnectEnum::ReConnect), 0);
    EXPECT_FALSE(LevelManager::Instance->IsCalling("reconnect"));
}

}  // namespace
