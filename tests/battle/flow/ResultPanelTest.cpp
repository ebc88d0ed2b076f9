// The defeat and victory pages on their own: the level label rule, the
// counters, an empty best time, rows of four and skip, and the way out.
#include "BattleSceneFixture.h"

#include "battle/flow/GameOverPanel.h"
#include "battle/flow/GameWinPanel.h"
#include "battle/flow/UIManager.h"
#include "core/player/PropsData.h"
#include "core/records/LevelRecords.h"
#include "core/records/ReplyRecords.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDriver.h"
#include "server/http/AccountManager.h"

#include <memory>
#include <vector>

namespace {

using battletest::BattleSceneTest;

// The tests fill a made-up server reply, open the defeat or victory page on a running battle and
// look at the page after set stretches of frames. Reply has to come before Init, since the pages
// take their rewards and best time from the shared account data. Defeat and Victory activate the
// page, let one frame pass and call Init; from there the counters, cells and buttons appear over
// time, so each check depends on how long the loop has run. The reply and the player's props are
// static, and TearDown clears them for the next test.
class ResultPanelTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        StartBattle();
        ui = UIManager::Instance.Get();
        // A fatal failure here makes GoogleTest skip the test body, so the tests may use ui
        // without checking it.
        ASSERT_NE(ui, nullptr);
        PlayerData::PropsData = std::make_shared<PropsData>();
        AccountManager::Instance()->LevelClearingData = std::make_shared<LevelClearingData>();
        // Reply writes through this body without a null check, so it must exist before any test
        // calls it.
        AccountManager::Instance()->LevelClearingData->body = std::make_shared<LevelClearingBody>();
    }
    void TearDown() override {
        AccountManager::Instance()->LevelClearingData.reset();
        PlayerData::PropsData.reset();
        PlayerData::NowSelectLevel = 1;
        // The base fixture is torn down last, after the static data set up here has been let go.
        BattleSceneTest::TearDown();
    }
    // The reply's reward: gold and `blueprints` blueprint entries, plus the
    // four other counters when `counters`.
    static void Reply(int gold, int blueprints, bool counters, bool levelData) {
        auto& body = *AccountManager::Instance()->LevelClearingData->body;
        body.reward = std::make_shared<Reward>();
        body.reward->gold = gold;
        // Without the counters these keep their defaults and get no cell: 80 gold and two
        // blueprint entries show three cells.
        if (counters) body.reward->exp = body.reward->diamond = body.reward->blackSheepKey = body.reward->gene = 1;
        body.reward->backpack = std::make_shared<std::vector<eng::Shared<Backpack>>>();
        for (int i = 0; i < blueprints; ++i) {
            Backpack b;
            b.type = 3;
            // Subtypes run from 2 to 6 and then repeat, while the amounts keep growing, so the
            // five entries of the largest reply all differ.
            b.subtype = 2 + i % 5;
            b.amount = 1 + i;
            body.reward->backpack->push_back(std::make_shared<Backpack>(b));
        }
        // The list exists even when empty, so the page meets a reply without a level entry and not
        // a null list.
        body.levelData = std::make_shared<std::vector<eng::Shared<LevelData>>>();
        if (levelData) {
            LevelData l;
            l.survivalTime = 125;
            body.levelData->push_back(std::make_shared<LevelData>(l));
        }
    }
    // Ends the battle as the HUD does and fills the page from the reply.
    void Defeat() {
        ui->gameoverGO->SetActive(true);
        // Gives the freshly activated page one frame of the loop before Init works on it.
        eng::Loop::RunFrames(1);
        ui->gameoverGO->GetComp<GameOverPanel>()->Init(true);
    }
    GameWinPanel& Victory() {
        ui->gamewinGO->SetActive(true);
        eng::Loop::RunFrames(1);
        GameWinPanel& panel = *ui->gamewinGO->GetComp<GameWinPanel>();
        panel.Init(true);
        return panel;
    }
    // Counts 60 frames to the second. The added half rounds to the nearest frame, so 1.55 s gives
    // 93 frames even if the product falls just below 93.
    static void RunRealSeconds(double s) { eng::Loop::RunFrames(int(s * 60 + 0.5)); }
    // Lists the children in order with hidden ones as false, so a comparison checks the number of
    // cells as well as which are shown.
    static std::vector<bool> CellsShown(const char* path) {
        std::vector<bool> out;
        for (eng::SceneObject* cell : eng::UiDriver::Find(path)->Children()) out.push_back(cell->ActiveSelf());
        return out;
    }
    UIManager* ui = nullptr;
};

TEST_F(ResultPanelTest, ALevelOfThreeDigitsHidesTheLevelLabelsParentOnBothPages) {
    // Exactly three digits hide the parent, so 1234 shows it again. Coming after 123 on the same
    // pages, it also proves that Init turns the parent back on.
    const std::pair<int, bool> cases[] = {{1, true}, {12, true}, {123, false}, {1234, true}};
    for (const auto& [level, shown] : cases) {
        PlayerData::NowSelectLevel = level;
        Reply(0, 0, false, true);
        auto* over = ui->gameoverGO->GetComp<GameOverPanel>();
        over->Init(true);
        RunRealSeconds(1.5);
        EXPECT_EQ(over->level->Owner().Parent()->ActiveSelf(), shown) << "defeat, level " << level;
        // The text is set even when its parent is hidden.
        EXPECT_EQ(over->level->Text(), std::to_string(level));
        auto* win = ui->gamewinGO->GetComp<GameWinPanel>();
        win->Init(true);
        RunRealSeconds(3.5);
        EXPECT_EQ(win->level->Owner().Parent()->ActiveSelf(), shown) << "victory, level " << level;
    }
}

TEST_F(ResultPanelTest, TheDefeatPageCountsKillsDownAndGoldUpAndShowsNoBestTimeWithoutALevelEntry) {
    // Gives the kill counter something to count down from; it must end at 0 while gold climbs to
    // 80.
    ui->EnemyDead(37);
    Reply(80, 2, false, false);
    Defeat();
    RunRealSeconds(1.2);
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/gameoverGO/BtnOk"));  // revealed last
    RunRealSeconds(3);
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/gameoverGO/BG/BestTimeBG/Value"), "--");
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/gameoverGO/BG/ScoreBG/Kills"), "0");
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/gameoverGO/BG/ScoreBG/Gold"), "80");
    EXPECT_EQ(CellsShown("Canvas/gameoverGO/BG/Reward/Content"), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/gameoverGO/BtnOk"));
    EXPECT_EQ(eng::Prefs::GetInt("TryHERO", -1), 0);
}

TEST_F(ResultPanelTest, TheDefeatOkLeavesForTheLobbyWithoutWaitingForAnyReply) {
    Reply(0, 0, false, true);
    Defeat();
    // Long enough for the button, which comes last, to be there to tap.
    RunRealSeconds(4);
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/gameoverGO/BtnOk"));
    RunRealSeconds(0.5);
    // Half a second after the tap the battle scene is still active; by 1.3 s in all the lobby must
    // have replaced it.
    EXPECT_EQ(eng::Scenes::Active()->Name(), "Game");
    RunRealSeconds(0.8);  // the shrink, then the interlude
    EXPECT_EQ(eng::Scenes::Active()->Name(), "Lobby");
    // The lobby must run at normal speed, whatever the battle did to the time scale.
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
}

TEST_F(ResultPanelTest, TenRewardCellsRevealInRowsOfFourWithAtMostTwoRowsShown) {
    Reply(50, 5, true, true);  // five counters and five blueprint entries
    Victory();
    RunRealSeconds(4);
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/gamewinGO/winPanel/BtnGet"));
    RunRealSeconds(1.2);
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/gamewinGO/getRewardPanel/TipInfo"));
    RunRealSeconds(2);
    // Ten cells make rows of 4, 4 and 2. When the third row begins the first is hidden, which
    // leaves six shown.
    EXPECT_EQ(CellsShown("Canvas/gamewinGO/getRewardPanel/rewardItems"),
              (std::vector<bool>{false, false, false, false, true, true, true, true, true, true}));
    EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/gamewinGO/getRewardPanel/TipInfo"));
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/gamewinGO/getRewardPanel/BtnSkip"));
}

TEST_F(ResultPanelTest, SkipShowsTheRestAtOnceWithTheSameRowRule) {
    Reply(50, 5, true, true);
    GameWinPanel& panel = Victory();
    RunRealSeconds(4);
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/gamewinGO/winPanel/BtnGet"));
    RunRealSeconds(1.05 + 0.15 * 2 + 0.2);  // two cells revealed
    ASSERT_EQ(panel.index, 2);
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/gamewinGO/getRewardPanel/BtnSkip"));
    // Skipping keeps the last eight of ten cells, two full rows, so the two already revealed are
    // hidden. The step-by-step reveal hides a whole row instead.
    EXPECT_EQ(CellsShown("Canvas/gamewinGO/getRewardPanel/rewardItems"),
              (std::vector<bool>{false, false, true, true, true, true, true, true, true, true}));
    RunRealSeconds(2);  // the remaining steps change nothing
    // The index stays where the skip found it, which shows that the interrupted reveal does not go
    // on behind the page.
    EXPECT_EQ(panel.index, 2);
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/gamewinGO/getRewardPanel/BtnSkip"));
}

TEST_F(ResultPanelTest, AVictoryOnTheHighestLevelResetsDifficultyAndShowsTheHeroInUse) {
    eng::Prefs::SetInt("Difficulty", 4);
    PlayerData::NowUseRoleCharId = "C018";
    // The level played equals the highest one unlocked, which is the condition for the reset; the
    // 4 set above makes the reset visible.
    GlabolData::CurMapID = PlayerData::LockLevelCount = 1;
    Reply(0, 0, false, true);
    Victory();
    EXPECT_EQ(eng::Prefs::GetInt("Difficulty", -1), 0);
    RunRealSeconds(4);
    // Goes through every hero under Role, so a second figure left active fails as surely as the
    // right one missing.
    for (eng::SceneObject* hero : eng::UiDriver::Find("Canvas/gamewinGO/winPanel/Role")->Children())
        EXPECT_EQ(hero->ActiveSelf(), hero->Name() == "C018") << hero->Name();
}

}  // namespace
