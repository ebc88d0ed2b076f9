// Bosses 10 and 11 in a real GL window, sampled where their entities and
// objects say they are: boss 10's box body (drawn inside, nothing beside it)
// and its blades on their rows; boss 11's three beams drawn along their
// columns with the ground between them bare. Skipped where no GL window opens.
#include "LateBossFight.h"
#include "../flow/WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"

#include "battle/bosses/Boss10.h"
#include "battle/bosses/Boss11.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

class LateBossWindowTest : public bossfight::LateBossFight {
protected:
    // False where no GL window opens.
    bool Open() {
        offscreen_ = std::make_unique<testwindow::OffscreenWindow>(kWidth, kHeight);
        if (!offscreen_->IsOpen()) return false;
        window_ = &offscreen_->Get();
        eng::App::SetScreenSize(window_->Width(), window_->Height());
        eng::Renderer::Install();
        return true;
    }
    void TearDown() override {
        eng::World::DisposeDefault();
        bossfight::LateBossFight::TearDown();
        offscreen_.reset();
    }
    void StepFrame() override {
        window_->BeginFrame();
        eng::Loop::Step(kDt);
        if (grab_) picture_.rgba = window_->ReadPixels();
        window_->Present();
    }
    // The next frame's picture, also saved as `png`.
    void Grab(const std::string& png) {
        grab_ = true;
        RunSeconds(1.0 / 60);
        grab_ = false;
        ASSERT_EQ(picture_.rgba.size(), std::size_t(kWidth) * kHeight * 4);
        const auto path = std::filesystem::current_path() / png;
        window_->BeginFrame();
        eng::Loop::Step(0);
        EXPECT_TRUE(window_->SaveScreenshot(path)) << path;
        window_->Present();
    }
    // Whether something other than the bare ground is drawn at a world point.
    bool DrawnAt(eng::Vec2 world) const {
        const eng::Camera* camera = eng::Camera::Main();
        const auto [x, y] = picture_.Pixel(eng::Vec2(camera->WorldToScreen({world.x, world.y, 0})));
        return !battletest::Near(picture_.At(x, y), camera->Background(), 6);
    }
    bool InView(eng::Vec2 world) const {
        const eng::Vec3 s = eng::Camera::Main()->WorldToScreen({world.x, world.y, 0});
        return s.x > 4 && s.y > 4 && s.x < kWidth - 4 && s.y < kHeight - 4;
    }

    std::unique_ptr<testwindow::OffscreenWindow> offscreen_;
    eng::Window* window_ = nullptr;
    bool grab_ = false;
    battletest::WindowPicture picture_{kWidth, kHeight, {}};
};

TEST_F(LateBossWindowTest, BossTensBoxAndItsBladesAreDrawnWhereTheyAre) {
    if (!Open()) GTEST_SKIP() << "no GL window here";
    SetUpLevel(10);
    StartBattle();
    // Well below the map's middle tile: the box and blades stand on bare ground.
    PlaceHero(HeroXY() + eng::Vec2(0, -7));
    auto* boss = dynamic_cast<Boss10*>(SpawnBoss(10));
    ASSERT_NE(boss, nullptr);
    RunSeconds(3.3);  // five blades of skill 2 out, on either leg
    Grab("boss10_window.png");

    // The box: drawn just inside each corner, bare just beside each side.
    const BossComponent bc = Body();
    const float left = bc.Limit1.x, right = bc.Limit2.x, top = bc.Limit1.y, bottom = bc.Limit3.y;
    const float mid = (top + bottom) / 2;
    for (const eng::Vec2 inside : {eng::Vec2(left + 0.15f, top - 0.15f), eng::Vec2(right - 0.15f, top - 0.15f),
                                   eng::Vec2(left + 0.15f, bottom + 0.15f), eng::Vec2(right - 0.15f, bottom + 0.15f)}) {
        ASSERT_TRUE(InView(inside));
        EXPECT_TRUE(DrawnAt(inside)) << "inside the box at " << inside.x << "," << inside.y;
    }
    for (const eng::Vec2 beside : {eng::Vec2(left - 0.3f, mid), eng::Vec2(right + 0.3f, mid)})
        EXPECT_FALSE(DrawnAt(beside)) << "beside the box at " << beside.x << "," << beside.y;

    // The blades in view, each drawn where its object is.
    int inView = 0;
    for (const auto& blade : boss->allInsWeapon) {
        ASSERT_TRUE(blade);
        const eng::Vec3 p = blade->GetTransform().Position();
        if (!InView({p.x, p.y})) continue;
        ++inView;
        EXPECT_TRUE(DrawnAt({p.x, p.y})) << "blade at " << p.x << "," << p.y;
    }
    EXPECT_GE(inView, 3);
}

TEST_F(LateBossWindowTest, BossElevensThreeBeamsAreDrawnDownTheirColumns) {
    if (!Open()) GTEST_SKIP() << "no GL window here";
    SetUpLevel(11);
    StartBattle();
    auto* boss = dynamic_cast<Boss11*>(SpawnBoss(11));
    ASSERT_NE(boss, nullptr);
    // Off the map's middle tile, so the ground between the beams is bare.
    const eng::Vec2 hero = HeroXY() + eng::Vec2(3.5f, 0);
    PlaceHero(hero);
    RunSeconds(2.5);  // skill 1's beams burning since 1.8 s
    Grab("boss11_window.png");

    std::vector<float> columns;
    eng::World::Default().Manager().ForEach<LaserTag, eng::Translation>(
        [&](LaserTag&, eng::Translation& t) { columns.push_back(t.value.x); });
    ASSERT_EQ(columns.size(), 3u);
    std::sort(columns.begin(), columns.end());
    // Down each column below the boss and off the hero, bare halfway between two.
    for (const float dy : {-1.5f, -2.2f}) {
        const float y = hero.y + dy;
        for (const float x : columns) {
            ASSERT_TRUE(InView({x, y}));
            EXPECT_TRUE(DrawnAt({x, y})) << "beam at " << x << "," << y;
        }
        for (std::size_t k = 0; k + 1 < columns.size(); ++k) {
            const float x = (columns[k] + columns[k + 1]) / 2;
            EXPECT_FALSE(DrawnAt({x, y})) << "between the beams at " << x << "," << y;
        }
    }
}

}  // namespace
