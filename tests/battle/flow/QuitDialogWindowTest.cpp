// The back key in a battle, in a real GL window: the host's quit dialog
// comes up over the battle and takes the taps; Stay leaves the battle as it
// was, running; Quit asks the host to end the game.
#include "BattleSceneFixture.h"
#include "WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"

#include "core/services/AndroidAPI.h"
#include "engine/host/QuitDialog.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/res/App.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/Visual.h"

namespace {

using battletest::BattleSceneTest;
using battletest::Near;
using battletest::WindowPicture;

constexpr int kWidth = 360;
constexpr int kHeight = 640;
// The dialog at half the reference size: its box spans x 50..310, y 250..390
// (screen points, y up), Quit at x 70..170 and Stay at x 190..290, y 265..305.
constexpr eng::Color kDialog{0.10f, 0.11f, 0.18f, 1};
constexpr eng::Color kQuit{0.90f, 0.35f, 0.30f, 1};
constexpr eng::Color kStay{1.0f, 0.84f, 0.35f, 1};

int CountIn(const WindowPicture& p, int x0, int y0, int w, int h, eng::Color c, int tolerance = 16) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const auto [px, py] = p.Pixel({float(x), float(y)});
            n += Near(p.At(px, py), c, tolerance);
        }
    return n;
}

void PressBack() {
    eng::Input::PressKey(eng::Input::kBack);
    eng::Loop::Step(1.0f / 60);
    eng::Input::ReleaseKey(eng::Input::kBack);
}

TEST_F(BattleSceneTest, BackKeyAsksThenStayPlaysOnAndQuitEnds) {
    testwindow::OffscreenWindow offscreen(kWidth, kHeight);
    if (!offscreen.IsOpen()) GTEST_SKIP() << "no GL window here";
    eng::Window& window = offscreen.Get();
    eng::App::SetScreenSize(window.Width(), window.Height());
    eng::App::SetHeadless(false);
    eng::App::ClearQuit();
    eng::Renderer::Install();
    StartBattle(0);
    eng::SceneObject::Create(AndroidAPI::kObjectName)->AddComp<AndroidAPI>();
    battletest::RunAndRead(window, 30);

    PressBack();
    ASSERT_TRUE(eng::QuitDialog::IsOpen());
    const WindowPicture asking = battletest::RunAndRead(window, 2);
    EXPECT_TRUE(battletest::SaveFrame(window, std::filesystem::current_path() / "battle_quit_dialog.png"));
    EXPECT_GT(CountIn(asking, 52, 372, 256, 16, kDialog), 256 * 16 * 9 / 10) << "the dialog's box";
    int title = 0;
    for (int y = 330; y < 370; ++y)
        for (int x = 60; x < 300; ++x) {
            const auto [px, py] = asking.Pixel({float(x), float(y)});
            const auto rgb = asking.At(px, py);
            title += rgb[0] > 200 && rgb[1] > 200 && rgb[2] > 200;
        }
    EXPECT_GT(title, 80) << "the question's text";
    EXPECT_GT(CountIn(asking, 70, 265, 100, 40, kQuit), 100 * 40 / 2) << "Quit";
    EXPECT_GT(CountIn(asking, 190, 265, 100, 40, kStay), 100 * 40 / 2) << "Stay";
    EXPECT_GT(CountIn(asking, 85, 275, 70, 20, eng::kBlack, 60), 40) << "Quit's caption";
    EXPECT_GT(CountIn(asking, 205, 275, 70, 20, eng::kBlack, 60), 40) << "Stay's caption";
    // A tap anywhere else lands on the shade, never on the battle below.
    for (const eng::Vec2 at : {eng::Vec2{10, 10}, eng::Vec2{350, 630}, eng::Vec2{180, 100}}) {
        eng::Visual* hit = eng::UiDriver::HitAt(at);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->Owner().Name(), "Shade");
    }

    const float scale = eng::Time::Scale();
    const double before = eng::Time::Now();
    ASSERT_TRUE(eng::UiDriver::Tap("QuitDialog/Shade/Dialog/BtnStay"));
    EXPECT_FALSE(eng::QuitDialog::IsOpen());
    EXPECT_FALSE(eng::App::QuitRequested());
    EXPECT_EQ(eng::Time::Scale(), scale);
    const WindowPicture after = battletest::RunAndRead(window, 30);
    EXPECT_GT(eng::Time::Now(), before) << "the battle plays on";
    EXPECT_EQ(eng::Scenes::Active()->Name(), GameScene::kName);
    EXPECT_LT(CountIn(after, 190, 265, 100, 40, kStay) * 4, CountIn(asking, 190, 265, 100, 40, kStay))
        << "the dialog is gone from the picture";

    PressBack();
    ASSERT_TRUE(eng::QuitDialog::IsOpen());
    battletest::RunAndRead(window, 1);
    ASSERT_TRUE(eng::UiDriver::Tap("QuitDialog/Shade/Dialog/BtnQuit"));
    EXPECT_TRUE(eng::App::QuitRequested());
    eng::App::ClearQuit();
    eng::App::SetHeadless(true);
    eng::World::DisposeDefault();
}

}  // namespace
