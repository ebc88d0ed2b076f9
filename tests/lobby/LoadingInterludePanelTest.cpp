// The scene-change curtain: hidden in the lobby until a change starts, the
// closing and opening transitions on real time, the battle's own opening that
// gives the joystick back only after the movement tutorial, and the result
// pages' way back to the lobby through the closing transition.
#include "ChestFixture.h"
#include "tests/battle/flow/BattleSceneFixture.h"

#include "battle/flow/ResultPanel.h"
#include "battle/flow/UIManager.h"

namespace {

using chesttest::ChestTest;

eng::SceneObject& Curtain() { return *LoadingInterludePanel::Icon->Parent(); }
float IconScale() { return LoadingInterludePanel::Icon->GetTransform().LocalScale().x; }

TEST_F(ChestTest, TheCurtainWaitsHiddenAndClosesOnRealTimeWhileTimeStandsStill) {
    ASSERT_TRUE(LoadingInterludePanel::Icon);
    EXPECT_FALSE(Curtain().ActiveSelf());
    eng::Time::SetScale(0);
    int ran = 0;
    LoadingInterludePanel::ScaleDown([&ran] { ++ran; });
    EXPECT_TRUE(Curtain().ActiveSelf());
    Frames(0.2f);
    EXPECT_EQ(ran, 0);
    EXPECT_GT(IconScale(), 0.0f);
    Frames(0.1f);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(IconScale(), 0.0f);
    Frames(1);
    EXPECT_EQ(ran, 1) << "exactly once";
    EXPECT_TRUE(Curtain().ActiveSelf()) << "the change is expected to take it away";
}

TEST_F(ChestTest, TheOpeningRunsItsActionBeforeTheCurtainHides) {
    bool shownDuringAction = false;
    int ran = 0;
    LoadingInterludePanel::ScaleUp([&] {
        ++ran;
        shownDuringAction = Curtain().ActiveSelf();
    });
    EXPECT_EQ(IconScale(), 0.0f);
    Frames(0.45f);
    EXPECT_EQ(ran, 0);
    Frames(0.1f);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(shownDuringAction);
    EXPECT_FALSE(Curtain().ActiveSelf());
    EXPECT_FLOAT_EQ(IconScale(), 2.0f);
}

using battletest::BattleSceneTest;

float JoystickScale() { return UIManager::Instance->joystickScriptTrans->GetTransform().LocalScale().x; }

TEST_F(BattleSceneTest, TheBattleOpensBehindTheCurtainAndTheJoystickWaitsForItsTutorial) {
    for (const int guide : {0, 1}) {
        SCOPED_TRACE("guide_control " + std::to_string(guide));
        PlayerData::NoviceGuide["guide_control"] = guide;
        StartBattle(1);
        ASSERT_TRUE(LoadingInterludePanel::Icon && UIManager::Instance);
        EXPECT_TRUE(Curtain().ActiveSelf());
        EXPECT_EQ(JoystickScale(), 0.0f);
        eng::Loop::RunFrames(40);  // 0.75 s of shrinking, then 0.5 s of growing
        EXPECT_TRUE(Curtain().ActiveSelf());
        EXPECT_EQ(JoystickScale(), 0.0f);
        eng::Loop::RunFrames(50);
        EXPECT_FALSE(Curtain().ActiveSelf());
        EXPECT_EQ(JoystickScale() > 0, guide != 0);
    }
}

TEST_F(BattleSceneTest, TheResultPagesLeaveThroughTheClosingCurtain) {
    StartBattle(100);
    eng::Time::SetScale(0);  // as under a result page
    ResultPanel::GoToLobby();
    EXPECT_TRUE(Curtain().ActiveSelf());
    eng::Loop::RunFrames(12);
    EXPECT_EQ(eng::Scenes::Active()->Name(), "Game");
    eng::Loop::RunFrames(10);
    EXPECT_EQ(eng::Scenes::Active()->Name(), "Lobby");
    EXPECT_EQ(eng::Time::Scale(), 1);
}

}  // namespace
