// The home view's whole loop against the in-process local server, tapped as
// a player would: start-up into the lobby, the map on level 1, the start
// button, the battle played and won, the result pages' buttons, the lobby
// again with level 2 open and level 1's first box claimable, the claim, and a
// restart that shows the same. The server's clock runs with the frames, so a
// battle that lasts minutes of play lasts as long for the server.
//
// The start button and the carousel are the home view's (its level map and
// battle start); the test finds them by the names the view gives them.
#include "tests/server/startup/StartupChainFixture.h"

#include "app/localserver/SqliteDb.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/GameScene.h"
#include "battle/flow/UIManager.h"
#include "battle/world/Spawner.h"
#include "core/player/PlayerData.h"
#include "core/records/LoginRecords.h"
#include "core/records/StoreRecords.h"
#include "core/tables/Template/static_level_info.h"
#include "engine/input/Joystick.h"
#include "engine/log/Log.h"
#include "engine/scene/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "lobby/shell/ItemData.h"
#include "lobby/shell/MoveBar.h"
#include "lobby/shell/RewardOnLobbyPanel.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

namespace {

class LobbyLoopTest : public startuptest::StartupChain {
protected:
    void SetUp() override {
        StartupChain::SetUp();
        GameScene::Register();  // the real battle in place of the start-up's placeholder
        serverNow =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        server->SetClock([this] { return serverNow.load(); });
    }

    // One frame of 1/60 s, for the game and the server's clock alike.
    void Frame() {
        eng::Loop::Step(1.0f / 60.0f);
        serverNow += 1000 / 60;
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    bool Until(const std::function<bool()>& pred, int frames = 60 * 60) {
        for (int i = 0; i < frames; ++i) {
            if (pred()) return true;
            Frame();
        }
        return pred();
    }
    static void Step(const std::string& what) { eng::Log::Info("lobby loop: " + what); }

    // The first object of this name under `root`, depth first.
    static eng::SceneObject* Named(eng::SceneObject* root, const std::string& name) {
        if (!root) return nullptr;
        if (root->Name() == name) return root;
        for (eng::SceneObject* child : root->Children())
            if (eng::SceneObject* found = Named(child, name)) return found;
        return nullptr;
    }
    static eng::SceneObject* HomeView(const std::string& name) {
        return Named(eng::UiDriver::Find("Canvas/LobbyView"), name);
    }
    static bool Pressable(eng::SceneObject* o) {
        const eng::Button* button = o ? o->GetComp<eng::Button>() : nullptr;
        return button && o->ActiveInHierarchy() && button->Interactable() &&
               std::abs(o->GetTransform().LocalScale().x - 1) < 0.01f;
    }
    // A level-1 player's first visit announces the patrol: the tip tapped
    // away, then the patrol panel it opens closed. False once neither is up.
    static bool AnswerLobbyTips() {
        for (const char* path : {"Canvas/UnLockTipPanel/btn_Close", "Canvas/PatrolPanel/Body/Button_close"})
            if (Pressable(eng::UiDriver::Find(path))) return eng::UiDriver::Tap(path);
        return eng::UiDriver::IsActive("Canvas/UnLockTipPanel") || eng::UiDriver::IsActive("Canvas/PatrolPanel");
    }
    // A finger on the object's centre.
    static bool TapOn(eng::SceneObject* o) { return o && eng::UiDriver::TapAt(eng::UiDriver::ScreenCentre(*o)); }

    // The battle's panels, answered as a player would: the first card of a
    // level-up, the free upgrade of the altar, a spin of the wheel, then each
    // one's closing button.
    static bool AnswerBattlePanel() {
        static const char* const kButtons[] = {
            "Canvas/lvupGO/Root/Reward/Card0",     "Canvas/altarGO/Offer/Buttons/BtnFree",
            "Canvas/altarGO/Offer/BtnOk",          "Canvas/altarGO/Result/BtnConfirm",
            "Canvas/rewardPanel/Spin/Btn/BtnSpin", "Canvas/rewardPanel/Reward/BtnExit",
            "Canvas/occupationGO/Root/Item0"};
        for (const char* path : kButtons)
            if (Pressable(eng::UiDriver::Find(path))) return eng::UiDriver::Tap(path);
        return false;
    }

    // A strong account, the one unrealistic choice: the worn hero and gear at
    // the top level and every general talent, so the scripted stick never has
    // to dodge. Written into the server's store as an old save would hold it.
    void StrongAccount() {
        SqliteDb db;
        std::string error;
        ASSERT_TRUE(db.Open((dir / "server.db").string(), error)) << error;
        db.Exec("UPDATE items SET lv = 100");
        db.Exec("UPDATE players SET talent_general = 60, energy = 30");
    }

    // A fresh launch of the game on the same account.
    void Launch() {
        eng::Scenes::ResetAll();
        eng::JavaBridge::Reset();
        AccountManager::ResetInstance();
        eng::Scenes::LoadNow("Start");
    }

    std::atomic<int64_t> serverNow{0};
};

TEST_F(LobbyLoopTest, DISABLED_AWonFirstLevelComesBackToTheLobbyAndItsFirstBoxIsClaimedAcrossARestart) {
    // A player past the first tutorial.
    eng::Scenes::LoadNow("Start");
    ASSERT_TRUE(Until([] { return SceneIs("Game"); }));
    bool marked = false;
    AccountManager::Instance()->NoviceGuide("guide_control", [&] { marked = true; });
    ASSERT_TRUE(Until([&] { return marked; }));
    StrongAccount();

    Launch();
    ASSERT_TRUE(Until([] { return SceneIs("Lobby"); })) << "stuck in " << ActiveScene();
    Step("start-up into Lobby");
    ASSERT_TRUE(Until([] { return !PlayerData::AllLevelMap.empty(); }));
    EXPECT_EQ(PlayerData::NowSelectLevel, 1);
    EXPECT_EQ(PlayerData::LockLevelCount, 1);
    Step("the map selects level 1");

    ASSERT_TRUE(Until([] { return !AnswerLobbyTips(); }));
    Step("the patrol tip and panel answered");

    const auto* levelOne = Template::static_level_info::GetTable(1, false);
    ASSERT_TRUE(levelOne);
    const int energy = PlayerData::Energy;
    eng::LogCapture log;
    eng::SceneObject* start = HomeView("Btn_StartGame");
    ASSERT_TRUE(Until([start] { return Pressable(start); }));
    ASSERT_TRUE(TapOn(start));
    ASSERT_TRUE(Until([] { return AccountManager::Instance()->RecoverEnergyData != nullptr; }));
    EXPECT_TRUE(log.Contains("/game/startGame"));
    EXPECT_EQ(PlayerData::Energy, energy - levelOne->EnergyCost);
    const auto& recovered = AccountManager::Instance()->RecoverEnergyData;
    ASSERT_TRUE(recovered->body);
    EXPECT_EQ(PlayerData::Energy, recovered->body->energy) << "the server's count";
    Step("Btn_StartGame: startGame level 1, energy " + std::to_string(PlayerData::Energy));
    ASSERT_TRUE(Until([] { return SceneIs("Game"); })) << "stuck in " << ActiveScene();
    EXPECT_TRUE(log.Contains("Loading' loaded"));
    Step("Loading, Game");

    // The battle: the hero's own weapon, a stick that circles, every panel answered.
    UIManager* ui = nullptr;
    ASSERT_TRUE(Until([&ui] { return (ui = UIManager::Instance.Get()) && Spawner::Instance; }));
    eng::Joystick* stick = Spawner::Instance->finger.Get();
    ASSERT_NE(stick, nullptr);
    for (int frame = 0; frame < 60 * 1500 && GameManager::GameStateProxy != GameState::Over; ++frame) {
        const float a = float(frame) * 0.02f;
        stick->Hold({std::cos(a), std::sin(a)});
        Frame();
        if (ui->HasPanelActive()) AnswerBattlePanel();
    }
    stick->ReleaseHold();
    ASSERT_EQ(GameManager::GameStateProxy, GameState::Over);
    ASSERT_TRUE(ui->gamewinGO && ui->gamewinGO->ActiveSelf()) << "won";
    Step(fmt::format("level 1 won after {} s", ui->passTime));

    eng::SceneObject* collect = eng::UiDriver::Find("Canvas/gamewinGO/winPanel/BtnGet");
    ASSERT_TRUE(Until([collect] { return Pressable(collect); }));
    ASSERT_TRUE(TapOn(collect));
    eng::SceneObject* ok = eng::UiDriver::Find("Canvas/gamewinGO/getRewardPanel/BtnOk");
    ASSERT_TRUE(Until([ok] { return Pressable(ok); }));
    ASSERT_TRUE(TapOn(ok));
    Step("the result page's OK");
    ASSERT_TRUE(Until([] { return SceneIs("Lobby") && !PlayerData::AllLevelMap.empty(); }));
    const int coinsAfterBattle = PlayerData::Coin;
    EXPECT_EQ(PlayerData::LockLevelCount, 2);
    ASSERT_TRUE(Until([] { return PlayerData::NowSelectLevel == 2; }));
    const auto first = PlayerData::AllLevelMap[0];
    EXPECT_TRUE(first->IsGameResult);
    EXPECT_GE(first->Record, 180);
    EXPECT_EQ(first->box[0], "1");
    Step(fmt::format("back in Lobby: level 2 selected, level 1 record {} s, boxes {}{}{}", first->Record, first->box[0],
                     first->box[1], first->box[2]));

    // Level 1 again, through the carousel's left arrow, and its first box.
    eng::SceneObject* left = HomeView("image_left");
    ASSERT_TRUE(Until([left] { return left && left->ActiveInHierarchy(); }));
    ASSERT_TRUE(TapOn(left));
    MoveBar* bar = nullptr;
    ASSERT_TRUE(Until([&bar] {
        if (PlayerData::NowSelectLevel != 1) return false;
        for (MoveBar* b : eng::SceneObject::FindAll<MoveBar>())
            if (b->ItemData() && b->ItemData()->LevelId == 1 && b->Owner().ActiveInHierarchy()) bar = b;
        return bar && Pressable(&bar->Btn_rewardBox1->Owner());
    }));
    Step("level 1 selected");
    ASSERT_TRUE(TapOn(&bar->Btn_rewardBox1->Owner()));
    RewardOnLobbyPanel* popup = nullptr;
    ASSERT_TRUE(Until([&popup] {
        for (RewardOnLobbyPanel* p : eng::SceneObject::FindAll<RewardOnLobbyPanel>())
            if (p->Owner().ActiveSelf()) popup = p;
        return popup != nullptr;
    }));
    EXPECT_EQ(first->box[0], "2");
    EXPECT_GT(PlayerData::Coin, coinsAfterBattle);
    for (int i = 0; i < 10 && popup->Owner().ActiveSelf(); ++i) {
        Until([popup] { return popup->Finish; });
        TapOn(&popup->Btn_close->Owner());
        Until([] { return false; }, 2);
    }
    EXPECT_FALSE(popup->Owner().ActiveSelf());
    EXPECT_TRUE(bar->Btn_rewardBox1->Interactable() || !bar->Btn_rewardBox1->Owner().ActiveSelf());
    Step("box 1 claimed: coins " + std::to_string(PlayerData::Coin));
    const int coins = PlayerData::Coin, exp = PlayerData::curExp, lv = PlayerData::PlayerLevel;

    // A restart shows the same.
    Launch();
    ASSERT_TRUE(Until([] { return SceneIs("Lobby") && !PlayerData::AllLevelMap.empty(); }));
    EXPECT_EQ(PlayerData::Coin, coins);
    EXPECT_EQ(PlayerData::curExp, exp);
    EXPECT_EQ(PlayerData::PlayerLevel, lv);
    EXPECT_EQ(PlayerData::LockLevelCount, 2);
    EXPECT_EQ(PlayerData::AllLevelMap[0]->box[0], "2");
    EXPECT_GE(PlayerData::AllLevelMap[0]->Record, 180);
    Step("restart: the same");
}

}  // namespace
