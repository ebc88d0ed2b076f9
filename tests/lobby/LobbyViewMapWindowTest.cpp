// The level map in a real GL window: the selected level's icon large in the
// middle, the playable level beside it in colour, the locked one beside it in
// grey, no placeholder on the map, and the start button. Skipped where no GL
// window opens.
#include "Map37Fixture.h"
#include "tests/battle/flow/WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"

#include <algorithm>
#include <filesystem>

namespace {

using map37test::MapTest;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Of a grid over the icon (its middle left out: the padlock lies there), how
// many pixels are near `tint` and how many are grey.
struct Sampled {
    int near = 0, grey = 0, total = 0;
};
Sampled Sample(const battletest::WindowPicture& picture, const eng::Image& icon, eng::Color tint) {
    Sampled s;
    const eng::Vec2 centre = eng::UiDriver::ScreenCentre(icon.Owner());
    const float half = icon.GetComp<eng::RectNode>()->WorldBox().Size().x / 2;
    for (float fx = -0.8f; fx <= 0.81f; fx += 0.2f)
        for (float fy = -0.8f; fy <= 0.81f; fy += 0.2f) {
            if (std::abs(fx) < 0.5f && std::abs(fy) < 0.5f) continue;
            const auto [x, y] = picture.Pixel(centre + eng::Vec2{fx * half, fy * half});
            const auto p = picture.At(x, y);
            s.near += battletest::Near(p, tint, 40);
            s.grey += std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) < 16;
            ++s.total;
        }
    return s;
}

TEST_F(MapTest, TheMapInAWindowShowsTheSelectedLevelLargeAndTheLockedOneGrey) {
    testwindow::OffscreenWindow offscreen(kWidth, kHeight);
    if (!offscreen.IsOpen()) GTEST_SKIP() << "no GL window here";
    eng::Window& window = offscreen.Get();
    eng::App::SetScreenSize(window.Width(), window.Height());
    eng::Renderer::Install();

    Records({{1, "[2,2,2]"}, {2, "[2,1,0]"}}, 400);
    LobbyView* view = Map(3, 3);
    ASSERT_NE(view, nullptr);
    const battletest::WindowPicture picture = battletest::RunAndRead(window, 90);
    battletest::SaveFrame(window, std::filesystem::temp_directory_path() / "qm_level_map.png");
    auto cells = Cells(*view);
    ASSERT_TRUE(cells.count(2) && cells.count(3) && cells.count(4));
    const auto tint = [](const Cell* cell) { return battletest::MostlyShown(*cell->image->GetSprite()); };

    // The selected level in the middle, larger than its neighbours, in colour.
    const eng::Vec2 middle = eng::UiDriver::ScreenCentre(cells[3]->image->Owner());
    EXPECT_NEAR(middle.x, kWidth / 2.0f, 2);
    const float large = cells[3]->image->GetComp<eng::RectNode>()->WorldBox().Size().x;
    EXPECT_GT(large, cells[2]->image->GetComp<eng::RectNode>()->WorldBox().Size().x * 1.3f);
    const Sampled selected = Sample(picture, *cells[3]->image, tint(cells[3]));
    EXPECT_GE(selected.near * 4, selected.total) << selected.near << " of " << selected.total;
    // Its neighbours: the playable one in the same colours, the locked one grey.
    const Sampled open = Sample(picture, *cells[2]->image, tint(cells[2]));
    const Sampled locked = Sample(picture, *cells[4]->image, tint(cells[4]));
    EXPECT_GE(open.near * 4, open.total) << open.near << " of " << open.total;
    EXPECT_LT(locked.near * 2, open.near) << locked.near << " of " << locked.total;
    EXPECT_GE(locked.grey * 4, locked.total * 3) << locked.grey << " of " << locked.total;
    EXPECT_LT(open.grey * 2, open.total) << open.grey << " of " << open.total;

    // The start button: its picture's colour beside its middle.
    const eng::Image* startImage = view->Btn_StartGame->GetComp<eng::Image>();
    const eng::Vec2 start = eng::UiDriver::ScreenCentre(startImage->Owner());
    const float startHalf = startImage->GetComp<eng::RectNode>()->WorldBox().Size().x / 2;
    const auto [sx, sy] = picture.Pixel(start + eng::Vec2{startHalf * 0.75f, 0});
    EXPECT_TRUE(battletest::Near(picture.At(sx, sy), battletest::MostlyShown(*startImage->GetSprite()), 40));
    EXPECT_TRUE(eng::UiDriver::HitObject("Canvas/LobbyView/Btn_StartGame"));

    // Nothing on the map is a labelled placeholder.
    for (const std::string& name : battletest::UiPlaceholdersInView(kWidth, kHeight))
        EXPECT_EQ(name.find("MapIcon"), std::string::npos) << name;
}

}  // namespace
