// The reward pop-up with seven cells in a real GL window: two rows in the
// window over the dimmed lobby, each cell's picture where the cell is, and
// the counts' glyphs under the icons. Skipped where no GL window opens.
#include "RewardsFixture.h"
#include "tests/battle/flow/WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDriver.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/shell/RwardItem.h"

#include <filesystem>

namespace {

using rewardstest::Entry;
using rewardstest::MakeReward;
using rewardstest::RewardsTest;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

TEST_F(RewardsTest, ThePopUpShowsSevenCellsInTwoRows) {
    testwindow::OffscreenWindow offscreen(kWidth, kHeight);
    if (!offscreen.IsOpen()) GTEST_SKIP() << "no GL window here";
    eng::Window& window = offscreen.Get();
    eng::App::SetScreenSize(window.Width(), window.Height());
    eng::Renderer::Install();

    Reward reward =
        MakeReward({Entry(4, 0, 6), Entry(3, 3, 2), Entry(1, 1, 1, 31, "C012", 41), Entry(2, 2, 1, 32, "E201", 50)});
    reward.gold = 250;
    reward.diamond = 12;
    reward.exp = 40;
    popup->OpenPanel(reward, 0, nullptr);
    const battletest::WindowPicture picture = battletest::RunAndRead(window, 100);
    battletest::SaveFrame(window, std::filesystem::temp_directory_path() / "qm_reward_popup.png");
    ASSERT_TRUE(popup->Finish);
    ASSERT_EQ(popup->Root->ChildCount(), 7);

    // Outside the window the lobby is dimmed to near black.
    const auto corner = picture.At(4, 4);
    EXPECT_LT(corner[0] + corner[1] + corner[2], 90);

    std::vector<float> rowsAt;
    for (int i = 0; i < 7; ++i) {
        const eng::SceneObject* cell = popup->Root->Child(i);
        SCOPED_TRACE(cell->Name());
        ASSERT_TRUE(cell->ActiveInHierarchy());
        const eng::Image* icon = nullptr;
        if (const auto* r = cell->GetComp<RwardItem>()) icon = r->img_icon.Get();
        if (const auto* h = cell->GetComp<RoleItem>()) icon = h->icon.Get();
        if (const auto* g = cell->GetComp<EquipItem>()) icon = g->img_equipIcon.Get();
        ASSERT_TRUE(icon && icon->GetSprite());
        // The cell's own picture where its icon is: a placeholder's tint, or
        // what the generated picture mostly shows, over most of a grid.
        const eng::Color tint = battletest::MostlyShown(*icon->GetSprite());
        const eng::Vec2 centre = eng::UiDriver::ScreenCentre(icon->Owner());
        rowsAt.push_back(centre.y);
        int near = 0, total = 0;
        for (float dx : {-12.f, -6.f, 0.f, 6.f, 12.f})
            for (float dy : {-12.f, -6.f, 0.f, 6.f, 12.f}) {
                const auto [x, y] = picture.Pixel(centre + eng::Vec2{dx, dy});
                near += battletest::Near(picture.At(x, y), tint, 48);
                ++total;
            }
        EXPECT_GE(near * 4, total) << near << " of " << total;
        // Icons carry their count in light glyphs along the cell's bottom.
        if (const auto* r = cell->GetComp<RwardItem>()) {
            const eng::Vec2 label = eng::UiDriver::ScreenCentre(r->text_value->Owner());
            int light = 0;
            for (int dy = -8; dy <= 8; ++dy)
                for (int dx = -28; dx <= 28; ++dx) {
                    const auto [x, y] = picture.Pixel(label + eng::Vec2{float(dx), float(dy)});
                    const auto p = picture.At(x, y);
                    light += p[0] > 200 && p[1] > 200 && p[2] > 200;
                }
            EXPECT_GT(light, 8) << r->text_value->Text();
        }
    }
    // Five cells in the first row, two in the second, below it.
    for (int i = 1; i < 5; ++i) EXPECT_NEAR(rowsAt[std::size_t(i)], rowsAt[0], 1);
    EXPECT_NEAR(rowsAt[5], rowsAt[6], 1);
    EXPECT_LT(rowsAt[5], rowsAt[0] - 40);
}

}  // namespace
