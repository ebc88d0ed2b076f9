// The equipment tab drawn in a real GL window after a real start-up and read
// back: the worn slots, totals, blueprint strip, buttons and bag where the UI
// tree puts them on the 1080-wide canvas, a quality-30 item's frame in its
// tier's look, and that item's panel tinted #65DEFF (once the panel has its
// img_qualityBg). Skipped where no GL
// window opens (run under xvfb-run, or with SDL_VIDEODRIVER=offscreen).
#include "Equip39Fixture.h"
#include "LobbyWindowFixture.h"

#include "core/services/UIConst.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiDriver.h"

#include <gtest/gtest.h>
#include <filesystem>

namespace {

using battletest::Near;
using battletest::WindowPicture;
using equiptest::GearChain;

class EquipWindow : public lobbywindow::LobbyWindow<GearChain> {
protected:
    static eng::UiRect Box(const eng::SceneObject& o) { return o.GetComp<eng::RectNode>()->WorldBox(); }
    static bool Inside(const eng::UiRect& inner, const eng::UiRect& outer) {
        return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
               inner.x + inner.width <= outer.x + outer.width + 0.5f &&
               inner.y + inner.height <= outer.y + outer.height + 0.5f;
    }
    static bool Apart(const eng::UiRect& a, const eng::UiRect& b) {
        return a.x + a.width <= b.x + 0.5f || b.x + b.width <= a.x + 0.5f || a.y + a.height <= b.y + 0.5f ||
               b.y + b.height <= a.y + 0.5f;
    }
};

TEST_F(EquipWindow, TheEquipmentTabLaysItsPartsOutAndFramesItemsByQuality) {
    if (!window.IsOpen()) GTEST_SKIP();
    Granted({Entry(9001, "E302", 3, 30, 7), Entry(9002, "E602", 6, 10, 2)});
    EquipView& view = Shown();
    WindowPicture p = Draw(20, "qm_equipment.png");

    const eng::UiRect screen{0, 0, float(window.Get().Width()), float(window.Get().Height())};
    const eng::UiRect grid = Box(view.gridView->Owner());
    ASSERT_TRUE(Inside(grid, screen));
    // The parts a player reads stand on screen and clear of each other and of the grid.
    const eng::SceneObject* parts[] = {&view.btn_sort->Owner(), &view.btn_synthetic->Owner(),
                                       &view.text_atkValue->Owner(), &view.text_hpValue->Owner(),
                                       eng::UiDriver::Find("Canvas/EquipView/Drawings")};
    for (const eng::SceneObject* part : parts) {
        ASSERT_NE(part, nullptr);
        SCOPED_TRACE(part->Name());
        EXPECT_TRUE(Inside(Box(*part), screen));
        EXPECT_TRUE(Apart(Box(*part), grid));
    }
    for (std::size_t i = 0; i < view.ServiceDecks.size(); ++i) {
        SCOPED_TRACE(view.ServiceDecks[i]->Owner().Name());
        EXPECT_TRUE(Inside(Box(view.ServiceDecks[i]->Owner()), screen));
        EXPECT_TRUE(Apart(Box(view.ServiceDecks[i]->Owner()), grid));
        for (std::size_t j = i + 1; j < view.ServiceDecks.size(); ++j)
            EXPECT_TRUE(Apart(Box(view.ServiceDecks[i]->Owner()), Box(view.ServiceDecks[j]->Owner())));
    }
    EXPECT_TRUE(Apart(Box(hub->DownBtns->Owner()), grid)) << "the tab bar leaves the grid in view";
    EXPECT_EQ(view.text_atkValue->Text(), std::to_string(PlayerData::ATK));
    EXPECT_EQ(view.text_hpValue->Text(), std::to_string(PlayerData::HP));

    EquipItem* excellent = nullptr;
    for (EquipItem* cell : BagCells()) {
        SCOPED_TRACE(cell->WeaponId);
        EXPECT_TRUE(Inside(Box(cell->Owner()), grid));
        if (cell->ItemId == 9001) excellent = cell;
    }
    ASSERT_NE(excellent, nullptr);
    // The frame's rim, beside the icon: the quality-30 frame's colour.
    const eng::Color frame = battletest::MostlyShown(*UIConst::GetQualityTypeSpriteBg(1, 30));
    EXPECT_TRUE(Near(battletest::AtObject(p, excellent->img_equipIconBg->Owner(), {0.4f, 0}), frame, 40));
    EXPECT_EQ(excellent->img_equipIconBg->GetSprite(), UIConst::GetQualityTypeSpriteBg(1, 30));
}

TEST_F(EquipWindow, AQuality30ItemsPanelIsTintedInItsTiersColour) {
    if (!window.IsOpen()) GTEST_SKIP();
    Granted({Entry(9001, "E302", 3, 30, 7)});
    Shown();
    EquipItem* excellent = nullptr;
    for (EquipItem* cell : BagCells())
        if (cell->ItemId == 9001) excellent = cell;
    ASSERT_NE(excellent, nullptr);
    ASSERT_TRUE(eng::UiDriver::TapAt(eng::UiDriver::ScreenCentre(excellent->Btn_click->Owner())));
    ASSERT_TRUE(RunUntilReal([] { return PanelOpen(); }, 20));
    eng::SceneObject* tint = nullptr;
    eng::SceneObject::ForEachLoaded([&](eng::SceneObject& o) {
        if (!tint && o.Name() == "img_qualityBg" && o.ActiveInHierarchy()) tint = &o;
    });
    ASSERT_TRUE(tint) << "the info panel shows its quality strip";
    WindowPicture q = Draw(30, "qm_equipment_panel.png");
    EXPECT_TRUE(Near(battletest::AtObject(q, *tint), {0x65 / 255.0f, 0xDE / 255.0f, 0xFF / 255.0f, 1}, 30));
}

}  // namespace
