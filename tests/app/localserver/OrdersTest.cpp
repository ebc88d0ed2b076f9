// Real-money orders on the local server: each thing sold is delivered by the
// (goodsType, goodsId) its product row names, once per order; gem packs give
// their table amount, doubled the first time; gift bags their product's
// reward group, once; the first-purchase bonus is reward 511.
#include "ServerHarness.h"

#include "app/localserver/ReplyCode.h"
#include "app/localserver/ServerTables.h"
#include "core/records/ReplyRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// `firstRecharge` moves from 0 with nothing delivered, to 1 once a purchase is delivered, to 2
// once the bonus is claimed.
struct Purse {
    int gold = 0, gems = 0, firstRecharge = 0;
};

// Logs in again as the same player, so the balances are the ones the server reports after the step
// under test.
Purse PurseOf(ServerHarness& h) {
    const auto login = h.Read<LoginData>(h.Post("platformLogin", {{"uniqueCode", "player-1"}, {"token", "token-1"}}));
    return {login->body->wallet->curGold, login->body->wallet->curDiamond, login->body->user->firstRecharge};
}

// Opening an order grants nothing and does not check the goods; a pair that names no row still
// gets an id and is refused on delivery. An empty string means the reply had no body.
std::string OpenOrder(ServerHarness& h, int goodsType, int goodsId) {
    const auto order = h.Read<OrderIdData>(h.Call(
        "getOrderId", {{"goodsType", std::to_string(goodsType)}, {"goodsId", std::to_string(goodsId)}, {"amount", "1"}}));
    return order && order->body ? order->body->cp_order_id : std::string();
}

// Returns the raw reply, so a caller can test its code or parse it for the reward.
ServerHarness::Reply Deliver(ServerHarness& h, const std::string& orderId) {
    return h.Call("getOrderUpdatedData", {{"cpOrderId", orderId}});
}

TEST(LocalServerOrders, GemPacksGiveTheirTableAmountDoubledOnce) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    // Two packs show that the doubling belongs to each pack: pack 3 is still doubled after pack 1
    // has been bought twice.
    for (int pack : {1, 3}) {
        SCOPED_TRACE("pack " + std::to_string(pack));
        const int gems = ServerTables::Get().GemPackDiamonds(pack);
        ASSERT_GT(gems, 0);
        // The first round expects twice the table amount, the second the plain amount. A pack of
        // 100 gems would give 200, then 100.
        for (int times : {2, 1}) {
            const Purse before = PurseOf(h);
            const std::string id = OpenOrder(h, 1, pack);
            ASSERT_FALSE(id.empty());
            const auto done = h.Read<OrderUpdatedData>(Deliver(h, id));
            ASSERT_TRUE(done && done->body && done->body->reward);
            EXPECT_EQ(done->body->reward->diamond, gems * times);
            EXPECT_EQ(PurseOf(h).gems, before.gems + gems * times);
        }
    }
    const auto store = h.Read<StoreData>(h.Call("getStoreData"));
    ASSERT_TRUE(store && store->body && store->body->store && store->body->store->diamond);
    // Sorted because the order of the list is not part of the check. Each pack appears once
    // although it was bought twice.
    std::vector<int32_t> bought = *store->body->store->diamond;
    std::sort(bought.begin(), bought.end());
    EXPECT_EQ(bought, (std::vector<int32_t>{1, 3})) << "the store names bought packs by ProductId";
    EXPECT_EQ(PurseOf(h).firstRecharge, 1);
}

TEST(LocalServerOrders, AGiftBagGivesItsRewardGroupOnceAndASecondDeliveryNothing) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    const int group = ServerTables::Get().ProductReward(1013, 2);
    ASSERT_GT(group, 0);
    // Adds up the group's coin rows, the ones with item id "3", so the expected gain follows the
    // tables instead of a fixed number.
    int gold = 0;
    for (const auto& row : ServerTables::Get().RewardRows(group))
        if (row.itemId == "3") gold += row.amount;
    // With a sum of zero, the comparison below would pass even if the bag paid nothing.
    ASSERT_GT(gold, 0);

    const Purse before = PurseOf(h);
    const std::string id = OpenOrder(h, 6, 1013);
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(Deliver(h, id).code, 0);
    const Purse after = PurseOf(h);
    EXPECT_EQ(after.gold, before.gold + gold);
    EXPECT_EQ(after.firstRecharge, 1);
    // The same order again, and a second order of the bag: refused, nothing granted.
    EXPECT_EQ(Deliver(h, id).code, ReplyCode::AlreadyDone);
    // A new order for the bag can still be opened; the refusal comes at delivery.
    const std::string again = OpenOrder(h, 6, 1013);
    EXPECT_EQ(Deliver(h, again).code, ReplyCode::AlreadyDone);
    EXPECT_EQ(PurseOf(h).gold, after.gold);
    const auto store = h.Read<StoreData>(h.Call("getStoreData"));
    ASSERT_TRUE(store && store->body && store->body->store && store->body->store->spree);
    EXPECT_EQ(*store->body->store->spree, (std::vector<int32_t>{1013}));
}

TEST(LocalServerOrders, GoodsThatNameNoRowAreRefusedAndChangeNothing) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    const Purse before = PurseOf(h);
    // An id only has meaning together with its type: 1013 is sold as type 6 and 1 as type 1, so
    // the swapped pairs (1, 1013) and (6, 1) must fail.
    const struct {
        int type, id;
    } cases[] = {{1, 7}, {1, 1013}, {6, 1}, {6, 1001}, {6, 9999}};
    for (const auto& c : cases) {
        const std::string id = OpenOrder(h, c.type, c.id);
        ASSERT_FALSE(id.empty());
        EXPECT_EQ(Deliver(h, id).code, ReplyCode::NotAvailable) << c.type << "," << c.id;
    }
    // An order id that was never opened gets the same code as goods that name no row.
    EXPECT_EQ(Deliver(h, "LS0-404").code, ReplyCode::NotAvailable);
    const Purse after = PurseOf(h);
    EXPECT_EQ(after.gold, before.gold);
    EXPECT_EQ(after.gems, before.gems);
    EXPECT_EQ(after.firstRecharge, 0) << "a refused delivery is no first purchase";
}

TEST(LocalServerOrders, TheFirstPurchaseBonusIsReward511WithItsHeroThird) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    const auto& rows = ServerTables::Get().RewardRows(511);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[2].itemType, 3) << "the panel's hero cell shows the third row";
    EXPECT_EQ(rows[0].itemType, 1);
    EXPECT_EQ(rows[1].itemType, 1);

    // Before any purchase the claim is NotAvailable; after a successful claim it is AlreadyDone.
    EXPECT_EQ(h.Call("receiveFirstRechargeReward").code, ReplyCode::NotAvailable);
    ASSERT_EQ(Deliver(h, OpenOrder(h, 1, 1)).code, 0);
    // Taken after the delivery, so the gem pack's own payout stays out of the difference.
    const Purse before = PurseOf(h);
    const auto claim = h.Read<FirstRechargeRewardData>(h.Call("receiveFirstRechargeReward"));
    ASSERT_TRUE(claim && claim->body && claim->body->reward && claim->body->reward->backpack);
    EXPECT_EQ(claim->body->reward->gold, 2000);
    EXPECT_EQ(claim->body->reward->diamond, 100);
    // The two currency rows arrive as gold and diamond, which leaves the hero as the single
    // backpack entry.
    ASSERT_EQ(claim->body->reward->backpack->size(), 1u);
    EXPECT_EQ(claim->body->reward->backpack->front()->itemId, rows[2].itemId);
    const Purse after = PurseOf(h);
    EXPECT_EQ(after.gold, before.gold + 2000);
    EXPECT_EQ(after.firstRecharge, 2);
    EXPECT_EQ(h.Call("receiveFirstRechargeReward").code, ReplyCode::AlreadyDone);
}

}  // namespace
