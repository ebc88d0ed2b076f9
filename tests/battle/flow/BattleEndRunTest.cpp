// Whole battle ends against the local server in this process: a new player
// starts the game, plays into the first battle, and leaves it for the lobby
// through the revive window and the defeat page, or through the victory
// pages, with every request answered by the server.
#include "app/localserver/LocalServer.h"
#include "battle/flow/ChangeUI.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/GameScene.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/UIManager.h"
#include "battle/heroes/HeroBase.h"
#include "core/player/GlabolData.h"
#include "core/player/PlayerData.h"
#include "core/player/PropsData.h"
#include "core/records/ReplyRecords.h"
#include "core/tables/TabManager.h"
#include "engine/ecs/World.h"
#include "engine/host/Attribution.h"
#include "engine/host/DeviceLogin.h"
#include "engine/host/JavaBridge.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/res/App.h"
#include "engine/res/Settings.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputHub.h"
#include "engine/ui/UiDriver.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/shell/LobbyCanvas.h"
#include "lobby/shell/RwardItem.h"
#include "server/http/AccountManager.h"
#include "server/http/HttpServerManager.h"
#include "server/startup/StartupScenes.h"
#include "tests/fixtures/FreshDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Drives the start, battle and lobby scenes by stepping the frame loop and tapping UI paths, while
// an in-process server with its own database answers the requests. The fixture clears the
// process-wide state before a test and puts it back afterwards. The tests go through
// IntoTheFirstBattle, then end the battle by a fall, by boss deaths or by calling the defeat
// window directly. What depends on a reply is awaited with RunUntil; what depends only on game
// time is stepped by a fixed number of frames. RefusedEnd adds a server fault, to check that the
// end pages still lead on.
class BattleEndRun : public ::testing::Test {
protected:
    // Scenes, tweens, the entity world, the player's login and the settings are process-wide, so a
    // test would otherwise start from what the one before it left. The old scenes go first; the
    // new ones are registered last, when the store, the server address and the tables are ready.
    void SetUp() override {
        eng::Scenes::ResetAll();
        eng::Scenes::ClearRegistry();
        eng::Tweens::Clear();
        eng::World::DisposeDefault();
        eng::App::SetScreenSize(720, 1280);
        eng::App::ClearQuit();
        dir_ = testdirs::Fresh("qm_battle_end_", ++serial_);
        eng::App::SetUserDataFolder(dir_);
        eng::App::SetVersion(QM_APP_VERSION);
        ASSERT_TRUE(eng::Prefs::Open(dir_ / "prefs.db"));
        eng::DeviceLogin::Forget();
        eng::JavaBridge::Reset();
        AccountManager::ResetInstance();
        HttpServerManager::Uid.clear();
        // With the guide steps at 0 the first battle opens with its guide panel, which
        // IntoTheFirstBattle expects and taps away.
        for (const char* key : PlayerData::NoviceGuideKeys) PlayerData::NoviceGuide[key] = 0;
        // A fresh run's map: the first battle is main level 1, whatever an earlier test played.
        GlabolData::CurMapKind = 1;
        GlabolData::CurMapID = 1;
        PlayerData::NowSelectLevel = 1;
        GameManager::GameStateProxy = GameState::Playing;
        // Port 0 asks for any free port, so the address is known only once the server has started;
        // that is why server.url is set after Start. The database lies in the test's own folder
        // and is deleted with it.
        server_ = std::make_unique<LocalServer>(
            LocalServer::Options{.port = 0, .dbFile = (dir_ / "server.db").string()});
        ASSERT_TRUE(server_->Start());
        eng::Settings::Set("server.url", server_->BaseUrl());
        ASSERT_TRUE(TabManager::ThreadLoad([] {}));
        GameScene::Register();
        LobbyCanvas::Register();
        StartupScenes::Register();
    }
    void TearDown() override {
        // The server stops before the scenes are taken down and before the folder holding its
        // database is removed.
        server_->Stop();
        eng::InputHub::CancelAll();
        eng::Scenes::ResetAll();
        eng::Scenes::ClearRegistry();
        eng::Tweens::Clear();
        eng::World::DisposeDefault();
        eng::Settings::Clear();
        AccountManager::ResetInstance();
        eng::DeviceLogin::Forget();
        // A test can stop while a window holds time at 0, and SetUp does not touch the scale, so
        // it is put back here.
        eng::Time::SetScale(1);
        GameManager::GameStateProxy = GameState::Playing;
        for (const char* key : PlayerData::NoviceGuideKeys) PlayerData::NoviceGuide[key] = 0;
        // The preferences file lies inside dir_, so the store is closed before the folder is
        // deleted.
        eng::Prefs::Close();
        std::filesystem::remove_all(dir_);
    }

    // Frames of 1/60 s with the server answering in real time.
    static bool RunUntil(const std::function<bool()>& pred, double seconds = 30) {
        // The limit is in real time, not in frames, because a reply arrives whenever the server
        // has it, however many frames have passed.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            // Checked before the step, so a condition that already holds costs no frame.
            if (pred()) return true;
            eng::Loop::Step(1.0f / 60.0f);
            // The pause leaves the server time to answer and caps the loop at 5000 frames a
            // second. Game time can still run far ahead of real time: 5000 frames of 1/60 s are
            // about 83 game seconds in one real second.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // A last look, so that a condition met by the final step still counts when the time has
        // just run out.
        return pred();
    }
    static bool SceneIs(const char* name) { return eng::Scenes::Active() && eng::Scenes::Active()->Name() == name; }
    static bool Shown(const char* path) { return eng::UiDriver::IsActive(path); }
    // A missing object, or one without a button, gives false, so this can be polled before the
    // page has been opened. Shown asks only whether the object is active.
    static bool Pressable(const char* path) {
        eng::SceneObject* o = eng::UiDriver::Find(path);
        const eng::Button* button = o ? o->GetComp<eng::Button>() : nullptr;
        // Shown, on and grown to its full size (a popping button is not there yet).
        return button && o->ActiveInHierarchy() && button->Interactable() &&
               o->GetTransform().LocalScale().x > 0.99f;
    }

    // From the start scene into the new player's first battle, past its guide tip.
    static void IntoTheFirstBattle() {
        eng::Scenes::LoadNow("Start");
        // The scene's name alone is not enough: the steps that follow use both managers, and Fall
        // strikes the hero, so the wait lasts until the hero object is there as well.
        ASSERT_TRUE(RunUntil([] {
            return SceneIs("Game") && UIManager::Instance && HeroManager::Instance &&
                   HeroManager::Instance->HeroBaseProxy;
        })) << "stuck in " << (eng::Scenes::Active() ? eng::Scenes::Active()->Name() : "");
        eng::Loop::RunFrames(2);
        ASSERT_TRUE(Shown("Canvas/GameGuidePanel"));
        // The guide stops game time; the second tap below must set it running again, or the battle
        // would stand still.
        EXPECT_EQ(eng::Time::Scale(), 0.0f);
        // The first tap on its mask is swallowed; the second closes it.
        ASSERT_TRUE(eng::UiDriver::Tap("Canvas/GameGuidePanel/Mask"));
        ASSERT_TRUE(eng::UiDriver::Tap("Canvas/GameGuidePanel/Mask"));
        EXPECT_EQ(eng::Time::Scale(), 1.0f);
        eng::Loop::RunFrames(60);
    }
    // The damage is far beyond a new hero's health, so one hit is enough. The 30 frames, half a
    // second, give the revive window time to open.
    static void Fall() {
        HeroManager::Instance->BeHit(10000000, false);
        eng::Loop::RunFrames(30);
    }
    // Counts the captured log lines that name the route; a line adds 1 however often the route
    // occurs in it. The match is on a substring, so a longer route that begins with the same word
    // would count too. The capture has to be made before the first request of interest.
    static int Requests(const eng::LogCapture& log, const std::string& route) {
        int n = 0;
        for (const std::string& line : log.Lines()) n += line.find("/game/" + route) != std::string::npos;
        return n;
    }

    LocalServer& server() { return *server_; }
    // The server refuses a win before the level's bosses can have come: its
    // clock runs ten minutes ahead from here on, as if the battle had lasted.
    void BattleLastsOnTheServer() {
        // The clock is in milliseconds: 600 * 1000 adds ten minutes to the real time and goes on
        // running. Call it after the battle has begun; set earlier, it would shift the start as
        // well and the battle would look no longer.
        server().SetClock([] {
            using namespace std::chrono;
            return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + 600 * 1000;
        });
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<LocalServer> server_;
    // Shared by the tests of this process, derived fixtures included, so that no two of them get
    // the same folder number.
    static inline int serial_ = 0;
};

TEST_F(BattleEndRun, FallCoinReviveFallCountDownDefeatOkLobby) {
    eng::LogCapture log;
    IntoTheFirstBattle();
    HeroManager::Instance->isSkill2009 = true;  // two revive offers
    ASSERT_TRUE(PlayerData::PropsData);
    ASSERT_EQ(PlayerData::PropsData->ResurrectionCoin, 1);  // a new player's coin

    Fall();
    ASSERT_TRUE(Shown("Canvas/chancePanelGO"));
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/chancePanelGO/Body/BtnRes/Coins"), "x1");
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/chancePanelGO/Body/BtnRes"));
    // The window closes and time runs on at once, without waiting for the reply; only the coin
    // count waits for the server.
    EXPECT_FALSE(Shown("Canvas/chancePanelGO"));
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
    // The coin goes when the server has taken it.
    ASSERT_TRUE(RunUntil([] { return PlayerData::PropsData->ResurrectionCoin == 0; }));
    EXPECT_EQ(Requests(log, "resurrection"), 1);
    eng::Loop::RunFrames(60 * 5);  // past the revive's invincibility

    Fall();
    ASSERT_TRUE(Shown("Canvas/chancePanelGO"));
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/chancePanelGO/Body/BtnRes/Coins"), "x0");
    EXPECT_FALSE(Pressable("Canvas/chancePanelGO/Body/BtnRes"));
    eng::Loop::RunFrames(60 * 10 + 10);  // the count-down runs out
    EXPECT_FALSE(Shown("Canvas/chancePanelGO"));
    EXPECT_EQ(GameManager::GameStateProxy, GameState::Over);
    // The last number is the result: 0 for a defeat here, 1 in the victory test.
    EXPECT_TRUE(log.Contains("失败界面传入参数: 关卡类型 : 1 ; 当前关卡Id : 1 ; 关卡结果 : 0"));
    ASSERT_TRUE(RunUntil([] { return Pressable("Canvas/gameoverGO/BtnOk"); }));
    EXPECT_EQ(Requests(log, "levelClearing"), 1);
    EXPECT_TRUE(Shown("Canvas/gameoverGO/BG/Title"));
    // A real time instead of "--" shows that the reply reached the page; the refused report below
    // leaves the "--" standing.
    EXPECT_NE(eng::UiDriver::TextOf("Canvas/gameoverGO/BG/BestTimeBG/Value"), "--");
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/gameoverGO/BtnOk"));
    ASSERT_TRUE(RunUntil([] { return SceneIs("Lobby"); }));
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
    const auto& clearing = AccountManager::Instance()->LevelClearingData;
    // The reply is nested behind pointers, so each level is checked before the first record is
    // read.
    ASSERT_TRUE(clearing && clearing->body && clearing->body->levelData && !clearing->body->levelData->empty());
    EXPECT_EQ(clearing->body->levelData->at(0)->gameResult, 0);
}

TEST_F(BattleEndRun, VictoryCollectOkLobby) {
    eng::LogCapture log;
    IntoTheFirstBattle();
    BattleLastsOnTheServer();
    // The level's three bosses fall, each through the battle's boss-death handling.
    for (int boss = 0; boss < 3; ++boss) {
        GameManager::Instance->OnBossDead();
        eng::Loop::RunFrames(2);
    }
    EXPECT_EQ(GameManager::GameStateProxy, GameState::Over);
    EXPECT_TRUE(log.Contains("胜利界面传入参数: 关卡类型 : 1 ; 当前关卡Id : 1 ; 关卡结果 : 1"));
    ASSERT_TRUE(RunUntil([] { return Pressable("Canvas/gamewinGO/winPanel/BtnGet"); }));
    EXPECT_EQ(PlayerData::LockLevelCount, 2);
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/gamewinGO/winPanel/BtnGet"));
    ASSERT_TRUE(RunUntil([] { return Shown("Canvas/gamewinGO/getRewardPanel/TipInfo"); }));
    // Exp and gold, then the first win's blueprint and equipment.
    eng::SceneObject* cells = eng::UiDriver::Find("Canvas/gamewinGO/getRewardPanel/rewardItems");
    ASSERT_NE(cells, nullptr);
    // Cells are written down as text with their kind and id, so one comparison checks kind, id and
    // order together.
    std::vector<std::string> shown;
    for (eng::SceneObject* cell : cells->Children()) {
        if (const RwardItem* icon = cell->GetComp<RwardItem>()) shown.push_back("icon " + std::to_string(icon->ItemId));
        if (const EquipItem* gear = cell->GetComp<EquipItem>()) shown.push_back("equipment " + gear->WeaponId);
    }
    // Exp, gold, then the backpack in the reply's order: the equipment, the
    // necklace blueprints (item 6).
    EXPECT_EQ(shown, (std::vector<std::string>{"icon 14", "icon 3", "equipment E201", "icon 6"}));
    for (int i = 0; i < cells->ChildCount(); ++i) EXPECT_TRUE(cells->Child(i)->ActiveSelf()) << i;
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/gamewinGO/getRewardPanel/BtnOk"));
    // The first tap switches the button off at once, so a second tap cannot send the progress
    // report again; the count at the end expects exactly one.
    EXPECT_FALSE(Pressable("Canvas/gamewinGO/getRewardPanel/BtnOk"));
    ASSERT_TRUE(RunUntil([] { return SceneIs("Lobby"); }));
    EXPECT_EQ(Requests(log, "updateArtifactProgress"), 1);
}

}  // namespace

namespace {

class RefusedEnd : public BattleEndRun {
protected:
    void Refuse(const char* route) {
        // With times at 1 only one request on the route is refused, and later ones are answered as
        // usual. Set it before the step that sends the request.
        server().Faults().Set(route, {.kind = RouteFault::Kind::Refuse, .code = 1003, .message = "No", .delayMs = 0,
                                      .times = 1});
    }
};

TEST_F(RefusedEnd, ARefusedReportStillEndsOnTheDefeatPageAndOkLeadsToTheLobby) {
    IntoTheFirstBattle();
    Refuse("levelClearing");
    // The defeat window is called directly, with no fall and no revive offer before it.
    UIManager::Instance->CallGameOverWindow();
    ASSERT_TRUE(RunUntil([] { return Pressable("Canvas/gameoverGO/BtnOk"); }));
    // Without a reply there is nothing to fill the page from: the reward row stays empty and the
    // best time keeps its "--".
    EXPECT_EQ(eng::UiDriver::Find("Canvas/gameoverGO/BG/Reward/Content")->ChildCount(), 0);
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/gameoverGO/BG/BestTimeBG/Value"), "--");
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/gameoverGO/BtnOk"));
    ASSERT_TRUE(RunUntil([] { return SceneIs("Lobby"); }));
}

TEST_F(RefusedEnd, ARefusedProgressReportAfterAVictoryStillLeadsToTheLobby) {
    IntoTheFirstBattle();
    BattleLastsOnTheServer();
    // Only the progress report is refused; the win itself is still accepted, so the reward pages
    // open as usual.
    Refuse("updateArtifactProgress");
    for (int boss = 0; boss < 3; ++boss) GameManager::Instance->OnBossDead();
    ASSERT_TRUE(RunUntil([] { return Pressable("Canvas/gamewinGO/winPanel/BtnGet"); }));
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/gamewinGO/winPanel/BtnGet"));
    ASSERT_TRUE(RunUntil([] { return Pressable("Canvas/gamewinGO/getRewardPanel/BtnOk"); }));
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/gamewinGO/getRewardPanel/BtnOk"));
    ASSERT_TRUE(RunUntil([] { return SceneIs("Lobby"); }));
}

}  // namespace
