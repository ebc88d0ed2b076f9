// The battle HUD's clock, its modal rule and the level-up wait.
#include "BattleSceneFixture.h"

#include "battle/flow/UIManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

using battletest::BattleSceneTest;

TEST(UIManagerClock, ShowsMinutesAndSeconds) {
    const std::pair<int, const char*> cases[] = {{0, "00:00"}, {9, "00:09"},   {65, "01:05"},
                                                 {599, "09:59"}, {600, "10:00"}, {725, "12:05"}};
    for (const auto& [t, text] : cases) EXPECT_EQ(UIManager::MappingTimeString(t), text) << t;
}

TEST_F(BattleSceneTest, TheClockCountsBattleSecondsAndStopsAtTenMinutes) {
    StartBattle();
    UIManager* ui = UIManager::Instance.Get();
    eng::Loop::RunFrames(60 * 5);
    EXPECT_GE(ui->passTime, 5);
    EXPECT_LE(ui->passTime, 6);
    ui->passTime = 599;
    eng::Loop::RunFrames(60 * 3);
    EXPECT_EQ(ui->passTime, 600);
    EXPECT_EQ(ui->timeText->Text(), "10:00");
    EXPECT_FALSE(ui->IsCalling("countDownOneSec"));
}

TEST_F(BattleSceneTest, ALevelUpWaitsForTheOpenPanelAndOpensWithTimeRunning) {
    StartBattle();
    UIManager* ui = UIManager::Instance.Get();
    ui->pausePanelGO->SetActive(true);
    ui->AddExp(10, 10, 2, 0, true);
    EXPECT_EQ(eng::Time::Scale(), 0.0f);
    eng::Loop::RunFrames(5);
    EXPECT_EQ(eng::Time::Scale(), 0.0f);  // still waiting behind the pause panel
    ui->pausePanelGO->SetActive(false);
    eng::Loop::RunFrames(2);
    EXPECT_EQ(eng::Time::Scale(), 1.0f);  // the stand-in opened and closed
    EXPECT_EQ(ui->lvText->Text(), "2");
}

TEST_F(BattleSceneTest, ALevelUpWaitEndsWithTheBattle) {
    StartBattle();
    UIManager* ui = UIManager::Instance.Get();
    ui->pausePanelGO->SetActive(true);
    ui->AddExp(10, 10, 2, 0, true);
    GameManager::GameStateProxy = GameState::Over;
    eng::Loop::RunFrames(2);
    // Were the wait still there, it would open the panel and restart time now.
    GameManager::GameStateProxy = GameState::Playing;
    ui->pausePanelGO->SetActive(false);
    eng::Time::SetScale(0.5f);
    eng::Loop::RunFrames(3);
    EXPECT_EQ(eng::Time::Scale(), 0.5f);
}

TEST_F(BattleSceneTest, ALevelUpAfterTheBattleOnlyFillsTheBar) {
    StartBattle();
    GameManager::GameStateProxy = GameState::Over;
    eng::Time::SetScale(0.5f);
    UIManager::Instance->AddExp(10, 10, 2, 0, true);
    EXPECT_EQ(eng::Time::Scale(), 0.5f);
    EXPECT_EQ(UIManager::Instance->expBar->FillAmount(), 1.0f);
}

}  // namespace
