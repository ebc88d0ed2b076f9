// The gold packs played through the shop tab against the in-process local
// server, by a seeded player who survived level 1 for three minutes: free,
// then by ad, then for gems through the purchase dialog; refusals that change
// nothing; a fresh login that shows the coins and gems the screen showed; and
// the shop's tutorial on the first show.
#include "ShopView41Fixture.h"

#include "core/services/MultilingualManager.h"
#include "core/tables/Template/static_gold_purchase.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "lobby/shell/GuideMask.h"
#include "lobby/shop/BuyTipPanel.h"
#include "lobby/shop/DrawCardItem.h"

#include <gtest/gtest.h>

namespace {

using shopviewtest::GoldPackButton;
using shopviewtest::ShopChain;

struct Wallet {
    int coins, gems;
    bool operator==(const Wallet&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Wallet& w) { return out << w.coins << " coins, " << w.gems << " gems"; }

Wallet Held() { return {PlayerData::Coin, PlayerData::Gem}; }

// What the top bar shows once its count-up has settled.
std::string TopCoins() { return eng::UiDriver::TextOf("Canvas/TopInfos/Coin/Text"); }

int ReplyGold() {
    const auto& reply = AccountManager::Instance()->BuyGoldData;
    return reply && reply->body && reply->body->reward ? reply->body->reward->gold : -1;
}

TEST_F(ShopChain, EachGoldPackWayPaysAndAFreshLoginShowsTheSameWallet) {
    ASSERT_NE(Seeded(false), nullptr) << "stuck in " << ActiveScene();
    ASSERT_FALSE(PlayerData::AllLevelMap.empty());
    ASSERT_GE(PlayerData::AllLevelMap[0]->Record, 180);
    ASSERT_TRUE(OpenGoldPacks());
    ShopItem3* pack1 = Pack(1);
    ASSERT_TRUE(pack1);
    ASSERT_EQ(pack1->Free, 1);
    ASSERT_EQ(pack1->Ads, 1);
    EXPECT_EQ(pack1->text_price->Text(), MultilingualManager::GetValue(ShopItem3::kTextFree));

    // Free, then by ad: each time the pop-up shows the server's coins, which the wallet got.
    struct Way {
        const char* what;
        int32_t ShopItem3::*flag;
        int nextText;  // what the price shows afterwards; 0 the gem price
    };
    const Way ways[] = {{"free", &ShopItem3::Free, ShopItem3::kTextAd}, {"ad", &ShopItem3::Ads, 0}};
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        const Wallet before = Held();
        ASSERT_TRUE(eng::UiDriver::Tap(GoldPackButton(1)));
        ASSERT_TRUE(RunUntilReal([] { return PopupShown(); }, 20));
        ASSERT_TRUE(Idle());
        EXPECT_GT(ReplyGold(), 0);
        EXPECT_EQ(ReplyGold(), pack1->reward.gold) << "the cell's gold is what the server gives";
        EXPECT_EQ(Held(), (Wallet{before.coins + ReplyGold(), before.gems}));
        EXPECT_EQ(pack1->*w.flag, 0);
        const auto* row = Template::static_gold_purchase::Tables.Find(1);
        EXPECT_EQ(pack1->text_price->Text(),
                  w.nextText ? MultilingualManager::GetValue(w.nextText) : std::to_string(row->Cost));
        ASSERT_TRUE(ClosePopup());
        EXPECT_TRUE(pack1->button_select->Interactable());
    }
    EXPECT_FALSE(pack1->hasFree());
    ShopView* shop = LobbyUIController::Instance()->ShopView->GetComp<ShopView>();
    EXPECT_FALSE(shop->btn_Primary->Owner().FindChild("RedPoint")->ActiveSelf());

    // Pack 2 for gems through the dialog.
    const auto* two = Template::static_gold_purchase::Tables.Find(2);
    const Wallet before = Held();
    ASSERT_TRUE(eng::UiDriver::Tap(GoldPackButton(2)));
    BuyTipPanel* dialog = BuyTipPanel::Instance.Get();
    ASSERT_TRUE(RunUntilReal([dialog] { return dialog->Owner().ActiveSelf(); }, 20));
    EXPECT_EQ(dialog->TipType, BuyTipPanel::kGoldPack);
    RunSeconds(0.3);
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/BuyTipPanel/Body/button_buy"));
    ASSERT_TRUE(RunUntilReal([] { return PopupShown(); }, 20));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(ReplyGold(), Pack(2)->reward.gold);
    EXPECT_EQ(Held(), (Wallet{before.coins + ReplyGold(), before.gems - two->Cost}));
    ASSERT_TRUE(ClosePopup());
    RunSeconds(2);  // the coins fly and the bar counts up; the shop refreshes 1.7 s after the pop-up

    const Wallet shown = Held();
    const std::string shownText = TopCoins();
    ASSERT_NE(Relaunch(), nullptr);
    EXPECT_EQ(Held(), shown) << "the server kept what the screen showed";
    RunSeconds(1);
    EXPECT_EQ(TopCoins(), shownText);
}

// A refused claim or purchase shows no pop-up, changes nothing and leaves the
// pack (or the dialog's buy button) usable; the next try goes through.
TEST_F(ShopChain, ARefusedGoldPackChangesNothing) {
    ASSERT_NE(Seeded(false), nullptr) << "stuck in " << ActiveScene();
    ASSERT_TRUE(OpenGoldPacks());
    ShopItem3* pack1 = Pack(1);
    struct Way {
        const char* what;
        int pack;
        int32_t ShopItem3::*flag;  // null: the gem purchase
    };
    const Way ways[] = {{"free", 1, &ShopItem3::Free}, {"ad", 1, &ShopItem3::Ads}, {"gems", 3, nullptr}};
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        BuyTipPanel* dialog = BuyTipPanel::Instance.Get();
        auto press = [&] {
            if (!eng::UiDriver::Tap(GoldPackButton(w.pack))) return false;
            if (w.flag) return true;
            if (!RunUntilReal([dialog] { return dialog->Owner().ActiveSelf(); }, 20)) return false;
            RunSeconds(0.3);
            return eng::UiDriver::Tap("Canvas/BuyTipPanel/Body/button_buy");
        };
        const Wallet before = Held();
        Refuse("purchaseGold");
        ASSERT_TRUE(press());
        RunSeconds(0.5);
        ASSERT_TRUE(Idle());
        EXPECT_FALSE(PopupShown());
        EXPECT_EQ(Held(), before);
        if (w.flag) {
            EXPECT_EQ(pack1->*w.flag, 1) << "still claimable";
            EXPECT_TRUE(pack1->button_select->Interactable());
        } else {
            EXPECT_TRUE(dialog->Owner().ActiveSelf());
            EXPECT_TRUE(dialog->button_buy->Interactable());
            dialog->OnClickBtnClose();
        }
        // Once the server agrees it goes through.
        ASSERT_TRUE(press());
        ASSERT_TRUE(RunUntilReal([] { return PopupShown(); }, 20));
        ASSERT_TRUE(Idle());
        EXPECT_EQ(Held().coins, before.coins + ReplyGold());
        EXPECT_TRUE(!w.flag || pack1->*w.flag == 0);
        ASSERT_TRUE(ClosePopup());
    }
    const Wallet shown = Held();
    ASSERT_NE(Relaunch(), nullptr);
    EXPECT_EQ(Held(), shown);
}

// With the shop's tutorial open the first show is the chest page, locked, at
// 0.21, and its step 1 points at the first box.
TEST_F(ShopChain, TheShopTutorialsFirstShowPointsAtTheFirstBox) {
    LobbyUIController* hub = Seeded(true);
    ASSERT_NE(hub, nullptr) << "stuck in " << ActiveScene();
    ASSERT_EQ(PlayerData::NoviceGuide["guide_shop"], 0);
    eng::Prefs::SetInt("guide_shop", 1);  // its step 0 (the shop tab) was taken
    if (GuideMask::Self) GuideMask::Self->Close();
    ASSERT_TRUE(eng::UiDriver::Tap(tabstest::TabPath(ClickBtnType::Shop)));
    ASSERT_TRUE(RunUntilReal([hub] { return hub->ShopView->ActiveSelf(); }, 20));
    ShopView* shop = hub->ShopView->GetComp<ShopView>();
    ASSERT_TRUE(RunUntilReal([] { return GuideMask::Self && GuideMask::Self->Owner().ActiveSelf(); }, 20));
    EXPECT_EQ(shop->page, ShopView::kChest);
    EXPECT_FALSE(shop->scrollRect->Vertical()) << "the page is held still";
    EXPECT_NEAR(shop->scrollRect->VerticalNormalizedPosition(), ShopView::kGuideScroll, 1e-3);
    // The mask's hole closes onto the first box.
    RunSeconds(1.5);
    ASSERT_TRUE(GuideMask::Self->_targetArea);
    const eng::UiRect hole = GuideMask::Self->_targetArea->WorldBox();
    const eng::UiRect box = shop->AllDraw[0]->GetComp<eng::RectNode>()->WorldBox();
    const float x = hole.x + hole.width / 2, y = hole.y + hole.height / 2;
    EXPECT_TRUE(x > box.x && x < box.x + box.width && y > box.y && y < box.y + box.height)
        << "hole at " << x << ", " << y;
}

// The shop tutorial's last step stored (2) ends it when the shop shows: the
// server marks it done, the page scrolls again and a fresh login keeps it.
TEST_F(ShopChain, TheShopTutorialEndsWhenItsLastStepWasTaken) {
    LobbyUIController* hub = Seeded(true);
    ASSERT_NE(hub, nullptr) << "stuck in " << ActiveScene();
    eng::Prefs::SetInt("guide_shop", 2);
    if (GuideMask::Self) GuideMask::Self->Close();
    ASSERT_TRUE(eng::UiDriver::Tap(tabstest::TabPath(ClickBtnType::Shop)));
    ASSERT_TRUE(RunUntilReal([hub] { return hub->ShopView->ActiveSelf(); }, 20));
    ASSERT_TRUE(RunUntilReal([] { return PlayerData::NoviceGuide["guide_shop"] == 1; }, 20));
    ShopView* shop = hub->ShopView->GetComp<ShopView>();
    EXPECT_TRUE(shop->scrollRect->Vertical()) << "the page scrolls again";
    ASSERT_TRUE(Idle());
    ASSERT_NE(Relaunch(), nullptr);
    EXPECT_EQ(PlayerData::NoviceGuide["guide_shop"], 1);
}

// A video that fails to play: tip 367, nothing sent, pack 1 still offered by ad.
TEST_F(ShopChain, AFailedAdSendsNothing) {
    LobbyUIController* hub = Seeded(false);
    ASSERT_NE(hub, nullptr) << "stuck in " << ActiveScene();
    ASSERT_TRUE(OpenGoldPacks());
    ShopItem3* pack1 = Pack(1);
    ASSERT_TRUE(eng::UiDriver::Tap(GoldPackButton(1)));  // the free claim first
    ASSERT_TRUE(RunUntilReal([] { return PopupShown(); }, 20));
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(ClosePopup());
    ASSERT_EQ(pack1->Ads, 1);
    eng::Settings::Set("ads.outcome", "fail");
    const Wallet before = Held();
    const auto sent = AccountManager::Instance()->BuyGoldData;
    ASSERT_TRUE(eng::UiDriver::Tap(GoldPackButton(1)));
    ASSERT_TRUE(RunUntilReal([hub] { return hub->OtherTipShowing(); }, 20));
    EXPECT_EQ(hub->LastOtherTip(), MultilingualManager::GetValue(ShopItem3::kTextNoAd));
    RunSeconds(0.5);
    EXPECT_EQ(AccountManager::Instance()->BuyGoldData, sent) << "no purchase sent";
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(pack1->Ads, 1);
    EXPECT_TRUE(pack1->button_select->Interactable());
    EXPECT_FALSE(PopupShown());
}

}  // namespace
