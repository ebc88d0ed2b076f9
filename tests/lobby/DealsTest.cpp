// Deals, month cards and the growth fund: the track's fill, the buy-day rule,
// the time labels on a fixed clock, the card and fund states and tips from
// cached replies; then each seller against the in-process local server with
// the payment paid, failed and cancelled.
#include "Deals42Fixture.h"

#include "core/player/PlayerData.h"
#include "core/records/PatrolRecords.h"
#include "core/services/MultilingualManager.h"
#include "lobby/shell/LobbyView.h"

#include <ctime>

namespace {

using namespace dealstest;

// Returns seconds, not milliseconds, for a full hour of local time. The struct tm fields are
// offset, so 2026 and 12 go in as 126 and 11, and tm_isdst = -1 leaves it to mktime whether summer
// time applies on that date.
int64_t LocalAt(int year, int month, int mday, int hour) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = mday;
    t.tm_hour = hour;
    t.tm_isdst = -1;
    return int64_t(std::mktime(&t));
}

// Past a step, or below the first, the fill grows by the share of the current span times a fixed
// 1/7, not by the distance between two entries of v. With targets 2, 4, 6 and 5 days bought, step
// 2 gives 0.25 and (5 - 4) / (6 - 4) gives half of 1/7, so 0.25 + 0.0714 = 0.3214.
TEST(DealTrack, FillFollowsTheStepsAndNeverDividesByZero) {
    // The fill at each of the seven steps. The gaps are uneven, which is why a count that lands
    // exactly on a step has to return the entry itself.
    const std::array<float, 7> v{0.125f, 0.25f, 0.42f, 0.55f, 0.71f, 0.85f, 1.0f};
    const std::vector<int32_t> days{1, 2, 3, 4, 5, 6, 7};
    const struct {
        std::vector<int32_t> points;
        int32_t bought;
        float fill;
    } cases[] = {
        {days, 3, 0.42f},  // on a step: its value
        {days, 0, 0},      // below the first target 1
        {days, 7, 1},
        {days, 9, 1},                                         // at or past the last
        {{2, 4, 6, 8, 10, 12, 14}, 1, 1.0f / 2 / 7},          // below the first: by the first span
        {{2, 4, 6, 8, 10, 12, 14}, 5, 0.25f + 1.0f / 2 / 7},  // between steps 2 and 3
        {{3, 3, 5, 6, 7, 8, 9}, 1, 0},                        // the first span is 0
        {{}, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bought);
        EXPECT_FLOAT_EQ(DailyDealView::BarFill(c.points, c.bought, v), c.fill);
    }
}

// Local time, December 2026: the 27th is a Sunday.
TEST(DealLabels, WeeksEndOnMondayAndMonthsOnTheFirstOfTheNext) {
    // The expected values are seconds left until the next local midnight, the next Monday and the
    // first of the next month. On a boundary the full period is left, not 0: Monday the 28th at
    // 00:00 gives 24 hours and 7 days. From Thursday the 31st at 23:00, one hour plus Friday to
    // Sunday makes 3 * 24 + 1 hours.
    const struct {
        int64_t at;
        int64_t daily, weekly, monthly;
    } cases[] = {
        {LocalAt(2026, 12, 27, 21), 3 * 3600, 3 * 3600, (4 * 24 + 3) * 3600},  // Sunday: the next Monday is tomorrow
        {LocalAt(2026, 12, 28, 0), 24 * 3600, 7 * 24 * 3600, 4 * 24 * 3600},
        {LocalAt(2026, 12, 31, 23), 3600, (3 * 24 + 1) * 3600, 3600},  // the month's last day
        {LocalAt(2027, 2, 28, 12), 12 * 3600, 12 * 3600, 12 * 3600},   // a Sunday, and February's last day
        {LocalAt(2026, 12, 1, 0), 24 * 3600, 6 * 24 * 3600, 31 * 24 * 3600},
    };
    // The countdowns take seconds here, while AccountManager::Clock works in milliseconds; the
    // trace prints the raw second count of the failing case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(DailyDealView::DailyCountDown(c.at), c.daily);
        EXPECT_EQ(DailyDealView::WeeklyCountDown(c.at), c.weekly);
        EXPECT_EQ(DailyDealView::MonthlyCountDown(c.at), c.monthly);
    }
}

// The index counts the fund levels at or below the player's level, so it is 0 before the first one
// and stops at 20. Level 39 gives 19, because 38 is the nineteenth fund level and 40 is not
// reached yet.
TEST_F(DealsHub, FundIndexIsTheLastFundLevelReached) {
    // Fund levels 2, 4, ..., 40.
    const struct {
        int32_t level, index;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {39, 19}, {40, 20}, {99, 20}};
    for (const auto& c : cases) EXPECT_EQ(GrowthFundView::IndexOf(c.level), c.index) << c.level;
    // Both points fit 0.09 for each step after the first: 0 at 1 and 2 * 0.09 = 0.18 at 3. The
    // fund cell test below reads 0.09 on the bar at index 2.
    EXPECT_FLOAT_EQ(GrowthFundView::FillOf(1), 0);
    EXPECT_FLOAT_EQ(GrowthFundView::FillOf(3), 0.18f);
}

// ---- headless over cached replies ---------------------------------------------------------

TEST_F(DealsHub, CellsShowTheirCountersAndTheTrackItsDays) {
    // Daily: the ad pack with its claim, then three paid packs; 3 purchase days, step 2 claimed.
    CacheDeals({{0, 1, 0}, {0, 0, 1}, {0, 0, 0}, {0, 0, 1}}, {{0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}},
               {{0, 1, 0}, {0, 0, 1}}, 3, {0, 2, 0, 0, 0, 0, 0});
    // Init carries the cached reply into the cells, so it has to follow CacheDeals; it is called
    // again further down for the second reply.
    DailyDealView::Init(nullptr);
    DailyDealView& view = *Deals();
    // These sizes are asserted, not merely expected, because the lines below index into the daily
    // cells and would read past a shorter list.
    ASSERT_EQ(view.DailyItems.size(), 4u);
    ASSERT_EQ(view.MonthlyItems.size(), 2u);
    // The three cells cover the three states of a pack: an ad claim left {0, 1, 0}, still for sale
    // {0, 0, 1}, and used up {0, 0, 0}.
    DailyDealItem& ad = *view.DailyItems[0];
    DailyDealItem& paid = *view.DailyItems[1];
    DailyDealItem& sold = *view.DailyItems[2];
    // The label's parent is what gets switched, so the discount badge goes as a whole and not just
    // its text.
    EXPECT_FALSE(ad.tex_Tip->Owner().Parent()->ActiveSelf()) << "no discount on a tab's first pack";
    EXPECT_TRUE(paid.tex_Tip->Owner().Parent()->ActiveSelf());
    EXPECT_EQ(TextOf(paid.tex_Tip.Get()), "50" + MultilingualManager::GetValue(818));
    EXPECT_EQ(TextOf(ad.tex_Price.Get()), "") << "an ad pack has no price";
    // The literal is split on purpose: a hex escape takes in as many hex digits as follow, so
    // writing 34 straight after A5 would make it part of the escape.
    EXPECT_EQ(TextOf(paid.tex_Price.Get()),
              "\xEF\xBF\xA5"
              "34");
    EXPECT_TRUE(ad.obj_Ads->ActiveSelf());
    EXPECT_TRUE(ad.obj_RedPoint->ActiveSelf());
    EXPECT_FALSE(paid.obj_Got->ActiveSelf());
    EXPECT_TRUE(sold.obj_Got->ActiveSelf());
    EXPECT_FALSE(sold.tex_Price->Owner().ActiveSelf());
    // Two packs have an ad left in this reply, the first daily one and the first monthly one; the
    // second reply below clears both before it expects false.
    EXPECT_TRUE(DailyDealView::HasFree());
    // Steps 1 and 3 are reached; the claimed step 2 stays claimed; the bar is at step 3.
    EXPECT_EQ(view.rewardGet, (std::vector<int32_t>{1, 2, 1, 0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(view.img_Bar->FillAmount(), 0.42f);
    EXPECT_EQ(TextOf(view.tex_Total.Get()), "3");
    // The mask marks a claimed step. Step 1 is reached but not yet claimed, so it stays uncovered.
    EXPECT_TRUE(view.btn_Reward[1]->Owner().FindChild("Mask")->ActiveSelf());
    EXPECT_FALSE(view.btn_Reward[0]->Owner().FindChild("Mask")->ActiveSelf());
    // No ad left anywhere: no dot.
    CacheDeals({{0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}}, {{0, 0, 0}}, {{0, 0, 0}}, 0, {0, 0, 0, 0, 0, 0, 0});
    DailyDealView::Init(nullptr);
    EXPECT_FALSE(DailyDealView::HasFree());
}

// A paid daily deal counts a purchase day only when no other paid daily deal
// of the day was bought; the test runs before the bought entry is zeroed.
TEST_F(DealsHub, APurchaseDayCountsOncePerDay) {
    // The first daily entry has a paid counter of 0 in all three cases, so the rule must pass over
    // it; otherwise no purchase would ever count. In the second case it is the 0 of the third
    // entry that shows an earlier purchase.
    const struct {
        std::vector<Pack> daily;
        int32_t days;
    } cases[] = {
        {{{0, 1, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}}, 1},  // the first paid deal of the day
        {{{0, 1, 0}, {0, 0, 1}, {0, 0, 0}, {0, 0, 1}}, 0},  // another one was bought today
        {{{0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}}, 1},  // the ad pack does not count
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh reply with 0 days and a new Init. Without that, the day
        // counted by the first case would still stand in the second, which expects 0.
        CacheDeals(c.daily, {}, {}, 0, {0, 0, 0, 0, 0, 0, 0});
        DailyDealView::Init(nullptr);
        Deals()->RefreshBuyCount(1);
        EXPECT_EQ(Deals()->buyCount, c.days);
        // The new count must reach the cached reply as well as the view, since a later Init fills
        // the view from that reply.
        EXPECT_EQ(AccountManager::Instance()->DailyDealData->body->DiscountsGiftPackage->totalRechargeDay->active,
                  c.days);
    }
}

TEST_F(DealsHub, TheViewOpensOnTheDailyTabWithItsTimeLabel) {
    // Sunday 2026-12-27 21:00 local: the week ends in 3 hours.
    AccountManager::Clock = [] { return LocalAt(2026, 12, 27, 21) * 1000; };
    // An ad pack on every tab and no purchase days: the packs do not matter here, but Init needs a
    // complete reply to fill the tabs from.
    CacheDeals({{0, 1, 0}}, {{0, 1, 0}}, {{0, 1, 0}}, 0, {0, 0, 0, 0, 0, 0, 0});
    DailyDealView::Init(nullptr);
    // The view has to be open before the tab checks. Shown looks at the whole parent chain, so in
    // a closed view every root would count as hidden and the EXPECT_FALSE lines would prove
    // nothing.
    hub->OpenView(ViewType::DailyDeal);
    DailyDealView& view = *Deals();
    view.HideAndShow(2);
    // The expected text goes through the same formatter, so this pins the number of seconds and
    // the two flags, not the wording of the label.
    EXPECT_EQ(TextOf(view.tex_Time.Get()), AccountManager::ToTimeFormat(3 * 3600, true, false).value());
    EXPECT_EQ(TextOf(view.tex_Title.Get()), MultilingualManager::GetValue(893));
    EXPECT_FALSE(Shown(view.Reward.Get()));
    EXPECT_TRUE(Shown(view.WeeklyRoot.Get()));
    view.HideAndShow(3);
    // From Sunday the 27th at 21:00 to January 1st: 3 hours to midnight, then the four days from
    // the 28th to the 31st.
    EXPECT_EQ(TextOf(view.tex_Time.Get()), AccountManager::ToTimeFormat((4 * 24 + 3) * 3600, true, false).value());
    // The monthly tab is showing when the view is left. Coming back must land on the daily tab
    // with the purchase track, not on the tab last used.
    hub->OpenView(ViewType::Battle);
    hub->OpenView(ViewType::DailyDeal);
    EXPECT_TRUE(Shown(view.DailyRoot.Get()));
    EXPECT_TRUE(Shown(view.Reward.Get()));
    EXPECT_FALSE(Shown(view.MonthlyRoot.Get()));
    EXPECT_EQ(TextOf(view.tex_Title.Get()), MultilingualManager::GetValue(892));
    // On a Sunday the day and the week end together, so this text equals the weekly one; the title
    // and the roots are what tell the two tabs apart.
    EXPECT_EQ(TextOf(view.tex_Time.Get()), AccountManager::ToTimeFormat(3 * 3600, true, false).value());
}

// A card is in one of three states: not owned shows the buy button, owned and unclaimed shows the
// claim button, owned and claimed shows neither. The dot is on when at least one owned card still
// has its claim.
TEST_F(DealsHub, MonthCardStatesFromTheCachedCard) {
    const struct {
        int32_t litter, litterGot, pro, proGot;
        bool norBuy, norClaim, advBuy, advClaim, dot;
    } cases[] = {
        {0, 0, 0, 0, true, false, true, false, false},    // none owned
        {1, 0, 0, 0, false, true, true, false, true},     // normal owned, claim pending
        {1, 1, 1, 0, false, false, false, true, true},    // normal claimed today, pro pending
        {1, 1, 1, 1, false, false, false, false, false},  // both claimed
    };
    for (const auto& c : cases) {
        // Packs the four flags into one readable number: normal claimed with pro pending is traced
        // as 1110.
        SCOPED_TRACE(c.litter * 1000 + c.litterGot * 100 + c.pro * 10 + c.proGot);
        // The days left are cached for both cards even when a card is not owned, so the empty time
        // labels below come from the ownership flag and not from a missing number.
        CacheCard(c.litter, c.litterGot, 12, c.pro, c.proGot, 29);
        EXPECT_EQ(MonthlyCardsView::HasDailyReward(), c.dot);
        MonthlyCardsView& cards = *Cards();
        // The view reads the cache when it first shows and has not been opened yet, so the flags
        // are set by hand before RefreshView. No day count is set here; the 12 and 29 come from
        // the cached card.
        cards.Nor = c.litter, cards.NorGet = c.litterGot, cards.Adv = c.pro, cards.AdvGet = c.proGot;
        cards.RefreshView();
        EXPECT_EQ(cards.btn_NorBuy->Owner().ActiveSelf(), c.norBuy);
        EXPECT_EQ(cards.tex_NorTip->Owner().ActiveSelf(), c.norBuy);
        EXPECT_EQ(cards.btn_NorClaim->Owner().ActiveSelf(), c.norClaim);
        EXPECT_EQ(cards.btn_AdvBuy->Owner().ActiveSelf(), c.advBuy);
        EXPECT_EQ(cards.btn_AdvClaim->Owner().ActiveSelf(), c.advClaim);
        EXPECT_EQ(cards.tex_NorTime->Owner().Parent()->ActiveSelf(), c.litter == 1);
        EXPECT_EQ(TextOf(cards.tex_NorTime.Get()), c.litter ? "12D" : "");
        EXPECT_EQ(TextOf(cards.tex_AdvTime.Get()), c.pro ? "29D" : "");
    }
    // The view takes the cache when it first shows; privileges fill their "{0}".
    CacheCard(1, 0, 5, 0, 0, 0);
    // The last case left both cards owned and claimed. Adv falling back to 0 and the normal claim
    // button coming back are therefore the signs that opening took the new cache; Nor is 1 either
    // way.
    hub->OpenView(ViewType::MonthlyCard);
    eng::Loop::RunFrames(2);
    MonthlyCardsView& cards = *Cards();
    EXPECT_EQ(cards.Nor, 1);
    EXPECT_EQ(cards.Adv, 0);
    EXPECT_TRUE(cards.btn_NorClaim->Owner().ActiveSelf());
    // The expected value is built by the same Privilege call, so it would match even with the
    // placeholder left in; the next line checks for that separately.
    EXPECT_EQ(TextOf(cards.tex_NorPrivilege[0].Get()), MonthlyCardsView::Privilege("mc_1_p", "10%"));
    EXPECT_EQ(TextOf(cards.tex_NorPrivilege[0].Get()).find("{0}"), std::string::npos);
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/MonthlyCardsView/NorCard/btn_NorBuy/Value"),
              "\xEF\xBF\xA5"
              "34");
    // The pro card is not owned in this state and its claim button is hidden, so the label is read
    // from an inactive object.
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/MonthlyCardsView/AdvCard/btn_AdvClaim/Value"), "x100");
}

TEST_F(DealsHub, FundCellsTakeBoughtTiersOnlyAndTipWhyNot) {
    // Level 4: fund levels 1 and 2 reached; tier 2 not bought (its list absent).
    CacheFund(States({2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), nullptr, nullptr);
    // CacheFund also sets the tier flags: IsLockGrowthFund2 and IsLockGrowthFund3 are true when
    // the tier is bought, which is the opposite of what the names suggest. A null list leaves the
    // tier unbought.
    GrowthFundView& fund = *Fund();
    fund.RefreshReward(false);  // as the lobby's start does with the start-up reply
    hub->OpenView(ViewType::GrowthFund);
    EXPECT_EQ(fund.index, 2);
    // imgLevels counts from 0, so entry 1 is fund level 4, just reached, and entry 2 is level 6,
    // not reached. It is the reached one that carries lock_Sprite.
    EXPECT_EQ(fund.imgLevels[1]->GetSprite(), fund.lock_Sprite);
    EXPECT_NE(fund.imgLevels[2]->GetSprite(), fund.lock_Sprite);
    // Runs past the 0.2 s after which the bar is filled; read at once, it would not show the level
    // yet.
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(fund.img_bar->FillAmount(), 0.09f) << "0.2 s after showing";
    EXPECT_EQ(fund.freeRewards[0]->status, 2);
    EXPECT_EQ(fund.freeRewards[1]->status, 1);
    EXPECT_TRUE(fund.freeRewards[1]->img_tipGet->ActiveSelf());
    EXPECT_TRUE(fund.freeRewards[0]->img_Get->ActiveSelf());
    EXPECT_FALSE(fund.freeRewards[0]->text_value->Owner().ActiveSelf());
    EXPECT_TRUE(fund.pay1Rewards[0]->img_lock->ActiveSelf());
    EXPECT_TRUE(Usable(fund.btn_buy1.Get()));
    // The second free cell, at status 1, is what makes this true: the first is claimed and the
    // rest are 0.
    EXPECT_TRUE(GrowthFundView::CanGetRewards());
    // Tips: a locked paid cell 1105 even when reached; an unreached free cell 1104.
    EXPECT_EQ(fund.pay1Rewards[0]->TipOf(), GrowthFundItem::kLockedTip);
    EXPECT_EQ(fund.freeRewards[2]->TipOf(), GrowthFundItem::kLevelTip);
    // The handler is called directly, without a tap. The two cells give different tips, so the
    // second check cannot pass on the text left by the first.
    fund.freeRewards[2]->btnClickEvent();
    EXPECT_EQ(hub->LastOtherTip(), MultilingualManager::GetValue(GrowthFundItem::kLevelTip));
    fund.pay1Rewards[0]->btnClickEvent();
    EXPECT_EQ(hub->LastOtherTip(), MultilingualManager::GetValue(GrowthFundItem::kLockedTip));
    // A claimable cell on a tier not bought lights nothing.
    CacheFund(States(std::vector<int32_t>(20, 2)), nullptr, nullptr);
    auto data = AccountManager::Instance()->GrowthFundData;
    // Written past CacheFund on purpose: the list now holds claimable cells while
    // IsLockGrowthFund2 is still false. All free cells are claimed, so nothing else could light
    // the dot.
    data->body->growthFund->secondAward = States(std::vector<int32_t>(20, 1));
    fund.RefreshReward(false);
    EXPECT_FALSE(GrowthFundView::CanGetRewards());
    // A level-up in the lobby: reached cells of bought tiers become claimable.
    CacheFund(States(std::vector<int32_t>(20, 0)), States(std::vector<int32_t>(20, 0)), nullptr);
    fund.RefreshReward(false);
    PlayerData::PlayerLevel = 6;
    // With true, the cells are worked out again for the new level. Level 6 is the third fund
    // level, so entry 2 turns claimable while entry 3, which needs level 8, stays at 0.
    fund.RefreshReward(true);
    EXPECT_EQ(fund.freeRewards[2]->status, 1);
    EXPECT_EQ(fund.freeRewards[3]->status, 0);
    EXPECT_EQ(fund.pay1Rewards[2]->status, 1);
    EXPECT_EQ(fund.pay2Rewards[0]->status, 0) << "tier 3 is not bought";
    EXPECT_FALSE(fund.pay1Rewards[0]->img_lock->ActiveSelf());
}

// ---- against the local server -------------------------------------------------------------

constexpr const char* kDealCell = "Canvas/DailyDealView/DailyRoot/Item{}/btn_Select";

TEST_F(DealsChain, AnAdDealAndAPaidDealAreDeliveredAndStayAfterALaunch) {
    // The deals reply arrives during the start-up, and Init fills the cells from it, so the test
    // waits for it first.
    ASSERT_TRUE(RunUntilReal([] { return AccountManager::Instance()->DailyDealData != nullptr; }));
    DailyDealView::Init(nullptr);
    ASSERT_TRUE(OpenDeals());
    DailyDealItem* ad = Deals()->DailyItems[0].Get();
    DailyDealItem* paid = Deals()->DailyItems[1].Get();
    ASSERT_EQ(ad->Ads, 1);
    ASSERT_EQ(paid->currencyPay, 1);
    // The balances are compared with what the account had at this point, so the start-up amounts
    // do not matter.
    const int gems = PlayerData::Gem, coins = PlayerData::Coin;

    // The ad pack: its reward (50 gems) with the pop-up; the dot goes.
    ASSERT_TRUE(TapAndWait(fmt::format(kDealCell, 1)));
    EXPECT_EQ(ad->Ads, 0);
    EXPECT_FALSE(ad->obj_RedPoint->ActiveSelf());
    EXPECT_EQ(PlayerData::Gem, gems + 50);
    EXPECT_FALSE(Usable(ad->btn_Select.Get())) << "until the pop-up closes";
    ASSERT_TRUE(CloseRewards());
    EXPECT_TRUE(Usable(ad->btn_Select.Get()));

    // The paid pack: order, payment, delivery; 5000 coins and the first purchase day.
    eng::Settings::Set("pay.result", "1");
    // The payment result must be set before the tap, since the order starts there. The longer wait
    // leaves room for the order, payment and delivery requests.
    ASSERT_TRUE(TapAndWait(fmt::format(kDealCell, 2), 1.5));
    ASSERT_TRUE(RunUntilReal([] { return Shown(Rewards()); }, 20));
    const auto& delivered = AccountManager::Instance()->OrderUpdatedData;
    ASSERT_TRUE(delivered && delivered->body && delivered->body->DiscountsGiftPackage);
    // This compares pointers, not contents: the cache must hold the very object that came with the
    // delivery.
    EXPECT_EQ(AccountManager::Instance()->DailyDealData->body->DiscountsGiftPackage,
              delivered->body->DiscountsGiftPackage)
        << "the delivery replaced the cached deals";
    EXPECT_EQ(AccountManager::Instance()->LoginData->body->user->firstRecharge, 1);
    EXPECT_EQ(PlayerData::Coin, coins + 5000);
    EXPECT_EQ(paid->currencyPay, 0);
    EXPECT_TRUE(paid->obj_Got->ActiveSelf());
    // One paid deal makes one purchase day, which reaches the first target of the track, so the
    // first step turns claimable.
    EXPECT_EQ(Deals()->buyCount, 1);
    EXPECT_EQ(TextOf(Deals()->tex_Total.Get()), "1");
    EXPECT_EQ(Deals()->rewardGet[0], 1);
    ASSERT_TRUE(CloseRewards());
    EXPECT_TRUE(Usable(paid->btn_Select.Get()));

    // The first step of the track pays its reward once.
    const int beforeStep = PlayerData::Gem;
    ASSERT_TRUE(TapAndWait("Canvas/DailyDealView/Reward/btn_Reward1"));
    EXPECT_EQ(Deals()->rewardGet[0], 2);
    EXPECT_TRUE(Deals()->btn_Reward[0]->Owner().FindChild("Mask")->ActiveSelf());
    // The step adds 50 gems to the 50 of the ad pack, which makes the gems + 100 expected after
    // the relaunch.
    EXPECT_EQ(PlayerData::Gem, beforeStep + 50);
    ASSERT_TRUE(CloseRewards());

    // A fresh launch shows the same.
    Launch();
    DailyDealView::Init(nullptr);
    // The cells are looked up again through Deals() because the pointers taken before the launch
    // belong to the earlier view.
    EXPECT_EQ(Deals()->DailyItems[0]->Ads, 0);
    EXPECT_EQ(Deals()->DailyItems[1]->currencyPay, 0);
    EXPECT_TRUE(Deals()->DailyItems[1]->obj_Got->ActiveSelf());
    EXPECT_EQ(Deals()->buyCount, 1);
    EXPECT_EQ(Deals()->rewardGet[0], 2);
    EXPECT_EQ(PlayerData::Coin, coins + 5000);
    EXPECT_EQ(PlayerData::Gem, gems + 100);
}

TEST_F(DealsChain, AFailedOrCancelledDealPaymentChangesNothingAndLeavesTheCellUsable) {
    ASSERT_TRUE(RunUntilReal([] { return AccountManager::Instance()->DailyDealData != nullptr; }));
    // Places an order of its own with an unpaid result to learn whether the failure callback runs.
    // The answer decides below whether the cell can be expected to become usable by itself.
    const bool reports = RoadReportsUnpaid();
    DailyDealView::Init(nullptr);
    ASSERT_TRUE(OpenDeals());
    DailyDealItem* paid = Deals()->DailyItems[1].Get();
    const int coins = PlayerData::Coin;
    for (const char* result : {"0", "2"}) {
        SCOPED_TRACE(result);
        eng::Settings::Set("pay.result", result);
        // Cleared before each tap, so that a non-null value afterwards can only come from this
        // payment.
        AccountManager::Instance()->OrderUpdatedData = nullptr;
        ASSERT_TRUE(TapAndWait(fmt::format(kDealCell, 2), 1.5));
        Settle(0.5);
        EXPECT_EQ(AccountManager::Instance()->OrderUpdatedData, nullptr) << "no delivery asked";
        EXPECT_EQ(paid->currencyPay, 1);
        EXPECT_EQ(PlayerData::Coin, coins);
        EXPECT_FALSE(Shown(Rewards()));
        EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf());
        if (!reports) {
            // Without the order road's failure action nothing enables the cell.
            paid->btn_Select->SetInteractable(true);
            continue;
        }
        EXPECT_TRUE(Usable(paid->btn_Select.Get()));
    }
    // Skipping comes after the loop, so the checks on balance, counters and pop-up have run in
    // either case. A failed check still fails the test; without one it is reported as skipped,
    // since the usability check was left out.
    if (!reports) GTEST_SKIP() << "the order road here does not report unpaid results";
}

// A path prefix. It is wrapped in std::string where it is used, because two C strings cannot be
// joined with +.
constexpr const char* kCards = "Canvas/MonthlyCardsView/";

TEST_F(DealsChain, AMonthCardIsBoughtAndClaimedAndStaysAfterALaunch) {
    ASSERT_TRUE(OpenCards());
    MonthlyCardsView& cards = *Cards();
    ASSERT_EQ(cards.Nor, 0);
    ASSERT_TRUE(cards.btn_NorBuy->Owner().ActiveSelf());
    const auto& patrol = AccountManager::Instance()->PatrolData;
    // -1 stands for no quick patrol data in the reply, and the check on its energy further down is
    // then left out.
    const int quick = patrol && patrol->body && patrol->body->quickPatrol ? patrol->body->quickPatrol->energy : -1;
    const int gems = PlayerData::Gem;

    eng::Settings::Set("pay.result", "1");
    ASSERT_TRUE(TapAndWait(std::string(kCards) + "NorCard/btn_NorBuy", 1.5));
    ASSERT_TRUE(RunUntilReal([] { return Shown(Rewards()); }, 20));
    EXPECT_EQ(PlayerData::Gem, gems + 300) << "the card's purchase gems come with the delivery";
    // The card object is shared with the delivery, not copied from it.
    EXPECT_EQ(AccountManager::Instance()->MonthCardData->body->monthCard,
              AccountManager::Instance()->OrderUpdatedData->body->monthCard);
    EXPECT_FALSE(Usable(cards.btn_NorClaim.Get())) << "the buttons wait for the pop-up";
    ASSERT_TRUE(CloseRewards());
    EXPECT_EQ(cards.Nor, 1);
    EXPECT_EQ(PlayerData::MonthCardLitter, 1);
    EXPECT_EQ(TextOf(cards.tex_NorTime.Get()), "30D");
    EXPECT_FALSE(cards.btn_NorBuy->Owner().ActiveSelf());
    EXPECT_TRUE(cards.btn_NorClaim->Owner().ActiveSelf());
    EXPECT_TRUE(cards.btn_AdvBuy->Owner().ActiveSelf()) << "the pro card is untouched";
    if (quick >= 0) {
        EXPECT_EQ(patrol->body->quickPatrol->energy, quick + 1);
    }
    EXPECT_TRUE(Usable(cards.btn_NorClaim.Get()));
    EXPECT_TRUE(MonthlyCardsView::HasDailyReward());

    // The daily claim: 50 gems, once.
    ASSERT_TRUE(TapAndWait(std::string(kCards) + "NorCard/btn_NorClaim"));
    // 300 gems from the purchase and 50 from the daily claim.
    EXPECT_EQ(PlayerData::Gem, gems + 350);
    ASSERT_TRUE(CloseRewards());
    EXPECT_FALSE(cards.btn_NorClaim->Owner().ActiveSelf());
    EXPECT_FALSE(MonthlyCardsView::HasDailyReward());

    Launch();
    ASSERT_TRUE(OpenCards());
    EXPECT_EQ(Cards()->Nor, 1);
    EXPECT_EQ(Cards()->NorGet, 1);
    EXPECT_FALSE(Cards()->btn_NorClaim->Owner().ActiveSelf());
    // Still 30 days, because both clocks stand on the same fixed Wednesday and no day passes over
    // the relaunch.
    EXPECT_EQ(TextOf(Cards()->tex_NorTime.Get()), "30D");
    EXPECT_EQ(PlayerData::MonthCardLitter, 1);
    EXPECT_EQ(PlayerData::Gem, gems + 350);
}

TEST_F(DealsChain, AFailedOrCancelledCardPaymentChangesNothingAndLeavesTheButtonsUsable) {
    const bool reports = RoadReportsUnpaid();
    ASSERT_TRUE(OpenCards());
    MonthlyCardsView& cards = *Cards();
    const int gems = PlayerData::Gem;
    for (const char* result : {"0", "2"}) {
        SCOPED_TRACE(result);
        eng::Settings::Set("pay.result", result);
        ASSERT_TRUE(TapAndWait(std::string(kCards) + "AdvCard/btn_AdvBuy", 1.5));
        Settle(0.5);
        EXPECT_EQ(cards.Adv, 0);
        EXPECT_EQ(PlayerData::Gem, gems);
        EXPECT_TRUE(cards.btn_AdvBuy->Owner().ActiveSelf());
        EXPECT_FALSE(Shown(Rewards()));
        if (!reports) {
            // Switches the buttons on by hand, so that the second result can be tapped as well.
            cards.SetButtons(true);
            continue;
        }
        EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf());
        EXPECT_TRUE(Usable(cards.btn_AdvBuy.Get()));
        // The normal card's button is checked too, although the pro card was tapped, because a
        // purchase holds back the buttons of both cards.
        EXPECT_TRUE(Usable(cards.btn_NorBuy.Get()));
    }
    if (!reports) GTEST_SKIP() << "the order road here does not report unpaid results";
}

// The first placeholder is the row, counted from 1, the second the cell in it; row 1 with pay1 is
// pay1Rewards[0].
constexpr const char* kFundRow = "Canvas/GrowthFundView/Scroll/Content/Row{}/{}/btn_click";

TEST_F(DealsChain, AFundTierIsBoughtWithoutAPopUpAndItsCellsClaimed) {
    // The level is written straight into the server's database, so the game learns of it through
    // the relaunch that follows. Level 4 reaches the first two fund levels, hence the statuses 1,
    // 1 and 0 after the purchase.
    Sql("UPDATE players SET lv = 4");
    Launch();
    ASSERT_EQ(PlayerData::PlayerLevel, 4);
    ASSERT_TRUE(OpenFund());
    GrowthFundView& fund = *Fund();
    ASSERT_TRUE(fund.pay1Rewards[0]->img_lock->ActiveSelf());
    RunSeconds(0.3);
    fund.bar->SetValue(1);  // the bar shows the reached level; scrolled back to the first row
    Settle(0.2);
    {
        // Makes sure the button is what a tap at this place would hit, so that a cell scrolled
        // away or covered is reported here and not as a missing tip. A null hit is compared as
        // "none" instead of being followed.
        eng::SceneObject* hit = eng::UiDriver::HitObject(fmt::format(kFundRow, 1, "pay1"));
        ASSERT_EQ(hit ? hit->Name() : "none", "btn_click");
    }
    ASSERT_TRUE(TapAndWait(fmt::format(kFundRow, 1, "pay1")));
    EXPECT_EQ(hub->LastOtherTip(), MultilingualManager::GetValue(GrowthFundItem::kLockedTip));
    const int gems = PlayerData::Gem;

    eng::Settings::Set("pay.result", "1");
    ASSERT_TRUE(TapAndWait("Canvas/GrowthFundView/Head/btn_buy1", 1.5));
    // With no pop-up to wait for, the tier flag is the sign that the delivery arrived. The pause
    // after it gives a pop-up time to appear, so that its absence means something.
    ASSERT_TRUE(RunUntilReal([] { return PlayerData::IsLockGrowthFund2; }, 20));
    Settle(0.3);
    EXPECT_FALSE(Shown(Rewards())) << "a tier comes without a pop-up";
    EXPECT_EQ(AccountManager::Instance()->GrowthFundData->body->growthFund,
              AccountManager::Instance()->OrderUpdatedData->body->growthFund);
    EXPECT_FALSE(PlayerData::IsLockGrowthFund3);
    EXPECT_FALSE(fund.pay1Rewards[0]->img_lock->ActiveSelf());
    EXPECT_EQ(fund.pay1Rewards[0]->status, 1);
    EXPECT_EQ(fund.pay1Rewards[1]->status, 1);
    EXPECT_EQ(fund.pay1Rewards[2]->status, 0);
    EXPECT_TRUE(fund.pay2Rewards[0]->img_lock->ActiveSelf());
    EXPECT_FALSE(Usable(fund.btn_buy1.Get()));
    EXPECT_TRUE(Usable(fund.btn_buy2.Get()));

    ASSERT_TRUE(TapAndWait(fmt::format(kFundRow, 1, "pay1")));
    EXPECT_EQ(fund.pay1Rewards[0]->status, 2);
    // The claim has to be marked in the cached list as well as in the cell, as RefreshReward reads
    // the states from there.
    EXPECT_EQ((*AccountManager::Instance()->GrowthFundData->body->growthFund->secondAward)[0], 2);
    // The balance was taken before the purchase, so this also shows that the tier itself brought
    // no gems, just the 50 of the claimed cell.
    EXPECT_EQ(PlayerData::Gem, gems + 50);
    ASSERT_TRUE(CloseRewards());

    Launch();
    ASSERT_TRUE(OpenFund());
    EXPECT_TRUE(PlayerData::IsLockGrowthFund2);
    EXPECT_EQ(Fund()->pay1Rewards[0]->status, 2);
    EXPECT_TRUE(Fund()->pay1Rewards[0]->img_Get->ActiveSelf());
    EXPECT_EQ(Fund()->pay1Rewards[1]->status, 1);
    EXPECT_TRUE(GrowthFundView::CanGetRewards());
    EXPECT_EQ(PlayerData::Gem, gems + 50);
}

TEST_F(DealsChain, AFailedOrCancelledTierPaymentLeavesTheTierForSale) {
    const bool reports = RoadReportsUnpaid();
    ASSERT_TRUE(OpenFund());
    GrowthFundView& fund = *Fund();
    for (const char* result : {"0", "2"}) {
        SCOPED_TRACE(result);
        eng::Settings::Set("pay.result", result);
        // The names are one off: btn_buy2 and pay2Rewards belong to the third tier, kept in
        // thirdAward and IsLockGrowthFund3.
        ASSERT_TRUE(TapAndWait("Canvas/GrowthFundView/Head/btn_buy2", 1.5));
        Settle(0.5);
        EXPECT_FALSE(PlayerData::IsLockGrowthFund3);
        // An absent list is how the reply says that a tier is not bought, so it must still be null
        // after the unpaid order.
        EXPECT_FALSE(AccountManager::Instance()->GrowthFundData->body->growthFund->thirdAward);
        EXPECT_TRUE(fund.pay2Rewards[0]->img_lock->ActiveSelf());
        if (!reports) {
            fund.btn_buy2->SetInteractable(true);
            continue;
        }
        EXPECT_TRUE(Usable(fund.btn_buy2.Get()));
        EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf());
    }
    if (!reports) GTEST_SKIP() << "the order road here does not report unpaid results";
}

}  // namespace
