// Boss 1 in a real GL window, 2.5 s into its fight: the picture shows the
// boss, its first fan of bullets, its small bar over it and the arrow at the
// screen's edge that points at a magnet out of view, each sampled where its
// entity or UI rectangle says it is. Skipped where no GL window opens.
#include "BossFightFixture.h"
#include "../flow/WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"

#include "battle/flow/FollowBossBar.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"

#include <memory>

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

class Boss1WindowTest : public bossfight::BossFightFixture {
protected:
    void StepFrame() override {
        window_->BeginFrame();
        eng::Loop::Step(kDt);
        if (grab_) picture_.rgba = window_->ReadPixels();
        window_->Present();
    }
    eng::Window* window_ = nullptr;
    bool grab_ = false;
    battletest::WindowPicture picture_{kWidth, kHeight, {}};
};

TEST_F(Boss1WindowTest, BossOneItsBulletsItsBarAndAnArrowAreDrawn) {
    testwindow::OffscreenWindow offscreen(kWidth, kHeight);
    if (!offscreen.IsOpen()) GTEST_SKIP() << "no GL window here";
    window_ = &offscreen.Get();
    eng::App::SetScreenSize(window_->Width(), window_->Height());
    eng::Renderer::Install();
    SetUpLevel(1);
    StartBattle();
    BossBase* boss = SpawnBoss(1);
    ASSERT_NE(boss, nullptr);
    const eng::Vec3 hero = HeroManager::Instance->POS();
    spawner_->SpawnMagnet({hero.x + 9, hero.y + 2, 0});  // out of view to the right
    RunSeconds(2.2);  // the first fan left 0.2 s ago
    grab_ = true;
    RunSeconds(1.0 / 60);
    grab_ = false;
    ASSERT_EQ(picture_.rgba.size(), std::size_t(kWidth) * kHeight * 4);
    const auto png = std::filesystem::current_path() / "boss1_window.png";
    window_->BeginFrame();
    eng::Loop::Step(0);
    EXPECT_TRUE(window_->SaveScreenshot(png)) << png;
    window_->Present();

    const eng::Camera* camera = eng::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const eng::Color background = camera->Background();
    const auto drawnAt = [&](eng::Vec3 world) {
        const auto [x, y] = picture_.Pixel(eng::Vec2(camera->WorldToScreen(world)));
        return !battletest::Near(picture_.At(x, y), background, 6);
    };

    // The boss.
    EXPECT_TRUE(drawnAt(boss->Tra().Position()));
    // The fan's three bullets, where their entities are.
    eng::EntityManager& m = eng::World::Default().Manager();
    int inView = 0, drawn = 0;
    m.ForEach<BossBulletTag, eng::Translation>([&](BossBulletTag&, eng::Translation& t) {
        const eng::Vec3 s = camera->WorldToScreen(t.value);
        if (s.x < 2 || s.y < 2 || s.x > kWidth - 2 || s.y > kHeight - 2) return;
        ++inView;
        drawn += drawnAt(t.value);
    });
    EXPECT_EQ(inView, 3);
    EXPECT_EQ(drawn, inView);
    // The small bar over the boss.
    ASSERT_TRUE(boss->followBar);
    const FollowBossBar* bar = boss->followBar->GetComp<FollowBossBar>();
    ASSERT_TRUE(bar && bar->bar);
    const auto [bx, by] = picture_.Pixel(bar->bar->GetComp<eng::RectNode>()->WorldBox().Center());
    EXPECT_TRUE(battletest::Near(picture_.At(bx, by), bar->bar->GetColor())) << "small bar at " << bx << "," << by;
    // The magnet's arrow at the right edge.
    eng::RectNode* arrow = UIManager::Instance->TargetMagnetRect.Get();
    ASSERT_NE(arrow, nullptr);
    const auto* image = arrow->Owner().GetComp<eng::Image>();
    ASSERT_NE(image, nullptr);
    const auto [ax, ay] = picture_.Pixel(arrow->WorldBox().Center());
    EXPECT_GT(ax, kWidth / 2);
    EXPECT_TRUE(battletest::Near(picture_.At(ax, ay), image->GetColor())) << "arrow at " << ax << "," << ay;
    eng::World::DisposeDefault();
}

}  // namespace
