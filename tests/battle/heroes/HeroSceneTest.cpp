// The hero scene fixture itself, and the hit templates HeroManager converts
// from the battle's own templates.
#include "tests/battle/heroes/HeroSceneFixture.h"
#include "tests/battle/heroes/HeroFixture.h"  // Made

#include "battle/heroes/Hero1.h"
#include "battle/world/AniFinishComponent.h"
#include "battle/world/Lifetime.h"

namespace {

using battletest::HeroSceneTest;

TEST_F(HeroSceneTest, StartsTheChosenHeroWithTheWavesStopped) {
    Hero1* hero = StartHero<Hero1>(1);
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(Enemies().empty());
    const eng::Entity e = Still(2, 0);
    ASSERT_FALSE(e.IsNull());
    Manager().FireSwitch = false;
    RunSeconds(20);
    ASSERT_EQ(Enemies().size(), 1u) << "the waves came back";
    const eng::Vec3 p = Entities().Get<eng::Translation>(e).value;
    EXPECT_NEAR(p.x, 2, 0.01f);  // it stands still
    EXPECT_NEAR(p.y, 0, 0.01f);
    Manager().FireSwitch = true;
    RunSeconds(3);
    EXPECT_GT(Lost(e), 0);  // and the hero's shots reach it
}

TEST_F(HeroSceneTest, CastFillsTheEnergyAndTheSkillRunsItsTime) {
    HeroBase* hero = StartHero(1);
    ASSERT_NE(hero, nullptr);
    Cast();
    EXPECT_TRUE(hero->energying);
    RunSeconds(Manager().SkillSustainTime + 0.5);
    EXPECT_FALSE(hero->energying);
    EXPECT_EQ(hero->energy, 0);
}

// Each hit template carries a translation, a rotation and its lifetime (or none).
TEST_F(HeroSceneTest, HitTemplatesCarryTheirLifetimes) {
    ASSERT_NE(StartHero(1), nullptr);
    const HeroManager& m = Manager();
    const struct {
        const char* name;
        eng::Entity entity;
        float lifetime;  // 0: none
    } rows[] = {
        {"bullet1", m.bullet1Entity, 3},
        {"bullet1B", m.bullet1BEntity, 3},
        {"bullet1Range", m.bullet1RangeEntity, 0.25f},
        {"bullet2", m.bullet2Entity, 4},
        {"bullet5", m.bullet5Entity, 2},
        {"bullet5BulletBottle", m.bullet5BulletBottle, 0},
        {"bullet5BulletFire", m.bullet5BulletFire, 1},
        {"bullet5BulletNew", m.bullet5BulletNew, 0.5f},
        {"bullet6Entity2", m.bullet6Entity2, 0.1f},
        {"bulletEmpty", m.bulletEmptyEntity, 0.15f},
        {"hero4Range", m.hero4RangeEntity, 0.15f},
        {"hero10Range", m.hero10RangeEntity, 0.15f},
        {"bullet7", m.bullet7Entity, 0},
        {"bullet12", m.bullet12Entity, 0},
        {"bullet12Skill", m.bullet12SkillEntity, 0},
        {"bullet14", m.bullet14Entity, 2},
        {"fx", m.fxEntity, 1},
        {"addHpfx", m.addHpfxEntity, 1},
    };
    eng::EntityManager& em = Entities();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(em.Exists(row.entity));
        EXPECT_TRUE(em.Has<eng::Prototype>(row.entity));
        EXPECT_TRUE(em.Has<eng::Translation>(row.entity));
        EXPECT_TRUE(em.Has<eng::Rotation>(row.entity));
        const Lifetime* life = em.Find<Lifetime>(row.entity);
        if (row.lifetime > 0) {
            ASSERT_NE(life, nullptr);
            EXPECT_FLOAT_EQ(life->Value, row.lifetime);
        } else {
            EXPECT_EQ(life, nullptr);
        }
    }
    const AniFinishComponent* open = em.Find<AniFinishComponent>(m.bullet1RangeEntity);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->kind, 1);
}

// A shot made from a template ends with the template's time: nothing else ends it.
TEST_F(HeroSceneTest, AMissedShotEndsWithItsTemplateTime) {
    Hero1* hero = StartHero<Hero1>(1);
    ASSERT_NE(hero, nullptr);
    Manager().FireSwitch = false;  // only the shot made below
    Still(0, 30);                  // far off: the shot flies toward it and misses nothing
    hero->WeaponAttack();
    ASSERT_EQ(WeaponEntities(101).size(), 1u);
    RunSeconds(2.9);
    EXPECT_EQ(WeaponEntities(101).size(), 1u);
    RunSeconds(0.2);
    EXPECT_TRUE(WeaponEntities(101).empty());
}

// The flash of a hurt or healed frame goes by itself a second later.
TEST_F(HeroSceneTest, TheHerosHitAndHealFlashesEndThemselves) {
    HeroBase* hero = StartHero(1);
    ASSERT_NE(hero, nullptr);
    Manager().BeHit(10);
    RunSeconds(0.1);
    EXPECT_EQ(battletest::Made("FX_behit"), 1);
    Manager().AddHp(5);
    RunSeconds(0.1);
    EXPECT_EQ(battletest::Made("FX_addhp"), 1);
    RunSeconds(1);
    EXPECT_EQ(battletest::Made("FX_behit"), 0);
    EXPECT_EQ(battletest::Made("FX_addhp"), 0);
}

}  // namespace
