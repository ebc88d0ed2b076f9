// Bosses of the real boss fight drawn into a GL window and checked by
// sampling the saved pictures: boss 2's warning line half grown toward the
// hero, boss 6 among its stones with its shield's counter up, boss 7 in the
// arena's middle holding the hero below it. Skipped where no GL window opens.
#include "BossFightFixture.h"
#include "../flow/WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"

#include "battle/bosses/Boss2.h"
#include "battle/bosses/Boss6.h"
#include "battle/bosses/Boss7.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/render/WorldText.h"

#include <memory>

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

class BossWindowTest : public bossfight::BossFightFixture {
protected:
    void StepFrame() override {
        window_->BeginFrame();
        eng::Loop::Step(kDt);
        if (grab_) picture_.rgba = window_->ReadPixels();
        window_->Present();
    }
    // The window and the battle in it; false where no GL window opens.
    bool Open(int bossID) {
        offscreen_ = std::make_unique<testwindow::OffscreenWindow>(kWidth, kHeight);
        if (!offscreen_->IsOpen()) return false;
        window_ = &offscreen_->Get();
        eng::App::SetScreenSize(window_->Width(), window_->Height());
        eng::Renderer::Install();
        SetUpLevel(bossID);
        StartBattle();
        return true;
    }
    void TearDown() override {
        eng::World::DisposeDefault();
        BossFightFixture::TearDown();
        offscreen_.reset();
    }
    // The next frame's picture, saved as `name`.
    void Shot(const char* name) {
        grab_ = true;
        RunSeconds(1.0 / 60);
        grab_ = false;
        ASSERT_EQ(picture_.rgba.size(), std::size_t(kWidth) * kHeight * 4);
        EXPECT_TRUE(battletest::SaveFrame(*window_, std::filesystem::current_path() / name)) << name;
    }
    // The colour drawn at a world point.
    std::array<int, 3> At(eng::Vec2 world) const {
        const eng::Camera* camera = eng::Camera::Main();
        const auto [x, y] = picture_.Pixel(eng::Vec2(camera->WorldToScreen({world.x, world.y, 0})));
        return picture_.At(x, y);
    }
    // Something other than the ground is drawn there.
    bool Drawn(eng::Vec2 world) const { return !battletest::Near(At(world), eng::Camera::Main()->Background(), 6); }
    bool Reddish(eng::Vec2 world) const {
        const auto c = At(world);
        return c[0] > c[1] + 60 && c[0] > c[2] + 60;
    }

    std::unique_ptr<testwindow::OffscreenWindow> offscreen_;
    eng::Window* window_ = nullptr;
    bool grab_ = false;
    battletest::WindowPicture picture_{kWidth, kHeight, {}};
};

TEST_F(BossWindowTest, BossTwosWarningLineShowsHalfGrownTowardTheHero) {
    if (!Open(2)) GTEST_SKIP() << "no GL window here";
    BossBase* boss = SpawnBoss(2);
    ASSERT_NE(dynamic_cast<Boss2*>(boss), nullptr);
    const eng::Vec2 b(boss->Tra().Position());
    PlaceHero(b.x + 4.5f, b.y);
    RunSeconds(3.75);  // 1.75 s into the warning: 3.5 of the line's 4 units, the second fan at 2.25
    Shot("boss2_warning_line.png");
    EXPECT_TRUE(Reddish({b.x + 3.35f, b.y})) << "on the line, past the boss's picture and the fan";
    EXPECT_FALSE(Reddish({b.x + 3.35f, b.y + 0.6f})) << "beside it";
    EXPECT_FALSE(Reddish({b.x + 3.35f, b.y - 0.6f}));
    EXPECT_FALSE(Reddish({b.x + 3.85f, b.y})) << "not yet at the hero";
    EXPECT_TRUE(Drawn({b.x + 4.5f, b.y})) << "the hero";
}

TEST_F(BossWindowTest, BossSixStandsAmongItsStonesWithItsShieldCounterUp) {
    if (!Open(6)) GTEST_SKIP() << "no GL window here";
    auto* boss = dynamic_cast<Boss6*>(SpawnBoss(6));
    ASSERT_NE(boss, nullptr);
    PlaceHero(HeroManager::Instance->POS().x, HeroManager::Instance->POS().y);  // the opening exp stones out of the picture
    ASSERT_TRUE(RunUntil([&] { return BossData().isShielding; }, 6));
    RunSeconds(0.5);
    Shot("boss6_stones_shield.png");
    const eng::Vec2 b(boss->Tra().Position());
    int inView = 0, drawn = 0;
    for (const auto& stone : boss->stoneList) {
        const eng::Vec3 s = eng::Camera::Main()->WorldToScreen(stone->GetTransform().Position());
        if (s.x < 20 || s.y < 20 || s.x > kWidth - 20 || s.y > kHeight - 20) continue;
        ++inView;
        const eng::Vec2 p(stone->GetTransform().Position());
        drawn += Drawn(p + eng::Vec2(0.3f, 0.3f));  // a corner, clear of its label
    }
    EXPECT_GE(inView, 6);
    EXPECT_EQ(drawn, inView);
    EXPECT_FALSE(Drawn({b.x + 3.3f, b.y - 2.5f})) << "beside the stones";
    // The counter over the boss, in its own colour.
    ASSERT_TRUE(boss->text);
    ASSERT_TRUE(boss->text->Owner().ActiveInHierarchy());
    const eng::Vec2 label(boss->text->GetTransform().Position());
    bool lit = false;
    for (float dx = -0.3f; dx <= 0.3f && !lit; dx += 0.02f)
        for (float dy = -0.2f; dy <= 0.2f && !lit; dy += 0.02f)
            lit = battletest::Near(At(label + eng::Vec2(dx, dy)), boss->text->GetColor(), 40);
    EXPECT_TRUE(lit) << "no counter drawn";
}

TEST_F(BossWindowTest, BossSevenHoldsTheHeroBelowItInTheArenasMiddle) {
    if (!Open(7)) GTEST_SKIP() << "no GL window here";
    auto* boss = dynamic_cast<Boss7*>(SpawnBoss(7));
    ASSERT_NE(boss, nullptr);
    RunSeconds(1.5);
    SetBossHp(101);
    HitFor(60);
    HitFor(1);  // its report sees the first's 41: the rage
    ASSERT_TRUE(boss->rageSwitch);
    ASSERT_TRUE(RunUntil([] { return GlabolData::InHexCheck; }, 4));
    Shot("boss7_hold.png");
    const eng::Vec2 c = (UIManager::Instance->Limit1 + UIManager::Instance->Limit2) * 0.5f;
    EXPECT_TRUE(Drawn(c)) << "the boss at the centre";
    EXPECT_TRUE(Drawn(c + eng::Vec2(0.9f, 0.9f))) << "the stage effect round it";
    EXPECT_TRUE(Drawn(c - eng::Vec2(0, 1.5f))) << "the hero held below it";
    EXPECT_FALSE(Drawn(c + eng::Vec2(3, 3)));
    GlabolData::InHexCheck = false;
}

}  // namespace
