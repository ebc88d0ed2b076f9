// The chest opening and the level-up pop-up drawn in a real GL window and read
// back: the pictures at their cells' centres, the hero showcase over the
// chest, the digit picture and the glyphs of the texts. Skipped where no GL
// window opens (run under xvfb-run, or with SDL_VIDEODRIVER=offscreen).
#include "ChestFixture.h"
#include "tests/battle/flow/WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiDriver.h"

#include <filesystem>

namespace {

using battletest::Near;
using battletest::WindowPicture;
using chesttest::ChestTest;

constexpr int kWidth = 360;
constexpr int kHeight = 640;
constexpr eng::Color kBackground{0.1f, 0.1f, 0.1f, 1};

class ChestWindowTest : public ChestTest {
protected:
    void SetUp() override {
        ChestTest::SetUp();
        window_ = std::make_unique<testwindow::OffscreenWindow>(kWidth, kHeight);
        if (!window_->IsOpen()) GTEST_SKIP() << "no GL window here";
        eng::App::SetScreenSize(kWidth, kHeight);
        eng::Renderer::Install();
        eng::SceneObject::Create("Main Camera")->AddComp<eng::Camera>()->SetBackground(kBackground);
    }
    void TearDown() override {
        window_.reset();
        ChestTest::TearDown();
    }
    // Frames drawn in the window for `seconds`, the last one read back (and saved).
    WindowPicture Run(float seconds, const char* file) {
        eng::Window& window = window_->Get();
        const int frames = std::max(1, int(seconds * 60));
        WindowPicture picture{kWidth, kHeight, {}};
        for (int i = 0; i < frames; ++i) {
            window.BeginFrame();
            eng::Loop::Step(1.0f / 60);
            if (i + 1 == frames) {
                picture.rgba = window.ReadPixels();
                window.SaveScreenshot(std::filesystem::temp_directory_path() / file);
            }
            window.Present();
        }
        return picture;
    }
    // The colour at a point of an object, as a fraction of its rect from the centre.
    static std::array<int, 3> At(const WindowPicture& p, const eng::SceneObject& o, eng::Vec2 offset = {0, 0}) {
        return battletest::AtObject(p, o, offset);
    }
    // Of a 5 x 5 grid over the middle of an object, the samples that show
    // something other than `behind`.
    static int Covered(const WindowPicture& p, const eng::SceneObject& o, eng::Color behind) {
        int n = 0;
        for (float fx = -0.3f; fx <= 0.31f; fx += 0.15f)
            for (float fy = -0.3f; fy <= 0.31f; fy += 0.15f) n += !Near(At(p, o, {fx, fy}), behind, 24);
        return n;
    }
    // Pixels of a label's box that stand out from the colour behind the text.
    static int GlyphPixels(const WindowPicture& p, const eng::Label& label, eng::Color behind) {
        const eng::UiRect box = label.Owner().GetComp<eng::RectNode>()->WorldBox();
        int n = 0;
        for (int x = int(box.x); x < int(box.x + box.width); ++x)
            for (int y = int(box.y); y < int(box.y + box.height); ++y) {
                const auto [px, py] = p.Pixel({float(x), float(y)});
                n += !Near(p.At(px, py), behind, 40);
            }
        return n;
    }
    std::unique_ptr<testwindow::OffscreenWindow> window_;
};

TEST_F(ChestWindowTest, TheChestShowsItsHeroesThenTheirShowcaseOnTop) {
    if (!window_->IsOpen()) GTEST_SKIP();
    PlayerData::Gem = 900;
    Chest().OpenPanel(Box(3, 300), Items({Hero("C001"), Hero("C002"), Hero("C003")}), 4, nullptr);
    // The reveal ends at 1.42 s; the newest hero's showcase opens over it and scales in for 0.5 s.
    WindowPicture shown = Run(2.2f, "chest_showcase_window.png");
    ASSERT_EQ(ShownHero(), "C003");
    eng::SceneObject* picture = Showcase().rolesShownTra->ChildByName("C003");
    const eng::Color backdrop = Showcase().Owner().GetComp<eng::Image>()->GetColor();
    EXPECT_GE(Covered(shown, *picture, backdrop), 20) << "the hero's picture fills the showcase";
    EXPECT_TRUE(Near(At(shown, Showcase().Owner(), {0.45f, 0.45f}), backdrop, 24)) << "the chest is shaded away";

    for (int i = 0; i < 3; ++i) {
        Showcase().btn_Close->Press();
        Run(0.1f, "chest_window.png");
    }
    ASSERT_EQ(ShownHero(), "");
    WindowPicture chest = Run(0.3f, "chest_window.png");
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 3u);
    const eng::Color panelBg = Chest().rewardPanelBG->GetComp<eng::Image>()->GetColor();
    EXPECT_TRUE(Near(At(chest, *Chest().rewardPanelBG, {0.4f, 0.4f}), panelBg, 24));
    for (eng::SceneObject* cell : cells) EXPECT_GE(Covered(chest, *cell, panelBg), 20) << "a drawn cell";
    // The redraw caption and the gem count are written on the again button.
    ASSERT_TRUE(Shown(Chest().button_Again));
    const eng::Color button = Chest().button_Again->Owner().GetComp<eng::Image>()->GetColor();
    EXPECT_GT(GlyphPixels(chest, *Chest().tex_BtnInfo, button), 10);
    EXPECT_GT(GlyphPixels(chest, *Chest().tex_Value, button), 10);
    EXPECT_TRUE(Near(At(chest, Chest().button_Again->Owner(), {0.45f, 0.4f}), button, 24));
}

TEST_F(ChestWindowTest, TheLevelUpPopUpShowsTheDigitAndTheLevelLine) {
    if (!window_->IsOpen()) GTEST_SKIP();
    PlayerData::PlayerLevel = 7;
    LevelUp().OpenPanel(nullptr);
    WindowPicture p = Run(0.6f, "level_up_window.png");
    EXPECT_EQ(eng::Time::Scale(), 0) << "it plays while time stands still";
    const eng::Image& digit = *LevelUp().img_Num;
    ASSERT_TRUE(digit.GetSprite());
    EXPECT_EQ(digit.GetSprite()->Path(), "Sprite/7");
    // A drawn digit, not a labelled box: its colour over a part of its box,
    // what lies behind it at the corners.
    EXPECT_FALSE(digit.GetSprite()->IsPlaceholder());
    const eng::Color tint = battletest::MostlyShown(*digit.GetSprite());
    int inTint = 0, samples = 0;
    for (float fx = -0.45f; fx <= 0.46f; fx += 0.05f)
        for (float fy = -0.45f; fy <= 0.46f; fy += 0.05f, ++samples)
            inTint += Near(At(p, digit.Owner(), {fx, fy}), tint, 24);
    EXPECT_GT(inTint * 20, samples) << inTint << " of " << samples;
    for (const eng::Vec2 corner : {eng::Vec2{-0.45f, -0.45f}, eng::Vec2{0.45f, -0.45f}})
        EXPECT_FALSE(Near(At(p, digit.Owner(), corner), tint, 24));
    const eng::Color body = LevelUp().trans_BG->GetComp<eng::Image>()->GetColor();
    EXPECT_TRUE(Near(At(p, *LevelUp().trans_BG, {0.4f, 0}), body, 24));
    EXPECT_GT(GlyphPixels(p, *LevelUp().tex_Value, body), 30) << LevelUp().tex_Value->Text();
    LevelUp().btn_Close->Press();
    WindowPicture closed = Run(0.1f, "level_up_closed_window.png");
    EXPECT_TRUE(Near(At(closed, *LevelUp().trans_BG, {0.4f, 0}), kBackground, 24)) << "gone again";
}

}  // namespace
