// A new player's first minutes against the in-process local server, tapped as
// a new user would: the start-up into the first battle with its tips, the
// control tutorial finished by the second tap on the mask, the battle won
// (its three bosses fall through the battle's own boss-death handling), the
// lobby's chapter-2 tip and the patrol tip it chains, the locked shop tab,
// and a restart that shows what was unlocked. Each step is logged.
#include "Tabs38Fixture.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/GameScene.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/UIManager.h"
#include "core/player/GlabolData.h"
#include "core/services/MultilingualManager.h"
#include "core/services/UIConst.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_system_unlock.h"
#include "engine/ecs/World.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "lobby/shell/LobbyView.h"
#include "lobby/shell/TapToGuidePanel.h"
#include "lobby/shell/UnLockTipPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kFirstTip = "Help us! Take control of the port, eliminate those alien invaders!";
constexpr const char* kTipText = "Canvas/GameGuidePanel/Tip/Text";
constexpr const char* kMask = "Canvas/GameGuidePanel/Mask";
constexpr const char* kTapHint = "Canvas/TapToGuidePanel";
constexpr const char* kUnlockClose = "Canvas/UnLockTipPanel/btn_Close";

class NewPlayerTest : public tabstest::LobbyChain {
protected:
    void SetUp() override {
        LobbyChain::SetUp();
        hubtest::FreshRunState();
        // A fresh run's map: the first battle is main level 1, whatever an earlier test played.
        GlabolData::CurMapKind = 1;
        GlabolData::CurMapID = 1;
        GameManager::GameStateProxy = GameState::Playing;
        GameScene::Register();  // the real battle in place of the start-up's placeholder
    }
    void TearDown() override {
        LobbyChain::TearDown();
        eng::Tweens::Clear();
        eng::World::DisposeDefault();
        eng::Time::SetScale(1);
        GameManager::GameStateProxy = GameState::Playing;
        for (const char* key : PlayerData::NoviceGuideKeys) PlayerData::NoviceGuide[key] = 0;
    }

    static void Step(const std::string& what) { eng::Log::Info("new player: " + what); }
    static bool Shown(const char* path) { return eng::UiDriver::IsActive(path); }
    // Shown, on and at its full size (a popping button is not there yet).
    static bool Pressable(const char* path) {
        eng::SceneObject* o = eng::UiDriver::Find(path);
        const eng::Button* button = o ? o->GetComp<eng::Button>() : nullptr;
        return button && o->ActiveInHierarchy() && button->Interactable() &&
               std::abs(o->GetTransform().LocalScale().x - 1) < 0.01f;
    }
    static bool TapWhenPressable(const char* path) {
        return RunUntilReal([path] { return Pressable(path); }, 10) && eng::UiDriver::Tap(path);
    }
    // One frame of 1/60 s with the server answering in real time.
    static void Frame() {
        eng::Loop::Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    static int Sent(const eng::LogCapture& log, const std::string& route) {
        const auto sent = Requests(log);
        return int(std::count(sent.begin(), sent.end(), route));
    }
    static std::string Announced(const char* row) {
        return MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(row)) +
               MultilingualManager::GetValue(838);
    }
    static const User& LoginUser() { return *AccountManager::Instance()->LoginData->body->user; }
    static bool Listed(const eng::List<std::string>& list, const std::string& name) {
        return list && std::find(list->begin(), list->end(), name) != list->end();
    }
    static bool Unlocked(int systemId) {
        const auto& list = AccountManager::Instance()->LoginData->body->gameData->systemUnlock;
        return list && std::find(list->begin(), list->end(), systemId) != list->end();
    }
    // The server refuses a win before the level's bosses can have come: its
    // clock runs ten minutes ahead from here on, as if the battle had lasted.
    void BattleLastsOnTheServer() {
        server->SetClock([] {
            using namespace std::chrono;
            return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + 600 * 1000;
        });
    }
    static void Relaunch() {
        eng::Scenes::ResetAll();
        eng::JavaBridge::Reset();
        AccountManager::ResetInstance();
        for (const char* key : PlayerData::NoviceGuideKeys) PlayerData::NoviceGuide[key] = 0;
        eng::Scenes::LoadNow("Start");
    }
};

TEST_F(NewPlayerTest, FromTheFirstBattleToTheUnlockedMissionsAndPatrolAcrossARestart) {
    eng::LogCapture log;

    // 1. A fresh account starts straight into the first battle, paused under its first tip.
    eng::Scenes::LoadNow("Start");
    ASSERT_TRUE(RunUntilReal([] {
        return SceneIs("Game") && UIManager::Instance && HeroManager::Instance && HeroManager::Instance->HeroBaseProxy;
    })) << "stuck in " << ActiveScene();
    eng::Loop::RunFrames(2);
    EXPECT_EQ(PlayerData::NoviceGuide["guide_control"], 0);
    EXPECT_TRUE(Shown("Canvas/GameGuidePanel"));
    EXPECT_EQ(eng::UiDriver::TextOf(kTipText), kFirstTip);
    EXPECT_TRUE(Shown(kMask));
    EXPECT_TRUE(Shown(kTapHint));
    EXPECT_EQ(eng::Time::Scale(), 0.0f);
    Step("start-up into Game: the first tip over its mask, the tap hint, the game paused");

    // 2. The first tap on the mask is swallowed; the second ends in the third
    // tip and the control tutorial's report.
    ASSERT_TRUE(eng::UiDriver::Tap(kMask));
    EXPECT_EQ(eng::UiDriver::TextOf(kTipText), kFirstTip);
    EXPECT_TRUE(Shown(kTapHint));
    EXPECT_EQ(Sent(log, "/user/noviceGuide"), 0);
    ASSERT_TRUE(eng::UiDriver::Tap(kMask));
    EXPECT_EQ(eng::UiDriver::TextOf(kTipText), TapToGuidePanel::kThirdTip);
    EXPECT_FALSE(Shown(kTapHint));
    EXPECT_FALSE(Shown(kMask));
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
    ASSERT_TRUE(RunUntilReal([] { return PlayerData::NoviceGuide["guide_control"] == 1; }, 20));
    EXPECT_EQ(Sent(log, "/user/noviceGuide"), 1);
    Step("second mask tap: the third tip, \"guide_control\" reported and done");

    // 3. The battle won: its three bosses fall.
    eng::Loop::RunFrames(60);
    BattleLastsOnTheServer();
    for (int boss = 0; boss < 3; ++boss) {
        GameManager::Instance->OnBossDead();
        eng::Loop::RunFrames(2);
    }
    ASSERT_EQ(GameManager::GameStateProxy, GameState::Over);
    ASSERT_TRUE(TapWhenPressable("Canvas/gamewinGO/winPanel/BtnGet"));
    ASSERT_TRUE(TapWhenPressable("Canvas/gamewinGO/getRewardPanel/BtnOk"));
    EXPECT_EQ(PlayerData::LockLevelCount, 2);
    ASSERT_TRUE(RunUntilReal([] { return SceneIs("Lobby"); })) << "stuck in " << ActiveScene();
    LobbyUIController* hub = LobbyUIController::Instance();
    ASSERT_NE(hub, nullptr);
    Step("level 1 won: the win pages' buttons, back in Lobby");

    // 4. The new map's chapter-2 tip: missions, on their button.
    auto* tip = hub->UnLockTipPanel->GetComp<UnLockTipPanel>();
    ASSERT_NE(tip, nullptr);
    LobbyView* home = hub->LobbyView.Get();
    eng::Button* mission = home->Btn_Mission.Get();
    ASSERT_NE(mission, nullptr);
    EXPECT_FALSE(mission->Owner().ActiveSelf()) << "not yet unlocked";
    const int unlocksBefore = Sent(log, "/game/unlockSystem");
    ASSERT_TRUE(RunUntilReal([tip] { return tip->Owner().ActiveSelf(); }, 10));
    EXPECT_EQ(tip->orderId, 8);
    EXPECT_FALSE(tip->isActivity);
    EXPECT_EQ(tip->tex_Info->Text(), Announced("sys_8"));
    const eng::Vec3 missionAt = mission->GetTransform().Position();
    const eng::Vec2 missionLocal = UIConst::GetScreenPointToLocalPoint({missionAt.x, missionAt.y});
    EXPECT_NEAR(tip->endPos.x, missionLocal.x, 0.01f);
    EXPECT_NEAR(tip->endPos.y, missionLocal.y, 0.01f);
    ASSERT_EQ(Template::static_system_unlock::GetTable(8)->SystemId, 8);
    ASSERT_TRUE(RunUntilReal([] { return Unlocked(8); }, 20)) << "the unlock request's reply";
    EXPECT_EQ(Sent(log, "/game/unlockSystem"), unlocksBefore + 1);
    Step("lobby: the missions tip (row 8) open, \"unlockSystem\" 8 answered");

    // 5. A tap flies the icon to Btn_Mission; 0.2 s after the panel hides the patrol tip opens.
    ASSERT_TRUE(TapWhenPressable(kUnlockClose));
    EXPECT_FALSE(hub->EventSystem->ActiveSelf()) << "lobby input off during the flight";
    int flight = 0;
    for (; flight < 60 && tip->Owner().ActiveSelf(); ++flight) Frame();
    ASSERT_FALSE(tip->Owner().ActiveSelf());
    EXPECT_NEAR(flight / 60.0, 0.6, 1.5 / 60) << "the flight's length";
    const eng::Vec3 landed = tip->img_AnimationIcon->GetTransform().LocalPosition();
    EXPECT_NEAR(landed.x, missionLocal.x, 0.01f);
    EXPECT_NEAR(landed.y, missionLocal.y, 0.01f);
    EXPECT_TRUE(mission->Owner().ActiveInHierarchy()) << "the missions button shown at the end of the flight";
    EXPECT_TRUE(hub->EventSystem->ActiveSelf());
    Step(fmt::format("the icon landed on Btn_Mission after {:.3f} s, the button shown, the tip hidden", flight / 60.0));
    int frames = 0;
    for (; frames < 60 && !tip->Owner().ActiveSelf(); ++frames) Frame();
    ASSERT_TRUE(tip->Owner().ActiveSelf()) << "the patrol tip";
    EXPECT_NEAR(frames / 60.0, 0.2, 1.5 / 60);
    EXPECT_EQ(tip->orderId, 4);
    EXPECT_EQ(tip->tex_Info->Text(), Announced("sys_4"));
    Step(fmt::format("the patrol tip (row 4) {:.3f} s after the hide", frames / 60.0));

    // Its tap flies to Btn_Patrol and opens the patrol panel, closed again.
    ASSERT_TRUE(RunUntilReal([] { return Unlocked(4); }, 20));
    ASSERT_TRUE(TapWhenPressable(kUnlockClose));
    ASSERT_TRUE(RunUntilReal([hub] { return hub->PatrolPanel->ActiveSelf(); }, 20));
    EXPECT_TRUE(home->Btn_Patrol->Owner().ActiveInHierarchy());
    // The patrol tutorial points at the claim (the mask takes every other
    // tap); the server pays it, and its guided pop-up closes the panel.
    const int coins = PlayerData::Coin;
    ASSERT_TRUE(RunUntilReal([] { return Shown("Canvas/GuideMask"); }, 20)) << "the patrol tutorial's step";
    RunUntilReal([] { return false; }, 1.0);  // the mask's hole closing onto the claim
    ASSERT_TRUE(TapWhenPressable("Canvas/PatrolPanel/Body/btn_get"));
    ASSERT_TRUE(RunUntilReal([hub] { return hub->RewardOnLobbyPanel->ActiveSelf(); }, 20));
    EXPECT_FALSE(hub->PatrolPanel->ActiveSelf());
    EXPECT_EQ(PlayerData::NoviceGuide["guide_patrol"], 1);
    EXPECT_EQ(PlayerData::Coin, coins + 2500);
    RunUntilReal([] { return false; }, 1.0);  // the pop-up's reveal
    ASSERT_TRUE(TapWhenPressable("Canvas/RewardOnLobbyPanel/Btn_close"));
    ASSERT_TRUE(RunUntilReal([hub] { return !hub->RewardOnLobbyPanel->ActiveSelf(); }, 20));
    ASSERT_TRUE(RunUntilReal([hub] { return hub->EventSystem->ActiveSelf(); }, 20)) << "the guided close's 1.3 s";
    Step("the patrol tip tapped: Btn_Patrol shown, the patrol panel opened and its tutorial's claim paid");

    // 6. The shop tab stays shut while level 1's record is under 180 s.
    ASSERT_FALSE(PlayerData::AllLevelMap.empty());
    const int record = PlayerData::AllLevelMap[0]->Record;
    ASSERT_LT(record, 180);
    const std::size_t clicks = tabstest::ButtonClicks().size();
    ASSERT_TRUE(RunUntilReal([] { return Pressable(tabstest::TabPath(ClickBtnType::Shop)); }, 20));
    ASSERT_TRUE(eng::UiDriver::Tap(tabstest::TabPath(ClickBtnType::Shop)));
    eng::Loop::RunFrames(1);
    EXPECT_TRUE(hub->OtherTipShowing());
    const auto* shopRow = Template::static_system_unlock::GetTable(1);
    ASSERT_NE(shopRow, nullptr);
    EXPECT_EQ(hub->LastOtherTip(),
              MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(shopRow->UnlockTips)));
    EXPECT_FALSE(hub->ShopView->ActiveSelf());
    EXPECT_EQ(tabstest::ButtonClicks().size(), clicks) << "no press event";
    EXPECT_TRUE(Current(ClickBtnType::Battle));
    Step(fmt::format("shop tab at a record of {} s: tip 1 \"{}\"", record, hub->LastOtherTip()));

    // 7. The next start: both buttons shown, the control tutorial listed.
    eng::HttpClient::Drain(2000);
    Relaunch();
    ASSERT_TRUE(RunUntilReal([] { return SceneIs("Lobby"); })) << "stuck in " << ActiveScene();
    hub = LobbyUIController::Instance();
    ASSERT_TRUE(hub && RunUntilReal([hub] { return !hub->LoadingPanel->Owner().ActiveSelf(); }));
    eng::Loop::RunFrames(2);
    EXPECT_TRUE(Listed(LoginUser().noviceGuide, "guide_control"));
    EXPECT_EQ(PlayerData::NoviceGuide["guide_control"], 1);
    EXPECT_TRUE(Unlocked(8));
    EXPECT_TRUE(Unlocked(4));
    EXPECT_TRUE(hub->LobbyView->Btn_Mission->Owner().ActiveInHierarchy());
    EXPECT_TRUE(hub->LobbyView->Btn_Patrol->Owner().ActiveInHierarchy());
    EXPECT_EQ(PlayerData::LockLevelCount, 2);
    Step("restart: \"guide_control\" listed, Btn_Mission and Btn_Patrol shown");
}

}  // namespace
