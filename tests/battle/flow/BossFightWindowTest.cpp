// The boss fight in a real GL window: once boss 1 has entered, the saved
// picture shows the boss HP bar where the top HUD was, the small bar over the
// boss, the progress bar's three marks and the arena's fences, each sampled
// where its UI path or entity says it is. Skipped where no GL window opens.
#include "BattleSceneFixture.h"
#include "WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"

#include "battle/bosses/BossBase.h"
#include "battle/flow/FollowBossBar.h"
#include "battle/flow/GameBossBar.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/UIManager.h"
#include "battle/world/EnemyComponent.h"
#include "engine/ecs/Components.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiDriver.h"

#include <cmath>
#include <cstdlib>

namespace {

using battletest::BattleSceneTest;

constexpr int kWidth = 360;
constexpr int kHeight = 640;

using battletest::Near;

std::pair<int, int> Pixel(eng::Vec2 screen) { return {int(screen.x), kHeight - 1 - int(screen.y)}; }

// The colour an element's image draws with at the centre of its rectangle.
void ExpectDrawn(const battletest::WindowPicture& picture, const eng::SceneObject& object, const char* what) {
    const auto* image = object.GetComp<eng::Image>();
    ASSERT_NE(image, nullptr) << what;
    const auto [x, y] = Pixel(object.GetComp<eng::RectNode>()->WorldBox().Center());
    EXPECT_TRUE(Near(picture.At(x, y), image->GetColor())) << what << " at " << x << "," << y;
}

TEST_F(BattleSceneTest, TheBossFightWindowShowsTheBossBarsTheMarksAndTheFences) {
    testwindow::OffscreenWindow offscreen(kWidth, kHeight);
    if (!offscreen.IsOpen()) GTEST_SKIP() << "no GL window here";
    eng::Window& window = offscreen.Get();
    eng::App::SetScreenSize(window.Width(), window.Height());
    eng::Renderer::Install();
    StartBattle(0);
    HeroManager::Instance->InvincibleSwitch = true;
    HeroManager::Instance->FireSwitch = false;  // the boss keeps its full bar

    UIManager* ui = nullptr;
    // The entrance's 7 s and the bar's fill, from half a second in.
    const battletest::WindowPicture picture = battletest::RunAndRead(window, 60 * 10, [&](int frame) {
        if (frame != 30) return;
        ui = UIManager::Instance.Get();
        ui->BossAppearUI(1, 1);
    });
    EXPECT_TRUE(battletest::SaveFrame(window, std::filesystem::current_path() / "boss_fight_window.png"));
    ASSERT_EQ(picture.rgba.size(), std::size_t(kWidth) * kHeight * 4);
    ASSERT_NE(ui, nullptr);

    // The UI as a finger would find it.
    EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/MainPanel/bossHpGO"));
    for (const char* group : {"deadGroup", "expBar", "lvGroup", "timeGroup"})
        EXPECT_FALSE(eng::UiDriver::IsActive(std::string("Canvas/MainPanel/Top/") + group)) << group;
    EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/MainPanel/Top/pauseBtn"));  // the rest of the top bar stays
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/MainPanel/bossHpGO/nameText"));
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/MainPanel/bossHpGO/nameText"), "Boss 1");
    EXPECT_FLOAT_EQ(eng::UiDriver::ImageOf("Canvas/MainPanel/bossHpGO/Bar/hpBar/hpImage")->FillAmount(), 1);
    EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/MainPanel/Top/GameBossBar/Boss3"));
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/MainPanel/Top/GameBossBar/Boss2"));

    // The boss HP bar, full, where the top HUD was.
    ExpectDrawn(picture, *eng::UiDriver::Find("Canvas/MainPanel/bossHpGO/Bar/hpBar/hpImage"), "boss HP bar");
    // The progress bar's three marks.
    for (const char* mark : {"Boss1", "Boss2", "Boss3"}) {
        const std::string path = std::string("Canvas/MainPanel/Top/GameBossBar/Boss3/") + mark;
        ExpectDrawn(picture, *eng::UiDriver::Find(path), path.c_str());
    }

    // The boss, and its small bar over it.
    eng::SceneObject* go = eng::SceneObject::Find("Boss1(Clone)");
    ASSERT_NE(go, nullptr);
    const eng::Camera* camera = eng::Camera::Main();
    const eng::Color background = camera->Background();
    const auto [bx, by] = Pixel(eng::Vec2(camera->WorldToScreen(go->GetTransform().Position())));
    EXPECT_FALSE(Near(picture.At(bx, by), background, 6)) << "no boss drawn at " << bx << "," << by;
    BossBase* boss = go->GetComp<BossBase>();
    ASSERT_TRUE(boss && boss->followBar);
    FollowBossBar* bar = boss->followBar->GetComp<FollowBossBar>();
    ASSERT_TRUE(bar && bar->bar);
    ExpectDrawn(picture, bar->bar->Owner(), "small bar");
    const auto [sx, sy] = Pixel(bar->bar->GetComp<eng::RectNode>()->WorldBox().Center());
    EXPECT_LT(sy, by) << "the small bar stands over the boss";

    // The fences in view are drawn.
    eng::EntityManager& m = eng::World::Default().Manager();
    int inView = 0, drawn = 0;
    m.ForEach<EnemyComponent, eng::Translation>([&](EnemyComponent& ec, eng::Translation& t) {
        if (!ec.IsFence) return;
        const eng::Vec3 s = camera->WorldToScreen(t.value);
        if (s.x < 4 || s.y < 4 || s.x > kWidth - 4 || s.y > kHeight - 4) return;
        ++inView;
        const auto [px, py] = Pixel(eng::Vec2(s));
        drawn += !Near(picture.At(px, py), background, 6);
    });
    EXPECT_GE(inView, 20);
    EXPECT_GE(drawn * 10, inView * 8) << drawn << " of " << inView << " fences drawn";
    eng::World::DisposeDefault();
}

}  // namespace
