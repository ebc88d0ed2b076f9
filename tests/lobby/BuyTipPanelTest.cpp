// The energy form of the purchase dialog: its title and the purchases left
// from the cached reply, and what it does without one.
#include "TopbarFixture.h"

#include "engine/log/Log.h"

#include <memory>
#include <optional>
#include <string>

namespace {

using topbartest::TopbarTest;

constexpr eng::Color kGreen{0, 1, 0, 1};
constexpr eng::Color kRed{1, 0, 0, 1};

struct Left {
    int currencyPay;
    int watchAds;
};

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
    const Case cases[] = {
        {"no reply", BuyTipPanel::kEnergy, false, std::nullopt},
        {"no purchases in the reply", BuyTipPanel::kEnergy, true, std::nullopt},
        {"coins form", 1, true, Left{5, 3}},
        {"unknown form", 99, true, Left{5, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AccountManager::ResetInstance();
        if (c.cached) CacheReply(c.left);
        eng::LogCapture log;
        dialog->OpenPanel(c.tipType);
        EXPECT_FALSE(dialog->Owner().ActiveSelf());
        EXPECT_TRUE(log.Contains("BuyTipPanel:"));
    }
}

}  // namespace
