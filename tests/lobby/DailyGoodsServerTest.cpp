// The daily goods against the in-process local server, tapped by path: the gem
// product free and then by ads, a coin-priced and a gem-priced product through
// the purchase dialog, a hero and a piece of equipment through their info
// panels; after each, a fresh login shows what the screen showed. A claim keeps
// its cell disabled until the answer; a refusal or a failed ad changes nothing.
// Also the cell's reward by product Index, its discount and its masks.
#include "Draw41Fixture.h"

#include "app/localserver/FaultPlan.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_item_data.h"
#include "core/tables/Template/static_product_data.h"
#include "core/tables/Template/static_reward_data.h"
#include "engine/host/Attribution.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using drawtest::DrawServerTest;
using drawtest::Held;

constexpr const char* kBuy = "Canvas/BuyTipPanel/Body/button_buy";
constexpr eng::Color kRed{1, 0, 0, 1};
constexpr eng::Color kWhite{1, 1, 1, 1};

std::string Value(const eng::Attribution::Event& e, const std::string& key) {
    for (const auto& [k, v] : e.values)
        if (k == key) return v;
    return "<none>";
}

// One zero-based `place` ties together the cell in `goods`, the entry in the account's
// `dailyGoods` and the path from GoodsPath, so the helpers can compare what a cell shows with the
// product behind it.
class DailyGoodsServer : public DrawServerTest {
protected:
    ShopItem1& Cell(int place) { return *goods[std::size_t(place)]; }
    // Goes from the account's store entry to its productId, then to the order id, then to the
    // table row. Nothing on the way is checked for null, so the store data must already be loaded;
    // the tests here run Seed and BuildDaily before they call it.
    static const Template::static_product_data& ProductAt(int place) {
        const auto& entry = (*AccountManager::Instance()->StoreData->body->store->dailyGoods)[std::size_t(place)];
        return *Template::static_product_data::GetTable(TabGet::Get_static_product_data_ORDERID(entry->productId));
    }
    bool Pressable(int place) { return Cell(place).button_select->Interactable(); }
    bool Masked(int place) { return Cell(place).image_mask->Owner().ActiveSelf(); }
    RewardOnLobbyPanel& Popup() { return *lobby->RewardOnLobbyPanel->GetComp<RewardOnLobbyPanel>(); }
    // Taps a cell and waits for its press animation and the request, if any.
    void Press(int place) {
        // A failed ASSERT leaves this helper but not the test that called it, so the checks after
        // a failed Press still run and may report follow-on failures.
        ASSERT_TRUE(eng::UiDriver::Tap(GoodsPath(place)));
        // The wait for Idle must not start right after the tap: until the press has played out and
        // the request is sent, Idle can still hold and the wait would end at once.
        Settle(0.3);
        ASSERT_TRUE(RunUntilReal([] { return Idle(); }));
        Settle(0.3);
    }
    void ClosePopup() {
        // Doubles as the check that a reward was shown at all, since every caller gets here after
        // a claim or a purchase that should have opened the pop-up.
        ASSERT_TRUE(lobby->RewardOnLobbyPanel->ActiveSelf());
        Popup().ClosePanel();
        Settle(0.5);
    }
};

TEST_F(DailyGoodsServer, TheGemProductIsClaimedFreeThenByItsAds) {
    Seed({100, 10, 0, 0, {}});
    BuildDaily();
    const auto& product = ProductAt(0);
    ASSERT_GT(Cell(0).reward.diamond, 0) << "the gem product comes first";
    ASSERT_EQ(Cell(0).free, 1);
    const int ads = Cell(0).ads;
    ASSERT_EQ(ads, product.FreeAdsTimes);
    // With two ads or more, the loop below sees both a claim that leaves ads over and the one that
    // uses up the last.
    ASSERT_GE(ads, 2);
    EXPECT_TRUE(Cell(0).text_free->Owner().ActiveInHierarchy());
    EXPECT_FALSE(Cell(0).image_ads->Owner().ActiveInHierarchy()) << "free first";
    EXPECT_FALSE(Cell(0).priceTrans->ActiveSelf()) << "a gem product shows no price";
    EXPECT_TRUE(Cell(0).hasFree());
    // The running balance the test expects, starting from the 10 gems seeded above. Each claim
    // adds `gain`, so with two ads it ends at 10 + 3 x gain: one free claim and two by ads.
    int gems = 10;
    const int gain = Cell(0).reward.diamond;

    Press(0);
    gems += gain;
    EXPECT_EQ(PlayerData::Gem, gems);
    EXPECT_FALSE(Pressable(0)) << "held while its reward shows";
    ClosePopup();
    EXPECT_TRUE(Pressable(0));
    EXPECT_EQ(Cell(0).free, 0);
    EXPECT_EQ(Cell(0).text_AdsChance->Text(), fmt::format("{}/{}", ads, product.FreeAdsTimes));
    EXPECT_TRUE(Cell(0).image_ads->Owner().ActiveInHierarchy());
    EXPECT_EQ(Fresh(), Screen());

    // `left` is the number of ads expected after the claim in this round: with two ads the rounds
    // check 1, then 0.
    for (int left = ads - 1; left >= 0; --left) {
        SCOPED_TRACE(left);
        // Marks where this round's events begin. Without it, an event recorded by an earlier claim
        // could be looked at again.
        const std::size_t sent = eng::Attribution::Recorded().size();
        Press(0);
        gems += gain;
        EXPECT_EQ(PlayerData::Gem, gems);
        EXPECT_EQ(Cell(0).ads, left);
        const auto events = eng::Attribution::Recorded();
        bool reported = false;
        // All three values have to sit on one and the same event. `res_left` is the balance after
        // the gain, which is why `gems` is raised before this search.
        for (std::size_t i = sent; i < events.size(); ++i)
            reported = reported || (events[i].name == "gt_get_res" && Value(events[i], "method") == "20037" &&
                                    Value(events[i], "res_num") == std::to_string(gain) &&
                                    Value(events[i], "res_left") == std::to_string(gems));
        EXPECT_TRUE(reported);
        ClosePopup();
        EXPECT_EQ(Fresh(), Screen());
    }
    EXPECT_TRUE(Masked(0));
    EXPECT_FALSE(Pressable(0));
    EXPECT_FALSE(Cell(0).hasFree());
    EXPECT_FALSE(Cell(0).redPoint->ActiveSelf());
}

TEST_F(DailyGoodsServer, ACoinPricedAndAGemPricedProductAreBoughtThroughTheDialog) {
    struct Case {
        const char* name;
        int place;
        bool coins;
    };
    // Both purchases draw on the same seeded account, one after the other, so the second starts
    // from what the first left behind.
    const Case cases[] = {{"gems", 1, false}, {"coins", 2, true}};
    Seed({2500, 150, 0, 0, {}});
    BuildDaily();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& product = ProductAt(c.place);
        // Cost id 3 is paid in coins and 2 in gems; the balance deducted below and the colour
        // check at the end rely on the same mapping.
        ASSERT_EQ(product.CostId, c.coins ? 3 : 2);
        EXPECT_EQ(Cell(c.place).text_price->Text(), std::to_string(product.CostNum));
        EXPECT_EQ(Cell(c.place).text_price->GetColor(), kWhite);
        const Held before = Screen();
        Press(c.place);
        ASSERT_TRUE(dialog->Owner().ActiveSelf());
        EXPECT_EQ(dialog->TipType, BuyTipPanel::kProduct);
        EXPECT_EQ(dialog->itemOrderId, product.OrderId);
        EXPECT_TRUE(Pressable(c.place)) << "the dialog has it now";
        ASSERT_TRUE(eng::UiDriver::Tap(kBuy));
        Settle(0.3);
        ASSERT_TRUE(RunUntilReal([] { return Idle(); }));
        Settle(0.3);
        // The whole state is compared, not just one balance: the price off the right currency is
        // the sole difference allowed, so a charge to the other currency fails too.
        Held expected = before;
        (c.coins ? expected.gold : expected.gems) -= product.CostNum;
        EXPECT_EQ(Screen(), expected);
        ClosePopup();
        Cell(c.place).RefreshView();  // as the shop's delayed refresh does
        EXPECT_TRUE(Masked(c.place)) << "sold out";
        EXPECT_FALSE(Pressable(c.place));
        EXPECT_EQ(Fresh(), expected);
    }
    // What is left is short: the gem-priced ones against the gems, the coin one against the coins.
    for (int place = 1; place < 6; ++place) {
        // Place 0 is left out of this loop because the gem product shows no price. The comparison
        // is strict: a balance of 100 against a price of 100 stays white, 99 turns it red.
        const auto& product = ProductAt(place);
        const int balance = product.CostId == 3 ? PlayerData::Coin : PlayerData::Gem;
        Cell(place).RefreshView();
        EXPECT_EQ(Cell(place).text_price->GetColor(), balance < product.CostNum ? kRed : kWhite) << place;
    }
}

TEST_F(DailyGoodsServer, HeroAndEquipmentProductsAreBoughtInTheirInfoPanels) {
    Seed({100, 1000, 0, 0, {}});
    BuildDaily();
    for (int place : {3, 4}) {
        SCOPED_TRACE(place);
        const auto& product = ProductAt(place);
        ASSERT_EQ(product.CostId, 2);
        // Backpack type 1 is a hero and opens the role panel; the other product goes to the
        // equipment panel. The choice is made from the reward, so the two places may hold them in
        // either order.
        const bool hero = Cell(place).reward.backpack->front()->type == 1;
        eng::SceneObject& panel = hero ? *lobby->RoleInfoPanel : *lobby->EquipInfoPanel;
        const Held before = Screen();
        Press(place);
        ASSERT_TRUE(panel.ActiveSelf());
        const eng::Ref<eng::Button> buy =
            hero ? panel.GetComp<RoleInfoPanel>()->btn_buy : panel.GetComp<EquipInfoPanel>()->btn_buy;
        ASSERT_TRUE(buy && buy->Owner().ActiveInHierarchy()) << "the shop form";
        if (!hero) {
            EXPECT_EQ(panel.GetComp<EquipInfoPanel>()->shopItemOrderId, product.OrderId);
        }
        Settle(0.5);
        buy->Press();
        Settle(0.3);
        ASSERT_TRUE(RunUntilReal([] { return Idle(); }));
        Settle(0.3);
        // The new item's details are not predicted. The state is taken after the purchase, checked
        // for its price and one more item, and then has to match a fresh login in full.
        const Held shown = Screen();
        EXPECT_EQ(shown.gems, before.gems - product.CostNum);
        EXPECT_EQ(shown.items.size(), before.items.size() + 1) << "the bought item is owned";
        ClosePopup();
        Cell(place).RefreshView();
        EXPECT_TRUE(Masked(place));
        EXPECT_EQ(Fresh(), shown);
    }
}

TEST_F(DailyGoodsServer, AClaimHoldsItsCellUntilTheAnswer) {
    Seed({100, 10, 0, 0, {}});
    BuildDaily();
    // One answer is held back for 1.5 s, long enough for the checks after the 0.6 s wait to find
    // the request still open.
    server->Faults().Set("purchaseDailyGoods",
                         {.kind = RouteFault::Kind::Delay, .code = 0, .message = "", .delayMs = 1500, .times = 1});
    ASSERT_TRUE(eng::UiDriver::Tap(GoodsPath(0)));
    Settle(0.6);
    ASSERT_FALSE(Idle()) << "still on its way";
    Cell(0).RefreshView();  // the shop's refresh while it waits
    EXPECT_FALSE(Pressable(0)) << "not a second claim";
    EXPECT_FALSE(eng::UiDriver::Tap(GoodsPath(0)) && !Idle() && Cell(0).free == 0);
    ASSERT_TRUE(RunUntilReal([] { return Idle(); }));
    Settle(0.3);
    // A second claim slipping through would show here as 10 plus twice the reward.
    EXPECT_EQ(PlayerData::Gem, 10 + Cell(0).reward.diamond) << "claimed once";
    ClosePopup();
    EXPECT_TRUE(Pressable(0));
    EXPECT_EQ(Fresh(), Screen());
}

TEST_F(DailyGoodsServer, ARefusedClaimOrAFailedAdChangesNothing) {
    Seed({100, 10, 0, 0, {}});
    BuildDaily();
    const Held before = Fresh();
    // The refusal is spent on the next press: the same press further down succeeds and opens the
    // reward pop-up.
    Refuse("purchaseDailyGoods");
    Press(0);
    EXPECT_FALSE(lobby->RewardOnLobbyPanel->ActiveSelf());
    EXPECT_EQ(Cell(0).free, 1);
    EXPECT_TRUE(Pressable(0));
    EXPECT_FALSE(lobby->LoadingPanel->Owner().ActiveSelf());
    EXPECT_EQ(Screen(), before);
    EXPECT_EQ(Fresh(), before);

    // The free claim taken, a failed ad tells so and sends nothing.
    Press(0);
    ClosePopup();
    const Held claimed = Fresh();
    const int ads = Cell(0).ads;
    // Emptied after the free claim, so that an answer found here later must have come from the ad
    // press.
    AccountManager::Instance()->BuyRandomItemData = nullptr;
    eng::Settings::Set("ads.outcome", "fail");
    Press(0);
    Settle(0.5);
    EXPECT_EQ(lobby->LastOtherTip(), MultilingualManager::GetValue(ShopItem1::kNoAd));
    EXPECT_EQ(AccountManager::Instance()->BuyRandomItemData, nullptr) << "nothing sent";
    EXPECT_EQ(Cell(0).ads, ads);
    EXPECT_TRUE(Pressable(0));
    EXPECT_EQ(Fresh(), claimed);
}

// The cell's reward by the product's Index, from its reward group's first row.
TEST_F(DailyGoodsServer, TheRewardFollowsTheProductsIndex) {
    Seed({100, 10, 0, 0, {}});
    struct Case {
        int index;
        std::string itemId;  // of the reward row
        int quality;
        int diamond, type;  // what the cell shows; type 0 no backpack entry
    };
    const Case cases[] = {
        {1, "2", 0, 60, 0},    {2, "6", 0, 0, 3},     {3, "5", 0, 0, 3},     {4, "C003", 20, 0, 1},
        {5, "E301", 20, 0, 2}, {6, "E401", 30, 0, 2}, {7, "C003", 20, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // A copy, so the changes below leave the table alone. Index 7 borrows row 6 and takes over
        // row 4's reward, the same hero as in case 4, yet must give no backpack entry: the Index
        // decides, not the reward group.
        Template::static_product_data product = *Template::static_product_data::GetTable(std::min(c.index, 6));
        product.Index = c.index;
        if (c.index == 7) product.Reward = Template::static_product_data::GetTable(4)->Reward;
        const Reward r = ShopItem1::RewardOf(product);
        EXPECT_EQ(r.diamond, c.diamond);
        // A missing backpack and an empty one both count as no entry. Cases 1 and 7 stop here,
        // before the entry is read.
        if (c.type == 0) {
            EXPECT_TRUE(!r.backpack || r.backpack->empty());
            continue;
        }
        ASSERT_TRUE(r.backpack && r.backpack->size() == 1u);
        const Backpack& e = *r.backpack->front();
        EXPECT_EQ(e.type, c.type);
        EXPECT_EQ(e.itemId, c.itemId);
        EXPECT_EQ(e.amount, Template::static_reward_data::GetTable(
                                TabGet::Get_static_reward_data_ORDERIDs(product.Reward).front())
                                ->ItemMinNum);
        // Type 3 entries are checked for item and amount alone; quality and level matter for
        // heroes and equipment.
        if (c.type != 3) {
            EXPECT_EQ(e.quality, c.quality);
            EXPECT_EQ(e.lv, 1);
        }
    }
}

TEST(DailyGoodsDiscount, TheBadgeReadsOneMinusTheRebate) {
    struct Case {
        const char* rebate;
        const char* text;
        bool badge;
    };
    // A rebate of 0.25 leaves 0.75 and reads "-75%". Text that is not a number from end to end,
    // such as "0.5x", gives an empty string, but its badge still shows: the badge is hidden for ""
    // and "1", whatever the text says.
    const Case cases[] = {{"0.5", "-50%", true}, {"0.7", "-30%", true}, {"0.25", "-75%", true}, {"1", "-0%", false},
                          {"", "", false},       {"half", "", true},    {"0.5x", "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rebate);
        EXPECT_EQ(ShopItem1::DiscountText(c.rebate), c.text);
        EXPECT_EQ(ShopItem1::ShowsDiscount(c.rebate), c.badge);
    }
}

// What covers a cell and whether it can be pressed, from its claims and purchases left.
TEST_F(DailyGoodsServer, TheMaskAndTheButtonFollowWhatIsLeft) {
    Seed({100, 10, 0, 0, {}});
    BuildDaily();
    struct Case {
        const char* name;
        int place, free, ads, limit;
        bool masked, pressable, freeRow, priceRow, adIcon;
    };
    // The third case keeps a purchase limit of 1 and is still masked: the gem product goes by its
    // free claims and ads, while the product at place 1 goes by its limit.
    const Case cases[] = {
        {"gem product, free and ads", 0, 1, 2, 1, false, true, true, false, false},
        {"gem product, ads only", 0, 0, 2, 1, false, true, true, false, true},
        {"gem product, nothing left", 0, 0, 0, 1, true, false, false, false, false},
        {"a product on sale", 1, 0, 0, 1, false, true, false, true, false},
        {"a product sold out", 1, 0, 0, 0, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A reference into the account's own data, so the three counts written here are what
        // InitData reads next. They must be set before that call.
        auto& entry = *(*AccountManager::Instance()->StoreData->body->store->dailyGoods)[std::size_t(c.place)];
        entry.totallyFree = c.free;
        entry.watchAds = c.ads;
        entry.currencyPay = c.limit;
        Cell(c.place).InitData(c.place);
        EXPECT_EQ(Masked(c.place), c.masked);
        EXPECT_EQ(Pressable(c.place), c.pressable);
        EXPECT_EQ(Cell(c.place).freeTrans->ActiveSelf(), c.freeRow);
        EXPECT_EQ(Cell(c.place).priceTrans->ActiveSelf(), c.priceRow);
        EXPECT_EQ(Cell(c.place).image_ads->Owner().ActiveSelf(), c.adIcon);
        // The dot announces claims that cost no currency, so a product that is merely on sale has
        // none.
        EXPECT_EQ(Cell(c.place).redPoint->ActiveSelf(), c.free != 0 || c.ads != 0);
    }
    // The discount badge and the price's icon as the product names them.
    for (int place = 0; place < 6; ++place) {
        // Places 0 and 1 still carry the counts of the last cases, sold out or with nothing left;
        // the badge depends on the product's rebate alone.
        const auto& product = ProductAt(place);
        EXPECT_EQ(Cell(place).discountTrans->ActiveSelf(), ShopItem1::ShowsDiscount(product.Rebate)) << place;
        const auto* item = Template::static_item_data::GetTable(TabGet::Get_static_item_data_ORDERID(product.CostId));
        // Stops the test before a missing table row or sprite is dereferenced in the next check.
        ASSERT_TRUE(item && Cell(place).priceIcon->GetSprite());
        EXPECT_EQ(Cell(place).priceIcon->GetSprite()->Path(), "Sprite/" + item->Pic) << place;
    }
}

}  // namespace
