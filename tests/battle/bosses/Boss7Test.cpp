// Boss 7 in the boss fight: the turning cross while it creeps, the rage on
// the hit report after its HP crossed the integer half, the walk to the
// arena's centre and the hero's pull, the hexagon hold (a step out refused
// whole, no sliding along the side), the rage fire, and the hold ending
// with the boss.
#include "BossFightFixture.h"

#include "battle/bosses/Boss7.h"
#include "battle/heroes/JoystickDriver.h"
#include "core/services/ZarnAlgo.h"
#include "engine/render/Camera.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

class Boss7Test : public bossfight::BossFightFixture {
protected:
    void TearDown() override {
        GlabolData::InHexCheck = false;
        GlabolData::MirrorPos = {0, 0, 0};
        BossFightFixture::TearDown();
    }
    static bool Logged(const char* text) {
        const auto lines = eng::Log::CapturedTexts();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
    }
    static eng::Vec2 Hero() { return eng::Vec2(HeroManager::Instance->heroTranslation); }
    // A hit of `dmg` through the hit test; the boss's HP then, as the entity holds it.
    int Hit(int dmg) {
        HitFor(dmg);
        return BossHp();
    }
    // The angle from straight up, clockwise, in [0, 360).
    static float Bearing(eng::Vec3 d) {
        const float a = std::atan2(d.x, d.y) * 180 / 3.14159265f;
        return a < 0 ? a + 360 : a;
    }
};

TEST_F(Boss7Test, ItCreepsAfterTheHeroFiringACrossThatTurnsByTwoAndAHalfDegrees) {
    Boss7* boss = EnterBoss<Boss7>(7);
    ASSERT_TRUE(boss);
    const eng::Vec3 start = boss->Tra().Position();
    PlaceHero(start.x, start.y - 5);  // a long way to creep
    RunSeconds(1.05);
    EXPECT_EQ(CurrentAnim(), "Move");
    RunSeconds(4.8);  // a volley each 0.75 s of the creep (on whole frames), from 1.75 s
    ASSERT_EQ(bullets.size(), 6u * 4u);
    for (std::size_t v = 0; v < 6; ++v) {
        SCOPED_TRACE(v);
        EXPECT_NEAR(bullets[v * 4].t - (v == 0 ? 1.0 : bullets[v * 4 - 4].t), 0.76, 0.02);
        for (std::size_t i = 0; i < 4; ++i) {
            const bossfight::Shot& s = bullets[v * 4 + i];
            EXPECT_EQ(s.boss, 7);
            EXPECT_FALSE(s.tag.isPetrifactionBullet);
            EXPECT_NEAR(Bearing(s.tag.direction), std::fmod(90.0f * float(i) + 2.5f * float(v), 360.0f), 0.01);
        }
    }
    EXPECT_FLOAT_EQ(boss->curRot, 15);
    EXPECT_LT(boss->Tra().Position().y, start.y - 1.5f);  // at 0.5 u/s
    EXPECT_FALSE(boss->rageSwitch);
}

TEST_F(Boss7Test, RageOnTheHitAfterCrossingHalfThenTheHoldUntilItDies) {
    Boss7* boss = EnterBoss<Boss7>(7);
    ASSERT_TRUE(boss);
    const eng::Vec3 start = boss->Tra().Position();
    PlaceHero(start.x, start.y - 5);  // a long creep: the fan's clock passes 5 s
    RunSeconds(6.5);
    SetBossHp(101);
    // The first report finds no maximum yet; the second sees the first's 60; the third sees 50 = 101 / 2.
    EXPECT_EQ(Hit(41), 60);
    EXPECT_EQ(Hit(10), 50);
    EXPECT_FALSE(boss->rageSwitch);
    EXPECT_FALSE(Logged("狂暴"));
    EXPECT_EQ(Hit(5), 45);
    EXPECT_TRUE(boss->rageSwitch);
    EXPECT_TRUE(Logged("狂暴"));
    HeroManager* hero = HeroManager::Instance.Get();
    EXPECT_TRUE(BossData().isInvincible);
    EXPECT_TRUE(hero->InvincibleSwitch);
    EXPECT_FALSE(hero->FireSwitch);
    EXPECT_EQ(CurrentAnim(), "Idle");
    EXPECT_EQ(Hit(5), 45) << "untouchable through the show";

    // The show: 1 s later the joystick is off and the boss walks to the arena's centre.
    const eng::Vec2 c = (UIManager::Instance->Limit1 + UIManager::Instance->Limit2) * 0.5f;
    RunSeconds(1.05);
    EXPECT_FALSE(hero->MoveSwitch);
    EXPECT_EQ(CurrentAnim(), "Move");
    ASSERT_TRUE(boss->stageFx);
    EXPECT_NEAR(glm::length(eng::Vec2(boss->stageFx->GetTransform().Position()) - c), 0, 1e-4);
    ASSERT_TRUE(RunUntil([] { return GlabolData::InHexCheck; }, 4));
    // Held: the hero pulled to 1.5 below the centre, everything switched back on.
    EXPECT_NEAR(glm::length(eng::Vec2(boss->Tra().Position()) - c), 0, 1e-3);
    EXPECT_NEAR(glm::length(eng::Vec2(GlabolData::MirrorPos) - c), 0, 1e-4);
    const eng::Vec3 pulled = hero->heroGO->GetTransform().Position();
    EXPECT_NEAR(pulled.x, c.x, 1e-3);
    EXPECT_NEAR(pulled.y, c.y - 1.5f, 1e-3);
    EXPECT_FLOAT_EQ(pulled.z, -2);
    EXPECT_NEAR(glm::length(Hero() - eng::Vec2(c.x, c.y - 1.5f)), 0, 1e-3);
    EXPECT_TRUE(hero->MoveSwitch);
    EXPECT_TRUE(hero->FireSwitch);
    EXPECT_FALSE(hero->InvincibleSwitch);
    EXPECT_FALSE(BossData().isInvincible);
    bool skill3 = false;
    for (const auto& a : anims) skill3 = skill3 || (a.track == 0 && a.name == "Skill3");
    EXPECT_TRUE(skill3);

    // The rage fire: the first fan at once (its clock ran through the creep), then a cross every 0.2 s.
    const double held = T();
    RunSeconds(1.0);
    int petrifying = 0, cross = 0;
    for (const auto& s : ShotsBetween(held, T())) {
        if (s.tag.isPetrifactionBullet) {
            ++petrifying;
            EXPECT_LT(s.t - held, 0.05);
        } else {
            ++cross;
        }
    }
    EXPECT_EQ(petrifying, 3);
    EXPECT_GE(cross, 4 * 4);

    // The stick by the right side (x = 3 cos 30 = 2.598 from the centre): a step out is refused
    // whole, so the hero stops short of it and does not slide along it; inward it goes on.
    const float side = 3 * std::sqrt(3.0f) / 2;
    ASSERT_TRUE(RunUntil([&] { return hero->MoveSwitch; }, 2.5)) << "the fan's petrifying 2 s";
    PlaceHero(c.x + side - 0.12f, c.y - 1);
    Steer({1, 0}, 1);  // 3 u/s: 0.05 a frame
    const eng::Vec2 edge = Hero();
    EXPECT_GT(edge.x, c.x + side - 0.05f);
    EXPECT_LE(edge.x, c.x + side);
    EXPECT_NEAR(edge.y, c.y - 1, 1e-5);
    Steer({0.6f, 0.8f}, 0.5);
    EXPECT_NEAR(glm::length(Hero() - edge), 0, 1e-5) << "slid along the side";
    Steer({-0.6f, 0.8f}, 0.2);
    EXPECT_LT(Hero().x, edge.x);
    EXPECT_GT(Hero().y, edge.y);

    Kill();
    EXPECT_FALSE(GlabolData::InHexCheck);
    const double killed = T();
    // Free again while it dies.
    PlaceHero(c.x + side - 0.01f, c.y - 1);
    Steer({1, 0}, 0.5);
    EXPECT_FALSE(ZarnAlgo::HitHex(GlabolData::MirrorPos, {Hero().x, Hero().y, 0}, 3));
    EXPECT_FALSE(boss->stageFx);
    ExpectDeathSequence(1);
    EXPECT_TRUE(ShotsBetween(killed + 0.02, T() + 1).empty());
}

}  // namespace
