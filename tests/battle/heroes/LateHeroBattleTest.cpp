// Heroes 10, 11, 12, 16 and 19 against still enemies with the battle's hit test,
// following and lifetimes running.
#include "tests/battle/heroes/HeroFixture.h"

#include "battle/heroes/Hero10.h"
#include "battle/heroes/Hero11.h"
#include "battle/heroes/Hero12.h"
#include "battle/heroes/Hero16.h"
#include "battle/heroes/Hero19.h"
#include "battle/world/BulletMovementSystem.h"
#include "battle/world/EnemyCheckerSystem.h"
#include "battle/world/EnemyFxComponent.h"
#include "battle/world/FollowSceneObjectSystem.h"
#include "battle/world/SpawnerText.h"
#include "battle/world/TimeoutSystem.h"
#include "battle/world/WeaponStyleSystem.h"

namespace {

using battletest::HeroFixture;

// Adds the weapon, movement, following, hit and lifetime systems to the bare hero fixture, with
// hand-made prototypes in place of the battle's own. The tests put targets on both sides of a
// reach or a moment and compare the health they lost.
class LateHeroBattleTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        eng::World& world = eng::World::Default();
        world.AddSystem<WeaponStyleSystem>();
        world.AddSystem<BulletMovementSystem>();
        world.AddSystem<FollowSceneObjectSystem>();
        world.AddSystem<EnemyCheckerSystem>();
        world.AddSystem<TimeoutSystem>();
        eng::EntityManager& em = Entities();
        marks_ = em.CreateWith(eng::Translation{}, eng::Prototype{});
        // These prototypes carry just the components named here. The copies an attack makes of
        // them inherit the Lifetime, which ends them after 0.15 s and 0.1 s.
        heroManager->hero10RangeEntity =
            em.CreateWith(eng::Translation{}, eng::Rotation{}, eng::Prototype{}, Lifetime{0.15f});
        heroManager->bullet6Entity2 = em.CreateWith(eng::Translation{}, eng::Rotation{}, eng::Prototype{}, Lifetime{0.1f});
    }
    // A still enemy the hit test sees.
    eng::Entity Target(float x, float y) {
        const eng::Entity e = Enemy(x, y, 100000);
        EnemyFxComponent fx;
        fx.fxSpd = 1;
        fx.oriSize = 0.5f;
        Entities().Add(e, fx);
        Entities().Add(e, SpawnerText{marks_, marks_});
        return e;
    }
    // Adds up the hits so far, and is 0 for an untouched target. Two equal readings therefore mean
    // that nothing hit in between. The target must still exist when this is asked.
    int Lost(eng::Entity e) {
        const EnemyComponent c = Entities().Get<EnemyComponent>(e);
        return c.MaxHp - c.Hp;
    }
    eng::Entity marks_;
};

TEST_F(LateHeroBattleTest, Hero10sBlastReachesPoint9FromTheStrikePointNot1Point1) {
    Hero10* hero = MakeHero<Hero10>("Heroes/Hero10", 10);
    ASSERT_NE(hero, nullptr);
    eng::Loop::RunFrames(1);
    const eng::Vec3 s = hero->StrikePoint();
    // The targets are placed from the strike point, not from the hero, and on opposite sides of
    // it, so the reach is bracketed between 0.9 and 1.1.
    const eng::Entity near = Target(s.x, s.y + 0.9f);
    const eng::Entity far = Target(s.x, s.y - 1.1f);
    RunSeconds(0.1);
    hero->WeaponAttack();
    RunSeconds(0.7);
    EXPECT_GT(Lost(near), 0);
    EXPECT_EQ(Lost(far), 0);
}

TEST_F(LateHeroBattleTest, Hero11sExplosionHitsOnceWhereTheBombEnded) {
    Hero11* hero = MakeHero<Hero11>("Heroes/Hero11", 11);
    ASSERT_NE(hero, nullptr);
    eng::Loop::RunFrames(1);
    // The bomb ends 0.7 to the left, which leaves this target 0.5 from the explosion and inside
    // its reach of 0.7.
    const eng::Entity t = Target(hero->GetTransform().Position().x - 1.2f, hero->GetTransform().Position().y);
    RunSeconds(0.1);
    hero->WeaponAttack();  // drifts 0.7 left; the explosion reaches 0.7 from there
    RunSeconds(1.1);
    EXPECT_EQ(Lost(t), 0);  // the explosion hits 0.5 s after it shows
    // The first hit has to fall between 1.1 s and 1.4 s after the attack. With the 0.5 s delay,
    // the explosion shows between 0.6 s and 0.9 s.
    RunSeconds(0.3);
    EXPECT_GT(Lost(t), 0);
    const int once = Lost(t);
    RunSeconds(1.5);
    EXPECT_EQ(Lost(t), once);
}

TEST_F(LateHeroBattleTest, Hero16sZonesHurtNobody) {
    Hero16* hero = MakeHero<Hero16>("Heroes/Hero16", 16);
    ASSERT_NE(hero, nullptr);
    eng::Loop::RunFrames(1);
    const eng::Vec3 h = hero->GetTransform().Position();
    const eng::Entity t = Target(h.x, h.y + 0.5f);
    // The skill is launched directly, without going through the energy.
    hero->LaunchSkill();
    RunSeconds(1.0);
    EXPECT_EQ(Lost(t), 0);
}

TEST_F(LateHeroBattleTest, Hero19sHoleHurtsWhatIsInIt) {
    Hero19* hero = MakeHero<Hero19>("Heroes/Hero19", 19);
    ASSERT_NE(hero, nullptr);
    eng::Loop::RunFrames(1);
    hero->WeaponAttack();
    RunSeconds(0.25);
    const std::vector<eng::Entity> hurt = WeaponEntities(119);
    ASSERT_EQ(hurt.size(), 1u);
    // The hole's place is read from its weapon entity once it exists, so the targets at 0.5 and
    // 1.5 do not depend on where the hero throws it.
    const eng::Vec3 at = PosOf(hurt[0]);
    const eng::Entity in = Target(at.x + 0.5f, at.y);
    const eng::Entity out = Target(at.x + 1.5f, at.y);
    RunSeconds(1.0);
    EXPECT_GT(Lost(in), 0);
    EXPECT_EQ(Lost(out), 0);
    // This brings the time since the attack to 5.25 s, by which the weapons of id 119 and of id 0
    // must both be gone.
    RunSeconds(4.0);
    EXPECT_TRUE(WeaponEntities(119).empty());  // gone with the hole
    EXPECT_TRUE(WeaponEntities(0).empty());
}

TEST_F(LateHeroBattleTest, Hero12sCirclingSwordsHurtAStillEnemyOnTheRing) {
    // SetUp has no prototype for this hero's bullets, so it is supplied here before the hero is
    // made.
    heroManager->bullet12Entity = Entities().CreateWith(eng::Translation{}, eng::Prototype{});
    Hero12* hero = MakeHero<Hero12>("Heroes/Hero12", 12);
    ASSERT_NE(hero, nullptr);
    eng::Loop::RunFrames(1);
    const eng::Vec3 h = hero->GetTransform().Position();
    // One target lies on the circle the swords follow, 1.2 from the hero, the other well outside
    // it at 2.5.
    const eng::Entity on = Target(h.x - 1.2f, h.y);
    const eng::Entity off = Target(h.x + 2.5f, h.y);
    RunSeconds(2.0);  // no attack: the ring alone turns past it
    EXPECT_GT(Lost(on), 0);
    EXPECT_EQ(Lost(off), 0);
}

}  // namespace
