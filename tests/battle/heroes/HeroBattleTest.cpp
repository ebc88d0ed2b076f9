// Heroes 1, 2 and 4 against still enemies with the battle's own hit test,
// weapon motion, frame-2 switch and lifetimes running.
#include "tests/battle/heroes/HeroFixture.h"

#include "battle/heroes/Hero1.h"
#include "battle/heroes/Hero2.h"
#include "battle/heroes/Hero4.h"
#include "battle/world/AniFinishSystem.h"
#include "battle/world/BulletMovementSystem.h"
#include "battle/world/EnemyCheckerSystem.h"
#include "battle/world/EnemyFxComponent.h"
#include "battle/world/SpawnerText.h"
#include "battle/world/SpriteSheetAnimation_Animate.h"
#include "battle/world/TimeoutSystem.h"
#include "battle/world/WeaponStyleSystem.h"

namespace {

using battletest::HeroFixture;

class HeroBattleTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        eng::World& world = eng::World::Default();
        world.AddSystem<WeaponStyleSystem>();
        world.AddSystem<BulletMovementSystem>();
        world.AddSystem<EnemyCheckerSystem>();
        world.AddSystem<AniFinishSystem>();
        world.AddSystem<SpriteSheetAnimation_Animate>();
        world.AddSystem<TimeoutSystem>();
        eng::EntityManager& em = Entities();
        digit_ = em.CreateWith(eng::Translation{}, eng::Prototype{});
        crit_ = em.CreateWith(eng::Translation{}, eng::Prototype{});
    }
    // A still enemy the hit test sees, far enough not to touch the hero.
    eng::Entity Target(float x, float y, int hp = 100000) {
        const eng::Entity e = Enemy(x, y, hp);
        EnemyFxComponent fx;
        fx.fxSpd = 1;
        fx.oriSize = 0.5f;
        Entities().Add(e, fx);
        Entities().Add(e, SpawnerText{digit_, crit_});
        return e;
    }
    int Lost(eng::Entity e) {
        const EnemyComponent c = Entities().Get<EnemyComponent>(e);
        return c.MaxHp - c.Hp;
    }
    eng::Entity digit_, crit_;
};

TEST_F(HeroBattleTest, Hero1sNextFrameExplosionHurtsWithinHalfAUnitNotAtPoint6) {
    Hero1* hero = MakeHero<Hero1>("Heroes/Hero1", 1);
    ASSERT_NE(hero, nullptr);
    eng::Loop::RunFrames(1);
    const eng::Entity near = Target(5.45f, 0);
    const eng::Entity far = Target(5.6f, 0);
    hero->RangePosList.push_back({{5, 0, 0}, 0});
    RunSeconds(0.3);
    EXPECT_GT(Lost(near), 0);
    EXPECT_EQ(Lost(far), 0);

    // A real shot: it hits harmlessly and its explosion does the damage.
    const eng::Entity target = Target(0, 2);
    RunSeconds(0.1);
    hero->WeaponAttack();
    RunSeconds(0.6);
    EXPECT_GT(Lost(target), 0);
    EXPECT_TRUE(WeaponEntities(101).empty());  // bullet and explosion gone
}

TEST_F(HeroBattleTest, Hero1sSkillHalvesTheChargeAndItsEndRestoresIt) {
    Hero1* hero = MakeHero<Hero1>("Heroes/Hero1", 1);
    ASSERT_NE(hero, nullptr);
    eng::Loop::RunFrames(1);
    hero->LvUp();
    EXPECT_FLOAT_EQ(heroManager->TotalMana, 1.5f);
    hero->LaunchSkill();
    EXPECT_FLOAT_EQ(heroManager->TotalMana, 0.75f);
    hero->SkillFinish();
    EXPECT_FLOAT_EQ(heroManager->TotalMana, 1.5f);
}

TEST_F(HeroBattleTest, Hero2sRamTakesSixTenthsOfTheDamageAFrameWithinPoint75) {
    Hero2* hero = MakeHero<Hero2>("Heroes/Hero2", 2);
    ASSERT_NE(hero, nullptr);
    eng::Loop::RunFrames(1);
    const eng::Entity rammed = Target(0.7f, 0);
    const eng::Entity clear = Target(0.8f, 0);
    hero->LaunchSkill();
    eng::Loop::RunFrames(1);
    const int once = Lost(rammed);
    EXPECT_EQ(once, int(0.6f * float(hero->WeaponFinalDmg())));
    eng::Loop::RunFrames(1);
    EXPECT_EQ(Lost(rammed), 2 * once);
    EXPECT_EQ(Lost(clear), 0);
    hero->SkillFinish();
}

TEST_F(HeroBattleTest, Hero4HitsAndPushesWhatIsAheadInReachNotBehind) {
    Hero4* hero = MakeHero<Hero4>("Heroes/Hero4", 4);
    ASSERT_NE(hero, nullptr);
    eng::Loop::RunFrames(1);
    const eng::Entity ahead = Target(1, 0.2f);
    const eng::Entity behind = Target(-1, 0);
    const eng::Entity beyond = Target(1.4f, 0);
    hero->WeaponAttack();
    RunSeconds(0.35);
    EXPECT_EQ(Lost(ahead), hero->WeaponFinalDmg());
    EXPECT_TRUE(Entities().Get<EnemyFxComponent>(ahead).isRepeling);
    EXPECT_EQ(Lost(behind), 0);
    EXPECT_EQ(Lost(beyond), 0);
}

}  // namespace
