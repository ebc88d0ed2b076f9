// Bosses drawn into a real GL window and checked by sampling the saved
// pictures: boss 2's warning line half grown toward the hero, boss 6 among
// its stones with its shield up, boss 7 holding the hero in its hexagon.
#include "BossPatternFixture.h"

#include "tests/fixtures/OffscreenWindow.h"
#include "battle/bosses/Boss2.h"
#include "battle/bosses/Boss6.h"
#include "battle/bosses/Boss7.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/render/WorldText.h"
#include "engine/res/App.h"

#include <filesystem>
#include <memory>

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;
constexpr float kOrtho = 6.4f;

class BossWindowTest : public BossPatternFixture {
protected:
    // False where no GL window opens (the test then skips).
    bool OpenWindow() {
        offscreen_ = std::make_unique<testwindow::OffscreenWindow>(kWidth, kHeight);
        if (!offscreen_->IsOpen()) return false;
        eng::App::SetScreenSize(kWidth, kHeight);
        camera_ = eng::SceneObject::Create("Main Camera");
        camera_->SetTag("MainCamera");
        camera_->GetTransform().SetPosition({0, 0, -10});
        auto* camera = camera_->AddComp<eng::Camera>();
        camera->SetOrthoSize(kOrtho);
        camera->SetBackground(eng::kBlack);
        eng::Renderer::Install();
        return true;
    }
    ~BossWindowTest() override { offscreen_.reset(); }
    // One frame into the window, saved as `name`.
    void Shot(const char* name) {
        eng::Window& window = offscreen_->Get();
        const auto png = std::filesystem::current_path() / name;
        std::filesystem::remove(png);
        window.BeginFrame();
        eng::Loop::Step(0);
        pixels_ = window.ReadPixels();
        EXPECT_TRUE(window.SaveScreenshot(png)) << png;
        window.Present();
        ASSERT_EQ(pixels_.size(), static_cast<size_t>(kWidth) * kHeight * 4);
        eye_ = camera_->GetTransform().Position();  // the camera may follow the hero
    }
    // The brightness (r + g + b) of the picture at a world point.
    int At(float wx, float wy) const {
        const float halfW = kOrtho * kWidth / kHeight;
        const int px = static_cast<int>(((wx - eye_.x) / halfW + 1) * 0.5f * kWidth);
        const int py = static_cast<int>((1 - (wy - eye_.y) / kOrtho) * 0.5f * kHeight);
        if (px < 0 || py < 0 || px >= kWidth || py >= kHeight) return -1;
        const std::uint8_t* p = &pixels_[(static_cast<size_t>(py) * kWidth + px) * 4];
        return p[0] + p[1] + p[2];
    }

    std::unique_ptr<testwindow::OffscreenWindow> offscreen_;
    eng::SceneObject* camera_ = nullptr;
    std::vector<std::uint8_t> pixels_;
    eng::Vec3 eye_{0, 0, 0};
};

TEST_F(BossWindowTest, Boss2sWarningLineShowsHalfGrownTowardTheHero) {
    if (!OpenWindow()) GTEST_SKIP() << "no GL window here";
    PlaceHero({2, 0, 0});
    Boss2* boss = Spawn<Boss2>(2, {-2, 0, 0});
    ASSERT_TRUE(boss);
    Run(3.0f);  // the line: 2 of its 4 units, from the boss toward the hero
    Shot("boss2_warning_line.png");
    EXPECT_GT(At(-0.5f, 0), 40);   // on the line, past the boss's body
    EXPECT_EQ(At(-0.5f, 1.0f), 0);  // beside it
    EXPECT_EQ(At(-0.5f, -1.0f), 0);
    EXPECT_EQ(At(1.0f, 0), 0);  // not yet reaching the hero
}

TEST_F(BossWindowTest, Boss6StandsAmongItsStonesWithItsShieldUp) {
    if (!OpenWindow()) GTEST_SKIP() << "no GL window here";
    spawner_->stoneEntity = Template(eng::Translation{});
    PlaceHero({0, -1, 0});
    Boss6* boss = Spawn<Boss6>(6, {0, 2, 0});
    ASSERT_TRUE(boss);
    boss->CancelCalls("Attack");
    boss->skillEarth();
    Run(0.5f);
    Shot("boss6_stones_shield.png");
    ASSERT_TRUE(boss->text);
    EXPECT_TRUE(boss->text->Owner().ActiveInHierarchy());
    int lit = 0;
    for (const auto& stone : boss->stoneList) {
        const eng::Vec3 p = stone->GetTransform().Position();
        if (At(p.x + 0.3f, p.y + 0.3f) > 40) ++lit;  // a corner of the stone, clear of its label
    }
    EXPECT_GE(lit, 6);  // the lowest may lie off the picture's bottom
    EXPECT_EQ(At(0, -0.8f), 0);  // between the stones
}

TEST_F(BossWindowTest, Boss7HoldsTheHeroBelowItInTheMiddle) {
    if (!OpenWindow()) GTEST_SKIP() << "no GL window here";
    PlaceHero({0, -4, 0});
    Boss7* boss = Spawn<Boss7>(7, {0, 2, 0}, 101);
    ASSERT_TRUE(boss);
    Run(1.5f);
    boss->GetCurHp(40, 101);
    boss->BeHit();
    Run(3.0f);  // the show is over: the boss in the middle, the hero held below it
    ASSERT_TRUE(GlabolData::InHexCheck);
    Shot("boss7_hold.png");
    EXPECT_GT(At(0.7f, 0.7f), 40);  // the boss's body over the stage effect at the arena's centre
    EXPECT_EQ(At(3.0f, 3.0f), 0);
    boss->Dead();
    GlabolData::InHexCheck = false;
}

}  // namespace
