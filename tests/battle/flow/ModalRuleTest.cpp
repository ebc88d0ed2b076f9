// The modal rule: level-ups that have to wait for another panel, two in one
// frame, and a defeat while one waits; the revive window's offers with and
// without gear skill 2009.
#include "BattleSceneFixture.h"

#include "battle/flow/CardItem.h"
#include "battle/flow/ChangeUI.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/LvupController.h"
#include "battle/flow/UIManager.h"
#include "core/player/PropsData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDriver.h"

#include <memory>
#include <string>

namespace {

using battletest::BattleSceneTest;

// Raises panels on a running battle through UIManager and checks which one shows and whether time
// stands still. A level-up gained under another panel has to wait its turn, and the time scale
// stays 0 until the last panel is gone. ModalRuleTest starts the battle and supplies the level-up
// and the card pick; ReviveTest builds on it with a fatal blow and a revive by ad. Panels open and
// close over several frames, so the tests run the loop between a cause and most of their checks.
class ModalRuleTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        StartBattle();
        ui = UIManager::Instance.Get();
        ASSERT_NE(ui, nullptr);
    }
    // Aims one level above the hero's current one and runs no frame itself, so the caller decides
    // how many level-ups fall into one frame and has to run the loop before looking at the panel.
    void LevelUp() const {
        HeroBase* hero = HeroManager::Instance->HeroBaseProxy.Get();
        ui->AddExp(0, 10, hero->CurLv() + 1, 0, true);
    }
    static bool LevelUpShown() { return UIManager::Instance->lvupGO->ActiveSelf(); }
    // Picks the first card shown and lets the panel slide away.
    static void PickACard() {
        // Empty and hidden entries are passed over. The loop stops at the first hit because one
        // panel takes one choice; with no card shown nothing is clicked, and the checks after the
        // call fail instead.
        for (const auto& card : LvupController::Instance->cardItems)
            if (card && card->Owner().ActiveSelf()) {
                card->OnClickCard();
                break;
            }
        eng::Loop::RunFrames(60);
    }
    UIManager* ui = nullptr;
};

TEST_F(ModalRuleTest, ALevelUpDuringTheAltarOpensWhenItClosesAndTimeWaitsForBoth) {
    ui->altarGO->SetActive(true);  // the altar panel is up
    // The altar is switched on by hand here, so the test has to stop time itself.
    eng::Time::SetScale(0);
    LevelUp();
    eng::Loop::RunFrames(10);
    EXPECT_FALSE(LevelUpShown());
    EXPECT_EQ(eng::Time::Scale(), 0.0f);
    ui->CloseAnimation(*ui->altarGO, 0);
    eng::Loop::RunFrames(20);
    EXPECT_FALSE(ui->altarGO->ActiveSelf());
    EXPECT_TRUE(LevelUpShown());
    // Time is still stopped although the altar is gone: its closing must not restart the battle
    // under the level-up panel.
    EXPECT_EQ(eng::Time::Scale(), 0.0f);
    PickACard();
    EXPECT_FALSE(LevelUpShown());
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
}

TEST_F(ModalRuleTest, TwoLevelUpsInOneFrameOpenThePanelTwiceOneAfterTheOther) {
    LevelUp();
    LevelUp();
    eng::Loop::RunFrames(2);
    ASSERT_TRUE(LevelUpShown());
    eng::Loop::RunFrames(40);
    PickACard();
    // No new level-up was given; the 60 frames inside PickACard cover the first panel's closing
    // and the second's opening.
    EXPECT_TRUE(LevelUpShown());  // the second one opened behind the first
    EXPECT_EQ(eng::Time::Scale(), 0.0f);
    eng::Loop::RunFrames(40);
    PickACard();
    EXPECT_FALSE(LevelUpShown());
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
}

TEST_F(ModalRuleTest, ADefeatWhileALevelUpWaitsClosesThePanelsAndTheLevelUpNeverOpens) {
    ui->CallPauseWindow();
    LevelUp();
    eng::Loop::RunFrames(5);
    ui->CallGameOverWindow();
    // Checked without running a frame: the defeat swaps the pause panel for the game-over one at
    // once.
    EXPECT_FALSE(ui->pausePanelGO->ActiveSelf());
    EXPECT_TRUE(ui->gameoverGO->ActiveSelf());
    // Far longer than the 20 frames in which a waiting level-up opens after the altar, so one
    // still queued would have shown by now.
    eng::Loop::RunFrames(120);
    EXPECT_FALSE(LevelUpShown());
    EXPECT_EQ(eng::Time::Scale(), 0.0f);
    // Nothing more opens once the battle is over.
    ui->OpenTreasure(1);
    ui->OpenAltarPanel();
    LevelUp();
    eng::Loop::RunFrames(5);
    EXPECT_FALSE(LevelUpShown());
    EXPECT_TRUE(ui->HasPanelActive());
}

TEST_F(ModalRuleTest, TheReviveWindowCountsAsAnOpenPanel) {
    // Switching the object on is enough, with no fall before it: the rule looks at whether the
    // window is active.
    ui->chancePanelGO->SetActive(true);
    EXPECT_TRUE(ui->HasPanelActive());
    LevelUp();
    eng::Loop::RunFrames(10);
    EXPECT_FALSE(LevelUpShown());
    ui->chancePanelGO->SetActive(false);
    eng::Loop::RunFrames(2);
    EXPECT_TRUE(LevelUpShown());
}

class ReviveTest : public ModalRuleTest {
protected:
    void SetUp() override {
        ModalRuleTest::SetUp();
        // Fresh props hold no revive coins, which is what the "x0" caption and the dead coin
        // button below rely on.
        PlayerData::PropsData = std::make_shared<PropsData>();
        PlayerData::MonthCardPro = 1;  // the ad revive needs no ad
    }
    void TearDown() override {
        // Both values are static and would otherwise carry over into later tests.
        PlayerData::MonthCardPro = 0;
        PlayerData::PropsData.reset();
        ModalRuleTest::TearDown();
    }
    static ChangeUI& Window() { return *UIManager::Instance->chancePanelGO->GetComp<ChangeUI>(); }
    // A hit the hero cannot take, then the window's opening.
    static void Die() {
        HeroManager::Instance->BeHit(1000000, false);
        eng::Loop::RunFrames(30);
    }
    static bool WindowShown() { return UIManager::Instance->chancePanelGO->ActiveSelf(); }
    static bool Defeated() { return GameManager::GameStateProxy == GameState::Over; }
    static void ReviveByAd() {
        ASSERT_TRUE(eng::UiDriver::Tap("Canvas/chancePanelGO/Body/BtnAds"));
        // Without this wait a following Die would hit a hero who still takes no damage, and no
        // second fall would come.
        eng::Loop::RunFrames(60 * 5);  // past the revive's invincibility
    }
};

TEST_F(ReviveTest, WithoutGearSkill2009TheSecondFallEndsTheBattle) {
    Die();
    ASSERT_TRUE(WindowShown());
    EXPECT_EQ(eng::Time::Scale(), 0.0f);
    // No further revive remains after this one, so the next fall goes straight to the game-over
    // panel.
    EXPECT_EQ(Window().chance, 0);
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/chancePanelGO/Body/BtnRes/Coins"), "x0");
    EXPECT_FALSE(Window().resurrectionBtn->Interactable());  // no coins
    ReviveByAd();
    EXPECT_FALSE(WindowShown());
    EXPECT_FALSE(Defeated());
    EXPECT_EQ(HeroManager::Instance->HeroBaseProxy->ReviveTimes(), 1);
    Die();
    EXPECT_FALSE(WindowShown());
    EXPECT_TRUE(Defeated());
    EXPECT_TRUE(ui->gameoverGO->ActiveSelf());
}

TEST_F(ReviveTest, WithGearSkill2009TwoFallsAreOfferedAndTheCountDownEndsTheThird) {
    // Has to be set before the first fall: the window then opens with chance 1, and with 0 on the
    // second fall.
    HeroManager::Instance->isSkill2009 = true;
    PlayerData::PropsData->ResurrectionCoin = 0;
    Die();
    ASSERT_TRUE(WindowShown());
    EXPECT_EQ(Window().chance, 1);
    ReviveByAd();
    Die();
    ASSERT_TRUE(WindowShown());
    EXPECT_EQ(Window().chance, 0);
    EXPECT_FALSE(Window().adsBtn->Interactable());  // one ad revive a battle
    eng::Loop::RunFrames(60 * 5);
    // The seconds shown follow the real time left, whole seconds down.
    const int left = std::stoi(eng::UiDriver::TextOf("Canvas/chancePanelGO/Body/CountDown"));
    // Die ran 30 frames and the wait 300, which is 5.5 s at sixty frames a second. The 305 frames
    // below bring it to about 10.6 s, past the end of the count-down.
    EXPECT_GE(left, 4);
    EXPECT_LE(left, 5);
    EXPECT_FALSE(Defeated());
    eng::Loop::RunFrames(60 * 5 + 5);
    EXPECT_FALSE(WindowShown());
    EXPECT_TRUE(Defeated());  // the count-down ran out
}

}  // namespace
