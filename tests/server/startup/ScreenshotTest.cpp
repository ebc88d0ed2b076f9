// The first scene's progress bar and the lobby placeholder, drawn in a real
// GL context and saved as PNGs (offscreen, or on the display xvfb-run gives).
#include "StartupFixture.h"

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"

#include <filesystem>
#include <vector>

namespace {

class StartupScreens : public startuptest::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        eng::Window::Options o;
        o.offscreen = true;
        ok = window.Open(o);
        if (ok) eng::App::SetScreenSize(window.Width(), window.Height());
    }
    void TearDown() override {
        eng::Renderer::ReleaseGl();
        window.Close();
        StartupTest::TearDown();
    }
    std::vector<std::uint8_t> Shoot(const char* file) {
        window.BeginFrame();
        eng::Renderer::RenderFrame();
        std::vector<std::uint8_t> px = window.ReadPixels();
        EXPECT_TRUE(window.SaveScreenshot(std::filesystem::temp_directory_path() / file));
        window.Present();
        return px;
    }
    // The colour at a screen point (y up).
    void ExpectColour(const std::vector<std::uint8_t>& px, const char* what, int x, int y, int r, int g, int b) {
        const std::uint8_t* p = &px[(std::size_t(window.Height() - 1 - y) * window.Width() + x) * 4];
        EXPECT_NEAR(p[0], r, 10) << what;
        EXPECT_NEAR(p[1], g, 10) << what;
        EXPECT_NEAR(p[2], b, 10) << what;
    }

    eng::Window window;
    bool ok = false;
};

TEST_F(StartupScreens, ProgressBarOverTheBackdrop) {
    ASSERT_TRUE(ok) << "no GL window (run under xvfb-run or with SDL_VIDEODRIVER=offscreen)";
    ASSERT_EQ(window.Width(), 720);
    eng::Scenes::LoadNow("Start");
    eng::Loop::RunFrames(1);
    // The screen as it stands once the backdrop is in and the login has begun.
    eng::UiDriver::Find("Canvas/image")->SetActive(false);
    for (const char* p : {"Canvas/bg", "Canvas/bg1", "Canvas/gameLogo"}) eng::UiDriver::ImageOf(p)->SetAlpha(1);
    eng::UiDriver::Find("Canvas/BarBg")->SetActive(true);
    eng::UiDriver::ImageOf("Canvas/BarBg/Bar")->SetFillAmount(0.45f);
    eng::Loop::RunFrames(1);
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/BarBg/BarText"), "45%");

    auto px = Shoot("qm_startup_progress.png");
    // The bar spans x 80..640 at y 220; 45 % of it is filled.
    ExpectColour(px, "filled part", 150, 220, 255, 214, 89);
    ExpectColour(px, "unfilled part", 560, 220, 38, 38, 51);
    ExpectColour(px, "backdrop", 30, 900, 20, 23, 41);
    ExpectColour(px, "lower backdrop", 30, 100, 51, 41, 82);
}

TEST_F(StartupScreens, LobbyPlaceholderShowsItsName) {
    ASSERT_TRUE(ok) << "no GL window (run under xvfb-run or with SDL_VIDEODRIVER=offscreen)";
    eng::Scenes::LoadNow("Lobby");
    eng::Loop::RunFrames(1);
    auto px = Shoot("qm_startup_lobby.png");
    ExpectColour(px, "background", 40, 40, 51, 41, 82);
    // The title's glyphs are light on the dark background.
    int bright = 0;
    for (int y = 800; y < 880; ++y)
        for (int x = 260; x < 460; ++x) {
            const std::uint8_t* p = &px[(std::size_t(window.Height() - 1 - y) * window.Width() + x) * 4];
            bright += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    EXPECT_GT(bright, 100);
}

}  // namespace
