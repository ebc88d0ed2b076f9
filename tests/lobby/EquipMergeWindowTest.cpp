// The equipment merge view drawn in a real GL window with a main and one
// material chosen, read back: the merge area's cells where the UI tree puts
// them, and a cell locked out of the merge drawn darker than a free one.
// Skipped where no GL window opens (run under xvfb-run, or with
// SDL_VIDEODRIVER=offscreen).
#include "EquipInfoFixture.h"
#include "tests/battle/flow/WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"

#include "engine/render/Renderer.h"
#include "engine/ui/UiDriver.h"
#include "lobby/gear/EquipSyntheticView.h"
#include "lobby/shell/GridView.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using battletest::WindowPicture;

class EquipMergeWindow : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        if (!window.IsOpen()) GTEST_SKIP() << "no GL window here";
        eng::App::SetScreenSize(window.Get().Width(), window.Get().Height());
        eng::Renderer::Install();
        PlayerData::PropsData = std::make_shared<::PropsData>();
        PlayerData::PlayerLevel = 4;
        hub = Load();
        ASSERT_TRUE(hub);
        eng::Loop::RunFrames(2);
        hubtest::PutAwayUnlockTip(*hub);
        EquipItem::Merge = {};
    }
    void TearDown() override {
        EquipItem::Merge = {};
        PlayerData::PropsData.reset();
        HubTest::TearDown();
    }
    void Owned(int id, const std::string& card, int quality) {
        GameData::PlayerData->AllEquipItemDatas.push_back(Own(id, card, 2, quality));
    }
    static EquipItem* GridCell(EquipSyntheticView& view, int id) {
        for (EquipItem* cell : view.gridView->Owner().GetCompsInChildren<EquipItem>())
            if (cell->Owner().ActiveSelf() && cell->ItemId == id) return cell;
        return nullptr;
    }
    static int Brightness(const std::array<int, 3>& rgb) { return rgb[0] + rgb[1] + rgb[2]; }

    testwindow::OffscreenWindow window{720, 1280};
    LobbyUIController* hub = nullptr;
};

TEST_F(EquipMergeWindow, AMainAndAMaterialWithALockedCellDimmed) {
    if (!window.IsOpen()) GTEST_SKIP();
    Owned(1, "E201", 10);
    Owned(2, "E201", 10);
    Owned(3, "E201", 10);
    Owned(4, "E202", 20);  // another tier: listed, locked
    hub->OpenView(ViewType::EquipSyn);
    eng::Loop::RunFrames(3);
    auto& view = *hub->EquipSyntheticView->GetComp<EquipSyntheticView>();
    ASSERT_TRUE(GridCell(view, 1));
    EquipItem::Merge.Select(*GridCell(view, 1));
    battletest::RunAndRead(window.Get(), 40);
    ASSERT_TRUE(GridCell(view, 2));
    EquipItem::Merge.Select(*GridCell(view, 2));
    WindowPicture p = battletest::RunAndRead(window.Get(), 40);
    window.Get().SaveScreenshot(std::filesystem::temp_directory_path() / "qm_equipmerge.png");

    // The UI tree, by the paths the tutorials and taps use.
    const std::string area = "Canvas/EquipSyntheticView/trans_top/trans_Selecet/";
    for (const char* name : {"EquipItem_select", "EquipItem_2_1", "EquipItem_2_2", "EquipItem_upShown", "trans_img3"})
        EXPECT_TRUE(eng::UiDriver::IsActive(area + name)) << name;
    EXPECT_FALSE(eng::UiDriver::IsActive(area + "EquipItem_1_1"));
    EXPECT_EQ(view.EquipItem_2_1->ItemId, 2);

    // The pixels: the 20 is locked and dimmed, the third 10 is free.
    EquipItem* locked = GridCell(view, 4);
    EquipItem* free = GridCell(view, 3);
    ASSERT_TRUE(locked && free);
    EXPECT_TRUE(locked->trans_lock->ActiveSelf());
    EXPECT_FALSE(free->trans_lock->ActiveSelf());
    const auto dim = battletest::AtObject(p, locked->Owner(), {-0.22f, 0.1f});
    const auto bright = battletest::AtObject(p, free->Owner(), {-0.22f, 0.1f});
    EXPECT_LT(Brightness(dim) + 30, Brightness(bright))
        << "dimmed " << dim[0] << "," << dim[1] << "," << dim[2] << " free " << bright[0] << "," << bright[1] << ","
        << bright[2] << " at " << locked->Owner().GetComp<eng::RectNode>()->WorldBox().Center().x << ","
        << locked->Owner().GetComp<eng::RectNode>()->WorldBox().Center().y << " size "
        << locked->Owner().GetComp<eng::RectNode>()->WorldBox().width;
}

}  // namespace
