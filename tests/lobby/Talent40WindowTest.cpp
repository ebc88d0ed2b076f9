// The talent tree drawn in a real GL window over the lobby and read back:
// level 1 at the bottom with level 2 above it, three nodes on the odd row and
// two on the even one, unlocked nodes and segments lit and locked ones dimmed,
// the core node beside its level. Skipped where no GL window opens (run under
// xvfb-run, or with SDL_VIDEODRIVER=offscreen).
#include "Talent40Fixture.h"
#include "tests/battle/flow/WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"

#include "engine/render/Renderer.h"
#include "engine/res/App.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"

#include <filesystem>

using namespace talenttest;

namespace {

using battletest::WindowPicture;

int Brightness(const std::array<int, 3>& c) { return c[0] + c[1] + c[2]; }

class Talent40Window : public TalentHub {
protected:
    void SetUp() override {
        TalentHub::SetUp();
        if (!window.IsOpen()) GTEST_SKIP() << "no GL window here";
        eng::App::SetScreenSize(window.Get().Width(), window.Get().Height());
        eng::Renderer::Install();
    }
    static float Y(const eng::Component& c) { return eng::UiDriver::ScreenCentre(c.Owner()).y; }
    static float X(const eng::Component& c) { return eng::UiDriver::ScreenCentre(c.Owner()).x; }

    testwindow::OffscreenWindow window{720, 1280};
};

}  // namespace

TEST_F(Talent40Window, TheTreeShowsItsRowsFromTheBottomWithUnlockedNodesLit) {
    if (!window.IsOpen()) GTEST_SKIP();
    // Level 1's first two nodes unlocked, its third not.
    Open(2, 0, 4, 0, 0);
    WindowPicture p = battletest::RunAndRead(window.Get(), 20);
    window.Get().SaveScreenshot(std::filesystem::temp_directory_path() / "qm_talent_tree.png");
    TalentItem* one = RowOf(1);
    TalentItem* two = RowOf(2);
    ASSERT_TRUE(one && two);

    // The UI tree: level 2 above level 1, the odd row's nodes left to right,
    // the even row's first node (button 3) above the odd row's last.
    EXPECT_GT(Y(*two->button_talent1), Y(*one->button_talent1));
    EXPECT_LT(X(*one->button_talent1), X(*one->button_talent2));
    EXPECT_LT(X(*one->button_talent2), X(*one->button_talent3));
    EXPECT_NEAR(X(*two->button_talent3), X(*one->button_talent3), 1);
    EXPECT_FALSE(two->button_talent2->Owner().ActiveInHierarchy());
    for (const auto* b : {one->button_talent1.Get(), one->button_talent3.Get(), two->button_talent1.Get()})
        EXPECT_GE(Y(*b), 0) << b->Owner().Name() << " on screen";

    // Pixels: a locked node darker than an unlocked one; a lit segment.
    const auto lit = battletest::AtObject(p, one->button_talent1->Owner(), {0.4f, 0.4f});
    const auto dim = battletest::AtObject(p, one->button_talent3->Owner(), {0.4f, 0.4f});
    EXPECT_GT(Brightness(lit), Brightness(dim) + 60) << "lit " << lit[0] << "," << lit[1] << "," << lit[2];
    const auto litLine = battletest::AtObject(p, one->image_line2->Owner());
    const auto dimLine = battletest::AtObject(p, one->image_line1->Owner());
    EXPECT_GT(Brightness(litLine), Brightness(dimLine) + 60);

    // The core node of level 4 beside its row, on screen.
    MainTalentItem* core = CoreNode(241);
    ASSERT_TRUE(core);
    EXPECT_NEAR(Y(*core->button_mainTalent), Y(*RowOf(4)->button_talent1), 1);
    EXPECT_GT(X(*core->button_mainTalent), X(*RowOf(4)->button_talent3));
}
