// Boss 1 in a real GL window, 2.5 s into its fight: the picture shows the
// boss, its first fan of bullets, its small bar over it and the arrow at the
// screen's edge that points at a magnet out of view, each sampled where its
// entity or UI rectangle says it is. Skipped where no GL window opens.
#include "BossFightWindowFixture.h"

#include "battle/flow/FollowBossBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"

namespace {

using Boss1WindowTest = bossfight::BossFightWindowFixture;

TEST_F(Boss1WindowTest, BossOneItsBulletsItsBarAndAnArrowAreDrawn) {
    testwindow::OffscreenWindow offscreen(kWidth, kHeight);
    if (!UseWindow(offscreen)) GTEST_SKIP() << "no GL window here";
    SetUpLevel(1);
    StartBattle();
    BossBase* boss = SpawnBoss(1);
    ASSERT_NE(boss, nullptr);
    const eng::Vec3 hero = HeroManager::Instance->POS();
    spawner_->SpawnMagnet({hero.x + 9, hero.y + 2, 0});  // out of view to the right
    RunSeconds(2.2);  // the first fan left 0.2 s ago
    picture_ = Grab();
    ASSERT_EQ(picture_.rgba.size(), std::size_t(kWidth) * kHeight * 4);
    EXPECT_TRUE(Save("boss1_window.png"));

    ASSERT_NE(eng::Camera::Main(), nullptr);
    // The boss.
    EXPECT_TRUE(DrawnAt(picture_, boss->Tra().Position()));
    // The fan's three bullets, where their entities are.
    eng::EntityManager& m = eng::World::Default().Manager();
    int inView = 0, drawn = 0;
    m.ForEach<BossBulletTag, eng::Translation>([&](BossBulletTag&, eng::Translation& t) {
        if (!InView(t.value, 2)) return;
        ++inView;
        drawn += DrawnAt(picture_, t.value);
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
    ASSERT_TRUE(image->GetSprite());
    const auto [ax, ay] = picture_.Pixel(arrow->WorldBox().Center());
    EXPECT_GT(ax, kWidth / 2);
    // Its picture's colour shows about its centre.
    const eng::Color own = battletest::MostlyShown(*image->GetSprite());
    bool shown = false;
    for (int dy = -8; dy <= 8; ++dy)
        for (int dx = -8; dx <= 8; ++dx) shown = shown || battletest::Near(picture_.At(ax + dx, ay + dy), own);
    EXPECT_TRUE(shown) << "arrow at " << ax << "," << ay;
    eng::World::DisposeDefault();
}

}  // namespace
