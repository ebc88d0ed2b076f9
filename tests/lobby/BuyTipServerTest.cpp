// The purchase dialog against the in-process local server, tapped by path:
// energy for gems and by an ad, a gold pack, a daily product priced in coins
// and in gems. After each, a fresh login shows the wallet the screen showed;
// a refusal changes nothing and leaves the button usable.
#include "Shop41Fixture.h"

#include "core/services/MultilingualManager.h"
#include "core/tables/Template/static_product_data.h"
#include "engine/ui/UiDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using shoptest::ShopServerTest;
using shoptest::Wallet;

// The energy form has a button for each way to pay, while gold packs and daily products share
// button_buy.
constexpr const char* kGemEnergy = "Canvas/BuyTipPanel/Body/energy/btn_Buy/Button";
constexpr const char* kAdEnergy = "Canvas/BuyTipPanel/Body/energy/btn_Ads/Button";
constexpr const char* kBuy = "Canvas/BuyTipPanel/Body/button_buy";
// The price is red when the wallet cannot cover it and white when it can.
constexpr eng::Color kRed{1, 0, 0, 1};
constexpr eng::Color kWhite{1, 1, 1, 1};

// Adds the one step that the purchase tests share: a tap that returns only when its effects have
// run out, so wallets can be compared straight after it.
class BuyTipServer : public ShopServerTest {
protected:
    // Taps `path` and waits for the request (if any) and the energy swarm to end.
    void TapAndWait(const char* path) {
        // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(eng::UiDriver::Tap(path)) << path;
        // The pause comes before the first look at Idle(), which could otherwise be true already
        // before the tap has started its request.
        Settle(0.3);
        ASSERT_TRUE(RunUntilReal([] { return Idle(); }));
        Settle(1.5);
    }
};

TEST_F(BuyTipServer, EnergyForGemsTakesConfigPriceAndGivesConfigEnergy) {
    struct Case {
        const char* name;
        int gems;
        int chances;      // gem purchases left, as the dialog holds them
        bool sent;
        int tipType;      // the dialog's kind afterwards
        std::string tip;  // the short-of amount, for kind 1
    };
    // The price is 50 gems, so 50 is just enough and 49 is one short, which the dialog shows as
    // "x1". The row with no chance left has plenty of gems, so only the count can stop it.
    const Case cases[] = {
        {"exactly the price, one chance left", 50, 1, true, BuyTipPanel::kEnergy, ""},
        {"plenty of gems, several chances", 500, 5, true, BuyTipPanel::kEnergy, ""},
        {"no chance left", 500, 0, false, BuyTipPanel::kEnergy, ""},
        {"one gem short", 49, 5, false, BuyTipPanel::kShort, "x1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetWallet({0, c.gems, 10});
        ASSERT_TRUE(OpenEnergy());
        // The count is set on the dialog itself, and after opening, because opening fills it from
        // the server's reply.
        dialog->buyEnergyChance = c.chances;
        const Wallet before = Shown();
        TapAndWait(kGemEnergy);
        // Wallet holds gold, gems and energy in that order. From 500 gems and 10 energy a purchase
        // leaves {0, 450, 40}; an unsent one leaves the wallet as it was.
        const Wallet expected = c.sent ? Wallet{0, c.gems - 50, 10 + 30} : before;
        EXPECT_EQ(Shown(), expected);
        EXPECT_EQ(FreshLogin(), expected);
        EXPECT_EQ(dialog->TipType, c.tipType);
        if (c.sent) {
            EXPECT_EQ(dialog->buyEnergyChance, c.chances - 1);
            EXPECT_FALSE(dialog->Owner().ActiveSelf());
            EXPECT_TRUE(Usable(dialog->btn_Buy)) << "enabled once the icons land";
            EXPECT_EQ(top->text_energy->Text(), TopInfo::EnergyText());
        } else if (c.tipType == BuyTipPanel::kShort) {
            // Being short does not close the dialog: the open energy form turns into the short-of
            // kind, with its jump button on and the energy part hidden.
            EXPECT_TRUE(dialog->Owner().ActiveSelf());
            EXPECT_EQ(dialog->TipValue->Text(), c.tip);
            EXPECT_TRUE(dialog->button_jump->Owner().ActiveInHierarchy());
            EXPECT_FALSE(dialog->energy->ActiveSelf());
            // Currency 2 is gems; 1 is coins.
            EXPECT_EQ(dialog->currencyType, 2);
        } else {
            EXPECT_TRUE(dialog->Owner().ActiveSelf());
            EXPECT_FALSE(Usable(dialog->btn_Buy)) << "stays off with no purchase left";
        }
        // Cases that send nothing leave the dialog open, so it is put away here before the next
        // one.
        dialog->Owner().SetActive(false);
    }
}

TEST_F(BuyTipServer, EnergyByAnAdGivesConfigEnergyAndAFailedAdSendsNothing) {
    // With no gems in the wallet the energy can come only from the ad: 5 + 10 = 15.
    SetWallet({0, 0, 5});
    ASSERT_TRUE(OpenEnergy());
    // The number of ads left is read from the dialog, not assumed, and has to be above zero for
    // the tap to have one to use up.
    const int ads = dialog->adsEnergyChance;
    ASSERT_GT(ads, 0);
    TapAndWait(kAdEnergy);
    EXPECT_EQ(Shown(), (Wallet{0, 0, 15}));
    EXPECT_EQ(FreshLogin(), (Wallet{0, 0, 15}));
    EXPECT_EQ(dialog->adsEnergyChance, ads - 1);
    EXPECT_TRUE(Usable(dialog->btn_Ads));

    eng::Settings::Set("ads.outcome", "fail");
    // Opening again brings the count from the server, so this shows that the drop above was not
    // just the dialog's own arithmetic.
    ASSERT_TRUE(OpenEnergy());
    EXPECT_EQ(dialog->adsEnergyChance, ads - 1) << "the server counted the ad";
    TapAndWait(kAdEnergy);
    // A failed ad is reported as a lobby tip, while the dialog stays open with the same count and
    // a button that can be pressed again.
    EXPECT_EQ(lobby->LastOtherTip(), MultilingualManager::GetValue(367));
    EXPECT_TRUE(dialog->Owner().ActiveSelf());
    EXPECT_TRUE(Usable(dialog->btn_Ads));
    EXPECT_EQ(dialog->adsEnergyChance, ads - 1);
    EXPECT_EQ(FreshLogin(), (Wallet{0, 0, 15}));
}

TEST_F(BuyTipServer, ARefusedPurchaseChangesNothingAndLeavesTheButtonUsable) {
    struct Case {
        const char* name;
        const char* route;
        std::function<void()> open;
        const char* button;
        std::function<eng::Ref<eng::Button>(BuyTipPanel&)> pressed;
    };
    // Both energy buttons post to the same route, so each needs its own row to show that it is
    // enabled again. The button is fetched through a function because it belongs to the dialog,
    // which the fixture holds.
    const Case cases[] = {
        {"energy for gems", "purchaseEnergy", [this] { ASSERT_TRUE(OpenEnergy()); }, kGemEnergy,
         [](BuyTipPanel& d) { return d.btn_Buy; }},
        {"energy by an ad", "purchaseEnergy", [this] { ASSERT_TRUE(OpenEnergy()); }, kAdEnergy,
         [](BuyTipPanel& d) { return d.btn_Ads; }},
        {"gold pack", "purchaseGold", [this] { dialog->OpenPanel(BuyTipPanel::kGoldPack, 2); }, kBuy,
         [](BuyTipPanel& d) { return d.button_buy; }},
        {"daily product", "purchaseDailyGoods",
         [this] { dialog->OpenPanel(BuyTipPanel::kProduct, Reward{}, 2, nullptr); }, kBuy,
         [](BuyTipPanel& d) { return d.button_buy; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Enough for every row, the dearest being 100 gems, so no case can turn into the short-of
        // kind and the refusal alone decides the result.
        const Wallet start{5000, 500, 10};
        SetWallet(start);
        c.open();
        Settle(0.3);
        // Read after opening, which sets them for the energy form, and before the tap, so that a
        // count lowered too early would show.
        const int buyChances = dialog->buyEnergyChance, adChances = dialog->adsEnergyChance;
        // Set once the form is up, so that the refusal meets the purchase and not the opening.
        Refuse(c.route);
        TapAndWait(c.button);
        EXPECT_EQ(Shown(), start);
        EXPECT_EQ(FreshLogin(), start);
        EXPECT_TRUE(dialog->Owner().ActiveSelf());
        EXPECT_TRUE(Usable(c.pressed(*dialog)));
        EXPECT_EQ(dialog->buyEnergyChance, buyChances);
        EXPECT_EQ(dialog->adsEnergyChance, adChances);
        EXPECT_FALSE(lobby->RewardOnLobbyPanel->ActiveSelf()) << "no pop-up for a refusal";
        dialog->Owner().SetActive(false);
    }
}

TEST_F(BuyTipServer, AGoldPackGivesTheHoursOfPatrolGoldItShowsAndTakesItsGems) {
    // Pack 2: 4 hours at level 1's first award row (15 a minute), 100 gems.
    SetWallet({1000, 150, 10});
    dialog->OpenPanel(BuyTipPanel::kGoldPack, 2);
    Settle(0.3);
    EXPECT_EQ(dialog->text_name->Text(), "4 hours of gold");
    // 4 hours * 60 minutes * 15 a minute = 3600.
    EXPECT_EQ(dialog->rewardValue->Text(), PlayerData::GetValueShowText(3600));
    EXPECT_EQ(dialog->Value->Text(), "100");
    EXPECT_EQ(dialog->Value->GetColor(), kWhite);
    EXPECT_TRUE(dialog->reward->ActiveSelf());
    EXPECT_FALSE(dialog->itemTrans->ActiveSelf());
    EXPECT_FALSE(dialog->button_jump->Owner().ActiveSelf());
    TapAndWait(kBuy);
    // 1000 + 3600 gold and 150 - 100 gems; energy is not touched.
    EXPECT_EQ(Shown(), (Wallet{4600, 50, 10}));
    EXPECT_EQ(FreshLogin(), (Wallet{4600, 50, 10}));
    EXPECT_FALSE(dialog->Owner().ActiveSelf());
    ASSERT_TRUE(lobby->RewardOnLobbyPanel->ActiveSelf()) << "the pop-up shows the reply's reward";
    lobby->RewardOnLobbyPanel->SetActive(false);

    // Now short of gems: the price shows red and the dialog turns into the short-of kind.
    dialog->OpenPanel(BuyTipPanel::kGoldPack, 2);
    Settle(0.3);
    EXPECT_EQ(dialog->Value->GetColor(), kRed);
    TapAndWait(kBuy);
    EXPECT_EQ(dialog->TipType, BuyTipPanel::kShort);
    // The 50 gems left from the first purchase are 50 short of the price of 100.
    EXPECT_EQ(dialog->TipValue->Text(), "x50");
    EXPECT_EQ(FreshLogin(), (Wallet{4600, 50, 10}));
}

TEST_F(BuyTipServer, ADailyProductIsPaidInItsOwnCurrency) {
    struct Case {
        const char* name;
        int product;  // row 2 costs 100 gems, row 3 2000 coins
        Wallet start;
        bool shortOf;
    };
    // Each short row is rich in the other currency and each paying row has none of it, so checking
    // or charging the wrong currency fails in all four.
    const Case cases[] = {
        {"gems, enough gems and no coins", 2, {0, 200, 10}, false},
        {"gems, short of gems with plenty of coins", 2, {9000, 10, 10}, true},
        {"coins, enough coins and no gems", 3, {9000, 0, 10}, false},
        {"coins, short of coins with plenty of gems", 3, {10, 5000, 10}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetWallet(c.start);
        const auto* row = Template::static_product_data::Tables.Find(c.product);
        ASSERT_TRUE(row);
        // The table marks coins with cost id 3, while the dialog's currencyType uses 1 for coins
        // and 2 for gems, hence the translation below.
        const bool coins = row->CostId == 3;
        dialog->OpenPanel(BuyTipPanel::kProduct, Reward{}, c.product, nullptr);
        Settle(0.3);
        EXPECT_EQ(dialog->Value->Text(), std::to_string(row->CostNum));
        EXPECT_EQ(dialog->Value->GetColor(), c.shortOf ? kRed : kWhite);
        EXPECT_TRUE(dialog->itemTrans->ActiveSelf());
        EXPECT_FALSE(dialog->reward->ActiveSelf());
        TapAndWait(kBuy);
        if (c.shortOf) {
            EXPECT_EQ(dialog->TipType, BuyTipPanel::kShort);
            EXPECT_EQ(dialog->currencyType, coins ? 1 : 2);
            EXPECT_EQ(FreshLogin(), c.start);
            dialog->Owner().SetActive(false);
            // Nothing was bought in this case, so the checks on payment and pop-up below do not
            // apply.
            continue;
        }
        // It gives its own reward group (blueprints, exp bottles) and takes its price.
        Wallet expected = c.start;
        (coins ? expected.gold : expected.gems) -= row->CostNum;
        // Only the price moves: 200 gems become 100 for row 2, and 9000 coins become 7000 for row
        // 3.
        EXPECT_EQ(Shown(), expected);
        EXPECT_EQ(FreshLogin(), expected);
        ASSERT_TRUE(lobby->RewardOnLobbyPanel->ActiveSelf());
        EXPECT_FALSE(Usable(dialog->button_buy)) << "enabled when the pop-up closes";
        // Closed through the panel's own method and not by switching the object off, because the
        // buy button comes back with that close.
        lobby->RewardOnLobbyPanel->GetComp<RewardOnLobbyPanel>()->ClosePanel();
        Settle(0.5);
        EXPECT_TRUE(Usable(dialog->button_buy));
    }
}

}  // namespace
