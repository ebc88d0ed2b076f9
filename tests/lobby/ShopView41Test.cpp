// The shop tab on the headless lobby scene: the heights of its sections and
// page, the gift-bag carousel and its removals, the outside entries with
// their scroll, the box order, the gold packs' looks and the countdown.
#include "ShopView41Fixture.h"

#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_award_level.h"
#include "core/tables/Template/static_diamond_data.h"
#include "core/tables/Template/static_gold_purchase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayout.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shop/DrawCardItem.h"
#include "lobby/shop/ShopGiftBagItem.h"

#include <gtest/gtest.h>

namespace {

using shopviewtest::ShopHub;
using shopviewtest::StoreShape;

float Height(const eng::RectNode& r) { return r.Size().y; }

// The sum of the active children's heights.
float ActiveChildren(const eng::RectNode& r) {
    float sum = 0;
    for (eng::SceneObject* child : r.Owner().Children())
        if (child->ActiveSelf()) sum += Height(*child->GetComp<eng::RectNode>());
    return sum;
}

bool Shown(const eng::Ref<eng::Button>& b) { return b && b->Owner().ActiveSelf(); }

// A section is its title row and its cells plus 100; the page adds the
// layout's top padding, its spacing for every child (shown or not) and the
// sub-tab bar, whichever sub-tab shows.
TEST_F(ShopHub, SectionsAndThePageAreAsTallAsWhatTheyShow) {
    ShopView* shop = OpenShop();
    for (const auto& section : {shop->shopRandom, shop->shopGem, shop->shopCoin, shop->shopDrawCard}) {
        SCOPED_TRACE(section->Owner().Name());
        ASSERT_EQ(section->Owner().ChildCount(), 2) << "its title row and its cells";
        EXPECT_EQ(section->Owner().Child(0)->Name(), "shopTitleItem") << "the title leads";
        const float cells = Height(*section->Owner().Child(1)->GetComp<eng::RectNode>());
        EXPECT_GT(cells, 0);
        EXPECT_FLOAT_EQ(Height(*section), 120 + cells + ShopView::kSectionExtra);
    }
    auto* layout = shop->trans_content->GetComp<eng::VerticalLayout>();
    const float bar = Height(*shop->Owner().FindChild("Buttons")->GetComp<eng::RectNode>());
    const int children = shop->trans_content->Owner().ChildCount();
    EXPECT_EQ(children, 6);
    struct Case {
        int type;
        std::vector<const eng::Ref<eng::RectNode>*> shown;
    };
    const Case cases[] = {{1, {&shop->shopDrawCard}},
                          {2, {&shop->shopNew, &shop->shopRandom}},
                          {3, {&shop->shopGem, &shop->shopCoin}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        shop->HideAndShow(c.type, nullptr);
        float sum = 0;
        for (const auto* s : c.shown) {
            EXPECT_TRUE((*s)->Owner().ActiveSelf()) << (*s)->Owner().Name();
            sum += Height(**s);
        }
        EXPECT_FLOAT_EQ(ActiveChildren(*shop->trans_content), sum) << "only its sections show";
        EXPECT_FLOAT_EQ(Height(*shop->trans_content),
                        sum + layout->GetPadding().top + layout->Spacing() * float(children) + bar);
        EXPECT_EQ(shop->page, c.type);
    }
    EXPECT_FALSE(shop->shopDrawEquip->Owner().ActiveSelf()) << "the equipment draw stays hidden";
}

// The first show picks the chest page and lays it out; a scroll waits for that.
TEST_F(ShopHub, TheFirstShowIsTheChestPageAndItsBoxesRun312) {
    ShopView* shop = OpenShop();
    EXPECT_EQ(shop->page, ShopView::kChest);
    EXPECT_TRUE(shop->isFit);
    EXPECT_TRUE(shop->shopDrawCard->Owner().ActiveSelf());
    EXPECT_FALSE(shop->shopCoin->Owner().ActiveSelf());
    std::vector<std::string> order;
    for (eng::SceneObject* cell : shop->DrawCarditemRoot->Owner().Children()) order.push_back(cell->Name());
    // Box 1's cell goes by "NormalDraw" once it has been filled.
    EXPECT_EQ(order, (std::vector<std::string>{"DrawCarditem3", "NormalDraw", "DrawCarditem2"}));
    ASSERT_EQ(shop->AllDraw.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shop->AllDraw[std::size_t(i)]->orderId, i + 1) << "the list keeps table order";
    EXPECT_EQ(shop->AllRandomItem.size(), 6u);
    EXPECT_EQ(shop->AllGemItem.size(), std::size_t(Template::static_diamond_data::Tables.Count()));
    EXPECT_EQ(shop->AllGoldItem.size(), std::size_t(Template::static_gold_purchase::Tables.Count()));
    const auto& chest = shop->btn_Chest->GetComp<eng::Image>()->GetSprite();
    EXPECT_EQ(chest, shop->selectBtn);
    EXPECT_EQ(shop->btn_Sales->GetComp<eng::Image>()->GetSprite(), shop->unSelectBtn);
    EXPECT_EQ(shop->btn_Primary->GetComp<eng::Image>()->GetSprite(), shop->unSelectBtn);
}

// Gift bags on offer: not bought, and the i-th only once the furthest level is past i.
TEST_F(ShopHub, GiftBagsOfferedByLevelAndPurchase) {
    struct Case {
        int level;
        std::vector<int32_t> bought;
        std::vector<int32_t> offered;  // OrderIds
        bool arrowRight;
    };
    const Case cases[] = {
        {1, {}, {13}, false},         {2, {}, {13, 14}, true},  {5, {}, {13, 14, 15}, true},
        {5, {1014}, {13, 15}, true},  {5, {1013, 1014, 1015}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", bought " << c.bought.size());
        PlayerData::LockLevelCount = c.level;
        ShopView* shop = OpenShop({.spree = c.bought});
        std::vector<int32_t> offered;
        for (const auto& cell : shop->AllGift) offered.push_back(cell->OrderId);
        EXPECT_EQ(offered, c.offered);
        EXPECT_FALSE(Shown(shop->left));
        EXPECT_EQ(Shown(shop->right), c.arrowRight);
        eng::SceneObject* title = shop->shopNew->Owner().FindChild("shopTitleItem");
        EXPECT_EQ(title->ActiveSelf(), !c.offered.empty());
        if (c.offered.empty()) {
            EXPECT_FLOAT_EQ(Height(*shop->shopNew), 0) << "the section folds away";
        } else {
            EXPECT_EQ(shop->AllGift[0]->Owner().Parent(), &shop->giftTrans->Owner()) << "the first in the slot";
            EXPECT_EQ(shop->AllGift[0]->GetComp<eng::RectNode>()->AnchoredPosition(), (eng::Vec2{425, 50}));
        }
        // The daily title is highlighted only when no arrow shows.
        const auto& daily = shop->shopRandom->Owner().Child(0)->GetComp<eng::Image>()->GetSprite();
        EXPECT_EQ(daily == shop->TitleBG, !c.arrowRight);
        LobbyUIController::Instance()->ShopView->SetActive(false);
    }
}

// Buying the only bag folds the section; the last of several brings the one
// before in from the left; any other brings the next in from the right.
TEST_F(ShopHub, ABoughtGiftBagLeavesTheCarousel) {
    struct Case {
        const char* what;
        int level;
        int presses;  // right-arrow presses before the purchase
        int32_t bought;
        std::vector<int32_t> left;
        int index;
        float from;  // where the incoming bag starts
        bool leftArrow, rightArrow;
    };
    const Case cases[] = {
        {"the only one", 1, 0, 13, {13}, 0, 0, false, false},
        {"the last of three", 5, 2, 15, {13, 14}, 1, -1500, true, false},
        {"the first of three", 5, 0, 13, {14, 15}, 0, 1500, false, true},
        {"the middle one", 5, 1, 14, {13, 15}, 1, 1500, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerData::LockLevelCount = c.level;
        ShopView* shop = OpenShop();
        shop->OnClickBtnSales(nullptr);
        RunSeconds(0.3);
        for (int i = 0; i < c.presses; ++i) {
            ASSERT_TRUE(shop->right->Interactable());
            shop->right->Press();
            RunSeconds(0.6);
        }
        ASSERT_EQ(shop->nowGiftindex, c.presses);
        const eng::Ref<ShopGiftBagItem> gone = shop->AllGift[std::size_t(c.presses)];
        shop->RefreshShopItem(c.bought);
        std::vector<int32_t> left;
        for (const auto& cell : shop->AllGift) left.push_back(cell->OrderId);
        if (c.left.size() == 1) {
            EXPECT_EQ(left, c.left) << "the only bag stays listed";
            EXPECT_FALSE(gone->Owner().ActiveSelf());
            EXPECT_FLOAT_EQ(Height(*shop->shopNew), 0);
        } else {
            EXPECT_FALSE(shop->left->Interactable()) << "arrows wait for the slide";
            RunSeconds(0.22);
            left.clear();
            for (const auto& cell : shop->AllGift) left.push_back(cell->OrderId);
            EXPECT_EQ(left, c.left);
            EXPECT_EQ(shop->nowGiftindex, c.index);
            const auto& in = shop->AllGift[std::size_t(c.index)];
            const float x = in->GetComp<eng::RectNode>()->AnchoredPosition().x;
            EXPECT_TRUE(c.from < 0 ? x < 425 : x > 425) << "slides in from " << c.from << ", at " << x;
            RunSeconds(0.4);
            EXPECT_EQ(in->Owner().Parent(), &shop->giftTrans->Owner());
            EXPECT_EQ(in->GetComp<eng::RectNode>()->AnchoredPosition(), (eng::Vec2{425, 50}));
            EXPECT_FALSE(gone->Owner().ActiveSelf()) << "the bought bag back in the pool";
        }
        EXPECT_EQ(Shown(shop->left), c.leftArrow);
        EXPECT_EQ(Shown(shop->right), c.rightArrow);
        EXPECT_TRUE(!Shown(shop->left) || shop->left->Interactable());
        EXPECT_TRUE(!Shown(shop->right) || shop->right->Interactable());
        LobbyUIController::Instance()->ShopView->SetActive(false);
    }
}

// Type 1 scrolls the sub-tab on screen and never switches it; isFirst false
// switches without scrolling; the guide's first show scrolls to 0.21 once.
TEST_F(ShopHub, OutsideEntriesOpenTheirSubTabAndScroll) {
    ShopView* shop = OpenShop();
    shop->OnClickBtnSales(nullptr);
    RunSeconds(0.3);
    shop->scrollRect->SetVerticalNormalizedPosition(1);
    shop->OpenShopToSpecificPos(1, 0.4f, true);
    RunSeconds(0.3);
    EXPECT_EQ(shop->page, ShopView::kSalesPage);
    EXPECT_TRUE(shop->shopRandom->Owner().ActiveSelf());
    EXPECT_NEAR(shop->scrollRect->VerticalNormalizedPosition(), 0.4f, 1e-3);

    shop->scrollRect->SetVerticalNormalizedPosition(1);
    shop->OpenShopToSpecificPos(3, 0, false);
    RunSeconds(0.4);
    EXPECT_TRUE(shop->shopCoin->Owner().ActiveSelf());
    EXPECT_TRUE(shop->outside);
    EXPECT_NEAR(shop->scrollRect->VerticalNormalizedPosition(), 1, 1e-3) << "not scrolled";
    shop->OpenShopToSpecificPos(7, 0, true);
    RunSeconds(0.4);
    EXPECT_EQ(shop->page, ShopView::kMainPage) << "an unknown type does nothing";
    LobbyUIController::Instance()->ShopView->SetActive(false);
    EXPECT_FALSE(shop->outside) << "cleared when hidden";
}

// An entry that asks for a sub-tab before the first show keeps it; a scroll
// asked while hidden does not happen.
TEST_F(ShopHub, ASubTabAskedBeforeTheFirstShowIsKept) {
    shopviewtest::PutStore({});
    LobbyUIController* hub = Load();
    ShopView* shop = Shop();
    shop->OpenShopToSpecificPos(2, 0, true);
    RunSeconds(0.3);
    hub->OpenView(ViewType::Shop);
    RunSeconds(0.4);
    EXPECT_EQ(shop->page, ShopView::kSalesPage);
    EXPECT_TRUE(shop->shopRandom->Owner().ActiveSelf());
    EXPECT_FALSE(shop->shopDrawCard->Owner().ActiveSelf());
    EXPECT_NEAR(shop->scrollRect->VerticalNormalizedPosition(), 1, 1e-3) << "hidden when asked: no scroll";
    shop->OpenShopToSpecificPos(3, 0, true);
    RunSeconds(0.6);
    EXPECT_NEAR(shop->scrollRect->VerticalNormalizedPosition(), 0, 1e-3) << "no wait for a chest page never shown";
}

// While the shop tutorial is open the page cannot be dragged, and its first
// show scrolls the chest page to 0.21 for the step on the first box.
TEST_F(ShopHub, TheShopTutorialScrollsTheFirstShowOnce) {
    PlayerData::NoviceGuide["guide_shop"] = 0;
    ShopView* shop = OpenShop();
    RunSeconds(0.3);
    EXPECT_FALSE(shop->scrollRect->Vertical());
    EXPECT_NEAR(shop->scrollRect->VerticalNormalizedPosition(), ShopView::kGuideScroll, 1e-3);
    EXPECT_FALSE(shop->isFirstGuide);
    shop->scrollRect->SetVerticalNormalizedPosition(1);
    LobbyUIController::Instance()->ShopView->SetActive(false);
    LobbyUIController::Instance()->OpenView(ViewType::Shop);
    RunSeconds(0.5);
    EXPECT_NEAR(shop->scrollRect->VerticalNormalizedPosition(), 1, 1e-3) << "only the first show scrolls";
    PlayerData::NoviceGuide["guide_shop"] = 1;
    LobbyUIController::Instance()->ShopView->SetActive(false);
    LobbyUIController::Instance()->OpenView(ViewType::Shop);
    EXPECT_TRUE(shop->scrollRect->Vertical()) << "done: the page scrolls again";
}

// Pack 1 shows free, then ad, then its price; other packs always their price,
// red when the gems fall short. The gold is the hours of income at the level
// the cell was built with.
TEST_F(ShopHub, GoldPacksShowFreeAdOrPrice) {
    struct Case {
        int pack, free, ads, gems;
        int text;  // 683, 817, or 0 for the price
        bool red, gemIcon, adsIcon, tipIcon;
        float x;
    };
    const auto* two = Template::static_gold_purchase::Tables.Find(2);
    ASSERT_TRUE(two);
    const Case cases[] = {
        {1, 1, 1, 0, ShopItem3::kTextFree, false, false, false, true, 0},
        {1, 0, 1, 0, ShopItem3::kTextAd, false, false, true, true, 33},
        {1, 0, 0, 0, 0, false, true, false, false, 33},
        {2, 1, 1, two->Cost - 1, 0, true, true, false, false, 33},
        {2, 0, 0, two->Cost, 0, false, true, false, false, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pack " << c.pack << " free " << c.free << " ads " << c.ads);
        StoreShape shape;
        shape.goldPacks[std::size_t(c.pack - 1)] = {c.free, c.ads};
        PlayerData::Gem = c.gems;
        ShopView* shop = OpenShop(shape);
        ShopItem3& cell = *shop->AllGoldItem[std::size_t(c.pack - 1)];
        const auto* row = Template::static_gold_purchase::Tables.Find(c.pack);
        EXPECT_EQ(cell.text_price->Text(),
                  c.text ? MultilingualManager::GetValue(c.text) : std::to_string(row->Cost));
        EXPECT_EQ(cell.text_price->GetColor() == (eng::Color{1, 0, 0, 1}), c.red);
        EXPECT_EQ(cell.gemIcon->Owner().ActiveSelf(), c.gemIcon);
        EXPECT_EQ(cell.adsIcon->Owner().ActiveSelf(), c.adsIcon);
        EXPECT_EQ(cell.tipIcon->Owner().ActiveSelf(), c.tipIcon);
        EXPECT_FLOAT_EQ(cell.text_price->GetComp<eng::RectNode>()->AnchoredPosition().x, c.x);
        EXPECT_EQ(cell.hasFree(), c.free != 0 || c.ads != 0);
        // The primary dot and the shop tab's follow pack 1 only.
        const bool dot = c.pack == 1 && (c.free || c.ads);
        EXPECT_EQ(shop->btn_Primary->Owner().FindChild("RedPoint")->ActiveSelf(), dot);
        eng::SceneObject* tab = LobbyUIController::Instance()->DownBtns->Btn(ClickBtnType::Shop)->Owner().Child(0);
        eng::SceneObject* red = tab ? tab->FindChild("redDot") : nullptr;
        ASSERT_TRUE(red);
        EXPECT_EQ(red->ActiveSelf(), dot);
        LobbyUIController::Instance()->ShopView->SetActive(false);
    }
}

TEST_F(ShopHub, APacksGoldFollowsTheLevelItWasBuiltAt) {
    PlayerData::LockLevelCount = 3;
    ShopView* shop = OpenShop();
    const auto perMin = [](int level) {
        return Template::static_award_level::Tables.Find(TabGet::Get_static_award_level_ORDERID(level))->GoldPerMin;
    };
    for (const auto& cell : shop->AllGoldItem) {
        const int hours = Template::static_gold_purchase::Tables.Find(cell->orderID)->RewardHours;
        EXPECT_EQ(cell->reward.gold, hours * perMin(3) * 60);
        EXPECT_EQ(cell->text_num->Text(), PlayerData::GetValueShowText(cell->reward.gold));
    }
    PlayerData::LockLevelCount = 4;
    shop->RefreshShopItem();
    const int hours = Template::static_gold_purchase::Tables.Find(1)->RewardHours;
    EXPECT_EQ(shop->AllGoldItem[0]->reward.gold, hours * perMin(3) * 60) << "the build-time level";
}

// A purchase's refresh comes 1.7 s later, by name.
TEST_F(ShopHub, TheDelayedRefreshComesAfter1_7s) {
    const auto* two = Template::static_gold_purchase::Tables.Find(2);
    PlayerData::Gem = two->Cost;
    ShopView* shop = OpenShop();
    ShopItem3& cell = *shop->AllGoldItem[1];
    PlayerData::Gem = 0;
    shop->DelayRefreshShopItem();
    RunSeconds(1.6);
    EXPECT_NE(cell.text_price->GetColor(), (eng::Color{1, 0, 0, 1}));
    RunSeconds(0.2);
    EXPECT_EQ(cell.text_price->GetColor(), (eng::Color{1, 0, 0, 1}));
}

// The countdown reads the wall clock and the local zone: the time to the
// next local midnight in its two largest units.
TEST_F(ShopHub, TheCountdownRunsToLocalMidnight) {
    // 2026-03-10 21:15:30 UTC.
    constexpr int64_t kUtc = 1773177330000;
    struct Case {
        int32_t zone;
        int64_t left;
    };
    const Case cases[] = {{0, 2 * 3600 + 44 * 60 + 30}, {7200, 44 * 60 + 30}, {-5 * 3600, 7 * 3600 + 44 * 60 + 30},
                          {3 * 3600, 23 * 3600 + 44 * 60 + 30}};
    eng::WallClock::Now() = [] { return kUtc; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        eng::WallClock::SetZoneOffset(c.zone);
        ShopView* shop = OpenShop();
        EXPECT_EQ(ShopView::SecondsToMidnight(), c.left);
        EXPECT_EQ(shop->countdown->Text(), AccountManager::ToTimeFormat(float(c.left), true, false).value());
        EXPECT_NE(shop->countdown->Text().find(std::to_string(c.left >= 3600 ? c.left / 3600 : c.left / 60)),
                  std::string::npos);
        LobbyUIController::Instance()->ShopView->SetActive(false);
    }
}

}  // namespace
