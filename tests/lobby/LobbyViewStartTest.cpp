// The battle start from the home view against the in-process local server (a
// new account: level 1 is the only one open there): the level really started,
// the energy check, the trial-hero offer and a refused start.
#include "Map37Fixture.h"

#include "core/tables/TabGet.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "lobby/gear/CharAdsFreePanel.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/shell/LoadingPanel.h"

namespace {

using map37test::MapServerTest;

constexpr const char* kStart = "Canvas/LobbyView/Btn_StartGame";

class StartTest : public MapServerTest {
protected:
    void TearDown() override {
        PlayerData::MonthCardPro = 0;
        MapServerTest::TearDown();
    }
    // The lobby with level `shown` on the map, settled. The entry (0.1 s in)
    // builds the map again on the highest playable level and announces the
    // patrol to this new account; the tip is put away before level `shown` is picked.
    LobbyView* Shown(int shown) {
        LobbyView* view = Map(1, 1);
        if (!view) return nullptr;
        RunSeconds(0.2);
        hubtest::PutAwayUnlockTip(*hub);
        view->scrollView->SelectCell(shown - 1);
        RunSeconds(1);
        return view;
    }
    static bool StartUsable(const LobbyView& view) { return view.Btn_StartGame->Interactable(); }
    static const eng::Attribution::Event* LastEvent(const std::string& name) {
        static eng::Attribution::Event last;
        bool found = false;
        for (const auto& e : eng::Attribution::Recorded())
            if (e.name == name) {
                last = e;
                found = true;
            }
        return found ? &last : nullptr;
    }
    static bool LeftTheLobby() { return ActiveScene() != "Lobby"; }
};

// A locked level merely shown starts the highest playable one: its cost is
// checked, the server is asked for it, and the map scrolls back before the curtain.
TEST_F(StartTest, AShownLockedLevelStartsTheHighestPlayableOne) {
    ChangeLevel(3, [](auto& row) { row.EnergyCost = 99; });
    LobbyView* view = Shown(3);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(PlayerData::NowSelectLevel, 3);
    const int levelInt = GameData::level_int;
    ASSERT_TRUE(eng::UiDriver::Tap(kStart));
    EXPECT_FALSE(StartUsable(*view));
    EXPECT_EQ(GameData::level_int, levelInt + 1);
    EXPECT_EQ(GlabolData::CurMapKind, 1);

    // Each frame until the scene changes: once the curtain is down, the map is back on level 1.
    eng::SceneObject* curtain = eng::UiDriver::Find("Canvas/LoadingInterludePanel");
    ASSERT_NE(curtain, nullptr);
    ScrollView* carousel = view->scrollView.Get();
    bool curtainSeen = false;
    ASSERT_TRUE(RunUntilReal([&] {
        if (LeftTheLobby()) return true;
        if (!curtainSeen && curtain->ActiveSelf() && AccountManager::Instance()->StartGameData) {
            curtainSeen = true;
            EXPECT_FLOAT_EQ(carousel->scroller->Position(), 0);
            EXPECT_EQ(carousel->GetContext().SelectedIndex, 0);
        }
        return false;
    }));
    EXPECT_TRUE(curtainSeen);
    EXPECT_EQ(GlabolData::CurMapID, 1);
    EXPECT_EQ(PlayerData::NowSelectLevel, 1);
    const auto* cost = LastEvent("gt_cost_res");
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->values, (eng::TextPairs{{"level_int", std::to_string(levelInt + 1)},
                                            {"res_type", "energy"},
                                            {"method", "30050"},
                                            {"item_id", "15"},
                                            {"res_num", "5"},
                                            {"res_left", "25"}}));
    const auto* click = LastEvent("gt_all_button_click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->values, (eng::TextPairs{{"level_int", std::to_string(levelInt + 1)}, {"button_name", "18"}}));
    // The server's count replaces the local one: the same here.
    ASSERT_TRUE(RunUntilReal([] { return AccountManager::Instance()->RecoverEnergyData != nullptr; }));
    EXPECT_EQ(PlayerData::Energy, 25);
    EXPECT_EQ(AccountManager::Instance()->RecoverEnergyData->body->energy, 25);
}

TEST_F(StartTest, OneEnergyShortOpensThePurchaseDialogAndNoStart) {
    LobbyView* view = Shown(1);
    ASSERT_NE(view, nullptr);
    PlayerData::Energy = 4;
    PlayerData::NowEquipsList = "stale";
    const int levelInt = GameData::level_int;
    GlabolData::CurMapKind = 2;
    ASSERT_TRUE(eng::UiDriver::Tap(kStart));
    EXPECT_EQ(GameData::level_int, levelInt + 1);
    EXPECT_EQ(GlabolData::CurMapKind, 1);
    EXPECT_EQ(PlayerData::NowEquipsList, "") << "nothing worn";
    EXPECT_FALSE(StartUsable(*view));
    eng::SceneObject* dialog = hub->BuyTipPanel.Get();
    ASSERT_TRUE(RunUntilReal([dialog] { return dialog->ActiveSelf(); }));
    EXPECT_TRUE(StartUsable(*view));
    EXPECT_NE(AccountManager::Instance()->PurchaseEnergyData, nullptr);
    RunSeconds(0.5);
    EXPECT_EQ(AccountManager::Instance()->StartGameData, nullptr) << "no start request";
    EXPECT_EQ(PlayerData::Energy, 4);
    EXPECT_EQ(ActiveScene(), "Lobby");
}

TEST_F(StartTest, ARefusedStartLeavesTheButtonUsable) {
    LobbyView* view = Shown(1);
    ASSERT_NE(view, nullptr);
    server->Faults().Set("startGame",
                         {.kind = RouteFault::Kind::Refuse, .code = 7, .message = "Try later", .times = 1});
    ASSERT_TRUE(eng::UiDriver::Tap(kStart));
    ASSERT_TRUE(RunUntilReal([view] { return StartUsable(*view); }));
    EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf());
    EXPECT_EQ(PlayerData::Energy, 30);
    RunSeconds(0.5);
    EXPECT_EQ(ActiveScene(), "Lobby");
    // The next tap starts.
    ASSERT_TRUE(eng::UiDriver::Tap(kStart));
    ASSERT_TRUE(RunUntilReal(LeftTheLobby));
    EXPECT_EQ(GlabolData::CurMapID, 1);
}

TEST_F(StartTest, ADeclinedTrialStartsWithTheOwnHero) {
    ChangeLevel(1, [](auto& row) {
        row.HeroId = "C005";
        row.HeroLevel = 5;
        row.HeroQuality = 20;
    });
    eng::Prefs::SetInt("HERO", 3);
    eng::Prefs::SetInt("TryHERO", 0);
    LobbyView* view = Shown(1);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(eng::UiDriver::Tap(kStart));
    auto* offer = hub->CharAdsFreePanel->GetComp<CharAdsFreePanel>();
    ASSERT_TRUE(hub->CharAdsFreePanel->ActiveSelf());
    RunSeconds(0.5);
    EXPECT_EQ(AccountManager::Instance()->StartGameData, nullptr) << "nothing asked before the choice";
    offer->closeBtn->Press();
    EXPECT_FALSE(hub->CharAdsFreePanel->ActiveSelf());
    ASSERT_TRUE(RunUntilReal(LeftTheLobby));
    EXPECT_EQ(eng::Prefs::GetInt("HERO"), 3);
    EXPECT_EQ(eng::Prefs::GetInt("TryHERO"), 0);
    EXPECT_EQ(PlayerData::TryRoleItem, nullptr);
}

TEST_F(StartTest, ATakenTrialHeroGoesIntoTheBattle) {
    ChangeLevel(1, [](auto& row) {
        row.HeroId = "C005";
        row.HeroLevel = 5;
        row.HeroQuality = 20;
    });
    PlayerData::MonthCardPro = 1;  // the card's holders skip the ad
    eng::Prefs::SetInt("HERO", 3);
    LobbyView* view = Shown(1);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(eng::UiDriver::Tap(kStart));
    auto* offer = hub->CharAdsFreePanel->GetComp<CharAdsFreePanel>();
    offer->getBtn->Press();
    const int hero = TabGet::Get_static_character_attribute_ORDERID("C005");
    ASSERT_NE(hero, 0);
    EXPECT_EQ(eng::Prefs::GetInt("HERO"), hero);
    EXPECT_EQ(eng::Prefs::GetInt("TryHERO"), hero);
    ASSERT_NE(PlayerData::TryRoleItem, nullptr);
    EXPECT_EQ(PlayerData::TryRoleItem->CharId, "C005");
    EXPECT_EQ(PlayerData::TryRoleItem->Level, 5);
    ASSERT_TRUE(RunUntilReal(LeftTheLobby));
    EXPECT_EQ(GlabolData::CurMapID, 1);
}

}  // namespace
