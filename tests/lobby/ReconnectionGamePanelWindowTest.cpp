// The resume prompt in a real GL window, opened by the lobby entry for a
// stored snapshot: the lobby dimmed around it, the dialog's frame, its two
// buttons in their own colours where they are, and the question's glyphs.
// Skipped where no GL window opens.
#include "Entry37Fixture.h"
#include "tests/battle/flow/WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"
#include "tests/fixtures/SnapshotFixture.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDriver.h"
#include "lobby/shell/ReconnectionGamePanel.h"

#include <filesystem>

namespace {

using entry37test::EntryTest;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// How many of a 5x5 grid of samples around `centre` (+ `offset`) show `colour`.
int NearCount(const battletest::WindowPicture& picture, eng::Vec2 centre, eng::Color colour) {
    int near = 0;
    for (float dx : {-8.f, -4.f, 0.f, 4.f, 8.f})
        for (float dy : {-8.f, -4.f, 0.f, 4.f, 8.f}) {
            const auto [x, y] = picture.Pixel(centre + eng::Vec2{dx, dy});
            near += battletest::Near(picture.At(x, y), colour, 30);
        }
    return near;
}

TEST_F(EntryTest, TheResumePromptShowsItsFrameButtonsAndQuestionOverTheDimmedLobby) {
    testwindow::OffscreenWindow offscreen(kWidth, kHeight);
    if (!offscreen.IsOpen()) GTEST_SKIP() << "no GL window here";
    eng::Window& window = offscreen.Get();
    eng::App::SetScreenSize(window.Width(), window.Height());
    eng::Renderer::Install();

    ASSERT_TRUE(ReconnectionData::Write(snapshottest::ValidSnapshot()));
    LobbyUIController* hub = LoadAndEnter();
    ASSERT_TRUE(hub->ReconnectionGamePanel->ActiveSelf());
    const battletest::WindowPicture picture = battletest::RunAndRead(window, 40);  // past the pop-up
    battletest::SaveFrame(window, std::filesystem::temp_directory_path() / "qm_resume_prompt.png");

    const auto corner = picture.At(4, kHeight / 2);
    // The lobby's backdrop (about 170 in sum undimmed) under the prompt's shade.
    EXPECT_LT(corner[0] + corner[1] + corner[2], 110) << corner[0] << "," << corner[1] << "," << corner[2];

    const auto& prompt = *hub->ReconnectionGamePanel->GetComp<ReconnectionGamePanel>();
    const eng::SceneObject& frame = *hub->ReconnectionGamePanel->Child(0);
    EXPECT_GE(NearCount(picture, eng::UiDriver::ScreenCentre(frame), frame.GetComp<eng::Image>()->GetColor()), 20);
    for (const eng::Button* button : {prompt.Btn_Yes.Get(), prompt.Btn_No.Get()}) {
        SCOPED_TRACE(button->Owner().Name());
        // Beside the caption, inside the button.
        const eng::Vec2 side = eng::UiDriver::ScreenCentre(button->Owner()) + eng::Vec2{45, 0};
        EXPECT_GE(NearCount(picture, side, button->Owner().GetComp<eng::Image>()->GetColor()), 20);
    }
    EXPECT_GT(eng::UiDriver::ScreenCentre(prompt.Btn_Yes->Owner()).x,
              eng::UiDriver::ScreenCentre(prompt.Btn_No->Owner()).x);

    // The question draws light glyphs across the frame's top.
    const eng::Vec2 title = eng::UiDriver::ScreenCentre(*frame.ChildByName("Title"));
    int light = 0;
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -150; dx <= 150; ++dx) {
            const auto [x, y] = picture.Pixel(title + eng::Vec2{float(dx), float(dy)});
            const auto p = picture.At(x, y);
            light += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    EXPECT_GT(light, 40);
}

}  // namespace
