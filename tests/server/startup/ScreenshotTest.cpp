// The first scene's progress bar and the server tip, drawn in a real
// GL context and saved as PNGs (offscreen, or on the display xvfb-run gives).
#include "StartupChainFixture.h"

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDriver.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

// A hidden GL window over a start-up fixture, with what the tests read back.
template <class Base>
class ScreensOf : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        eng::Window::Options o;
        o.offscreen = true;
        ok = window.Open(o);
        if (ok) eng::App::SetScreenSize(window.Width(), window.Height());
    }
    void TearDown() override {
        eng::Renderer::ReleaseGl();
        window.Close();
        Base::TearDown();
    }
    std::vector<std::uint8_t> Shoot(const char* file) {
        window.BeginFrame();
        eng::Renderer::RenderFrame();
        std::vector<std::uint8_t> px = window.ReadPixels();
        EXPECT_TRUE(window.SaveScreenshot(std::filesystem::temp_directory_path() / file));
        window.Present();
        return px;
    }
    const std::uint8_t* At(const std::vector<std::uint8_t>& px, int x, int y) const {
        return &px[(std::size_t(window.Height() - 1 - y) * window.Width() + x) * 4];
    }
    // The colour at a screen point (y up).
    void ExpectColour(const std::vector<std::uint8_t>& px, const char* what, int x, int y, int r, int g, int b) {
        const std::uint8_t* p = At(px, x, y);
        EXPECT_NEAR(p[0], r, 10) << what;
        EXPECT_NEAR(p[1], g, 10) << what;
        EXPECT_NEAR(p[2], b, 10) << what;
    }
    // Pixels of a screen box (y up) for which `keep(r, g, b)` holds.
    template <class Pred>
    int CountIn(const std::vector<std::uint8_t>& px, int x0, int y0, int w, int h, Pred keep) const {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                const std::uint8_t* p = At(px, x, y);
                n += keep(p[0], p[1], p[2]);
            }
        return n;
    }

    eng::Window window;
    bool ok = false;
};

using StartupScreens = ScreensOf<startuptest::StartupTest>;

// The start with nothing listening at the server's address.
class NoServerScreens : public ScreensOf<startuptest::StartupChain> {
protected:
    void SetUp() override {
        ScreensOf::SetUp();
        eng::Settings::Set("server.url", "http://127.0.0.1:1");
    }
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

TEST_F(NoServerScreens, ServerTipShowsItsTextAndTwoDifferentButtons) {
    ASSERT_TRUE(ok) << "no GL window (run under xvfb-run or with SDL_VIDEODRIVER=offscreen)";
    ASSERT_EQ(window.Width(), 720);
    eng::Scenes::LoadNow("Start");
    ASSERT_TRUE(RunUntilReal([] { return OpenTip() != nullptr; }));
    EXPECT_FALSE(OpenTip()->text_tip->Text().empty());
    eng::Loop::RunFrames(40);  // the pop-up grows to its full size
    const std::vector<std::uint8_t> px = Shoot("qm_server_tip.png");

    // The dialog spans x 80..640, y 480..800; its text is centred at y 700,
    // above Exit at x 130..330 and Retry at x 390..590, y 510..590.
    auto light = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
    auto dark = [](int r, int g, int b) { return r < 60 && g < 60 && b < 60; };
    auto grey = [](int r, int g, int b) {
        return std::abs(r - 191) < 12 && std::abs(g - 191) < 12 && std::abs(b - 191) < 12;
    };
    auto gold = [](int r, int g, int b) { return r > 240 && std::abs(g - 214) < 12 && std::abs(b - 89) < 12; };
    EXPECT_GT(CountIn(px, 90, 600, 540, 35, dark), 540 * 35 * 9 / 10) << "the dialog is dark";
    EXPECT_GT(CountIn(px, 110, 670, 500, 60, light), 300) << "the tip's text";
    EXPECT_GT(CountIn(px, 130, 510, 200, 80, grey), 200 * 80 / 2) << "Exit is grey";
    EXPECT_GT(CountIn(px, 390, 510, 200, 80, gold), 200 * 80 / 2) << "Retry is gold";
    EXPECT_GT(CountIn(px, 150, 520, 160, 60, dark), 150) << "Exit's caption";
    EXPECT_GT(CountIn(px, 410, 520, 160, 60, dark), 150) << "Retry's caption";
    EXPECT_EQ(CountIn(px, 390, 510, 200, 80, grey), 0) << "Retry differs from Exit";
}

}  // namespace
