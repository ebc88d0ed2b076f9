// The equipment detail panel drawn in a real GL window over the lobby and
// read back: the quality strip in its tier's colour, the buttons and the cost
// bars where the UI tree puts them. Skipped where no GL window opens (run
// under xvfb-run, or with SDL_VIDEODRIVER=offscreen).
#include "EquipInfoFixture.h"
#include "tests/battle/flow/WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"

#include "core/services/UIConst.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiDriver.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using battletest::Near;
using battletest::WindowPicture;
using namespace equipinfotest;

class EquipInfoWindow : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        if (!window.IsOpen()) GTEST_SKIP() << "no GL window here";
        eng::App::SetScreenSize(window.Get().Width(), window.Get().Height());
        eng::Renderer::Install();
        Unlocks({});
        PlayerData::PropsData = std::make_shared<::PropsData>();
        PlayerData::PlayerLevel = 4;
        hub = Load();
        ASSERT_TRUE(hub && Info());
        eng::Loop::RunFrames(2);
        hubtest::PutAwayUnlockTip(*hub);
    }
    void TearDown() override {
        PlayerData::PropsData.reset();
        HubTest::TearDown();
    }

    testwindow::OffscreenWindow window{720, 1280};
    LobbyUIController* hub = nullptr;
};

TEST_F(EquipInfoWindow, AnExcellentItemShowsItsTierColourAndButtons) {
    if (!window.IsOpen()) GTEST_SKIP();
    auto record = Own(901, "E301", 3, 30, 1, 5);
    EquipItem* cell = EquipItem::Make(EquipItem::kTemplate, *hub->canvas);
    ASSERT_TRUE(cell);
    cell->UpdateContent(EquipItemData(0, record));
    cell->Owner().SetActive(false);
    PlayerData::Coin = 100;  // short: the coin bar is partly filled
    EquipInfoPanel* info = Info();
    info->OpenPanel(*cell);
    WindowPicture p = battletest::RunAndRead(window.Get(), 40);
    window.Get().SaveScreenshot(std::filesystem::temp_directory_path() / "qm_equipinfo.png");

    // The UI tree: the full variant's buttons, found by path as a player's taps find them.
    for (const char* name : {"btn_use", "btn_upgrade", "btn_OCUpgrade", "btn_res"})
        EXPECT_TRUE(eng::UiDriver::Find(std::string("Canvas/EquipInfoPanel/Window/") + name)) << name;
    EXPECT_TRUE(Shown(info->btn_res.Get())) << "level 5 can be reset";
    EXPECT_FALSE(Shown(info->btn_buy.Get()));

    // The pixels: the strip in #65DEFF, the buttons in their colours, the coin bar's fill.
    EXPECT_TRUE(Near(battletest::AtObject(p, info->img_qualityBg->Owner(), {0, 0.3f}), UIConst::GetQualityColor(30)))
        << "the quality strip";
    EXPECT_TRUE(Near(battletest::AtObject(p, info->btn_use->Owner(), {0.35f, 0.3f}),
                     info->btn_use->Owner().GetComp<eng::Image>()->GetColor()))
        << "the wear button";
    const float bar = SizeOf(info->img_coinBar.Get()).x;
    EXPECT_LT(bar, EquipInfoPanel::kBarWidth);
    EXPECT_TRUE(Near(battletest::AtObject(p, info->img_coinBar->Owner(), {0, 0}),
                     info->img_coinBar->GetColor()))
        << "the coin bar's fill";
}

}  // namespace
