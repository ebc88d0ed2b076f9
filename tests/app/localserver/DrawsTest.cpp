// The shop's draw boxes and daily goods on the local server: what the boxes
// give (heroes and equipment of the client's tables, QualityType values, the
// guarantees kept), each way to pay charged exactly as the cell shows it, every
// draw counted, and refusals that change nothing; the daily shelf as the cells
// read it and its purchases.
#include "ServerHarness.h"

#include "app/localserver/PlayerRules.h"
#include "app/localserver/ReplyCode.h"
#include "core/records/ReplyRecords.h"
#include "core/tables/StaticDataManager.h"
#include "core/tables/Template/static_character_attribute.h"
#include "core/tables/Template/static_drawbox_data.h"
#include "core/tables/Template/static_gear_data.h"
#include "core/tables/Template/static_product_data.h"
#include "core/tables/Template/static_reward_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const std::set<int> kQualities = {10, 20, 30, 40, 41, 42, 50, 51, 52, 60, 61, 62};

// What the player holds, as a fresh login and the store say.
struct State {
    int gold = 0, gems = 0, whiteKeys = 0, blackKeys = 0;
    std::size_t items = 0;
    std::vector<int> paidLeft;  // currencyPay of each box
    bool operator==(const State&) const = default;
};

State StateOf(ServerHarness& h) {
    State s;
    const auto login = h.Read<LoginData>(h.Post("platformLogin", {{"uniqueCode", "player-1"}, {"token", "token-1"}}));
    s.gold = login->body->wallet->curGold;
    s.gems = login->body->wallet->curDiamond;
    s.items = login->body->gameData->backpack ? login->body->gameData->backpack->size() : 0;
    const auto store = h.Read<StoreData>(h.Call("getStoreData"));
    s.whiteKeys = store->body->store->whiteSheepKey;
    s.blackKeys = store->body->store->blackSheepKey;
    for (const auto& crate : *store->body->store->supplyCrate) s.paidLeft.push_back(crate->currencyPay);
    return s;
}

ServerHarness::Reply Draw(ServerHarness& h, int box, int payType, int supplyType = 1) {
    return h.Call("purchaseSupplyCrate", {{"id", std::to_string(box)},
                                          {"payType", std::to_string(payType)},
                                          {"supplyType", std::to_string(supplyType)}});
}

const Template::static_drawbox_data& BoxRow(int box) {
    static const auto table =
        StaticDataManager::LoadData<int32_t, Template::static_drawbox_data>("static_drawbox_data");
    return *table.table.Find(box);
}

class LocalServerDraws : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.Start());
        ASSERT_NE(h.Login(), 0);
        auto heroes =
            StaticDataManager::LoadData<int32_t, Template::static_character_attribute>("static_character_attribute");
        ASSERT_TRUE(heroes.ok);
        for (const auto& row : heroes.table) heroIds.insert(row.CharacterId);
        auto gear = StaticDataManager::LoadData<int32_t, Template::static_gear_data>("static_gear_data");
        ASSERT_TRUE(gear.ok);
        for (const auto& row : gear.table) gearSlots[row.WeaponId] = row.Type;
    }
    void Wallet(int gold, int gems, int whiteKeys, int blackKeys) {
        ASSERT_TRUE(h.EditProfile([=](PlayerProfile& p) {
            p.gold = gold;
            p.diamond = gems;
            p.whiteKey = whiteKeys;
            p.blackKey = blackKeys;
        }));
    }
    // The drawn items, each checked against the client's tables.
    std::vector<Backpack> Drawn(const ServerHarness::Reply& reply) {
        std::vector<Backpack> out;
        const auto data = h.Read<SupplyData>(reply);
        EXPECT_TRUE(data && data->body && data->body->reward && data->body->reward->backpack);
        if (!data || !data->body || !data->body->reward || !data->body->reward->backpack) return out;
        for (const auto& e : *data->body->reward->backpack) {
            SCOPED_TRACE(e->itemId);
            EXPECT_TRUE(kQualities.count(e->quality));
            if (e->type == 1) {
                EXPECT_TRUE(heroIds.count(e->itemId));
            } else {
                EXPECT_EQ(e->type, 2) << "only heroes and equipment";
                EXPECT_TRUE(gearSlots.count(e->itemId));
                EXPECT_EQ(gearSlots[e->itemId], e->subtype);
                EXPECT_GE(e->subtype, 2);
            }
            out.push_back(*e);
        }
        last = data ? data->body : nullptr;
        return out;
    }

    ServerHarness h;
    std::set<std::string> heroIds;
    std::map<std::string, int> gearSlots;
    eng::Shared<SupplyBody> last;
};

TEST_F(LocalServerDraws, TheBoxesGiveTheClientsHeroesAndEquipmentAndKeepTheirGuarantees) {
    Wallet(0, 100000, 40, 40);
    for (int box : {1, 2}) {
        SCOPED_TRACE(box);
        const int times = BoxRow(box).GuaranteesTimes;
        const int guaranteed = box == 1 ? 30 : 40;
        int since = 0;
        for (int i = 0; i < 35; ++i) {
            const auto drawn = Drawn(Draw(h, box, 3));
            ASSERT_EQ(drawn.size(), 1u);
            const bool got = drawn[0].type == 2 && drawn[0].quality >= guaranteed;
            since = got ? 0 : since + 1;
            ASSERT_LT(since, times) << "the guaranteed equipment within " << times << " draws";
            EXPECT_EQ(last->supplyCrateGuarantee, since);
        }
    }
    const int heroTimes = BoxRow(3).GuaranteesTimes, gearTimes = BoxRow(3).GuaranteesTimes2;
    int sinceHero = 0, sinceGear = 0;
    for (int i = 0; i < 8; ++i) {
        const auto drawn = Drawn(Draw(h, 3, 4, 2));
        ASSERT_EQ(drawn.size(), 10u);
        for (const Backpack& e : drawn) {
            sinceHero = e.type == 1 ? 0 : sinceHero + 1;
            sinceGear = e.type == 2 && e.quality >= 40 ? 0 : sinceGear + 1;
            ASSERT_LT(sinceHero, heroTimes);
            ASSERT_LT(sinceGear, gearTimes);
        }
        EXPECT_EQ(last->supplyCrateGuarantee, sinceHero);
        EXPECT_EQ(last->supplyBoxGearGuarantee, sinceGear);
    }
}

TEST_F(LocalServerDraws, EachWayToPayIsChargedExactlyAndEveryDrawCounted) {
    const int one = BoxRow(3).OneCostNum, ten = BoxRow(3).TenCostNum;
    Wallet(500, one, 1, 0);
    State s = StateOf(h);
    const auto expectDrawn = [&](const ServerHarness::Reply& r, int box, int items, State& expected) {
        ASSERT_EQ(r.code, 0) << r.body;
        ASSERT_EQ(Drawn(r).size(), std::size_t(items));
        expected.paidLeft[std::size_t(box - 1)] -= 1;
        const State now = StateOf(h);
        expected.items = now.items;  // new records, or a count on an owned hero
        EXPECT_EQ(now, expected);
    };
    const auto expectRefused = [&](const ServerHarness::Reply& r, int code, const State& expected) {
        EXPECT_EQ(r.code, code) << r.body;
        EXPECT_EQ(StateOf(h), expected);
    };

    // Keys: none of the black kind, then the white box's only one.
    expectRefused(Draw(h, 2, 3), ReplyCode::NotEnough, s);
    --s.whiteKeys;
    expectDrawn(Draw(h, 1, 3), 1, 1, s);
    expectRefused(Draw(h, 1, 3), ReplyCode::NotEnough, s);
    expectRefused(Draw(h, 3, 3), ReplyCode::NotAvailable, s);

    // Gems: exactly the price leaves none; then one short.
    s.gems -= one;
    expectDrawn(Draw(h, 3, 4), 3, 1, s);
    EXPECT_EQ(s.gems, 0);
    ASSERT_TRUE(h.EditProfile([one](PlayerProfile& p) { p.diamond = one - 1; }));
    s.gems = one - 1;
    expectRefused(Draw(h, 3, 4), ReplyCode::NotEnough, s);

    // Ten: the ten price once, ten items, one draw counted.
    ASSERT_TRUE(h.EditProfile([ten](PlayerProfile& p) { p.diamond = ten; }));
    s.gems = 0;
    expectDrawn(Draw(h, 3, 4, 2), 3, 10, s);

    // Free and ad draws as many as the table's day allows; never ten at once, never for money.
    for (int box : {1, 2}) {
        SCOPED_TRACE(box);
        for (int i = 0; i < BoxRow(box).FreeTimes; ++i) expectDrawn(Draw(h, box, 1), box, 1, s);
        expectRefused(Draw(h, box, 1), ReplyCode::NotAvailable, s);
        for (int i = 0; i < BoxRow(box).FreeAdsTimes; ++i) expectDrawn(Draw(h, box, 2), box, 1, s);
        expectRefused(Draw(h, box, 2), ReplyCode::NotAvailable, s);
        expectRefused(Draw(h, box, 4, 2), ReplyCode::NotEnough, s);
    }
    expectRefused(Draw(h, 1, 5), ReplyCode::NotAvailable, s);
    ASSERT_TRUE(h.EditProfile([](PlayerProfile& p) { p.whiteKey = 10; }));
    s.whiteKeys = 10;
    expectRefused(Draw(h, 1, 3, 2), ReplyCode::NotAvailable, s);

    // A new day gives the free draw back.
    h.now += PlayerRules::kDayMs;
    const State day2 = StateOf(h);
    EXPECT_EQ(day2.paidLeft, std::vector<int>(3, 999));
    EXPECT_EQ(h.Read<StoreData>(h.Call("getStoreData"))->body->store->supplyCrate->front()->totallyFree,
              BoxRow(1).FreeTimes);
}

TEST_F(LocalServerDraws, TheDailyShelfIsWhatTheCellsShowAndSellsAsPriced) {
    auto products = StaticDataManager::LoadData<int32_t, Template::static_product_data>("static_product_data");
    auto rewards = StaticDataManager::LoadData<int32_t, Template::static_reward_data>("static_reward_data");
    ASSERT_TRUE(products.ok && rewards.ok);
    const auto firstReward = [&rewards](int group) {
        const Template::static_reward_data* first = nullptr;
        for (const auto& row : rewards.table)
            if (row.RewardId == group && (!first || row.OrderId < first->OrderId)) first = &row;
        return first;
    };
    const auto store = h.Read<StoreData>(h.Call("getStoreData"));
    const auto& shelf = *store->body->store->dailyGoods;
    ASSERT_EQ(shelf.size(), 6u);
    std::vector<const Template::static_product_data*> rows;
    for (std::size_t i = 0; i < shelf.size(); ++i) {
        const auto it = std::find_if(products.table.begin(), products.table.end(),
                                     [&](const auto& row) { return row.ProductId == shelf[i]->productId; });
        ASSERT_NE(it, products.table.end());
        rows.push_back(&*it);
        EXPECT_EQ(it->ProductType, 1);
        EXPECT_EQ(it->Index, int(i) + 1) << "the shelf in Index order, the gem product first";
        EXPECT_EQ(shelf[i]->totallyFree, it->FreeTimes);
        EXPECT_EQ(shelf[i]->watchAds, it->FreeAdsTimes);
        EXPECT_EQ(shelf[i]->currencyPay, 1) << "a product sells once a day, as the cell masks it";
    }
    const auto buy = [&h = h](int productId, int payType) {
        return h.Call("purchaseDailyGoods", {{"id", std::to_string(productId)}, {"payType", std::to_string(payType)}});
    };
    ASSERT_TRUE(h.EditProfile([](PlayerProfile& p) {
        p.gold = 2500;
        p.diamond = 1000;
    }));

    // The gem product: its free claim, then each ad, then nothing; gems are never taken.
    const auto& gem = *rows[0];
    const int gain = firstReward(gem.Reward)->ItemMinNum;
    State s = StateOf(h);
    for (int i = 0; i < gem.FreeTimes + gem.FreeAdsTimes; ++i) {
        const auto r = h.Read<BuyRandomItemData>(buy(gem.ProductId, i < gem.FreeTimes ? 1 : 2));
        ASSERT_TRUE(r && r->body && r->body->reward);
        EXPECT_EQ(r->body->reward->diamond, gain);
        s.gems += gain;
        EXPECT_EQ(StateOf(h).gems, s.gems);
    }
    EXPECT_EQ(buy(gem.ProductId, 1).code, ReplyCode::NotAvailable);
    EXPECT_EQ(buy(gem.ProductId, 2).code, ReplyCode::NotAvailable);

    // The others: their own price in their own currency, their own reward group, once.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto& row = *rows[i];
        SCOPED_TRACE(row.ProductId);
        const bool coins = row.CostId == 3;
        const auto reply = buy(row.ProductId, 4);
        ASSERT_EQ(reply.code, 0) << reply.body;
        const auto r = h.Read<BuyRandomItemData>(reply);
        const auto* reward = firstReward(row.Reward);
        ASSERT_TRUE(reward && r->body->reward->backpack && !r->body->reward->backpack->empty());
        const Backpack& got = *r->body->reward->backpack->front();
        if (row.Index >= 4) {
            EXPECT_EQ(got.itemId, reward->ItemId);
            EXPECT_EQ(got.quality, reward->ItemQuality);
            EXPECT_EQ(got.type, reward->ItemId[0] == 'C' ? 1 : 2);
        }
        (coins ? s.gold : s.gems) -= row.CostNum;
        const State now = StateOf(h);
        EXPECT_EQ(now.gold, s.gold);
        EXPECT_EQ(now.gems, s.gems);
        EXPECT_EQ(buy(row.ProductId, 4).code, ReplyCode::NotAvailable) << "sold out";
        EXPECT_EQ(buy(row.ProductId, 1).code, ReplyCode::NotAvailable) << "no free claim";
    }
    EXPECT_EQ(StateOf(h).gold, s.gold);
}

}  // namespace
