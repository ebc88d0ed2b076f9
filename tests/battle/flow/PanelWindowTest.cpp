// The wheel, the altar and the pause statistics in a real GL window: each
// page is saved as a picture and sampled where its parts are laid out.
// Skipped where no GL window opens.
#include "BattleSceneFixture.h"
#include "WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"

#include "battle/flow/AltarPanel.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/PausePanel.h"
#include "battle/flow/RewardPanel.h"
#include "battle/flow/UIManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiDriver.h"

#include <cstdlib>

namespace {

using battletest::BattleSceneTest;

// Draws battle panels into an offscreen window and compares sampled pixels with the colours their
// widgets should have. Frames steps the game and keeps the pixels of its last frame; Shows samples
// them inside a widget's laid-out box, and ColourOf works out the colour to expect there. A check
// therefore speaks about the latest Frames call, which has to be long enough for the panel to
// settle. Save draws a frame of its own and leaves the kept pixels alone.
constexpr int kWidth = 360;
constexpr int kHeight = 640;

class PanelWindow : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        offscreen_ = std::make_unique<testwindow::OffscreenWindow>(kWidth, kHeight);
        // A skip here leaves out the test body, but TearDown still runs, so it has to cope with a
        // battle that was not started.
        if (!offscreen_->IsOpen()) GTEST_SKIP() << "no GL window here";
        eng::Window& window = offscreen_->Get();
        // Set before the battle starts, so that the widgets' boxes are laid out in the same pixels
        // the samples are read from.
        eng::App::SetScreenSize(window.Width(), window.Height());
        eng::Renderer::Install();
        StartBattle(0);
        // A fall during the long waits would bring up the revive window over the page being
        // sampled.
        HeroManager::Instance->InvincibleSwitch = true;
        // The battle opens behind the scene-change curtain, gone after 1.25 s.
        Frames(80);
    }
    void TearDown() override {
        // The world goes first, while the window and its GL context still exist for whatever the
        // scene releases.
        eng::World::DisposeDefault();
        offscreen_.reset();
        BattleSceneTest::TearDown();
    }
    void Frames(int n) {
        eng::Window& window = offscreen_->Get();
        for (int i = 0; i < n; ++i) {
            window.BeginFrame();
            eng::Loop::Step(1.0f / 60);
            // Read before Present, because the back buffer's content is not defined after a swap.
            if (i == n - 1) rgba_ = window.ReadPixels();
            window.Present();
        }
    }
    void Save(const char* name) {
        eng::Window& window = offscreen_->Get();
        window.BeginFrame();
        // A step of zero time draws the same moment again, so the saved picture shows the state
        // that is sampled afterwards.
        eng::Loop::Step(0);
        EXPECT_TRUE(window.SaveScreenshot(std::filesystem::current_path() / name)) << name;
        window.Present();
    }
    // The share of a 5 x 5 grid inside the widget at `path` that shows `color`.
    float Shows(const std::string& path, eng::Color color) const {
        eng::SceneObject* o = eng::UiDriver::Find(path);
        // A missing widget or an unread picture counts as no match, so the caller's lower bound
        // fails instead of the test crashing.
        if (!o || rgba_.size() != std::size_t(kWidth) * kHeight * 4) return 0;
        const eng::UiRect box = o->GetComp<eng::RectNode>()->WorldBox();
        const int want[3] = {int(color.r * 255 + 0.5f), int(color.g * 255 + 0.5f), int(color.b * 255 + 0.5f)};
        int hits = 0;
        // Samples sit at 1/6 to 5/6 of each side, clear of the edges: a box at x 60 and 120 wide
        // is read at 80, 100, 120, 140 and 160.
        for (int gy = 1; gy <= 5; ++gy)
            for (int gx = 1; gx <= 5; ++gx) {
                const int x = std::clamp(int(box.x + box.width * float(gx) / 6), 0, kWidth - 1);
                // Boxes count y upwards while the picture starts with its top row, so y 0 becomes
                // row 639. The clamp keeps a box that reaches off screen inside the buffer.
                const int y = std::clamp(kHeight - 1 - int(box.y + box.height * float(gy) / 6), 0, kHeight - 1);
                const std::uint8_t* p = &rgba_[(std::size_t(y) * kWidth + std::size_t(x)) * 4];
                bool near = true;
                for (int c = 0; c < 3; ++c) near = near && std::abs(int(p[c]) - want[c]) <= 30;
                hits += near;
            }
        // In hits out of 25, a bound of 0.5 needs 13, 0.3 needs 8 and 0.2 needs 6.
        return float(hits) / 25;
    }
    static eng::Color ColourOf(const std::string& path) {
        eng::Image* image = eng::UiDriver::ImageOf(path);
        if (!image) return {};
        const auto& sprite = image->GetSprite();
        // The image's colour tints its sprite, so the two are multiplied; without a sprite the
        // tint alone is what shows.
        return sprite ? battletest::MostlyShown(*sprite) * image->GetColor() : image->GetColor();
    }

private:
    std::unique_ptr<testwindow::OffscreenWindow> offscreen_;
    std::vector<std::uint8_t> rgba_;
};

TEST_F(PanelWindow, TheWheelSpinsAndShowsItsResult) {
    UIManager::Instance->OpenTreasure(1);
    Frames(40);
    Save("wheel_spin.png");
    const std::string spin = "Canvas/rewardPanel/Spin/Btn/BtnSpin";
    // The bound stays well below 1 because anything drawn on top of the widget lands in its
    // samples too.
    EXPECT_GT(Shows(spin, ColourOf(spin)), 0.5f);
    EXPECT_GT(Shows("Canvas/rewardPanel/Spin/Table", ColourOf("Canvas/rewardPanel/Spin/Table")), 0.3f);
    ASSERT_TRUE(eng::UiDriver::Tap(spin));
    // Five seconds of game steps, for the spin to end and the result page to come up.
    Frames(60 * 5);
    Save("wheel_result.png");
    const std::string cell = "Canvas/rewardPanel/Reward/Item0/bg";
    ASSERT_TRUE(eng::UiDriver::IsActive(cell));
    EXPECT_GT(Shows(cell, ColourOf(cell)), 0.3f);
    EXPECT_GT(Shows("Canvas/rewardPanel/Reward/BtnExit", ColourOf("Canvas/rewardPanel/Reward/BtnExit")), 0.5f);
}

TEST_F(PanelWindow, TheAltarOffersAndShowsItsResult) {
    // Added before the altar opens, as the second weapon after the hero's own; the slot W1 sampled
    // below is the second one, counting from 0.
    HeroManager::Instance->HeroWeapons.push_back(std::make_shared<LvupItem>("W003", 3, 0));
    UIManager::Instance->OpenAltarPanel();
    Frames(40);
    Save("altar_offer.png");
    const std::string free = "Canvas/altarGO/Offer/Buttons/BtnFree";
    EXPECT_GT(Shows(free, ColourOf(free)), 0.5f);
    EXPECT_GT(Shows("Canvas/altarGO/Offer/WeaponItems/ShowWeapons/W1",
                    ColourOf("Canvas/altarGO/Offer/WeaponItems/ShowWeapons/W1")),
              0.2f);
    ASSERT_TRUE(eng::UiDriver::Tap(free));
    Frames(60);
    Save("altar_result.png");
    const std::string cell = "Canvas/altarGO/Result/Item0/bg";
    EXPECT_GT(Shows(cell, ColourOf(cell)), 0.3f);
    const std::string ok = "Canvas/altarGO/Result/BtnConfirm";
    EXPECT_GT(Shows(ok, ColourOf(ok)), 0.5f);
}

TEST_F(PanelWindow, ThePauseShowsItsStatistics) {
    // The only damage dealt, so its share is 500 of 500 and the bar is full across its width.
    HeroManager::Instance->HeroWeapons[0]->TotalDmg = 500;
    UIManager::Instance->CallPauseWindow();
    Frames(30);
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/pausePanelGO/Root/StatBtn"));
    Frames(40);
    Save("pause_statistics.png");
    const std::string bar = "Canvas/pausePanelGO/StatPanel/RoleWeapon/Bar";
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/pausePanelGO/StatPanel/RoleWeapon/DPS"), "100.00%");
    EXPECT_GT(Shows(bar, ColourOf(bar)), 0.5f);
    EXPECT_GT(Shows("Canvas/pausePanelGO/StatPanel", ColourOf("Canvas/pausePanelGO/StatPanel")), 0.3f);
}

}  // namespace
