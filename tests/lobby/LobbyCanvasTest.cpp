// The lobby scene as a player meets it: the start-up against the local server
// leads a player past the first tutorial into it, and in a real GL window it
// shows the home view between its two bars; the home view, the reward pop-up
// and the chest opening show no labelled placeholder.
#include "RewardsFixture.h"
#include "Tabs38Fixture.h"
#include "tests/battle/flow/WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"
#include "tests/server/startup/StartupChainFixture.h"

#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_level_info.h"
#include "core/tables/Template/static_system_unlock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDriver.h"
#include "lobby/shop/ShopView.h"
#include "lobby/shell/Cell.h"
#include "lobby/shell/CharShowPanel.h"
#include "lobby/shell/ItemData.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/LobbyView.h"
#include "lobby/shell/OpenBoxPanel.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shell/RwardItem.h"
#include "lobby/shell/ScrollView.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shop/DrawCardItem.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

std::string LevelName(int level) {
    const auto* row = Template::static_level_info::GetTable(level);
    return row ? MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(row->Name)) : "";
}

// A player who finished the movement tutorial in the first battle starts
// into the real lobby, whose tabs and back controls switch its views.
using tabstest::LobbyChain;

TEST_F(LobbyChain, APlayerPastTheFirstTutorialStartsIntoTheLobby) {
    LobbyUIController* hub = IntoTheLobby();
    ASSERT_NE(hub, nullptr) << "stuck in " << ActiveScene();
    EXPECT_TRUE(hub->EventSystem->ActiveSelf());
    for (const char* on : {"Canvas/LobbyView", "Canvas/TopInfos", "Canvas/DownBtns"})
        EXPECT_TRUE(eng::UiDriver::IsActive(on)) << on;
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/ShopView"));
    EXPECT_NE(eng::UiDriver::TextOf("Canvas/LobbyView/text_NowMap").find(LevelName(PlayerData::NowSelectLevel)),
              std::string::npos);
    const char* shopTab = "Canvas/DownBtns/Btns/Shop/BtnShop";
    EXPECT_FALSE(eng::UiDriver::TextOf(std::string(shopTab) + "/Text").empty());

    // The shop stays shut while the first level's record is below 180 s: a tip, no request.
    ASSERT_TRUE(eng::UiDriver::Tap(shopTab));
    EXPECT_EQ(hub->LastOtherTip(), MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(
                                       Template::static_system_unlock::GetTable(1)->UnlockTips)));
    EXPECT_TRUE(hub->OtherTipShowing());
    RunSeconds(0.5);
    EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/LobbyView"));
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/ShopView"));
    // As after a first level survived for three minutes: the shop opens once the store data is in.
    if (PlayerData::AllLevelMap.empty()) PlayerData::AllLevelMap.push_back(std::make_shared<ItemData>(1));
    PlayerData::AllLevelMap[0]->Record = 180;
    ASSERT_TRUE(eng::UiDriver::Tap(shopTab));
    EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/LobbyView"));
    ASSERT_TRUE(RunUntilReal([] { return eng::UiDriver::IsActive("Canvas/ShopView"); }, 20));
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/LobbyView"));
    // The shop's first show is its chest page; the home tab leads back.
    const char* chestTitle = "Canvas/ShopView/Scroll View/Content/shopDrawCard/shopTitleItem/Text";
    ASSERT_TRUE(RunUntilReal([chestTitle] { return eng::UiDriver::IsActive(chestTitle); }, 20));
    EXPECT_EQ(eng::UiDriver::TextOf(chestTitle), MultilingualManager::GetValue(ShopView::kTitleDraw));
    ASSERT_TRUE(SettlesOn(ClickBtnType::Shop));
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/DownBtns/Btns/Battle/BtnBattle"));
    ASSERT_TRUE(RunUntilReal([] { return eng::UiDriver::IsActive("Canvas/LobbyView"); }, 20));
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/ShopView"));
}

// A reward the server grants pops up cell by cell; closed by a tap, its
// coins fly to the top bar, which then counts up to the player's new totals.
// The claim stands in for the lobby features that open the pop-up with a
// server reward (here the daily sign-in: 200 coins on the first day).
TEST_F(LobbyChain, AGrantedRewardPopsUpAndTheTopBarCountsToTheServersValues) {
    LobbyUIController* hub = IntoTheLobby();
    ASSERT_NE(hub, nullptr) << "stuck in " << ActiveScene();
    ASSERT_TRUE(RunUntilReal([hub] { return !hub->TopInfos->isChange; }, 20)) << "the lobby's first count-up ends";
    const int32_t coinsBefore = PlayerData::Coin, gemsBefore = PlayerData::Gem;
    auto shownCoins = [&] { return std::string(hub->TopInfos->text_coin->Text()); };
    ASSERT_EQ(shownCoins(), std::to_string(coinsBefore));

    auto* popup = hub->RewardOnLobbyPanel->GetComp<RewardOnLobbyPanel>();
    // Every value the coin label shows from the claim on.
    std::vector<std::string> shown{shownCoins()};
    auto watch = [&] {
        if (shown.back() != shownCoins()) shown.push_back(shownCoins());
    };
    bool claimed = false;
    AccountManager::Instance()->ReceiveOfSignInData([&] {
        claimed = true;
        const auto& reply = AccountManager::Instance()->ReceiveSignInData;
        ASSERT_TRUE(reply && reply->body && reply->body->reward);
        popup->OpenPanel(*reply->body->reward, 0, nullptr);
    });
    ASSERT_TRUE(RunUntilReal([&] { return watch(), claimed; }));
    const Reward& reward = *AccountManager::Instance()->ReceiveSignInData->body->reward;
    ASSERT_GT(reward.gold, 0);
    EXPECT_EQ(PlayerData::Coin, coinsBefore + reward.gold) << "the reply granted the coins";
    EXPECT_EQ(PlayerData::Gem, gemsBefore + reward.diamond);
    ASSERT_LT(PlayerData::Coin, 10000) << "the bar shows the full number below 10000";

    // The pop-up reveals one cell: the coins.
    ASSERT_TRUE(eng::UiDriver::IsActive("Canvas/RewardOnLobbyPanel"));
    ASSERT_TRUE(RunUntilReal([&] { return watch(), popup->Finish; }, 20));
    ASSERT_EQ(popup->Root->ChildCount(), 1);
    const auto* cell = popup->Root->Child(0)->GetComp<RwardItem>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text_value->Text(), "x" + std::to_string(reward.gold));

    // A tap closes it; the coins fly to the bar, which ends on the new totals.
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/RewardOnLobbyPanel/Btn_close"));
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/RewardOnLobbyPanel"));
    const int refreshes = hub->TopInfos->RefreshCount();
    ASSERT_TRUE(RunUntilReal([&] { return watch(), hub->TopInfos->RefreshCount() > refreshes; }, 20))
        << "the swarm's landing recounts the bar";
    ASSERT_TRUE(RunUntilReal([&] { return watch(), !hub->TopInfos->isChange; }, 20));
    EXPECT_EQ(shown.back(), std::to_string(PlayerData::Coin));
    EXPECT_EQ(hub->TopInfos->text_gem->Text(), std::to_string(PlayerData::Gem));
    EXPECT_GT(shown.size(), 2u) << "counted up, not jumped: " << testing::PrintToString(shown);
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GT(std::stoi(shown[i]), std::stoi(shown[i - 1]));
}

class LobbyWindow : public startuptest::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        hubtest::FreshRunState();
        ASSERT_TRUE(TabManager::ThreadLoad([] {}));
        if (window.IsOpen()) eng::App::SetScreenSize(window.Get().Width(), window.Get().Height());
        eng::Renderer::Install();
        AccountManager::ResetInstance();
    }
    void TearDown() override {
        StartupTest::TearDown();
        AccountManager::ResetInstance();
    }
    testwindow::OffscreenWindow window{720, 1280};
};

TEST_F(LobbyWindow, TheHomeViewBetweenTheTopAndBottomBars) {
    ASSERT_TRUE(window.IsOpen()) << "no GL window (run under xvfb-run or with SDL_VIDEODRIVER=offscreen)";
    eng::Scenes::LoadNow("Lobby");
    LobbyUIController* hub = LobbyUIController::Instance();
    // Past the lobby entry's tenth of a second under its overlay.
    const battletest::WindowPicture picture = battletest::RunAndRead(window.Get(), 12);
    EXPECT_TRUE(window.Get().SaveScreenshot(std::filesystem::temp_directory_path() / "qm_lobby.png"));
    auto at = [&](eng::Vec2 screen) {
        const auto [x, y] = picture.Pixel(screen);
        return picture.At(x, y);
    };
    auto centre = [](const char* path) { return eng::UiDriver::ScreenCentre(*eng::UiDriver::Find(path)); };
    auto colourOf = [](const char* path) { return eng::UiDriver::ImageOf(path)->GetColor(); };

    EXPECT_TRUE(battletest::Near(at({360, 1250}), colourOf("Canvas/TopInfos/BG"))) << "the top bar";
    EXPECT_TRUE(battletest::Near(at({360, 2}), colourOf("Canvas/DownBtns/BG"))) << "the bottom bar's edge";
    // The home tab is the current one: 283 of 1080 wide (94 px either side of
    // its centre here, its frame at the edge).
    const eng::Vec2 home = centre("Canvas/DownBtns/Btns/Battle");
    const eng::Color wide = battletest::MostlyShown(*eng::UiDriver::SpriteOf("Canvas/DownBtns/Btns/Battle"));
    EXPECT_TRUE(battletest::Near(at({home.x + 70, home.y}), wide)) << "the wide home tab";
    EXPECT_FALSE(battletest::Near(at({home.x + 110, home.y}), wide)) << "the next tab";
    EXPECT_FALSE(battletest::Near(at(centre("Canvas/DownBtns/Btns/Battle/BtnBattle/Icon")), wide)) << "its picture";
    EXPECT_TRUE(battletest::Near(at({40, 600}), colourOf("Canvas/Bg"))) << "the backdrop";
    // The level map's pictures are checked by the map's own window test.
    const LobbyView* view = hub ? hub->LobbyView.Get() : nullptr;
    ASSERT_TRUE(view && view->scrollView) << "no level map on the home view";

    // The shop tab's caption: light glyph pixels on the dark tab.
    const eng::Vec2 shop = centre("Canvas/DownBtns/Btns/Shop/BtnShop/Text");
    int glyphs = 0;
    for (int dy = -20; dy <= 20; ++dy)
        for (int dx = -60; dx <= 60; ++dx) {
            const auto p = at({shop.x + dx, shop.y + dy});
            glyphs += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    EXPECT_GT(glyphs, 40);
}

// Each screen drawn, saved beside the test and checked for pictures that
// fell back to a labelled placeholder.
TEST_F(LobbyWindow, TheHomeViewTheRewardPopUpAndTheChestShowNoPlaceholder) {
    ASSERT_TRUE(window.IsOpen()) << "no GL window (run under xvfb-run or with SDL_VIDEODRIVER=offscreen)";
    eng::Window& w = window.Get();
    // Frames drawn until `done` holds, at most `frames` of them.
    auto runUntil = [&w](const std::function<bool()>& done, int frames) {
        for (; frames > 0 && !done(); --frames) battletest::RunAndRead(w, 1);
        return done();
    };
    auto check = [&w](const char* screen) {
        SCOPED_TRACE(screen);
        EXPECT_TRUE(battletest::SaveFrame(w, std::filesystem::current_path() / (std::string(screen) + ".png")));
        std::string names;
        for (const auto& n : battletest::UiPlaceholdersInView(w.Width(), w.Height())) names += "\n  " + n;
        EXPECT_TRUE(names.empty()) << "placeholders in view:" << names;
    };
    eng::Scenes::LoadNow("Lobby");
    LobbyUIController* hub = LobbyUIController::Instance();
    ASSERT_NE(hub, nullptr);
    for (const char* on : {"Canvas/LobbyView", "Canvas/TopInfos", "Canvas/DownBtns"})
        ASSERT_TRUE(eng::UiDriver::IsActive(on)) << on;
    battletest::RunAndRead(w, 3);
    check("lobby_home");

    // Every currency the pop-up counts, a hero and a piece of gear.
    using rewardstest::Entry;
    Reward reward = rewardstest::MakeReward({Entry(1, 0, 1, 41, "C012"), Entry(2, 2, 1, 50, "E201")});
    reward.gold = 250;
    reward.diamond = 12;
    reward.energy = 5;
    reward.exp = 40;
    reward.gene = 3;
    reward.resurrection = 1;
    reward.whiteSheepKey = reward.blackSheepKey = 1;
    auto* popup = hub->RewardOnLobbyPanel->GetComp<RewardOnLobbyPanel>();
    ASSERT_NE(popup, nullptr);
    popup->OpenPanel(reward, 0, nullptr);
    ASSERT_TRUE(runUntil([popup] { return popup->Finish; }, 600));
    check("lobby_reward");
    hub->RewardOnLobbyPanel->SetActive(false);

    // A chest of a hero and gear of each slot: the hero's showcase first, then the cells.
    ASSERT_TRUE(OpenBoxPanel::Instance && CharShowPanel::Instance);
    eng::SceneObject* shop = eng::SceneObject::Create("DrawCardItem2");
    auto* box = shop->AddComp<DrawCardItem>();
    box->orderId = 2;
    box->price = 300;
    Reward chest = rewardstest::MakeReward({Entry(1, 0, 1, 60, "C003")});
    for (const char* gear : {"E101", "E201", "E301", "E401", "E501", "E601"})
        chest.backpack->push_back(Entry(2, gear[1] - '0', 1, 60 + gear[1] - '0', gear));
    OpenBoxPanel::Instance->OpenPanel(*box, chest.backpack, 4, nullptr);
    // The reveal, then the showcase scaling in.
    ASSERT_TRUE(runUntil([] { return CharShowPanel::Instance->Owner().ActiveInHierarchy(); }, 300));
    battletest::RunAndRead(w, 40);
    check("lobby_chest_showcase");
    CharShowPanel::Instance->btn_Close->Press();
    ASSERT_TRUE(runUntil([] { return !CharShowPanel::Instance->Owner().ActiveInHierarchy(); }, 60));
    battletest::RunAndRead(w, 30);
    check("lobby_chest");
}

}  // namespace
