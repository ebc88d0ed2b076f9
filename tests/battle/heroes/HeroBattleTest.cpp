// Heroes 1 to 8 against still enemies with the battle's own hit test,
// weapon motion, frame-2 switch and lifetimes running.
#include "tests/battle/heroes/HeroFixture.h"

#include "battle/heroes/Hero1.h"
#include "battle/heroes/Hero2.h"
#include "battle/heroes/Hero3.h"
#include "battle/heroes/Hero4.h"
#include "battle/heroes/Hero6.h"
#include "battle/heroes/Hero7.h"
#include "battle/heroes/Hero8.h"
#include "battle/heroes/PlaneBase.h"
#include "battle/world/AniFinishSystem.h"
#include "battle/world/BulletMovementSystem.h"
#include "battle/world/EnemyCheckerSystem.h"
#include "battle/world/EnemyFxComponent.h"
#include "battle/world/SpawnerText.h"
#include "battle/world/SpriteSheetAnimation_Animate.h"
#include "battle/world/TimeoutSystem.h"
#include "battle/world/WeaponStyleSystem.h"

#include <cmath>

namespace {

using battletest::HeroFixture;

// Adds the systems that HeroFixture leaves out, so weapons move, hit and expire as in a battle.
// The tests can therefore judge an attack by the HP its targets lose instead of by the weapon
// entities it makes.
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
        // Template entities for the damage numbers. They have to exist before Target is called,
        // since each target's SpawnerText refers to both.
        digit_ = em.CreateWith(eng::Translation{}, eng::Prototype{});
        crit_ = em.CreateWith(eng::Translation{}, eng::Prototype{});
    }
    // A still enemy the hit test sees, far enough not to touch the hero.
    eng::Entity Target(float x, float y, int hp = 100000) {
        // The large default HP keeps a target alive through repeated hits, so Lost gives the full
        // sum of the damage.
        const eng::Entity e = Enemy(x, y, hp);
        EnemyFxComponent fx;
        fx.fxSpd = 1;
        fx.oriSize = 0.5f;
        Entities().Add(e, fx);
        Entities().Add(e, SpawnerText{digit_, crit_});
        return e;
    }
    // Total damage so far; Enemy starts Hp and MaxHp at the same value.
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
    // Queues an explosion at x = 5 without firing a shot. The two targets are 0.45 and 0.6 from
    // it, on either side of the 0.5 radius.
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

TEST_F(HeroBattleTest, Hero1sLevelSixBulletExplodesFourTimesThenGoes) {
    Hero1* hero = MakeHero<Hero1>("Heroes/Hero1", 1);
    ASSERT_NE(hero, nullptr);
    eng::Loop::RunFrames(1);
    // A field of enemies wherever a rebound may send it (up and to the right),
    // spaced so that one touch never reaches two.
    for (int i = 1; i <= 20; ++i)
        for (int j = 0; j <= 20; ++j) Target(0.65f * float(i), 0.65f * float(j));
    hero->ChangeWeaponLv(6);
    hero->WeaponAttack();
    ASSERT_EQ(WeaponEntities(101).size(), 1u);
    // The bullet and its explosions share id 101, so it is remembered here and left out of the
    // count below.
    const eng::Entity bullet = WeaponEntities(101)[0];
    int explosions = 0;
    for (eng::Entity e : Collect(101, 3))
        if (e != bullet) ++explosions;
    EXPECT_EQ(explosions, 4);
    EXPECT_FALSE(Entities().Exists(bullet));
}

TEST_F(HeroBattleTest, Hero1sSkillHalvesTheChargeAndItsEndRestoresIt) {
    Hero1* hero = MakeHero<Hero1>("Heroes/Hero1", 1);
    ASSERT_NE(hero, nullptr);
    eng::Loop::RunFrames(1);
    // Moves the charge away from 1 first, so the last check shows that the earlier value comes
    // back and not a fixed default.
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
    // 0.7 and 0.8 lie on either side of the 0.75 reach.
    const eng::Entity rammed = Target(0.7f, 0);
    const eng::Entity clear = Target(0.8f, 0);
    hero->LaunchSkill();
    eng::Loop::RunFrames(1);
    const int once = Lost(rammed);
    EXPECT_EQ(once, int(0.6f * float(hero->WeaponFinalDmg())));
    eng::Loop::RunFrames(1);
    // The second frame costs the same again: the ram has no pause between hits on one enemy.
    EXPECT_EQ(Lost(rammed), 2 * once);
    EXPECT_EQ(Lost(clear), 0);
    hero->SkillFinish();
}

TEST_F(HeroBattleTest, Hero4HitsAndPushesWhatIsAheadInReachNotBehind) {
    Hero4* hero = MakeHero<Hero4>("Heroes/Hero4", 4);
    ASSERT_NE(hero, nullptr);
    eng::Loop::RunFrames(1);
    const eng::Entity ahead = Target(1, 0.2f);
    // At distance 1 it is slightly nearer than the one ahead, at 1.02, so being spared comes from
    // its direction and not from reach.
    const eng::Entity behind = Target(-1, 0);
    const eng::Entity beyond = Target(1.4f, 0);
    hero->WeaponAttack();
    RunSeconds(0.35);
    // Equality also shows that the blow lands once, although its area stays for several frames.
    EXPECT_EQ(Lost(ahead), hero->WeaponFinalDmg());
    EXPECT_TRUE(Entities().Get<EnemyFxComponent>(ahead).isRepeling);
    EXPECT_EQ(Lost(behind), 0);
    EXPECT_EQ(Lost(beyond), 0);
}

TEST_F(HeroBattleTest, Hero3sDroneHurtsAnEnemyThreeFromItNotFour) {
    Hero3* hero = MakeHero<Hero3>("Heroes/Hero3", 3);
    ASSERT_NE(hero, nullptr);
    eng::Loop::RunFrames(1);
    // Switches off the search of the other drone, so that any damage comes from drone 1.
    hero->planes.at(11)->checkArea = 0;
    // The targets are placed relative to the drone, not the hero, because the reach is measured
    // from the drone.
    const eng::Vec3 at = hero->planes.at(1)->GetTransform().Position();
    const eng::Entity inReach = Target(at.x - 3, at.y);
    const eng::Entity outOfReach = Target(at.x + 4, at.y);
    RunSeconds(2.5);
    EXPECT_GT(Lost(inReach), 0);
    EXPECT_EQ(Lost(outOfReach), 0);
}

TEST_F(HeroBattleTest, Hero6sStormStrikesHurtWhatStandsUnderThem) {
    eng::SceneObject::Create("Canvas");
    Hero6* hero = MakeHero<Hero6>("Heroes/Hero6", 6);
    ASSERT_NE(hero, nullptr);
    eng::Loop::RunFrames(1);
    // A ring of enemies round the hero: every strike falls within 2 units.
    std::vector<eng::Entity> ring;
    // 24 steps of 0.26 radians make 6.24, just short of a full turn, with neighbours about 0.31
    // apart.
    for (int i = 0; i < 24; ++i)
        ring.push_back(Target(1.2f * std::cos(float(i) * 0.26f), 1.2f * std::sin(float(i) * 0.26f)));
    hero->LaunchSkill();
    RunSeconds(8.5);
    int hurt = 0;
    // Counts the enemies hurt; the test asks for at least one and not for particular ones.
    for (eng::Entity e : ring) hurt += Lost(e) > 0;
    EXPECT_GT(hurt, 0);
}

TEST_F(HeroBattleTest, Hero7sBoltsHitTheirTarget) {
    Hero7* hero = MakeHero<Hero7>("Heroes/Hero7", 7);
    ASSERT_NE(hero, nullptr);
    eng::Loop::RunFrames(1);
    const eng::Entity target = Target(0, 1.5f);
    hero->WeaponAttack();
    RunSeconds(0.6);
    // Exactly twice the damage: both bolts arrive and neither hits a second time.
    EXPECT_EQ(Lost(target), 2 * hero->WeaponFinalDmg());  // two bolts at level 1
}

TEST_F(HeroBattleTest, Hero8sChainHitsEveryLinkAndItsPulsePeaksAt25) {
    Hero8* hero = MakeHero<Hero8>("Heroes/Hero8", 8);
    ASSERT_NE(hero, nullptr);
    eng::Loop::RunFrames(1);
    const eng::Entity links[] = {Target(3, 0), Target(6, 0), Target(9, 0)};
    hero->WeaponAttack();
    RunSeconds(0.2);
    // The last link is struck at about 0.08 s, so 0.2 s covers the chain, and equality means one
    // hit per enemy.
    for (eng::Entity e : links) EXPECT_EQ(Lost(e), hero->WeaponFinalDmg());

    hero->LaunchSkill();
    float peak = 0;
    // 150 frames are 2.5 s. The range changes while a pulse lives, so it is sampled in each frame
    // and the largest value kept.
    for (int f = 0; f < 150; ++f) {
        eng::Loop::RunFrames(1);
        // Chain hits carry id 108 too; kind 334 picks out the pulses.
        for (const WeaponComponent& w : Weapons(108))
            if (w.weaponKind == 334) peak = std::max(peak, w.range);
    }
    // The tolerance allows for a peak that falls between two frames.
    EXPECT_NEAR(peak, 2.5f, 0.05f);
}

}  // namespace
