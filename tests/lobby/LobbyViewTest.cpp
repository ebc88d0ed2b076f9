// The home view: the column relayout, the activity and pop-up pack groups,
// the player card, the red dots of each showing (the seven-day task day, the
// first-purchase auto-open) and the level bar's local level-ups; the entry
// buttons that wait on a request, refused by the in-process local server.
#include "Home37Fixture.h"
#include "Home37Session.h"

#include "core/services/MultilingualManager.h"
#include "engine/anim2d/UiSkeleton.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Loop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/VerticalLayout.h"
#include "lobby/shell/DownBtns.h"
#include "tests/fixtures/RealTimeFrames.h"

#include <algorithm>
#include <functional>

namespace {

using hometest::HomeTest;

constexpr int64_t kNow = 1798000000000;
constexpr int64_t kDayMs = 86400000;

eng::SceneObject* Column(eng::SceneObject* parent, float padding) {
    eng::RectNode* rect = eng::RectNode::Create("Column", parent);
    rect->SetSizeDelta({170, 0});
    eng::Padding pad;
    pad.top = padding;
    rect->Owner().AddComp<eng::VerticalLayout>()->SetPadding(pad);
    return &rect->Owner();
}

eng::SceneObject* Child(eng::SceneObject* column, float height, bool active) {
    eng::RectNode* rect = eng::RectNode::Create("Entry", column);
    rect->SetSizeDelta({150, height});
    rect->Owner().SetActive(active);
    return &rect->Owner();
}

float Height(const eng::Ref<eng::SceneObject>& o) { return o->GetComp<eng::RectNode>()->SizeDelta().y; }
float Width(eng::SceneObject* o) { return o->GetComp<eng::RectNode>()->SizeDelta().x; }
bool On(const eng::Ref<eng::SceneObject>& o) { return o && o->ActiveSelf(); }
template <class T>
bool On(const eng::Ref<T>& c) {
    return c && c->Owner().ActiveSelf();
}

// Three active buttons among five children: each active one counts its
// height and the 30 spacing, the padding counts once per child.
TEST_F(HomeTest, AColumnCountsItsShownButtonsAndThePaddingOfEveryChild) {
    LobbyView* home = Home();
    ASSERT_NE(home, nullptr);
    eng::SceneObject* column = Column(&home->Owner(), 10);
    Child(column, 100, true);
    Child(column, 55, false);
    Child(column, 120, true);
    eng::SceneObject* last = Child(column, 80, true);
    Child(column, 65, false);
    home->RefreShBtnBG(column);
    EXPECT_TRUE(column->ActiveSelf());
    EXPECT_FLOAT_EQ(column->GetComp<eng::RectNode>()->SizeDelta().y, 440);
    EXPECT_FLOAT_EQ(column->GetComp<eng::RectNode>()->SizeDelta().x, 170) << "the width stays";

    for (eng::SceneObject* c : column->Children()) c->SetActive(false);
    home->RefreShBtnBG(column);
    EXPECT_FALSE(column->ActiveSelf()) << "no active child hides the column";
    last->SetActive(true);
    home->RefreShBtnBG(column);
    EXPECT_TRUE(column->ActiveSelf()) << "the next relayout with an active child shows it again";
    EXPECT_FLOAT_EQ(column->GetComp<eng::RectNode>()->SizeDelta().y, 80 + 30 + 5 * 10);
}

// The unlock list picks the buttons; a column with none of its systems stays hidden.
TEST_F(HomeTest, TheUnlockedSystemsShowTheirButtonsAndTheColumnsFollow) {
    Unlocks({4, 5, 7, 99});
    LobbyView* home = Home();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(On(home->Btn_Patrol));
    EXPECT_TRUE(On(home->Btn_Daily));
    EXPECT_FALSE(On(home->Btn_Mission));
    EXPECT_FALSE(On(home->Btn_GrowthFund));
    EXPECT_TRUE(On(home->BtnLiftBG));
    EXPECT_FLOAT_EQ(Height(home->BtnLiftBG), 2 * (140 + 30) + 5 * 10);
    EXPECT_FALSE(On(home->BtnRightBG)) << "no deal, card, purchase or pack listed";
    EXPECT_FALSE(On(home->Btn_PopUpGiftBag));
    // Unlock 7 takes the grey off the gold challenge; the elite entry stays locked.
    EXPECT_EQ(home->Btn_ChallengeGame->Owner().GetComp<eng::Image>()->GetMaterial(), nullptr);
    EXPECT_FALSE(home->Btn_ChallengeGame->Owner().ChildByName("Lock")->ActiveSelf());
    EXPECT_NE(home->Btn_EliteGame->Owner().GetComp<eng::Image>()->GetMaterial(), nullptr);
    EXPECT_TRUE(home->Btn_EliteGame->Owner().ChildByName("Lock")->ActiveSelf());

    home->RefreshMonthlyCardBtn();
    home->RefreShBtnBG(home->BtnRightBG.Get());
    EXPECT_TRUE(On(home->BtnRightBG));
    EXPECT_FLOAT_EQ(Height(home->BtnRightBG), 140 + 30 + 4 * 10);
}

// The activity group opens as a player taps it: 300 wide for one novice
// feature, 200 each for two; the mask collapses it again.
TEST_F(HomeTest, TheActivityGroupOpensToItsWidthAndTheMaskCollapsesIt) {
    struct Case {
        int signIn, week;
        float width;
    };
    for (const Case c : {Case{1, 1, 400}, Case{1, 0, 300}, Case{0, 1, 300}}) {
        SCOPED_TRACE(testing::Message() << "sign-in " << c.signIn << ", seven-day " << c.week);
        LoginUser().noviceSignIn = c.signIn;
        LoginUser().novice7Task = c.week;
        LobbyView* home = Home();
        ASSERT_NE(home, nullptr);
        ASSERT_TRUE(On(home->Btn_Active)) << "a listed novice feature shows the activity button";
        eng::SceneObject* group = home->Btn_Active->Owner().Child(0);
        ASSERT_TRUE(eng::UiDriver::Tap("Canvas/LobbyView/BtnLiftBG/Btn_Active"));
        RunSeconds(1);
        EXPECT_TRUE(group->ActiveSelf());
        EXPECT_FLOAT_EQ(Width(group), c.width);
        EXPECT_EQ(On(home->Btn_Rookie), c.signIn == 1);
        EXPECT_EQ(On(home->Btn_NoviceTask), c.week == 1);
        EXPECT_TRUE(On(home->Btn_ActiveMask));
        EXPECT_TRUE(home->Btn_Active->Interactable());

        ASSERT_TRUE(TapMask("Canvas/LobbyView/Btn_ActiveMask"));
        RunSeconds(1);
        EXPECT_FLOAT_EQ(Width(group), 0);
        EXPECT_FALSE(group->ActiveSelf());
        EXPECT_FALSE(On(home->Btn_ActiveMask));
    }
}

TEST_F(HomeTest, ThePackGroupOpensTo300For1And420For2And540For3) {
    LobbyView* home = Home();
    ASSERT_NE(home, nullptr);
    home->RefreshPopUpGiftBtn();
    eng::SceneObject* group = home->Btn_PopUpGiftBag->Owner().Child(0);
    struct Case {
        std::vector<int> packs;
        float width;
    };
    for (const Case& c : {Case{{2}, 300}, Case{{0, 2}, 420}, Case{{0, 1, 2}, 540}}) {
        SCOPED_TRACE(c.packs.size());
        home->PopUpGiftBagBtnIndex = c.packs;
        home->btnPopUpGiftBagEvent();
        RunSeconds(1);
        EXPECT_FLOAT_EQ(Width(group), c.width);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(group->Child(i)->ActiveSelf(), std::find(c.packs.begin(), c.packs.end(), i) != c.packs.end());
        EXPECT_TRUE(home->Btn_PopUpGiftBag->Interactable());
        home->btnPopUpGiftBagEvent();  // a second tap collapses it
        RunSeconds(1);
        EXPECT_FALSE(group->ActiveSelf());
        EXPECT_TRUE(home->Btn_PopUpGiftBag->Interactable());
        EXPECT_TRUE(home->Btn_PopUpMask->Interactable());
    }
}

// The drawer grows to 326x550, its buttons pop in, and its mask closes it.
TEST_F(HomeTest, TheDrawerOpensItsButtonsOneAfterTheOtherAndClosesOnTheMask) {
    LobbyView* home = Home();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/LobbyView/Btn_MoreBtn"));
    EXPECT_FALSE(home->Btn_MoreBtn->Interactable());
    RunSeconds(1.5);
    EXPECT_TRUE(On(home->moreBtnsPanel));
    EXPECT_EQ(home->moreBtnsPanel->GetComp<eng::RectNode>()->SizeDelta(), eng::Vec2(326, 550));
    for (eng::SceneObject* child : home->moreBtnsPanel->Children()) {
        EXPECT_TRUE(child->ActiveSelf()) << child->Name();
        EXPECT_NEAR(child->GetTransform().LocalScale().x, 1, 1e-4) << child->Name();
    }
    EXPECT_TRUE(home->Btn_MoreBtn->Interactable()) << "enabled after the first child popped in";

    ASSERT_TRUE(TapMask("Canvas/LobbyView/Btn_MoreBtnMask"));
    RunSeconds(1);
    EXPECT_FALSE(On(home->moreBtnsPanel));
    EXPECT_FALSE(On(home->Btn_MoreBtnMask));
    EXPECT_TRUE(home->Btn_MoreBtnMask->Interactable());
}

TEST_F(HomeTest, TheCardShowsTheNickNameOrElseTheUserId) {
    struct Case {
        const char* nickName;
        const char* shown;
    };
    for (const Case c : {Case{"", "12345"}, Case{"Quill", "Quill"}}) {
        SCOPED_TRACE(c.nickName);
        LoginUser().id = 12345;
        LoginUser().nickName = c.nickName;
        eng::Prefs::SetString("PlayerIcon", "C003");
        LobbyView* home = Home();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->text_PlayerName->Text(), c.shown);
        EXPECT_EQ(home->text_PlayerID->Text(), MultilingualManager::GetValue(1102) + "12345");
        EXPECT_EQ(home->image_PLayerIcon->GetSprite(), eng::Sprite::LoadOrPlaceholder("Icons/C003", {120, 120}));
    }
}

// The seven-day task dot reads the pages up to the day since the start,
// day 6 from six days on; here only the last page has a claimable task.
TEST_F(HomeTest, TheSevenDayTaskDotCountsTheDaysSinceItsStartUpToDay6) {
    AccountManager::Clock = [] { return kNow; };
    struct Case {
        int64_t ago;
        bool dot;
    };
    for (const Case c :
         {Case{7 * kDayMs, true}, Case{6 * kDayMs, true}, Case{6 * kDayMs - 1000, false}, Case{kDayMs, false}}) {
        SCOPED_TRACE(c.ago);
        LoginUser().novice7Task = 1;
        auto reply = std::make_shared<Novice7TaskData>();
        reply->body = std::make_shared<Novice7TaskBody>();
        reply->body->novice7Task = std::make_shared<Novice7Task>();
        reply->body->novice7Task->startTime = kNow - c.ago;
        reply->body->novice7Task->taskStatus = std::make_shared<std::vector<eng::List<int32_t>>>();
        for (int page = 0; page < 7; ++page)
            reply->body->novice7Task->taskStatus->push_back(
                std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{page == 6 ? 1 : 2, 0}));
        AccountManager::Instance()->Novice7TaskData = reply;
        LobbyView* home = Home();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(On(home->Btn_NoviceTaskRedDot), c.dot);
        EXPECT_EQ(On(home->Btn_ActiveRedDot), c.dot);
    }
    EXPECT_EQ(LobbyView::NoviceTaskDay(3 * 86400 + 5), 3);
    EXPECT_EQ(LobbyView::NoviceTaskDay(-5), 0);
    AccountManager::Clock = nullptr;
}

// The shop tab's dot: a key, or a free or ad claim of the first daily good,
// either supply crate or the first gold purchase; lists shorter than the
// reply's usual ones count as nothing offered.
TEST_F(HomeTest, TheShopDotShowsAFreeOrAdOfferOfTheStoreReply) {
    Unlocks({1});
    struct Case {
        const char* name;
        std::function<void(Store&)> fill;
        bool dot;
    };
    const Case cases[] = {
        {"nothing", [](Store&) {}, false},
        {"white key", [](Store& s) { s.whiteSheepKey = 1; }, true},
        {"free daily good",
         [](Store& s) {
             s.dailyGoods->push_back(std::make_shared<DailyGoods>(DailyGoods{0, 1, 0, 0}));
         },
         true},
        {"ad on the second crate",
         [](Store& s) {
             s.supplyCrate->push_back(std::make_shared<SupplyCrate>());
             s.supplyCrate->push_back(std::make_shared<SupplyCrate>(SupplyCrate{0, 1, 0}));
         },
         true},
        {"paid only",
         [](Store& s) {
             s.supplyCrate->push_back(std::make_shared<SupplyCrate>(SupplyCrate{0, 0, 3}));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto reply = std::make_shared<StoreData>();
        reply->body = std::make_shared<StoreBody>();
        reply->body->store = std::make_shared<Store>();
        Store& store = *reply->body->store;
        store.dailyGoods = std::make_shared<std::vector<eng::Shared<DailyGoods>>>();
        store.supplyCrate = std::make_shared<std::vector<eng::Shared<SupplyCrate>>>();
        c.fill(store);
        AccountManager::Instance()->StoreData = reply;
        ASSERT_NE(Home(), nullptr);
        EXPECT_EQ(LobbyUIController::Instance()->DownBtns->RedDotActive(ClickBtnType::Shop), c.dot);
    }
}

// After a patrol claim the button is plain white and its figure hides.
TEST_F(HomeTest, ClosingThePatrolFigureWhitensTheButton) {
    Unlocks({4});
    LobbyView* home = Home();
    ASSERT_NE(home, nullptr);
    auto* image = home->Btn_Patrol->Owner().GetComp<eng::Image>();
    image->SetColor({0.5f, 0.5f, 0.5f, 0.5f});
    home->Btn_PatrolSkeleton->Owner().SetActive(true);
    home->ClosePatrolSkeleton();
    EXPECT_EQ(image->GetColor(), eng::kWhite);
    EXPECT_FALSE(On(home->Btn_PatrolSkeleton));
}

// Opens by itself once per device, and only while the highest playable level is 2.
TEST_F(HomeTest, TheFirstPurchasePanelOpensByItselfOnceAndOnlyAtLevel2) {
    for (const char* guide : {"guide_shop", "guide_equipment", "guide_character"}) PlayerData::NoviceGuide[guide] = 1;
    PlayerData::LockLevelCount = 3;
    LobbyView* home = Home();
    ASSERT_NE(home, nullptr);
    LobbyUIController* hub = LobbyUIController::Instance();
    EXPECT_FALSE(hub->FirstPurchasePanel->ActiveSelf()) << "not past level 2";

    PlayerData::LockLevelCount = 2;
    PlayerData::NoviceGuide["guide_character"] = 0;
    ShowAgain();
    EXPECT_FALSE(hub->FirstPurchasePanel->ActiveSelf()) << "a tutorial not done";

    PlayerData::NoviceGuide["guide_character"] = 1;
    ShowAgain();
    EXPECT_TRUE(hub->FirstPurchasePanel->ActiveSelf());
    EXPECT_EQ(PlayerData::IsFirstOpenFirstPurchase(), 1);
    EXPECT_EQ(eng::Prefs::GetInt("IsFirstOpenFirstPurchase"), 1);

    hub->FirstPurchasePanel->SetActive(false);
    ShowAgain();
    EXPECT_FALSE(hub->FirstPurchasePanel->ActiveSelf()) << "once only";
    Home();
    EXPECT_FALSE(LobbyUIController::Instance()->FirstPurchasePanel->ActiveSelf()) << "nor in the next lobby";
}

// Experience for two levels: the bar fills, levels up, runs again with the
// rest and levels up again; the need of each level is its table row's.
TEST_F(HomeTest, ExperienceForTwoLevelsLevelsUpTwice) {
    PlayerData::PlayerLevel = 1;
    PlayerData::totalExp = 160;
    PlayerData::curExp = 160 + 220 + 50;
    LobbyView* home = Home();
    ASSERT_NE(home, nullptr);
    RunPastServerTips(3);
    EXPECT_EQ(PlayerData::PlayerLevel, 3);
    EXPECT_EQ(PlayerData::curExp, 50);
    EXPECT_EQ(PlayerData::totalExp, 280);
    EXPECT_EQ(home->LevelUps(), 2);
    EXPECT_EQ(home->text_Playerlevel->Text(), "3");
    EXPECT_EQ(home->text_ExpValue->Text(), "50/280");
    EXPECT_NEAR(home->image_PlayerxpBar1->FillAmount(), 50.0f / 280, 1e-4);
    EXPECT_NEAR(home->image_PlayerxpBar2->Owner().GetComp<eng::RectNode>()->AnchoredPosition().x, 50.0f / 280 * 320,
                1e-2);
    EXPECT_EQ(home->text_level->Text(), "3") << "the growth fund's copy follows";
    EXPECT_EQ(home->text_GrowthFundExpValue->Text(), "50/280");
}

// The last level has no next row: the bar stays full, with no endless level-up.
TEST_F(HomeTest, AtTheLastLevelOrWithoutANeedTheBarStaysFull) {
    struct Case {
        int level, total, cur;
    };
    for (const Case c : {Case{60, 3700, 9999}, Case{5, 0, 10}}) {
        SCOPED_TRACE(c.level);
        PlayerData::PlayerLevel = c.level;
        PlayerData::totalExp = c.total;
        PlayerData::curExp = c.cur;
        LobbyView* home = Home();
        ASSERT_NE(home, nullptr);
        RunPastServerTips(2);
        EXPECT_EQ(PlayerData::PlayerLevel, c.level);
        EXPECT_EQ(PlayerData::curExp, c.cur);
        EXPECT_EQ(home->LevelUps(), 0);
        EXPECT_FLOAT_EQ(home->image_PlayerxpBar1->FillAmount(), 1);
        // The level map's current-level marker bobs for ever; the bar's own
        // fill and marker must have stopped.
        EXPECT_FALSE(eng::Tweens::IsTweening(home->image_PlayerxpBar1.Get())) << "nothing left running";
        EXPECT_FALSE(eng::Tweens::IsTweening(home->image_PlayerxpBar2->Owner().GetComp<eng::RectNode>()))
            << "nothing left running";
    }
}

// A locked gold challenge or elite entry shows its unlock tip and stays usable.
TEST_F(HomeTest, ALockedEntryShowsItsUnlockTipAndIsUsableAgain) {
    PlayerData::LockLevelCount = 1;
    LobbyView* home = Home();
    ASSERT_NE(home, nullptr);
    for (const char* entry : {"Btn_ChallengeGame", "Btn_EliteGame"}) {
        SCOPED_TRACE(entry);
        ASSERT_TRUE(eng::UiDriver::Tap(std::string("Canvas/LobbyView/") + entry));
        RunSeconds(0.5);
        EXPECT_TRUE(LobbyUIController::Instance()->OtherTipShowing());
        EXPECT_TRUE(
            eng::UiDriver::Find(std::string("Canvas/LobbyView/") + entry)->GetComp<eng::Button>()->Interactable());
    }
}

// Against the in-process local server, with a logged-in account.
class HomeServerTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        ASSERT_TRUE(server.Open("home", ++serial));
    }
    void TearDown() override {
        server.Close();
        HomeTest::TearDown();
        server.Remove();
    }

    hometest::LocalSession server;
    static inline int serial = 0;
};

// A refused request leaves its button usable; the next tap goes through.
TEST_F(HomeServerTest, ARefusedRequestLeavesTheGoldChallengeEliteAndMailButtonsUsable) {
    PlayerData::LockLevelCount = 10;
    LobbyView* home = Home();
    ASSERT_NE(home, nullptr);
    LobbyUIController* hub = LobbyUIController::Instance();
    struct Case {
        const char* route;
        eng::Button* button;
        std::function<void()> press;
        std::function<bool()> opened;
    };
    const Case cases[] = {
        {"getChallengeData", home->Btn_ChallengeGame.Get(), [home] { home->startChallengeGameEvent(); },
         [hub] { return hub->ChallengeView->ActiveSelf(); }},
        {"getEliteData", home->Btn_EliteGame.Get(), [home] { home->startEliteGameEvent(); },
         [hub] { return hub->EliteView->ActiveSelf(); }},
        {"getMailData", home->Btn_Email.Get(), [home] { home->btnEmailEvent(); },
         [hub] { return hub->MailPanel->ActiveSelf(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        hub->OpenView(ViewType::Battle);
        server->Faults().Set(
            c.route, {.kind = RouteFault::Kind::Refuse, .code = 7, .message = "Try later", .delayMs = 0, .times = 1});
        c.press();
        EXPECT_FALSE(c.button->Interactable()) << "disabled while the request runs";
        ASSERT_TRUE(realtime::RunUntilReal([&c] { return c.button->Interactable(); }, 10));
        EXPECT_FALSE(c.opened());

        c.press();
        ASSERT_TRUE(realtime::RunUntilReal([&c] { return c.opened() && c.button->Interactable(); }, 10));
    }
}

}  // namespace
