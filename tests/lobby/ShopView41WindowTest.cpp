// The shop tab's three sub-tabs drawn in a real GL window over a lobby reached
// by a real start-up, and read back: the chosen tab's button in its chosen
// look and the others not, each sub-tab's sections in the UI tree and on
// screen, and a gold pack whose price the gems cannot meet drawn red. Skipped
// where no GL window opens (run under xvfb-run, or with SDL_VIDEODRIVER=offscreen).
#include "LobbyWindowFixture.h"
#include "ShopView41Fixture.h"

#include "core/services/MultilingualManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

namespace {

using battletest::Near;
using battletest::WindowPicture;

constexpr eng::Color kRed{1, 0, 0, 1};

class ShopViewWindow : public lobbywindow::LobbyWindow<tabstest::LobbyChain> {
protected:
    ShopView& Shop() { return *hub->ShopView->GetComp<ShopView>(); }
};

TEST_F(ShopViewWindow, TheThreeSubTabsDrawTheirSections) {
    if (!window.IsOpen()) GTEST_SKIP();
    tabstest::FirstLevelRecord(180);
    for (auto& [key, done] : PlayerData::NoviceGuide) done = 1;
    PlayerData::Gem = 0;
    ASSERT_TRUE(eng::UiDriver::Tap(tabstest::TabPath(ClickBtnType::Shop)));
    ASSERT_TRUE(RunUntilReal([this] { return hub->ShopView->ActiveSelf(); }, 20));
    ASSERT_TRUE(SettlesOn(ClickBtnType::Shop));
    ShopView& shop = Shop();
    const std::string content = shopviewtest::kContent;
    struct Case {
        const char* tab;
        int type;
        std::vector<const char*> shown, hidden;
        const char* file;
    };
    const Case cases[] = {
        {"btn_Chest", 1, {"shopDrawCard"}, {"shopNew", "shopRandom", "shopGem", "shopCoin"}, "qm_shop_chest.png"},
        {"btn_Sales", 2, {"shopNew", "shopRandom"}, {"shopDrawCard", "shopGem", "shopCoin"}, "qm_shop_sales.png"},
        {"btn_Primary", 3, {"shopGem", "shopCoin"}, {"shopDrawCard", "shopNew", "shopRandom"}, "qm_shop_primary.png"},
    };
    const eng::Ref<eng::Button> tabs[] = {shop.btn_Chest, shop.btn_Sales, shop.btn_Primary};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(eng::UiDriver::Tap(std::string("Canvas/ShopView/Buttons/") + c.tab));
        RunSeconds(0.4);
        for (const char* s : c.shown) EXPECT_TRUE(eng::UiDriver::IsActive(content + "/" + s)) << s;
        for (const char* s : c.hidden) EXPECT_FALSE(eng::UiDriver::IsActive(content + "/" + s)) << s;
        if (c.type == 3) shop.scrollRect->SetVerticalNormalizedPosition(0);  // down to the gold packs
        WindowPicture p = Draw(20, c.file);
        // The chosen tab's button looks unlike the two others, which look alike.
        const int chosen = c.type - 1, a = (chosen + 1) % 3, b = (chosen + 2) % 3;
        const auto at = [&p, &tabs](int i) { return battletest::AtObject(p, tabs[i]->Owner(), {-0.44f, -0.4f}); };
        const auto [ar, ag, ab] = at(a);
        EXPECT_TRUE(Near(at(b), eng::Color{ar / 255.0f, ag / 255.0f, ab / 255.0f, 1}, 12)) << "the others alike";
        EXPECT_FALSE(Near(at(chosen), eng::Color{ar / 255.0f, ag / 255.0f, ab / 255.0f, 1}, 30)) << "the chosen apart";
        if (c.type == 1) {
            const eng::SceneObject& title = *shop.shopDrawCard->Owner().Child(0);
            EXPECT_EQ(eng::UiDriver::TextOf(content + "/shopDrawCard/shopTitleItem/Text"),
                      MultilingualManager::GetValue(ShopView::kTitleDraw));
            EXPECT_GT(lobbywindow::PixelsNear(p, title, {1, 1, 1, 1}, 60), 50) << "the title's glyphs";
        } else if (c.type == 2) {
            const eng::SceneObject& title = *shop.shopRandom->Owner().Child(0);
            EXPECT_EQ(eng::UiDriver::TextOf(content + "/shopRandom/shopTitleItem/Text"),
                      MultilingualManager::GetValue(ShopView::kTitleDaily));
            EXPECT_GT(lobbywindow::PixelsNear(p, title, {1, 1, 1, 1}, 60), 50) << "the title's glyphs";
            EXPECT_FALSE(shop.countdown->Text().empty());
            // The carousel's title over its slot, inside its section.
            const eng::SceneObject& gifts = *shop.shopNew->Owner().FindChild("shopTitleItem");
            EXPECT_GT(lobbywindow::PixelsNear(p, gifts, {1, 1, 1, 1}, 60), 50) << "the gift title's glyphs";
        } else {
            // Pack 2 costs gems the player lacks: its price in red; pack 1's free look has none.
            ShopItem3& two = *shop.AllGoldItem[1];
            ShopItem3& one = *shop.AllGoldItem[0];
            EXPECT_GT(lobbywindow::PixelsNear(p, two.text_price->Owner(), kRed, 60), 20) << "a short price in red";
            EXPECT_EQ(lobbywindow::PixelsNear(p, one.text_price->Owner(), kRed, 60), 0);
            const eng::Color face = two.button_select->GetComp<eng::Image>()->GetColor();
            EXPECT_TRUE(Near(battletest::AtObject(p, two.button_select->Owner(), {-0.45f, 0.1f}), face, 30));
        }
    }
}

}  // namespace
