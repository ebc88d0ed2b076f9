// A draw box's free draw in a real GL window over a lobby reached by a real
// start-up, and read back: the gem box's short prices drawn red, then the
// chest opening over the hidden shop and bars with the box's effect and the
// drawn item's cell, and the shop back when it closes. Skipped where no GL
// window opens (run under xvfb-run, or with SDL_VIDEODRIVER=offscreen).
#include "LobbyWindowFixture.h"
#include "Tabs38Fixture.h"

#include "core/player/PlayerData.h"
#include "core/tables/Template/static_drawbox_data.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDriver.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/shell/CharShowPanel.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/OpenBoxPanel.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shop/DrawCardItem.h"
#include "server/http/AccountManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using battletest::Near;
using battletest::WindowPicture;

constexpr eng::Color kRed{1, 0, 0, 1};

class DrawWindow : public lobbywindow::LobbyWindow<tabstest::LobbyChain> {
protected:
    // The three box cells laid on the shop view, from the store the shop tab asks for.
    void BuildBoxes() {
        bool got = false;
        AccountManager::Instance()->GetStoreData([&got] { got = true; });
        ASSERT_TRUE(RunUntilReal([&got] { return got; }));
        hub->OpenView(ViewType::Shop);
        eng::RectNode* parent = eng::RectNode::Create("Boxes", hub->ShopView.Get());
        const float ys[] = {-80, -660, 500};  // shown 3, 1, 2 from the top
        for (int id = 1; id <= DrawCardItem::kBoxes; ++id) {
            eng::RectNode* cell = eng::RectNode::Create("Box" + std::to_string(id), parent);
            cell->SetAnchoredPosition({0, ys[id - 1]});
            boxes.emplace_back(DrawCardItem::Build(cell->Owner()));
            boxes.back()->InitData(id, false);
        }
    }
    // Of a 5 x 5 grid over the middle of an object, the samples that are not `behind`.
    static int Covered(const WindowPicture& p, const eng::SceneObject& o, eng::Color behind) {
        int n = 0;
        for (float fx = -0.3f; fx <= 0.31f; fx += 0.15f)
            for (float fy = -0.3f; fy <= 0.31f; fy += 0.15f)
                n += !Near(battletest::AtObject(p, o, {fx, fy}), behind, 24);
        return n;
    }
    static int RedGlyphs(const WindowPicture& p, const eng::Ref<DrawCardItem>& box, const char* button) {
        eng::SceneObject* b = box->Owner().ChildByName(button);
        return lobbywindow::PixelsNear(p, *b->ChildByName("Value"), kRed, 60);
    }

    std::vector<eng::Ref<DrawCardItem>> boxes;
};

TEST_F(DrawWindow, AFreeDrawOpensTheChestOverTheShopAndShortPricesAreRed) {
    if (!window.IsOpen()) GTEST_SKIP();
    const auto* gemBox = Template::static_drawbox_data::GetTable(3);
    ASSERT_TRUE(gemBox);
    PlayerData::Gem = gemBox->OneCostNum;
    BuildBoxes();
    WindowPicture shop = Draw(20, "qm_draw_boxes.png");
    EXPECT_EQ(RedGlyphs(shop, boxes[2], "button_Gem"), 0) << "exactly the price is white";
    EXPECT_GT(RedGlyphs(shop, boxes[2], "button_Ten"), 20) << "the ten draw's price in red";
    const eng::Color bg = boxes[0]->image_BG->GetColor();
    EXPECT_TRUE(Near(battletest::AtObject(shop, boxes[0]->Owner(), {0.1f, 0.1f}), bg, 24)) << "the box's own tint";
    EXPECT_GT(Covered(shop, boxes[0]->image_box->Owner(), bg), 5) << "the box's picture";

    ASSERT_TRUE(boxes[0]->button_Free->Owner().ActiveInHierarchy());
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/ShopView/Boxes/NormalDraw/button_Free"));
    OpenBoxPanel& chest = *OpenBoxPanel::Instance;
    ASSERT_TRUE(
        RunUntilReal([&chest] { return chest.button_close && chest.button_close->Owner().ActiveInHierarchy(); }));
    if (CharShowPanel::Instance && CharShowPanel::Instance->Owner().ActiveSelf())
        CharShowPanel::Instance->btn_Close->Press();  // a hero's showcase over the chest
    WindowPicture opened = Draw(30, "qm_draw_chest.png");

    // The tree: the chest alone over the lobby, the white box's effect, the one drawn item.
    EXPECT_TRUE(chest.Owner().ActiveSelf());
    EXPECT_FALSE(hub->ShopView->ActiveSelf());
    EXPECT_FALSE(hub->TopInfos->Owner().ActiveSelf());
    EXPECT_FALSE(hub->DownBtns->Owner().ActiveSelf());
    ASSERT_EQ(chest.Fx_Box.size(), 3u);
    EXPECT_TRUE(chest.Fx_Box[0]->ActiveSelf());
    EXPECT_FALSE(chest.Fx_Box[1]->ActiveSelf() || chest.Fx_Box[2]->ActiveSelf());
    const auto drawn = DrawCardItem::Drawn();
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(chest.rewardItemTrans->ChildCount(), 1);
    eng::SceneObject& cell = *chest.rewardItemTrans->Child(0);
    if (drawn[0]->type == 1)
        EXPECT_EQ(cell.GetComp<RoleItem>()->CharId, drawn[0]->itemId);
    else
        EXPECT_EQ(cell.GetComp<EquipItem>()->WeaponId, drawn[0]->itemId);

    // The pixels: the box's chest drawn over the backdrop, the item over its panel.
    const eng::Color backdrop = chest.Owner().GetComp<eng::Image>()->GetColor();
    EXPECT_GE(Covered(opened, *chest.Fx_Box[0], backdrop), 5) << "the chest picture";
    const eng::Color panel = chest.rewardPanelBG->GetComp<eng::Image>()->GetColor();
    EXPECT_TRUE(Near(battletest::AtObject(opened, *chest.rewardPanelBG, {0.4f, 0.4f}), panel, 24));
    EXPECT_GE(Covered(opened, cell, panel), 15) << "the drawn item's cell";

    // Closed: the shop and the bars come back, the free draw is gone, one draw counted.
    chest.button_close->Press();
    ASSERT_TRUE(RunUntilReal([] { return !AccountManager::Instance()->Lock; }));
    Draw(10, "qm_draw_after.png");
    EXPECT_TRUE(hub->ShopView->ActiveSelf());
    EXPECT_TRUE(hub->TopInfos->Owner().ActiveSelf());
    EXPECT_FALSE(boxes[0]->button_Free->Owner().ActiveSelf());
    EXPECT_EQ(boxes[0]->text_chance->Text(), "998/999");
}

}  // namespace
