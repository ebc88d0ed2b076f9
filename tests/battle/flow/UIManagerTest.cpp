// The battle HUD's clock, its modal rule and the level-up wait.
#include "BattleSceneFixture.h"

#include "battle/flow/CardItem.h"
#include "battle/flow/LvupController.h"

#include "battle/flow/UIManager.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/LevelManager.h"
#include "engine/render/Camera.h"

#include <map>
#include "engine/host/Attribution.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDriver.h"

namespace {

using battletest::BattleSceneTest;

// The cases sit on both sides of a carry: 599 is 9 minutes 59, 600 turns to 10:00, and 725 is 12
// times 60 plus 5. The text itself has no stop at ten minutes.
TEST(UIManagerClock, ShowsMinutesAndSeconds) {
    const std::pair<int, const char*> cases[] = {{0, "00:00"}, {9, "00:09"},   {65, "01:05"},
                                                 {599, "09:59"}, {600, "10:00"}, {725, "12:05"}};
    for (const auto& [t, text] : cases) EXPECT_EQ(UIManager::MappingTimeString(t), text) << t;
}

// The first tick comes at 0 s, so five seconds of frames hold the ticks at 0 to 4 s and perhaps
// the one at 5 s, hence 5 or 6.
TEST_F(BattleSceneTest, TheClockCountsBattleSecondsAndStopsAtTenMinutes) {
    StartBattle();
    UIManager* ui = UIManager::Instance.Get();
    eng::Loop::RunFrames(60 * 5);
    EXPECT_GE(ui->passTime, 5);
    EXPECT_LE(ui->passTime, 6);
    // Jumps to one second before the end. The next tick makes 600, and the rest of the three
    // seconds would carry the count past it if the repeating call were still running.
    ui->passTime = 599;
    eng::Loop::RunFrames(60 * 3);
    EXPECT_EQ(ui->passTime, 600);
    EXPECT_EQ(ui->timeText->Text(), "10:00");
    // The call is looked up by its name, so this string must stay the same as the one it is
    // scheduled under.
    EXPECT_FALSE(ui->IsCalling("countDownOneSec"));
}

// The pause panel closes through its own OK, which would give the time back;
// the level-up that waited behind it opens and keeps the battle stopped until
// a card is chosen.
TEST_F(BattleSceneTest, ALevelUpWaitsForThePausePanelAndOpensWithTheBattleStoppedUntilACardIsChosen) {
    StartBattle();
    UIManager* ui = UIManager::Instance.Get();
    ui->CallPauseWindow();
    eng::Loop::RunFrames(20);
    // The level-up arrives while the pause panel is up. The 2 is the level that lvText shows once
    // the cards open.
    ui->AddExp(10, 10, 2, 0, true);
    EXPECT_EQ(eng::Time::Scale(), 0.0f);
    eng::Loop::RunFrames(5);
    EXPECT_FALSE(ui->lvupGO->ActiveSelf());  // still waiting behind the pause panel
    EXPECT_EQ(eng::Time::Scale(), 0.0f);
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/pausePanelGO/Root/OkBtn"));
    eng::Loop::RunFrames(20);
    EXPECT_FALSE(ui->pausePanelGO->ActiveSelf());
    EXPECT_TRUE(ui->lvupGO->ActiveSelf());
    // Closing the pause panel must not leave time running here, because the level-up panel now
    // needs the battle stopped.
    EXPECT_EQ(eng::Time::Scale(), 0.0f);
    EXPECT_EQ(ui->lvText->Text(), "2");
    const int clock = ui->passTime;
    // Ninety frames are 1.5 s, longer than the clock's one-second step, so a clock still running
    // would have moved.
    eng::Loop::RunFrames(90);
    EXPECT_EQ(ui->passTime, clock);  // no battle second passes while the cards are up
    // Empty and hidden entries are passed over and the first card on show is clicked. The loop
    // stops there, since one level-up allows one choice.
    for (const auto& card : LvupController::Instance->cardItems)
        if (card && card->Owner().ActiveSelf()) {
            card->OnClickCard();
            break;
        }
    eng::Loop::RunFrames(60);
    EXPECT_FALSE(ui->lvupGO->ActiveSelf());
    EXPECT_EQ(eng::Time::Scale(), 1.0f);  // the card chosen, the battle runs again
}

// The wait has to be dropped when the battle ends, not merely held. The state is Over for two
// frames so the wait can see it, then goes back to Playing with the pause panel closed, which is
// all a surviving wait would need to open.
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
    // Half speed is neither the 0 of a stopped battle nor the 1 of a running one, so a change by
    // the level-up code in either direction would show.
    eng::Time::SetScale(0.5f);
    eng::Loop::RunFrames(3);
    EXPECT_EQ(eng::Time::Scale(), 0.5f);
}

TEST_F(BattleSceneTest, ALevelUpAfterTheBattleOnlyFillsTheBar) {
    StartBattle();
    GameManager::GameStateProxy = GameState::Over;
    eng::Time::SetScale(0.5f);
    // 10 out of 10 fills the bar to 1, but with the battle over the same call must neither stop
    // time nor restart it.
    UIManager::Instance->AddExp(10, 10, 2, 0, true);
    EXPECT_EQ(eng::Time::Scale(), 0.5f);
    EXPECT_EQ(UIManager::Instance->expBar->FillAmount(), 1.0f);
}

}  // namespace

namespace {

using battletest::BattleSceneTest;

// Records the events that the battle reports. The recorder is shared by the whole program, so it
// is reset before and after each test to keep one test's events out of the next.
class BattleEventsTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        eng::Attribution::Reset();
        eng::Attribution::SetRecording(true);
        eng::Attribution::Init("key", "");
        eng::Attribution::Start();
    }
    void TearDown() override {
        eng::Attribution::Reset();
        BattleSceneTest::TearDown();
    }
    // Returns the first recorded event of that name, or null. The pointer leads into a static copy
    // that the next call replaces, so an event must be read before Find is called again.
    static const eng::Attribution::Event* Find(const std::string& name) {
        static std::vector<eng::Attribution::Event> events;
        events = eng::Attribution::Recorded();
        for (const auto& e : events)
            if (e.name == name) return &e;
        return nullptr;
    }
};

TEST_F(BattleEventsTest, TheBattleStartAndEndAreReported) {
    StartBattle();
    const auto* start = Find("gt_start_play");
    ASSERT_NE(start, nullptr);
    std::vector<std::string> keys;
    for (const auto& [k, v] : start->values) keys.push_back(k);
    // The keys are compared as an ordered list, so a change in their order fails just as a lost
    // key does.
    EXPECT_EQ(keys, (std::vector<std::string>{"level_int", "level_id", "level_type"}));

    UIManager::Instance->passTime = 200;
    UIManager::Instance->GameEnd("Fail");
    const auto* end = Find("gt_end_play");
    ASSERT_NE(end, nullptr);
    // The list is used again for the end event; start is no longer valid, as the second Find has
    // replaced the copy it pointed into.
    keys.clear();
    std::map<std::string, std::string> values;
    for (const auto& [k, v] : end->values) {
        keys.push_back(k);
        values[k] = v;
    }
    const std::vector<std::string> want = {
        "level_int",   "level_id",        "level_type",     "result",          "duration",
        "percentage",  "deathType",       "revive_behavior", "levelGem",       "levelCoin",
        "failTimes",   "ingame_level",    "equip_id",        "first_challenge", "first_complete",
        "complete_type", "boss_kill_lv_stage", "monster_kill", "character_use", "R_equipment_list"};
    EXPECT_EQ(keys, want);
    EXPECT_EQ(values["result"], "Fail");
    EXPECT_EQ(values["duration"], "200");
    EXPECT_EQ(values["deathType"], "0");  // alive, no boss fight
    EXPECT_EQ(values["monster_kill"], "0");
}

// For kind 1 the percentage is the time over 600 s, so 300 gives 0.5 and 60 gives 0.1; for kind 2,
// 200 s already gives 1. The death kind is 0 outside a boss fight, 1 in one with the hero alive
// and 2 with the hero dead.
TEST_F(BattleEventsTest, TheEndEventsPercentageAndDeathKindFollowTheBattle) {
    StartBattle();
    UIManager& ui = *UIManager::Instance;
    // Copies the event's values into a map, which stays valid after later calls of Find. It does
    // not check for null, so the assertion that the event exists has to run first.
    const auto values = [] {
        std::map<std::string, std::string> out;
        for (const auto& [k, v] : Find("gt_end_play")->values) out[k] = v;
        return out;
    };
    struct Case {
        int kind, seconds;
        bool bossFight, dead;
        const char* percentage;
        const char* deathType;
    };
    // The case with the dead hero stands last, because the hero is not brought back between cases.
    for (const Case& c : {Case{1, 300, false, false, "0.5", "0"}, Case{2, 200, false, false, "1", "0"},
                          Case{1, 60, true, false, "0.1", "1"}, Case{1, 60, true, true, "0.1", "2"}}) {
        GlabolData::CurMapKind = c.kind;
        ui.passTime = c.seconds;
        ui.bossFight = c.bossFight;
        if (c.dead) HeroManager::Instance->BeHit(10000000, false);
        // Drops the previous case's end event. Find returns the first match, so without this each
        // later case would read the values of the first one.
        eng::Attribution::Reset();
        eng::Attribution::SetRecording(true);
        eng::Attribution::Init("key", "");
        eng::Attribution::Start();
        ui.GameEnd("Fail");
        ASSERT_NE(Find("gt_end_play"), nullptr);
        const auto v = values();
        EXPECT_EQ(v.at("percentage"), c.percentage) << c.kind << " " << c.seconds;
        EXPECT_EQ(v.at("deathType"), c.deathType) << c.kind << " " << c.seconds;
    }
}

}  // namespace

namespace {

using battletest::BattleSceneTest;

TEST_F(BattleSceneTest, TheCameraFollowsTheHeroWithinTheArenaClamps) {
    StartBattle();
    HeroManager& m = *HeroManager::Instance;
    const auto cameraAt = [] { return eng::Camera::Main()->GetTransform().Position(); };
    m.SyncPos2({1, 2, -1});
    eng::Loop::RunFrames(1);
    // The camera takes the hero's x and y but keeps its own depth of -20, whatever the hero's z.
    EXPECT_EQ(cameraAt(), (eng::Vec3{1, 2, -20}));
    LevelManager::Instance->mapKind = 2;  // the corridor
    m.SyncPos2({2.5f, 2, -1});
    eng::Loop::RunFrames(1);
    // The corridor holds x at 1.75 although the hero stands at 2.5, while y still follows freely.
    EXPECT_FLOAT_EQ(cameraAt().x, 1.75f);
    EXPECT_FLOAT_EQ(cameraAt().y, 2);
    // The corridor is switched off first, so that only the elite arena's limits act on the next
    // position. There both axes are held: 6 becomes 4.8 and 3 becomes 0.5.
    LevelManager::Instance->mapKind = 0;
    GlabolData::CurMapKind = 3;  // the elite arena
    m.SyncPos2({6, 3, -1});
    eng::Loop::RunFrames(1);
    EXPECT_FLOAT_EQ(cameraAt().x, 4.8f);
    EXPECT_FLOAT_EQ(cameraAt().y, 0.5f);
}

// The setting is made before the battle starts. After 90 frames (1.5 s) the ticks at 0 and 1 s
// have made 2, short of the limit; by 150 frames the tick at 2 s makes 3 and the battle ends.
TEST_F(BattleSceneTest, TheDeveloperSettingEndsTheBattleAsADefeat) {
    eng::Settings::Set("dev.battle_end_after", "3");
    StartBattle();
    eng::Loop::RunFrames(90);  // the clock ticks at 0 s, 1 s, 2 s...
    EXPECT_EQ(GameManager::GameStateProxy, GameState::Playing);
    eng::Loop::RunFrames(60);
    EXPECT_EQ(GameManager::GameStateProxy, GameState::Over);
    EXPECT_EQ(UIManager::Instance->passTime, 3);
    EXPECT_TRUE(UIManager::Instance->gameoverGO->ActiveSelf());
    EXPECT_TRUE(HeroManager::Instance->HeroWeapons.empty());  // the card weapons stop
}

}  // namespace
