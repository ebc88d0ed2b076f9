// The battle in a real GL window: after 300 frames the saved picture shows
// the hero at the centre, the opening stones around it and the HUD bars at
// their UI paths. Skipped where no GL window opens.
#include "BattleSceneFixture.h"
#include "WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"

#include "battle/flow/HeroManager.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/ExpTag.h"
#include "engine/ecs/Components.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectNode.h"

#include <cmath>
#include <cstdlib>

namespace {

using battletest::BattleSceneTest;

constexpr int kWidth = 360;
constexpr int kHeight = 640;

using battletest::Near;

std::pair<int, int> Pixel(eng::Vec2 screen) { return {int(screen.x), kHeight - 1 - int(screen.y)}; }

TEST_F(BattleSceneTest, TheWindowShowsTheHeroTheStonesAndTheBars) {
    testwindow::OffscreenWindow offscreen(kWidth, kHeight);
    if (!offscreen.IsOpen()) GTEST_SKIP() << "no GL window here";
    eng::Window& window = offscreen.Get();
    eng::App::SetScreenSize(window.Width(), window.Height());
    eng::Renderer::Install();
    StartBattle(0);

    const battletest::WindowPicture picture = battletest::RunAndRead(window, 300);
    const auto png = std::filesystem::current_path() / "battle_window_300.png";
    EXPECT_TRUE(battletest::SaveFrame(window, png)) << png;
    ASSERT_EQ(picture.rgba.size(), std::size_t(kWidth) * kHeight * 4);

    const eng::Camera* camera = eng::Camera::Main();
    ASSERT_NE(camera, nullptr);

    // The hero: drawn around the centre of the screen.
    HeroManager* heroes = HeroManager::Instance.Get();
    ASSERT_TRUE(heroes && heroes->heroGO);
    const auto* sprite = heroes->heroGO->GetCompInChildren<eng::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr) << "the hero shows no sprite";
    ASSERT_TRUE(sprite->GetSprite());
    const auto [cx, cy] = Pixel(eng::Vec2(camera->WorldToScreen(heroes->heroGO->GetTransform().Position())));
    EXPECT_NEAR(cx, kWidth / 2, 2);
    EXPECT_NEAR(cy, kHeight / 2, 2);
    // The hero's figure covers the centre of the screen.
    const eng::Color background = camera->Background();
    int heroPixels = 0;
    for (int dy = -12; dy <= 12; dy += 4)
        for (int dx = -12; dx <= 12; dx += 4) heroPixels += !Near(picture.At(cx + dx, cy + dy), background, 12);
    EXPECT_GT(heroPixels, 10) << "no hero drawn at the centre";

    // The stones: drawn (not the background) where each one lies.
    eng::EntityManager& m = eng::World::Default().Manager();
    int stones = 0, shown = 0;
    for (const eng::Entity e : m.AllEntities()) {
        if (!m.Has<ExpTag>(e) || m.Has<eng::Prototype>(e)) continue;
        ++stones;
        const auto [sx, sy] = Pixel(eng::Vec2(camera->WorldToScreen(m.Get<eng::Translation>(e).value)));
        shown += !Near(picture.At(sx, sy), background, 6);
    }
    EXPECT_GE(stones, 20);  // the 27 opening ones, less any picked up, plus the first kills' drops
    EXPECT_GE(shown, 20);

    // The HUD's hero bars at their paths.
    for (const auto& [path, color] : {std::pair{"Canvas/MainPanel/BAR/Hp/HP", eng::Color{0.85f, 0.15f, 0.2f, 1}}}) {
        eng::SceneObject* bar = eng::SceneObject::Find(path);
        ASSERT_NE(bar, nullptr) << path;
        const eng::UiRect box = bar->GetComp<eng::RectNode>()->WorldBox();
        const auto [bx, by] = Pixel(box.Center());
        EXPECT_TRUE(Near(picture.At(bx, by), color)) << path;
    }
    eng::World::DisposeDefault();
}

}  // namespace

// A minute in, the waves' enemies stand round the hero and are drawn where
// they are: sampled at each enemy in view, the picture is not background.
TEST_F(BattleSceneTest, AMinuteInTheEnemiesAroundTheHeroAreDrawn) {
    testwindow::OffscreenWindow offscreen(kWidth, kHeight);
    if (!offscreen.IsOpen()) GTEST_SKIP() << "no GL window here";
    eng::Window& window = offscreen.Get();
    eng::App::SetScreenSize(window.Width(), window.Height());
    eng::Renderer::Install();
    StartBattle(0);
    if (HeroManager* heroes = HeroManager::Instance.Get()) heroes->InvincibleSwitch = true;

    const battletest::WindowPicture picture = battletest::RunAndRead(window, 3600);
    ASSERT_EQ(picture.rgba.size(), std::size_t(kWidth) * kHeight * 4);
    const eng::Camera* camera = eng::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const eng::Color background = camera->Background();

    eng::EntityManager& m = eng::World::Default().Manager();
    int inView = 0, drawn = 0;
    m.ForEach<EnemyComponent, eng::Translation>([&](EnemyComponent& ec, eng::Translation& t) {
        if (ec.isElite || ec.IsFence || ec.Hp < 1) return;
        const eng::Vec3 s = camera->WorldToScreen(t.value);
        if (s.x < 8 || s.y < 8 || s.x > kWidth - 8 || s.y > kHeight - 8) return;
        ++inView;
        const auto [px, py] = Pixel(eng::Vec2(s));
        drawn += !Near(picture.At(px, py), background, 6);
    });
    EXPECT_GE(inView, 10) << "no crowd round the hero a minute in";
    EXPECT_GE(drawn * 10, inView * 8) << drawn << " of " << inView << " enemies drawn";
}
