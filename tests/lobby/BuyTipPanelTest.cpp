// The purchase dialog without a server: the parts each kind shows, the energy
// form's purchases left from the cached reply, and what it does without one.
#include "TopbarFixture.h"

#include "core/tables/Template/static_award_level.h"
#include "engine/log/Log.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

using topbartest::TopbarTest;

// The energy form colours each count on its own: green while at least one purchase is left, red at
// zero.
constexpr eng::Color kGreen{0, 1, 0, 1};
constexpr eng::Color kRed{1, 0, 0, 1};

struct Left {
    int currencyPay;
    int watchAds;
};

// A reply with a body is put in the cache in either case. With no `left`, its purchaseEnergy stays
// null, which lets a test tell a reply without purchases from no reply at all.
void CacheReply(std::optional<Left> left) {
    auto reply = std::make_shared<PurchaseEnergyData>();
    reply->body = std::make_shared<PurchaseEnergyBody>();
    if (left) {
        reply->body->purchaseEnergy = std::make_shared<PurchaseEnergy>();
        reply->body->purchaseEnergy->currencyPay = left->currencyPay;
        reply->body->purchaseEnergy->watchAds = left->watchAds;
    }
    AccountManager::Instance()->PurchaseEnergyData = reply;
}

TEST_F(TopbarTest, TheEnergyFormShowsThePurchasesLeftGreenOrRed) {
    struct Case {
        Left left;
        eng::Color pay, ads;
    };
    // Paid purchases and ads run out independently, so one row has each at zero while the other is
    // not. A count of 1 is still green, which puts the change of colour between 1 and 0.
    const Case cases[] = {{{5, 3}, kGreen, kGreen}, {{0, 2}, kRed, kGreen}, {{1, 0}, kGreen, kRed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left.currencyPay) + "/" + std::to_string(c.left.watchAds));
        CacheReply(c.left);
        dialog->OpenPanel(BuyTipPanel::kEnergy);
        ASSERT_TRUE(dialog->Owner().ActiveSelf());
        EXPECT_EQ(dialog->text_name->Text(), "Energy");
        EXPECT_EQ(dialog->tex_BuyChance->Text(), std::to_string(c.left.currencyPay));
        EXPECT_EQ(dialog->tex_AdsChance->Text(), std::to_string(c.left.watchAds));
        EXPECT_EQ(dialog->tex_BuyChance->GetColor(), c.pay);
        EXPECT_EQ(dialog->tex_AdsChance->GetColor(), c.ads);
        EXPECT_FALSE(dialog->button_jump->Owner().ActiveSelf());
        // It pops up on real time, also while the game is paused.
        eng::Time::SetScale(0);
        RunSeconds(0.4);
        // The time scale is global and outlasts this pass, so it goes back to 1 before the dialog
        // closes and the next case starts.
        eng::Time::SetScale(1);
        EXPECT_FLOAT_EQ(dialog->body->GetTransform().LocalScale().x, 1);
        dialog->ClosePanel();
        EXPECT_FALSE(dialog->Owner().ActiveSelf());
    }
}

TEST_F(TopbarTest, WithoutTheReplyOrForAnotherFormNothingOpens) {
    struct Case {
        const char* name;
        int tipType;
        bool cached;
        std::optional<Left> left;
    };
    // The first two rows ask for the right form but lack its data. The last two have a good reply,
    // so only the form number can keep the dialog shut. Type 1 does open in
    // EachKindShowsItsOwnParts, through the overload that takes a currency and an amount.
    const Case cases[] = {
        {"no reply", BuyTipPanel::kEnergy, false, std::nullopt},
        {"no purchases in the reply", BuyTipPanel::kEnergy, true, std::nullopt},
        {"coins form", 1, true, Left{5, 3}},
        {"unknown form", 99, true, Left{5, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset must come before CacheReply, which writes into the current instance. It also
        // drops the reply of the case before, so that a row without one really starts without one.
        AccountManager::ResetInstance();
        if (c.cached) CacheReply(c.left);
        // A new capture for each case, begun before the call, means that a line logged by an
        // earlier case cannot satisfy the check.
        eng::LogCapture log;
        dialog->OpenPanel(c.tipType);
        EXPECT_FALSE(dialog->Owner().ActiveSelf());
        EXPECT_TRUE(log.Contains("BuyTipPanel:"));
    }
}

}  // namespace

namespace {

// Which parts each kind shows; everything else is hidden.
TEST_F(TopbarTest, EachKindShowsItsOwnParts) {
    // The energy row opens only with purchases in the cached reply; the other kinds are opened by
    // their own arguments.
    CacheReply(Left{2, 1});
    PlayerData::Gem = 10;
    struct Shown {
        bool name, price, reward, items, got, buy, jump, energy;
        // The defaulted comparison covers all eight flags, so a part left showing from the kind
        // before fails the test just as a missing one does.
        bool operator==(const Shown&) const = default;
    };
    // A null part counts as hidden. Price and jump each stand for a group and are true only when
    // the whole group is on, so false means at least one of them is off. The flags read are the
    // parts' own, whatever their parents show.
    const auto look = [this] {
        const auto on = [](const auto& part) { return part && part->Owner().ActiveSelf(); };
        return Shown{on(dialog->text_name),
                     on(dialog->Value) && on(dialog->image_icon),
                     dialog->reward->ActiveSelf(),
                     dialog->itemTrans->ActiveSelf(),
                     on(dialog->rewardValue),
                     on(dialog->button_buy),
                     on(dialog->button_jump) && on(dialog->TipValue) && on(dialog->tipTatile),
                     dialog->energy->ActiveSelf()};
    };
    // Each kind goes through its own overload: currency and amount, pack number, reward with
    // product row and callback, or the type alone. The plain numbers 1 to 4 pin the values behind
    // the named kinds.
    const struct {
        const char* name;
        std::function<void()> open;
        int tipType;
        Shown shown;
    } cases[] = {
        {"short of gems", [this] { dialog->OpenPanel(BuyTipPanel::kShort, 2, 1234); }, 1,
         {false, false, true, false, false, true, true, false}},
        {"gold pack", [this] { dialog->OpenPanel(BuyTipPanel::kGoldPack, 3); }, 2,
         {true, true, true, false, true, true, false, false}},
        {"daily product", [this] { dialog->OpenPanel(BuyTipPanel::kProduct, Reward{}, 3, nullptr); }, 3,
         {true, true, false, true, true, true, false, false}},
        {"energy", [this] { dialog->OpenPanel(BuyTipPanel::kEnergy); }, 4,
         {true, false, false, false, false, false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        ASSERT_TRUE(dialog->Owner().ActiveSelf());
        EXPECT_EQ(dialog->TipType, c.tipType);
        EXPECT_TRUE(look() == c.shown);
        // It pops to 1.1 and settles at 1.
        RunSeconds(0.1);
        EXPECT_GT(dialog->body->GetTransform().LocalScale().x, 1.0f);
        // This makes 0.3 seconds since opening, by when the scale has to be exactly 1 again.
        RunSeconds(0.2);
        EXPECT_FLOAT_EQ(dialog->body->GetTransform().LocalScale().x, 1);
        dialog->OnClickBtnClose();
    }
    // The short-of form: its amount, and a buy press that does nothing.
    dialog->OpenPanel(BuyTipPanel::kShort, 1, 1234);
    EXPECT_EQ(dialog->TipValue->Text(), "x" + PlayerData::GetValueShowText(1234));
    EXPECT_EQ(dialog->currencyType, 1);
    dialog->OnClickBtnBuy();
    EXPECT_TRUE(dialog->Owner().ActiveSelf());
    EXPECT_FALSE(AccountManager::Instance()->Lock) << "nothing sent";
}

// The gold pack's amount follows the furthest level's first award row.
TEST_F(TopbarTest, AGoldPackShowsItsHoursOfTheLevelsPatrolGold) {
    // The level count is static player data that outlives this test, so its old value is kept and
    // put back at the end.
    const int saved = PlayerData::LockLevelCount;
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        PlayerData::LockLevelCount = level;
        const auto* row = Template::static_award_level::Tables.Find(BuyTipPanel::GetLevelPassedOrderID(level));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->Level, level);
        dialog->OpenPanel(BuyTipPanel::kGoldPack, 1);
        // Pack 1 stands for 2 hours and the table holds gold per minute: a row with 15 a minute
        // shows 2 * 15 * 60 = 1800.
        EXPECT_EQ(dialog->rewardValue->Text(), PlayerData::GetValueShowText(2 * row->GoldPerMin * 60));
    }
    PlayerData::LockLevelCount = saved;
    // A level past the table and an unknown text key both give 0.
    EXPECT_EQ(BuyTipPanel::GetLevelPassedOrderID(100000), 0);
    EXPECT_EQ(BuyTipPanel::GetLanguageOrderId("no such key"), 0);
}

}  // namespace
