// The paid offers follow the shipped tables the client shows: the deals by
// tab with each tab's ad pack first, the month cards' gems and the growth
// fund's cells by player level; real-money goods only through an order.
#include "ServerHarness.h"
#include "app/localserver/ReplyCode.h"
#include "core/records/ReplyRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Purse {
    int gold = 0, gems = 0, energy = 0;
};

Purse PurseOf(ServerHarness& h) {
    Purse p;
    h.EditProfile([&p](PlayerProfile& profile) { p = {profile.gold, profile.diamond, profile.energy}; });
    return p;
}

// An order for (goods, id), delivered; the delivery's reply.
std::shared_ptr<OrderUpdatedData> Buy(ServerHarness& h, int goods, int id) {
    const auto order = h.Read<OrderIdData>(
        h.Call("getOrderId", {{"goodsType", std::to_string(goods)}, {"goodsId", std::to_string(id)}, {"amount", "1"}}));
    if (!order || !order->body) return nullptr;
    return h.Read<OrderUpdatedData>(h.Call("getOrderUpdatedData", {{"cpOrderId", order->body->cp_order_id}}));
}

std::shared_ptr<DiscountsGiftPackage> Deals(ServerHarness& h) {
    const auto d = h.Read<DailyDealData>(h.Call("getDiscountsGiftPackageData"));
    return d && d->body ? d->body->DiscountsGiftPackage : nullptr;
}

TEST(LocalServerOffers, DealListsAreTheTabsWithTheAdPackFirst) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    auto deals = Deals(h);
    ASSERT_TRUE(deals && deals->dailyGiftPackage && deals->weeklyGiftPackage && deals->monthlyGiftPackage);
    // The content's deal rows: 4 daily, 4 weekly, 2 monthly.
    EXPECT_EQ(deals->dailyGiftPackage->size(), 4u);
    EXPECT_EQ(deals->weeklyGiftPackage->size(), 4u);
    EXPECT_EQ(deals->monthlyGiftPackage->size(), 2u);
    EXPECT_EQ((*deals->dailyGiftPackage)[0]->watchAds, 1);
    EXPECT_EQ((*deals->dailyGiftPackage)[0]->currencyPay, 0);
    EXPECT_EQ((*deals->dailyGiftPackage)[1]->currencyPay, 1);
    EXPECT_EQ((*deals->monthlyGiftPackage)[0]->watchAds, 1);
    EXPECT_EQ((*deals->monthlyGiftPackage)[1]->currencyPay, 1);

    // The ad pack is claimed by its ProductId and pays its reward group (400: 50 gems), once a day.
    const Purse before = PurseOf(h);
    const auto claimed =
        h.Read<DailyDealRewardData>(h.Call("purchaseDiscountsGiftPackage", {{"id", "1016"}, {"payType", "2"}}));
    ASSERT_TRUE(claimed && claimed->body && claimed->body->reward);
    EXPECT_EQ(claimed->header->code, 0);
    EXPECT_EQ(claimed->body->reward->diamond, 50);
    EXPECT_EQ(PurseOf(h).gems, before.gems + 50);
    EXPECT_EQ(h.Call("purchaseDiscountsGiftPackage", {{"id", "1016"}, {"payType", "2"}}).code, ReplyCode::NotAvailable);
    EXPECT_EQ((*Deals(h)->dailyGiftPackage)[0]->watchAds, 0);
    // Paid packs only through an order; an id that is no deal is refused.
    EXPECT_EQ(h.Call("purchaseDiscountsGiftPackage", {{"id", "1017"}, {"payType", "5"}}).code, ReplyCode::NotAvailable);
    EXPECT_EQ(h.Call("purchaseDiscountsGiftPackage", {{"id", "1001"}, {"payType", "2"}}).code, ReplyCode::NotAvailable);
    EXPECT_EQ(PurseOf(h).gems, before.gems + 50);
}

TEST(LocalServerOffers, PaidDealsPayTheirRewardAndCountOnePurchaseDayADay) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    const Purse before = PurseOf(h);
    // Deal 2 is product row 17 (reward 800: 5000 coins), the daily tab's second pack.
    auto done = Buy(h, 4, 2);
    ASSERT_TRUE(done && done->body && done->body->reward && done->body->DiscountsGiftPackage);
    EXPECT_EQ(done->body->reward->gold, 5000);
    EXPECT_EQ(PurseOf(h).gold, before.gold + 5000);
    const auto& deals = *done->body->DiscountsGiftPackage;
    EXPECT_EQ((*deals.dailyGiftPackage)[1]->currencyPay, 0);
    EXPECT_EQ(deals.totalRechargeDay->active, 1);
    EXPECT_EQ((*deals.totalRechargeDay->activeReward)[0], 1);
    EXPECT_EQ((*deals.totalRechargeDay->activeReward)[1], 0);
    // A second paid daily deal the same day, and a weekly one, add no day.
    ASSERT_TRUE(Buy(h, 4, 3));
    ASSERT_TRUE(Buy(h, 4, 6));
    EXPECT_EQ(Deals(h)->totalRechargeDay->active, 1);
    // Sold out for the day; the ad pack's product is not sold for money.
    EXPECT_EQ(Buy(h, 4, 2)->header->code, ReplyCode::NotAvailable);
    EXPECT_EQ(Buy(h, 4, 1)->header->code, ReplyCode::NotAvailable);
    // The next day's purchase is day 2.
    h.now += 24LL * 3600 * 1000;
    ASSERT_TRUE(Buy(h, 4, 2));
    EXPECT_EQ(Deals(h)->totalRechargeDay->active, 2);
    // Track steps pay the track row's rewards (400: 50 gems), each once; step 3 is not reached.
    const Purse beforeSteps = PurseOf(h);
    const auto step =
        h.Read<GetActiveAwardData>(h.Call("receiveActiveAward", {{"missionType", "101"}, {"boxIndex", "1"}}));
    ASSERT_TRUE(step && step->body && step->body->reward);
    EXPECT_EQ(step->body->reward->diamond, 50);
    EXPECT_EQ(h.Call("receiveActiveAward", {{"missionType", "101"}, {"boxIndex", "1"}}).code, ReplyCode::AlreadyDone);
    EXPECT_EQ(h.Call("receiveActiveAward", {{"missionType", "101"}, {"boxIndex", "3"}}).code, ReplyCode::NotAvailable);
    EXPECT_EQ(PurseOf(h).gems, beforeSteps.gems + 50);
    EXPECT_EQ((*Deals(h)->totalRechargeDay->activeReward)[0], 2);
}

TEST(LocalServerOffers, CardsPayTheirPurchaseGemsOnDeliveryAndTheirDailyGemsOnAClaim) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    // No card is bought by a claim.
    EXPECT_EQ(h.Call("receiveMonthCardAward", {{"cardType", "1"}, {"awardType", "1"}}).code, ReplyCode::NotAvailable);
    EXPECT_EQ(h.Call("receiveMonthCardAward", {{"cardType", "1"}, {"awardType", "2"}}).code, ReplyCode::NotAvailable);
    const Purse before = PurseOf(h);
    auto done = Buy(h, 2, 1);
    ASSERT_TRUE(done && done->body && done->body->reward && done->body->monthCard);
    EXPECT_EQ(done->body->reward->diamond, 300);  // PurchaseDiamond of card 1
    EXPECT_EQ(done->body->monthCard->monthCardLitter, 1);
    EXPECT_EQ(done->body->monthCard->litterDaysLeft, 30);
    EXPECT_EQ(done->body->monthCard->litterDailyAward, 0);
    EXPECT_EQ(done->body->monthCard->monthCardPro, 0);
    const auto claim =
        h.Read<MonthCardRewardData>(h.Call("receiveMonthCardAward", {{"cardType", "1"}, {"awardType", "2"}}));
    ASSERT_TRUE(claim && claim->body && claim->body->reward);
    EXPECT_EQ(claim->body->reward->diamond, 50);  // DailyDiamond of card 1
    EXPECT_EQ(claim->body->monthCard->litterDailyAward, 1);
    EXPECT_EQ(h.Call("receiveMonthCardAward", {{"cardType", "1"}, {"awardType", "2"}}).code, ReplyCode::AlreadyDone);
    EXPECT_EQ(PurseOf(h).gems, before.gems + 350);
}

TEST(LocalServerOffers, FundLevelsAreReachedByPlayerLevelAndPayTheirCells) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    // Many main levels cleared, account level 1: no fund level reached.
    ASSERT_TRUE(h.EditProfile([](PlayerProfile& p) { p.level = 30, p.lv = 1; }));
    auto fund = h.Read<GrowthFundData>(h.Call("getGrowthFundData"));
    ASSERT_TRUE(fund && fund->body && fund->body->growthFund && fund->body->growthFund->firstAward);
    EXPECT_EQ((*fund->body->growthFund->firstAward)[0], 0);
    // Level 4 reaches the fund levels 2 and 4, exactly.
    ASSERT_TRUE(h.EditProfile([](PlayerProfile& p) { p.level = 1, p.lv = 4; }));
    fund = h.Read<GrowthFundData>(h.Call("getGrowthFundData"));
    const auto& free = *fund->body->growthFund->firstAward;
    EXPECT_EQ(free[0], 1);
    EXPECT_EQ(free[1], 1);
    EXPECT_EQ(free[2], 0);
    const Purse before = PurseOf(h);
    const auto claim = h.Read<GrowthFundAwardData>(h.Call("receiveGrowthFundAward", {{"fundId", "1"}, {"id", "2"}}));
    ASSERT_TRUE(claim && claim->body && claim->body->reward);
    EXPECT_EQ(claim->body->reward->diamond, 50);  // Reward1 400
    EXPECT_EQ(h.Call("receiveGrowthFundAward", {{"fundId", "2"}, {"id", "1"}}).code, ReplyCode::NotAvailable);
    auto done = Buy(h, 3, 2);
    ASSERT_TRUE(done && done->body && done->body->growthFund && done->body->growthFund->secondAward);
    EXPECT_FALSE(done->body->growthFund->thirdAward);
    EXPECT_EQ((*done->body->growthFund->secondAward)[0], 1);
    EXPECT_EQ(h.Call("receiveGrowthFundAward", {{"fundId", "2"}, {"id", "1"}}).code, 0);
    EXPECT_EQ(h.Call("receiveGrowthFundAward", {{"fundId", "2"}, {"id", "3"}}).code, ReplyCode::NotAvailable);
    EXPECT_EQ(PurseOf(h).gems, before.gems + 100);
    EXPECT_EQ(Buy(h, 3, 2)->header->code, ReplyCode::AlreadyDone);
}

}  // namespace
