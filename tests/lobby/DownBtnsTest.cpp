// The bottom tab bar: its gates, the press of the current tab, the tab
// animation and the presses it blocks, the home tab's requests and the end of
// the equipment tutorial, the jumps of other screens' buttons, red dots and
// the lock look.
#include "Tabs38Fixture.h"

#include "core/tables/Template/static_system_unlock.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollView.h"
#include "lobby/activities/AchievementItem.h"
#include "lobby/activities/MissionItem.h"
#include "lobby/shop/BuyTipPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using tabstest::ButtonClicks;
using tabstest::LobbyChain;
using tabstest::TabPath;
using tabstest::TabsHub;

eng::SceneObject* IconOf(eng::Button* tab) { return tab->Owner().Child(0); }
float IconScale(eng::Button* tab) { return IconOf(tab)->GetTransform().LocalScale().x; }
eng::Vec2 RootSize(eng::Button* tab) { return tab->Owner().Parent()->GetComp<eng::RectNode>()->SizeDelta(); }
std::vector<std::string> ActiveViewsOf(LobbyUIController* hub) {
    std::vector<std::string> on;
    for (eng::SceneObject* view : {hub->ShopView.Get(), &hub->EquipView->Owner(), &hub->LobbyView->Owner(),
                                   hub->BaseView.Get(), hub->TalentView.Get()})
        if (view->ActiveSelf()) on.push_back(view->Name());
    return on;
}

// A press on the current tab is a press animation (the button pops) and nothing else.
TEST_F(TabsHub, APressOnTheCurrentTabOnlyPopsIt) {
    LobbyUIController* hub = Load();
    eng::Loop::RunFrames(1);
    eng::Button* home = Tab(ClickBtnType::Battle);
    ASSERT_TRUE(eng::UiDriver::Tap(TabPath(ClickBtnType::Battle)));
    eng::Loop::RunFrames(3);
    EXPECT_GT(std::abs(home->GetTransform().LocalScale().x - 1.0f), 0.01f) << "the press animation";
    RunSeconds(0.5);
    EXPECT_TRUE(ButtonClicks().empty());
    EXPECT_EQ(ActiveViewsOf(hub), std::vector<std::string>{"LobbyView"});
    EXPECT_TRUE(home->Interactable());
    EXPECT_FLOAT_EQ(IconScale(home), Bar()->aniScale);
}

// Each gate shows its unlock tip and sends nothing while the tab is shut;
// with the state one step further the tab opens its view at once.
TEST_F(TabsHub, TheGatesShowTheirTipWhileShutAndOpenOneStepFurther) {
    const auto* base = Template::static_system_unlock::GetTable(2);
    const auto* talent = Template::static_system_unlock::GetTable(3);
    ASSERT_TRUE(base && talent);
    struct Case {
        const char* name;
        ClickBtnType tab;
        std::function<void()> state;
        int tip;            // 0: open
        const char* view;   // what opens
        const char* click;  // its analytics name
    };
    const Case cases[] = {
        {"shop at 179 s", ClickBtnType::Shop, [] { tabstest::FirstLevelRecord(179); }, 1, nullptr, nullptr},
        {"equipment at level 1", ClickBtnType::Equip, [] {}, 9, nullptr, nullptr},
        {"equipment at level 1, its tutorial running", ClickBtnType::Equip,
         [] { eng::Prefs::SetInt("guide_equipment", 1); }, 0, "EquipView", "2"},
        {"equipment at level 1, its tutorial done", ClickBtnType::Equip,
         [] { PlayerData::NoviceGuide["guide_equipment"] = 1; }, 0, "EquipView", "2"},
        {"equipment at level 2", ClickBtnType::Equip, [] { PlayerData::LockLevelCount = 2; }, 0, "EquipView", "2"},
        {"base at its chapter", ClickBtnType::Base, [base] { PlayerData::LockLevelCount = base->Chapter; }, 2, nullptr,
         nullptr},
        {"base past its chapter", ClickBtnType::Base, [base] { PlayerData::LockLevelCount = base->Chapter + 1; }, 0,
         "BaseView", "6"},
        {"talents below their level", ClickBtnType::Talent, [talent] { PlayerData::PlayerLevel = talent->Level - 1; },
         3, nullptr, nullptr},
        {"talents at their level", ClickBtnType::Talent, [talent] { PlayerData::PlayerLevel = talent->Level; }, 0,
         "TalentView", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.state();
        LobbyUIController* hub = Load();
        eng::Loop::RunFrames(1);
        EXPECT_EQ(DownBtns::LockTip(c.tab), c.tip);
        ASSERT_TRUE(eng::UiDriver::Tap(TabPath(c.tab)));
        eng::Loop::RunFrames(1);
        if (c.tip) {
            EXPECT_TRUE(hub->OtherTipShowing());
            EXPECT_TRUE(ButtonClicks().empty());
            EXPECT_EQ(ActiveViewsOf(hub), std::vector<std::string>{"LobbyView"});
            RunSeconds(0.5);
            EXPECT_TRUE(Current(ClickBtnType::Battle)) << "the bar stays on the home tab";
        } else {
            EXPECT_FALSE(hub->OtherTipShowing());
            EXPECT_EQ(ActiveViewsOf(hub), std::vector<std::string>{c.view});
            EXPECT_EQ(ButtonClicks(), std::vector<std::string>{c.click});
        }
    }
}

// A switch takes aniTime: meanwhile only the new tab takes presses; the new
// icon peaks at aniScaleMax halfway and rests at aniScale, the old one at 1;
// the current tab is the new one once the old icon has settled.
TEST_F(TabsHub, DuringASwitchOnlyTheNewTabTakesPressesForAniTime) {
    PlayerData::LockLevelCount = 2;
    LobbyUIController* hub = Load();
    eng::Loop::RunFrames(1);
    DownBtns* bar = Bar();
    eng::Button* equip = Tab(ClickBtnType::Equip);
    eng::Button* home = Tab(ClickBtnType::Battle);
    ASSERT_TRUE(eng::UiDriver::Tap(TabPath(ClickBtnType::Equip)));
    eng::Loop::RunFrames(1);
    for (int i = 0; i < DownBtns::kTabs; ++i) {
        const auto type = static_cast<ClickBtnType>(i);
        EXPECT_EQ(Tab(type)->Interactable(), type == ClickBtnType::Equip) << "tab " << i;
    }
    EXPECT_TRUE(Current(ClickBtnType::Battle)) << "the old tab counts as current until the switch ends";
    EXPECT_EQ(Tab(ClickBtnType::Equip)->Owner().Parent()->GetComp<eng::Image>()->GetSprite(), bar->sprite_select);
    EXPECT_EQ(home->Owner().Parent()->GetComp<eng::Image>()->GetSprite(), bar->sprite_unSelect);

    // The home tab takes no press mid-switch.
    eng::UiDriver::Tap(TabPath(ClickBtnType::Battle));
    EXPECT_EQ(ActiveViewsOf(hub), std::vector<std::string>{"EquipView"});
    RunSeconds(bar->aniTime / 2 - 2.0 / 60);
    EXPECT_NEAR(IconScale(equip), bar->aniScaleMax, 0.03f);
    RunSeconds(bar->aniTime / 2 + 3.0 / 60);
    EXPECT_TRUE(Current(ClickBtnType::Equip));
    for (int i = 0; i < DownBtns::kTabs; ++i) EXPECT_TRUE(Tab(static_cast<ClickBtnType>(i))->Interactable());
    EXPECT_FLOAT_EQ(IconScale(equip), bar->aniScale);
    EXPECT_FLOAT_EQ(IconScale(home), 1.0f);
    EXPECT_NEAR(RootSize(equip).x, DownBtns::kSelectSize.x, 0.01f);
    EXPECT_NEAR(RootSize(equip).y, DownBtns::kSelectSize.y, 0.01f);
    EXPECT_NEAR(RootSize(home).x, DownBtns::kUnSelectSize.x, 0.01f);
    EXPECT_EQ(ActiveViewsOf(hub), std::vector<std::string>{"EquipView"});
    EXPECT_EQ(ButtonClicks(), std::vector<std::string>{"2"});
}

// Set from the scene's unlock list, not by the gates: a tab keeps its lock
// look until its refresh, and the animation alone moves the current tab.
TEST_F(TabsHub, RefreshesClearTheLockLookAndSetBtnOnClickOnlyAnimates) {
    LobbyUIController* hub = Load();
    eng::Loop::RunFrames(1);
    DownBtns* bar = Bar();
    using Refresh = void (DownBtns::*)();
    const std::pair<ClickBtnType, Refresh> refreshes[] = {{ClickBtnType::Shop, &DownBtns::RefreshShopBtn},
                                                          {ClickBtnType::Equip, &DownBtns::RefreshEquipBtn},
                                                          {ClickBtnType::Base, &DownBtns::RefreshBaseBtn},
                                                          {ClickBtnType::Talent, &DownBtns::RefreshFunctionBtn}};
    for (const auto& [type, refresh] : refreshes) {
        eng::Button* tab = Tab(type);
        ASSERT_TRUE(tab->Owner().ChildByName("Lock")->ActiveSelf());
        ASSERT_NE(IconOf(tab)->GetComp<eng::Image>()->GetMaterial(), nullptr);
        (bar->*refresh)();
        EXPECT_FALSE(tab->Owner().ChildByName("Lock")->ActiveSelf());
        EXPECT_EQ(IconOf(tab)->GetComp<eng::Image>()->GetMaterial(), nullptr);
    }
    bar->SetBtnOnClick(ClickBtnType::Base, bar->baseBtn);
    RunSeconds(bar->aniTime + 0.05);
    EXPECT_TRUE(Current(ClickBtnType::Base));
    EXPECT_FLOAT_EQ(IconScale(Tab(ClickBtnType::Base)), bar->aniScale);
    EXPECT_EQ(ActiveViewsOf(hub), std::vector<std::string>{"LobbyView"});
    EXPECT_TRUE(ButtonClicks().empty());
    // Again to the tab that is current: it stays the wide one.
    bar->SetBtnOnClick(ClickBtnType::Base, bar->baseBtn);
    RunSeconds(bar->aniTime + 0.05);
    EXPECT_EQ(Tab(ClickBtnType::Base)->Owner().Parent()->GetComp<eng::Image>()->GetSprite(), bar->sprite_select);
    EXPECT_NEAR(RootSize(Tab(ClickBtnType::Base)).x, DownBtns::kSelectSize.x, 0.01f);
}

// Red dots live under each tab's icon; values outside 1..4 mean the home tab.
TEST_F(TabsHub, RedDotsAndTheHomeTabForOtherValues) {
    Load();
    DownBtns* bar = Bar();
    bar->SetRedDotActive(ClickBtnType::Talent, true);
    EXPECT_TRUE(IconOf(Tab(ClickBtnType::Talent))->ChildByName("redDot")->ActiveSelf());
    bar->SetRedDotActive(static_cast<ClickBtnType>(7), true);
    EXPECT_TRUE(bar->RedDotActive(ClickBtnType::Battle));
    EXPECT_TRUE(IconOf(Tab(ClickBtnType::Battle))->ChildByName("redDot")->ActiveSelf());
    bar->SetRedDotActive(static_cast<ClickBtnType>(-1), false);
    EXPECT_FALSE(bar->RedDotActive(ClickBtnType::Battle));
}

// A novice-task row that goes to a tab replaces the button's listeners with
// that jump; any other destination ("5", "0") leaves them as they were.
TEST_F(TabsHub, NoviceTaskButtonsJumpOnlyForTheirTabRows) {
    PlayerData::LockLevelCount = 2;
    const tabstest::MissionRows rows({{1, {"4", 0}}, {2, {"5", 0}}, {3, {"0", 0}}});
    LobbyUIController* hub = Load();
    eng::Loop::RunFrames(1);
    struct Case {
        int row;
        bool jumps;
    };
    for (const Case c : {Case{2, false}, Case{3, false}, Case{1, true}}) {
        SCOPED_TRACE(c.row);
        auto* go = eng::SceneObject::Create("Go")->AddComp<eng::Button>();
        int ownPresses = 0;
        go->OnClickEvent().AddListener([&ownPresses] { ++ownPresses; });
        go->OnClickEvent().AddListener([&ownPresses] { ++ownPresses; });
        hub->NoviceTaskPanel->SetActive(true);
        Bar()->InitNoviceTaskBtn(*go, c.row);
        EXPECT_EQ(go->OnClickEvent().ListenerCount(), c.jumps ? 1 : 2);
        go->Press();
        RunSeconds(0.2);
        EXPECT_EQ(ownPresses, c.jumps ? 0 : 2);
        EXPECT_EQ(hub->NoviceTaskPanel->ActiveSelf(), !c.jumps);
        EXPECT_EQ(hub->EquipView->Owner().ActiveSelf(), c.jumps);
    }
}

// The purchase dialog's go-to-shop with a currency other than coins or gems only hides the dialog.
TEST_F(TabsHub, APurchaseDialogJumpForAnotherCurrencyOnlyHidesTheDialog) {
    tabstest::FirstLevelRecord(180);
    LobbyUIController* hub = Load();
    eng::Loop::RunFrames(1);
    auto* dialog = hub->BuyTipPanel->GetComp<BuyTipPanel>();
    ASSERT_TRUE(dialog && dialog->button_jump);
    dialog->currencyType = 3;
    hub->BuyTipPanel->SetActive(true);
    dialog->button_jump->Owner().SetActive(true);  // as the coin and gem forms show it
    hub->DownBtns->Owner().SetActive(false);
    dialog->button_jump->Press();
    EXPECT_TRUE(hub->DownBtns->Owner().ActiveSelf()) << "the jump shows a hidden bar first";
    RunSeconds(0.3);
    EXPECT_FALSE(hub->BuyTipPanel->ActiveSelf());
    EXPECT_TRUE(Current(ClickBtnType::Battle));
    EXPECT_TRUE(ButtonClicks().empty());
    EXPECT_FALSE(AccountManager::Instance()->Lock) << "no store request";
}

// The first-purchase button presses the shop tab (its gate included), opens
// the main page further down and closes the pack.
TEST_F(TabsHub, TheFirstPurchaseButtonGoesToTheShopAndClosesThePack) {
    LobbyUIController* hub = Load();
    eng::Loop::RunFrames(1);
    auto* buy = eng::SceneObject::Create("Buy")->AddComp<eng::Button>();
    Bar()->InitFirstPurchaseBtn(*buy);
    auto* shop = hub->ShopView->GetComp<ShopView>();
    shop->page = ShopView::kSalesPage;
    hub->FirstPurchasePanel->SetActive(true);
    buy->Press();
    EXPECT_FALSE(hub->FirstPurchasePanel->ActiveSelf());
    EXPECT_EQ(shop->page, ShopView::kMainPage);
    EXPECT_TRUE(hub->OtherTipShowing()) << "the shop's gate: the first level's record is 0";
}

// Pages 3 and 2 open; a scroll needs isFirst and the shop on screen; type 1 only scrolls.
// The page starts at its top (1) each time; a scroll moves it to the value asked.
TEST_F(TabsHub, TheShopOpensItsPageAndScrollsOnlyWhileShown) {
    LobbyUIController* hub = Load();
    auto* shop = hub->ShopView->GetComp<ShopView>();
    struct Case {
        bool shown;
        int type;
        float value;
        bool isFirst;
        int page;
        float position;
    };
    const Case cases[] = {
        {false, 3, 0.8f, true, 3, 1}, {true, 2, 0.8f, true, 2, 0.8f}, {true, 3, 0.5f, false, 3, 1},
        {true, 1, 0.5f, true, 2, 0.5f}, {false, 1, 0.5f, true, 2, 1},   {true, 4, 0.5f, true, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.value << " shown " << c.shown);
        shop->page = ShopView::kSalesPage;
        hub->ShopView->SetActive(c.shown);
        RunSeconds(0.3);
        shop->scrollRect->SetVerticalNormalizedPosition(1);
        shop->OpenShopToSpecificPos(c.type, c.value, c.isFirst);
        RunSeconds(0.5);
        EXPECT_EQ(shop->page, c.page);
        hub->ShopView->SetActive(true);
        EXPECT_NEAR(shop->scrollRect->VerticalNormalizedPosition(), c.position, 1e-3);
    }
}

// --- against the local server ----------------------------------------------------------------

// The shop opens at a record of 180 s only once the store data has come back;
// the coin "+" jumps there too, to the main page.
TEST_F(LobbyChain, TheShopTabOpensOnceTheStoreDataIsIn) {
    LobbyUIController* hub = IntoTheLobby();
    ASSERT_NE(hub, nullptr) << "stuck in " << ActiveScene();
    tabstest::FirstLevelRecord(180);
    server->Faults().Set("getStoreData",
                         {.kind = RouteFault::Kind::Delay, .code = 0, .message = {}, .delayMs = 300, .times = 1});
    AccountManager::Instance()->StoreData.reset();
    ASSERT_TRUE(eng::UiDriver::Tap(TabPath(ClickBtnType::Shop)));
    EXPECT_FALSE(hub->ShopView->ActiveSelf());
    ASSERT_TRUE(RunUntilReal([hub] { return hub->ShopView->ActiveSelf(); }, 20));
    EXPECT_TRUE(AccountManager::Instance()->StoreData) << "shown with its data";
    EXPECT_EQ(tabstest::ButtonClicks(), std::vector<std::string>{"1"});
    ASSERT_TRUE(SettlesOn(ClickBtnType::Shop));

    // Back home, then the top bar's coin "+": the shop again, its main page from the top.
    hub->ShopView->GetComp<ShopView>()->page = ShopView::kSalesPage;
    ASSERT_TRUE(eng::UiDriver::Tap(tabstest::kTabPaths[0]));
    ASSERT_TRUE(RunUntilReal([hub] { return hub->LobbyView->Owner().ActiveSelf(); }, 20));
    ASSERT_TRUE(SettlesOn(ClickBtnType::Battle));
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/TopInfos/Coin/Add"));
    ASSERT_TRUE(RunUntilReal([hub] { return hub->ShopView->ActiveSelf(); }, 20));
    EXPECT_EQ(hub->ShopView->GetComp<ShopView>()->page, ShopView::kMainPage);
    EXPECT_EQ(tabstest::ButtonClicks(), (std::vector<std::string>{"1", "5", "1", "21"}));
}

// The home tab asks for the task data from level 3 on, then for the novice
// tasks while they run, before the home view shows; at level 2 without the
// novice tasks it shows at once.
TEST_F(LobbyChain, TheHomeTabsRequestsAtLevelsThreeAndTwo) {
    LobbyUIController* hub = IntoTheLobby();
    ASSERT_NE(hub, nullptr) << "stuck in " << ActiveScene();
    struct Case {
        int level;
        int novice7;
        std::vector<std::string> requests;
    };
    const Case cases[] = {{3, 1, {"/game/getTaskData", "/game/getNovice7TaskData"}}, {2, 0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PlayerData::LockLevelCount = c.level;
        AccountManager::Instance()->LoginData->body->user->novice7Task = c.novice7;
        hub->DownBtns->SetBtnOnClick(ClickBtnType::Equip, hub->DownBtns->equipBtn);
        hub->OpenView(ViewType::Equip);
        ASSERT_TRUE(SettlesOn(ClickBtnType::Equip));
        eng::LogCapture log;
        ASSERT_TRUE(eng::UiDriver::Tap(tabstest::kTabPaths[0]));
        EXPECT_EQ(hub->LobbyView->Owner().ActiveSelf(), c.requests.empty()) << "shown at once without requests";
        ASSERT_TRUE(RunUntilReal([hub] { return hub->LobbyView->Owner().ActiveSelf(); }, 20));
        std::vector<std::string> sent = Requests(log);
        EXPECT_EQ(sent, c.requests);
        ASSERT_TRUE(SettlesOn(ClickBtnType::Battle));
    }
}

// Ending the equipment tutorial with the home tab (the shop tutorial's draw
// gave gear) opens the first-purchase pack once, for a player who has not seen it.
TEST_F(LobbyChain, EndingTheEquipmentTutorialOpensTheFirstPurchasePackOnce) {
    struct Case {
        int seenBefore;
        bool popsUp;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.seenBefore);
        TearDown();
        SetUp();
        LobbyUIController* hub = IntoTheLobby();
        ASSERT_NE(hub, nullptr) << "stuck in " << ActiveScene();
        PlayerData::IsFirstOpenFirstPurchase() = c.seenBefore;
        PlayerData::NoviceGuide["guide_shop"] = 1;
        PlayerData::NoviceGuide["guide_equipment"] = 0;
        ShopView::GuideDrawType = 2;
        PlayerData::LockLevelCount = 2;
        // Past the tutorial's last step (4, on the home tab): no step masks the tabs.
        eng::Prefs::SetInt("guide_equipment", 5);
        hub->DownBtns->SetBtnOnClick(ClickBtnType::Equip, hub->DownBtns->equipBtn);
        hub->OpenView(ViewType::Equip);
        ASSERT_TRUE(SettlesOn(ClickBtnType::Equip));
        ASSERT_TRUE(eng::UiDriver::Tap(tabstest::kTabPaths[0]));
        EXPECT_FALSE(hub->LobbyView->Owner().ActiveSelf()) << "the home view waits for the server";
        ASSERT_TRUE(RunUntilReal([hub] { return hub->LobbyView->Owner().ActiveSelf(); }, 20));
        EXPECT_EQ(PlayerData::NoviceGuide["guide_equipment"], 1);
        EXPECT_EQ(hub->FirstPurchasePanel->ActiveSelf(), c.popsUp);
        EXPECT_EQ(PlayerData::IsFirstOpenFirstPurchase(), 1);
        EXPECT_EQ(eng::Prefs::GetInt("IsFirstOpenFirstPurchase"), c.popsUp ? 1 : 0);
    }
}

// The go buttons of missions and achievements: each row's destination by its
// list, Goto and TargetType; rows the cells wire themselves get nothing.
TEST_F(LobbyChain, MissionAndAchievementGoButtonsJumpByTheirRow) {
    LobbyUIController* hub = IntoTheLobby();
    ASSERT_NE(hub, nullptr) << "stuck in " << ActiveScene();
    tabstest::FirstLevelRecord(180);
    PlayerData::LockLevelCount = 2;
    PlayerData::PlayerLevel = 99;
    struct Case {
        bool achievement;
        const char* go;
        int target;
        const char* view;  // null: no listener
        int page;          // the shop's page after the jump (a scroll alone leaves it)
    };
    constexpr int kUntouched = -1;
    const Case cases[] = {
        {false, "3", 4, "ShopView", ShopView::kSalesPage},
        {false, "3", 6, "ShopView", kUntouched},
        {false, "3", 10, "ShopView", ShopView::kMainPage},
        {false, "4", 1, "EquipView", kUntouched},
        {false, "6", 1, "TalentView", kUntouched},
        {false, "3", 19, nullptr, kUntouched},
        {false, "5", 1, nullptr, kUntouched},
        {true, "3", 19, "ShopView", kUntouched},
        {true, "3", 24, "ShopView", ShopView::kMainPage},
        {true, "4", 1, "EquipView", kUntouched},
        {true, "6", 1, "TalentView", kUntouched},
        {true, "3", 4, nullptr, kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.achievement ? "achievement " : "mission ") + c.go + "/" + std::to_string(c.target));
        const tabstest::MissionRows rows({{1, {c.go, c.target}}});
        auto* cellObject = eng::SceneObject::Create("Cell");
        auto* go = cellObject->AddComp<eng::Button>();
        PlayerData* player = GameData::PlayerData.get();
        player->AllTask.clear();
        player->AllAch.clear();
        if (c.achievement) {
            auto* cell = cellObject->AddComp<AchievementItem>();
            cell->OrderId = 1;
            cell->buttonGo = go;
            player->AllAch.push_back(cell);
        } else {
            auto* cell = cellObject->AddComp<MissionItem>();
            cell->OrderId = 1;
            cell->buttonGo = go;
            player->AllTask.push_back(cell);
        }
        hub->DownBtns->InitTaskBtn();
        EXPECT_EQ(go->OnClickEvent().ListenerCount(), c.view ? 1 : 0);
        if (!c.view) continue;
        hub->MissionPanel->SetActive(true);
        hub->ShopView->GetComp<ShopView>()->page = kUntouched;
        go->Press();
        EXPECT_FALSE(hub->MissionPanel->ActiveSelf());
        const std::string path = std::string("Canvas/") + c.view;
        ASSERT_TRUE(RunUntilReal([&path] { return eng::UiDriver::IsActive(path); }, 20));
        EXPECT_EQ(hub->ShopView->GetComp<ShopView>()->page, c.page);
        // Home again for the next row, once the bar has settled on the tab.
        const ClickBtnType tab = c.view == std::string("ShopView")    ? ClickBtnType::Shop
                                 : c.view == std::string("EquipView") ? ClickBtnType::Equip
                                                                      : ClickBtnType::Talent;
        ASSERT_TRUE(SettlesOn(tab));
        ASSERT_TRUE(eng::UiDriver::Tap(tabstest::kTabPaths[0]));
        ASSERT_TRUE(RunUntilReal([hub] { return hub->LobbyView->Owner().ActiveSelf(); }, 20));
        ASSERT_TRUE(SettlesOn(ClickBtnType::Battle));
    }
}

}  // namespace
