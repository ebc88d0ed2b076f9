// Boss 2's warning line drawn into a real GL window, half grown toward the
// hero, checked by sampling the saved picture.
#include "BossPatternFixture.h"

#include "tests/fixtures/OffscreenWindow.h"
#include "battle/bosses/Boss2.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/res/App.h"

#include <filesystem>

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;
constexpr float kOrtho = 6.4f;

class BossWindowTest : public BossPatternFixture {};

TEST_F(BossWindowTest, Boss2sWarningLineShowsHalfGrownTowardTheHero) {
    testwindow::OffscreenWindow offscreen(kWidth, kHeight);
    if (!offscreen.IsOpen()) GTEST_SKIP() << "no GL window here";
    eng::Window& window = offscreen.Get();
    eng::App::SetScreenSize(kWidth, kHeight);
    eng::SceneObject* cameraObject = eng::SceneObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComp<eng::Camera>();
    camera->SetOrthoSize(kOrtho);
    camera->SetBackground(eng::kBlack);
    eng::Renderer::Install();

    PlaceHero({2, 0, 0});
    Boss2* boss = Spawn<Boss2>(2, {-2, 0, 0});
    ASSERT_TRUE(boss);
    Run(3.0f);  // the line: 2 of its 4 units, from the boss toward the hero
    const auto png = std::filesystem::current_path() / "boss2_warning_line.png";
    std::filesystem::remove(png);
    std::vector<std::uint8_t> pixels;
    window.BeginFrame();
    eng::Loop::Step(0);
    pixels = window.ReadPixels();
    EXPECT_TRUE(window.SaveScreenshot(png)) << png;
    window.Present();
    ASSERT_EQ(pixels.size(), static_cast<size_t>(kWidth) * kHeight * 4);

    // The camera may follow the hero: sample relative to where it stands.
    const eng::Vec3 eye = cameraObject->GetTransform().Position();
    auto at = [&](float wx, float wy) {
        const float x = wx - eye.x, y = wy - eye.y;
        const float halfW = kOrtho * kWidth / kHeight;
        const int px = static_cast<int>((x / halfW + 1) * 0.5f * kWidth);
        const int py = static_cast<int>((1 - y / kOrtho) * 0.5f * kHeight);
        const std::uint8_t* p = &pixels[(static_cast<size_t>(py) * kWidth + px) * 4];
        return p[0] + p[1] + p[2];
    };
    EXPECT_GT(at(-0.5f, 0), 40);   // on the line, past the boss's body
    EXPECT_EQ(at(-0.5f, 1.0f), 0);  // beside it
    EXPECT_EQ(at(-0.5f, -1.0f), 0);
    EXPECT_EQ(at(1.0f, 0), 0);  // not yet reaching the hero
}

}  // namespace
