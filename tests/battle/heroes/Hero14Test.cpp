/*
 * Checks Hero14's shots: when they appear, whom they aim at, and how damage and flags change with
 * the level and the skill. Bullets are entities with weapon id 114, found by polling the world
 * after the hero's calls. Outside the skill they count as main weapon hits, during it as skill
 * hits, and InsBomb adds bursts while the skill runs. The bullet prototype is set on heroManager
 * in SetUp before the hero is made.
 */
#include "tests/battle/heroes/HeroFixture.h"

#include "battle/heroes/Hero14.h"
#include "battle/world/TemplateTag.h"

#include <cmath>

namespace {

using battletest::HeroFixture;

class Hero14Test : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        heroManager->bullet14Entity =
            Entities().CreateWith(eng::Translation{}, eng::Rotation{}, eng::Prototype{}, Lifetime{2});
        hero = MakeHero<Hero14>("Heroes/Hero14", 14);
        ASSERT_NE(hero, nullptr);
        eng::Loop::RunFrames(1);
    }
    Hero14* hero = nullptr;
};

TEST_F(Hero14Test, SetUpAndGear) {
    EXPECT_FLOAT_EQ(heroManager->SkillSustainTime, 15);
    ASSERT_TRUE(hero->firePosTrans);
    // The flags are set before a second hero is made, because the gear takes effect while a hero
    // is being set up. Crit is read from the manager, the other two values from the new hero.
    heroManager->isSkill62 = heroManager->isSkill63 = heroManager->isSkill64 = true;
    Hero14* geared = MakeHero<Hero14>("Heroes/Hero14", 14);
    EXPECT_EQ(heroManager->Crit, 10);
    EXPECT_FLOAT_EQ(geared->curHit, 40);
    EXPECT_EQ(geared->skillBulletNum, 8);
}

// The target has to be the living enemy at distance 2. The dead one is closer, at about 0.71, and
// must be passed over, while the one at 4 is out of reach.
TEST_F(Hero14Test, LevelThreeFiresThreeShotsAFifteenthApartAtTheNearWithin35) {
    Enemy(4, 0);  // too far
    const eng::Entity dead = Enemy(0.5f, 0.5f, 0);
    (void)dead;
    Enemy(0, 2);
    hero->ChangeWeaponLv(3);
    EXPECT_EQ(hero->fireNum, 3);
    hero->WeaponAttack();
    std::vector<int> frames;
    std::vector<eng::Entity> seen;
    // Frame 0 is scanned before the loop runs, so the first shot must exist as soon as
    // WeaponAttack returns. The next two follow after 0.15 s each, at about frames 9 and 18.
    for (int f = 0; f <= 30; ++f) {
        if (f > 0) eng::Loop::RunFrames(1);
        for (eng::Entity e : WeaponEntities(114))
            if (std::find(seen.begin(), seen.end(), e) == seen.end()) {
                seen.push_back(e);
                frames.push_back(f);
            }
    }
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0], 0);
    EXPECT_NEAR(frames[1] / 60.0, 0.15, 0.02);
    EXPECT_NEAR(frames[2] / 60.0, 0.3, 0.02);
    const eng::Vec3 muzzle = hero->MuzzlePos();
    for (eng::Entity e : seen) {
        const WeaponComponent w = Entities().Get<WeaponComponent>(e);
        EXPECT_EQ(w.weaponKind, 888);
        EXPECT_FLOAT_EQ(w.spd, 11);
        EXPECT_FLOAT_EQ(w.range, 0.3f);
        EXPECT_TRUE(w.carrier && w.desSelfWhenTouch && w.isMainWeapon && w.IsFxToEntityDes);
        EXPECT_FALSE(w.isSkillWeapon);
        EXPECT_EQ(w.dmg, hero->WeaponFinalDmg());
        // The aim is taken from the muzzle and not from the hero's centre, so the expected
        // direction leans slightly whenever the muzzle is off the centre line.
        const eng::Vec2 want = glm::normalize(eng::Vec2{0, 2} - eng::Vec2{muzzle.x, muzzle.y});
        EXPECT_NEAR(w.direction.x, want.x, 1e-4);
        EXPECT_NEAR(w.direction.y, want.y, 1e-4);
        EXPECT_TRUE(Entities().GetManaged<TemplateTag>(e)->template_);
    }
}

// 3.6 lies just past the reach of 3.5, so no bullet appears, not even later. Half a second after
// the level 6 attack there is still one shot, long enough for a level 3 burst to have fired all
// three. Its damage is cut to a whole number: 25 would give 17.5 and so 17.
TEST_F(Hero14Test, NothingNearNoBulletLevelSixOneWeakerShot) {
    Enemy(3.6f, 0);
    hero->WeaponAttack();
    RunSeconds(0.1);
    EXPECT_TRUE(WeaponEntities(114).empty());
    Enemy(1, 0);
    hero->ChangeWeaponLv(6);
    EXPECT_FLOAT_EQ(heroManager->TotalMana, 0.12f);
    hero->WeaponAttack();
    RunSeconds(0.5);
    const std::vector<WeaponComponent> shots = Weapons(114);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].dmg, static_cast<int>(0.7f * hero->WeaponFinalDmg()));
}

TEST_F(Hero14Test, BurstsOnlyInTheSkillFourDiagonalPiercingBulletsNextFrame) {
    hero->InsBomb({1, 1, 0});
    eng::Loop::RunFrames(2);
    EXPECT_TRUE(WeaponEntities(114).empty());  // never outside the skill

    hero->LaunchSkill();
    hero->curHit = 100;  // every hit bursts
    hero->ChangeWeaponLv(6);
    hero->InsBomb({1, 1, 0});
    // A burst is delayed by one frame: nothing exists right after InsBomb, and the four bullets
    // appear once a frame has run.
    EXPECT_TRUE(WeaponEntities(114).empty());
    eng::Loop::RunFrames(1);
    const std::vector<eng::Entity> burst = WeaponEntities(114);
    ASSERT_EQ(burst.size(), 4u);
    // A unit vector along a diagonal has components of about 0.707 in size. Their signs differ
    // between the bullets, so absolute values are compared.
    const float diag = std::sqrt(0.5f);
    for (eng::Entity e : burst) {
        const WeaponComponent w = Entities().Get<WeaponComponent>(e);
        EXPECT_NEAR(std::abs(w.direction.x), diag, 1e-4);
        EXPECT_NEAR(std::abs(w.direction.y), diag, 1e-4);
        EXPECT_FLOAT_EQ(w.spd, 6);
        EXPECT_EQ(w.dmg, hero->WeaponFinalDmg());  // full, even at level 6
        EXPECT_FALSE(w.carrier);  // so it never bursts again
        EXPECT_FALSE(w.desSelfWhenTouch);
        EXPECT_FALSE(w.isMainWeapon);
        EXPECT_NEAR(PosOf(e).x, 1, 1e-5);
    }
    hero->SkillFinish();
    hero->InsBomb({1, 1, 0});
    eng::Loop::RunFrames(2);
    // Still the four bullets of the first burst. A burst accepted after SkillFinish would have
    // made eight.
    EXPECT_EQ(WeaponEntities(114).size(), 4u);
}

// The enemy at about 1.41 is within reach, and the first shot is made inside WeaponAttack, so no
// frame has to run. The two flags are the reverse of those on a normal shot.
TEST_F(Hero14Test, SkillShotsAreSkillHits) {
    Enemy(1, 1);
    hero->LaunchSkill();
    hero->WeaponAttack();
    const std::vector<WeaponComponent> shots = Weapons(114);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(shots[0].isSkillWeapon);
    EXPECT_FALSE(shots[0].isMainWeapon);
}

}  // namespace
