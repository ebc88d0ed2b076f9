// The deals, month-card and growth-fund views drawn in a real GL window over
// the lobby after a real start-up and read back: each view alone on screen
// with its parts where the layout puts them, the deals track filled to its
// purchase days, the cards on their colours, the fund's tier buttons and
// reached levels. Skipped where no GL window opens (run under xvfb-run, or
// with SDL_VIDEODRIVER=offscreen).
#include "Deals42Fixture.h"
#include "LobbyWindowFixture.h"

#include "lobby/shell/LobbyView.h"
#include "lobby/shell/RwardItem.h"
#include "lobby/shell/TopInfo.h"

namespace {

using battletest::AtObject;
using battletest::Near;
using namespace dealstest;

// Expected fill colours, compared with drawn pixels through Near and a tolerance of 30 or 40, so
// an exact match is not needed.
constexpr eng::Color kTrackFill{0.95f, 0.75f, 0.2f, 1};
constexpr eng::Color kNorBg{0.2f, 0.3f, 0.45f, 1};
constexpr eng::Color kAdvBg{0.4f, 0.25f, 0.45f, 1};
constexpr eng::Color kBuy{0.95f, 0.65f, 0.2f, 1};

class DealsWindow : public lobbywindow::LobbyWindow<tabstest::LobbyChain> {
protected:
    // The client clock is pinned before the base start-up, so everything read during it already
    // falls on kWednesday. The server is reached only after the base SetUp and gets the same day,
    // which keeps both sides agreeing on it.
    void SetUp() override {
        eng::HttpClient::Drain(2000);
        AccountManager::Clock = [] { return kWednesday; };
        LobbyWindow::SetUp();
        server->SetClock([] { return kWednesday; });
    }
    // The clock and the two fund flags are static and outlive the fixture; left set, they would
    // carry over into the next test.
    void TearDown() override {
        AccountManager::Clock = nullptr;
        eng::HttpClient::Drain(2000);
        LobbyWindow::TearDown();
        PlayerData::IsLockGrowthFund2 = PlayerData::IsLockGrowthFund3 = false;
    }
    // Calls the lobby's handler directly instead of tapping its button, after putting away the
    // tips and the patrol. The view pointer is evaluated before the handler runs, so it has to
    // name a component that already exists while hidden. Returns false if the view is not shown in
    // time.
    bool Open(void (LobbyView::*event)(), const eng::Component* view) {
        hub->CloseUnLockTip();
        hubtest::PutAwayUnlockTip(*hub);
        PutAwayPatrol(*hub);
        (hub->LobbyView.Get()->*event)();
        return RunUntilReal([view] { return Shown(view); }, 5);
    }
};

TEST_F(DealsWindow, DealsShowTheDailyTabAndTheTrackFilledToItsDays) {
    if (!window.IsOpen()) GTEST_SKIP();
    // The next statement dereferences this data, so a start-up that never delivers it has to end
    // the test here.
    ASSERT_TRUE(RunUntilReal([] { return AccountManager::Instance()->DailyDealData != nullptr; }));
    // Three purchase days, as the server would count them.
    AccountManager::Instance()->DailyDealData->body->DiscountsGiftPackage->totalRechargeDay->active = 3;
    // Runs between the edit of the shared data and the opening, so whichever of the two reads the
    // day count finds 3.
    DailyDealView::Init(nullptr);
    ASSERT_TRUE(Open(&LobbyView::OnClickBtnDailyDeal, Deals()));
    // The pixel checks below read this picture, so it has to be taken before the switch to the
    // monthly tab.
    battletest::WindowPicture p = Draw(40, "qm_deals_daily.png");
    DailyDealView& view = *Deals();
    EXPECT_TRUE(Shown(view.DailyRoot.Get()));
    EXPECT_FALSE(Shown(view.WeeklyRoot.Get()));
    EXPECT_FALSE(Shown(view.MonthlyRoot.Get()));
    EXPECT_FALSE(Shown(&hub->DownBtns->Owner())) << "the view hides the tab bar";
    for (const auto& cell : view.DailyItems) EXPECT_TRUE(Shown(cell.Get()));
    EXPECT_TRUE(Shown(view.DailyItems[0]->obj_Ads.Get()));
    // The literal is split because a hex escape swallows every hex digit after it: joined, the
    // price's digits would become part of the last escape.
    EXPECT_EQ(TextOf(view.DailyItems[1]->tex_Price.Get()),
              "\xEF\xBF\xA5"
              "34");
    // Cells two by two, none overlapping.
    const auto box = [](const eng::Component* c) { return c->Owner().GetComp<eng::RectNode>()->WorldBox(); };
    // Cells 0 and 1 share a row; the 1 lets their edges touch or round over each other by less
    // than a unit.
    EXPECT_LT(box(view.DailyItems[0].Get()).x + box(view.DailyItems[0].Get()).width,
              box(view.DailyItems[1].Get()).x + 1);
    EXPECT_FALSE(box(view.DailyItems[0].Get()).y == box(view.DailyItems[2].Get()).y);
    // Three days give 0.42, not 3/7 (about 0.4286); the float comparison is tight enough to tell
    // them apart.
    EXPECT_FLOAT_EQ(view.img_Bar->FillAmount(), 0.42f);
    // With offsets as fractions of the bar's size from its centre, -0.4 lies 10% along and 0.3
    // lies 80% along, on either side of the 42% fill.
    EXPECT_TRUE(Near(AtObject(p, view.img_Bar->Owner(), {-0.4f, 0}), kTrackFill, 40)) << "the filled start";
    EXPECT_FALSE(Near(AtObject(p, view.img_Bar->Owner(), {0.3f, 0}), kTrackFill, 40)) << "the empty rest";
    // The monthly tab: its two packs, no track.
    view.HideAndShow(3);
    // Only lets the tab draw and saves the image; the returned picture is dropped and the checks
    // below look at object state.
    Draw(10, "qm_deals_monthly.png");
    EXPECT_TRUE(Shown(view.MonthlyRoot.Get()));
    EXPECT_FALSE(Shown(view.Reward.Get()));
    EXPECT_EQ(view.MonthlyItems.size(), 2u);
}

TEST_F(DealsWindow, MonthCardsShowBothCardsForSale) {
    if (!window.IsOpen()) GTEST_SKIP();
    ASSERT_TRUE(Open(&LobbyView::btnMonthCardEvent, Cards()));
    battletest::WindowPicture p = Draw(40, "qm_monthcards.png");
    MonthlyCardsView& cards = *Cards();
    eng::SceneObject* nor = eng::UiDriver::Find("Canvas/MonthlyCardsView/NorCard");
    eng::SceneObject* adv = eng::UiDriver::Find("Canvas/MonthlyCardsView/AdvCard");
    // Both cards are dereferenced below, so a missing one must stop the test.
    ASSERT_TRUE(nor && adv);
    EXPECT_TRUE(Near(AtObject(p, *nor, {0.45f, -0.45f}), kNorBg, 30));
    EXPECT_TRUE(Near(AtObject(p, *adv, {0.45f, -0.45f}), kAdvBg, 30));
    EXPECT_TRUE(Shown(cards.btn_NorBuy.Get()));
    EXPECT_TRUE(Shown(cards.btn_AdvBuy.Get()));
    EXPECT_FALSE(Shown(cards.btn_NorClaim.Get()));
    // Sampled near the button's corner, since a label in the middle could cover the fill colour.
    EXPECT_TRUE(Near(AtObject(p, cards.btn_NorBuy->Owner(), {0.45f, 0.4f}), kBuy, 30));
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/MonthlyCardsView/AdvCard/btn_AdvBuy/Value"),
              "\xEF\xBF\xA5"
              "69");
    EXPECT_TRUE(Shown(cards.obj_NorGet.Get()));
}

TEST_F(DealsWindow, TheFundShowsItsTiersAndTheReachedLevels) {
    if (!window.IsOpen()) GTEST_SKIP();
    {
        // The level is changed in the server's own database, so it reaches the client through a
        // fresh login. The inner scope closes this connection before the relaunch.
        SqliteDb db;
        std::string error;
        ASSERT_TRUE(db.Open((dir / "server.db").string(), error)) << error;
        db.Exec("UPDATE players SET lv = 4");
    }
    // The relaunch yields a new hub, and Open works through this member, so the old pointer must
    // be replaced first.
    hub = Relaunch();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(Open(&LobbyView::btnGrowthFundEvent, Fund()));
    // The condition is never true, so this is a plain wait of 0.4 and its result is ignored.
    RunUntilReal([] { return false; }, 0.4);
    battletest::WindowPicture p = Draw(40, "qm_growthfund.png");
    GrowthFundView& fund = *Fund();
    EXPECT_EQ(fund.index, 2);
    EXPECT_EQ(fund.imgLevels.size(), 20u);
    // Entries 1 and 2 sit on either side of the change of sprite, so a boundary off by one fails
    // one of the two checks.
    EXPECT_EQ(fund.imgLevels[1]->GetSprite(), fund.lock_Sprite);
    EXPECT_NE(fund.imgLevels[2]->GetSprite(), fund.lock_Sprite);
    EXPECT_FLOAT_EQ(fund.img_bar->FillAmount(), 0.09f);
    EXPECT_EQ(fund.freeRewards[1]->status, 1);
    EXPECT_TRUE(Shown(fund.pay1Rewards[3]->img_lock.Get()));
    EXPECT_FALSE(Shown(&hub->DownBtns->Owner()));
    EXPECT_FALSE(Shown(&hub->TopInfos->Owner()));
    // The paid fields count from 1 but the tiers from 2: btn_buy1 and tex_Price1 belong to tier 2.
    EXPECT_TRUE(Near(AtObject(p, fund.btn_buy1->Owner(), {0.45f, 0.45f}), kBuy, 30)) << "tier 2 for sale";
    EXPECT_EQ(TextOf(fund.tex_Price1.Get()),
              "\xEF\xBF\xA5"
              "69");
    EXPECT_EQ(TextOf(fund.tex_Price2.Get()),
              "\xEF\xBF\xA5"
              "139");
    // The rows under the header are clipped by the list: a row below the fold is not drawn over the header.
    const auto head = eng::UiDriver::Find("Canvas/GrowthFundView/Head")->GetComp<eng::RectNode>()->WorldBox();
    const auto list = eng::UiDriver::Find("Canvas/GrowthFundView/Scroll")->GetComp<eng::RectNode>()->WorldBox();
    // Either vertical order passes, with one unit of slack for a shared edge. For a list at y 100
    // and 500 high, the header must start at 599 or more, or end at 101 or less.
    EXPECT_TRUE(head.y >= list.y + list.height - 1 || head.y + head.height <= list.y + 1) << "header and list apart";
}

}  // namespace
