// The hero view and its detail panel drawn in a real GL window: the hero in
// use on its quality frame with its model and numbers, the bag, and the
// panel's band in the quality's colour; no labelled placeholder anywhere.
#include "Hero39Fixture.h"
#include "tests/battle/flow/WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"

#include "core/services/UIConst.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/DownBtns.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class HeroWindow : public herotest::HeroHub {
protected:
    void SetUp() override {
        HeroHub::SetUp();
        if (window.IsOpen()) eng::App::SetScreenSize(window.Get().Width(), window.Get().Height());
        eng::Renderer::Install();
    }
    testwindow::OffscreenWindow window{720, 1280};
};

TEST_F(HeroWindow, TheHeroViewAndItsPanelShowTheHeroInUse) {
    ASSERT_TRUE(window.IsOpen()) << "no GL window (run under xvfb-run or with SDL_VIDEODRIVER=offscreen)";
    inUse = Own(1, "C003", 1, 30, 2, 5);
    Own(2, "C001", 1, 10, 1, 3);
    Own(3, "C012", 1, 41, 1, 8);
    LobbyUIController* hub = LoadLobby();
    hub->DownBtns->Owner().SetActive(false);
    hub->OpenView(ViewType::Role);
    battletest::WindowPicture picture = battletest::RunAndRead(window.Get(), 30);
    EXPECT_TRUE(window.Get().SaveScreenshot(std::filesystem::temp_directory_path() / "qm_hero_view.png"));

    // By the tree: the hero in use, its model alone, two bag cells.
    EXPECT_EQ(Text("Canvas/RoleView/text_level"), "Lv.5");
    EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/RoleView/rolesShownTra/C003"));
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/RoleView/rolesShownTra/C001"));
    int shownCells = 0;
    for (const auto& cell : GameData::PlayerData->AllRoles) shownCells += cell && cell->Owner().ActiveInHierarchy();
    EXPECT_EQ(shownCells, 2);
    EXPECT_EQ(battletest::UiPlaceholdersInView(720, 1280), std::set<std::string>{});

    // By the pixels: the model's figure and the in-use cell's quality frame.
    const eng::SceneObject& model = *eng::UiDriver::Find("Canvas/RoleView/rolesShownTra/C003");
    const eng::Color figure = battletest::MostlyShown(*model.GetComp<eng::Image>()->GetSprite());
    int hits = 0;
    for (float dx = -0.3f; dx <= 0.3f; dx += 0.05f)
        for (float dy = -0.3f; dy <= 0.3f; dy += 0.05f)
            hits += battletest::Near(battletest::AtObject(picture, model, {dx, dy}), figure, 40);
    EXPECT_GT(hits, 10) << "the hero's figure";
    const RoleItem& cell = *View().EquipeRole;
    const eng::Color frame = battletest::MostlyShown(*cell.bg->GetSprite());
    EXPECT_TRUE(battletest::Near(battletest::AtObject(picture, cell.bg->Owner(), {0.42f, 0}), frame, 40));

    // The panel: its band in quality 30's colour, #65DEFF.
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/RoleView/btn_upgrade"));
    picture = battletest::RunAndRead(window.Get(), 45);
    EXPECT_TRUE(window.Get().SaveScreenshot(std::filesystem::temp_directory_path() / "qm_hero_panel.png"));
    ASSERT_TRUE(Panel().Owner().ActiveSelf());
    EXPECT_TRUE(battletest::Near(battletest::AtObject(picture, Panel().img_qualityBg->Owner(), {0.3f, 0.3f}),
                                 UIConst::GetQualityColor(30)));
    EXPECT_EQ(UIConst::GetQualityColor(30).g, 222.0f / 255);
    EXPECT_EQ(battletest::UiPlaceholdersInView(720, 1280), std::set<std::string>{});
}

}  // namespace
