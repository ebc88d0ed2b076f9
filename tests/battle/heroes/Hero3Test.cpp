/*
 * Checks a hero that fights through twelve numbered drones, which exist from the start and are
 * shown as weapon levels grant them. Level changes take effect at the next frame's check, so the
 * tests run a frame before they read ownPlanes. The skill borrows all twelve for a ring around the
 * hero, and its end hides those not owned. Drone hits are weapon entities with id 103.
 */
#include "tests/battle/heroes/HeroFixture.h"

#include "battle/heroes/Hero3.h"
#include "battle/heroes/PlaneBase.h"

#include <cmath>

namespace {

using battletest::HeroFixture;

class Hero3Test : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        hero = MakeHero<Hero3>("Heroes/Hero3", 3);
        ASSERT_NE(hero, nullptr);
        eng::Loop::RunFrames(1);
    }
    PlaneBase* Drone(int n) { return hero->planes.at(n).Get(); }
    // The results are compared with ascending lists, so this relies on planes being walked in
    // number order.
    std::vector<int> Shown() {
        std::vector<int> out;
        for (const auto& [n, p] : hero->planes)
            if (p->Owner().ActiveSelf()) out.push_back(n);
        return out;
    }
    Hero3* hero = nullptr;
};

TEST_F(Hero3Test, DronesComeWithTheLevelsAndMissingOnesAreFilledIn) {
    ASSERT_EQ(hero->planes.size(), 12u);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 11}));
    EXPECT_TRUE(heroManager->stopRenderManaChange);  // the charge bar is hidden
    EXPECT_EQ(Drone(1)->Owner().Parent(), nullptr);  // started drones move in world space
    hero->ChangeWeaponLv(2);
    hero->ChangeWeaponLv(4);  // two cards before the frame's check
    eng::Loop::RunFrames(1);
    // ownPlanes keeps the order in which drones were gained, not number order.
    EXPECT_EQ(hero->ownPlanes, (std::vector<int>{1, 11, 9, 5, 7}));  // 9, then the missing ones
    hero->ChangeWeaponLv(6);
    eng::Loop::RunFrames(1);
    // Level 5 was skipped as well, yet one drone is added here, which makes six.
    EXPECT_EQ(hero->ownPlanes, (std::vector<int>{1, 11, 9, 5, 7, 3}));
    EXPECT_EQ(Drone(1)->fxName, "FX_feixing_huang");
    EXPECT_TRUE(Drone(3)->Owner().Child(0)->ActiveSelf());  // the level-6 flame
}

TEST_F(Hero3Test, ADroneHitsAnEnemyThreeFromItNotFour) {
    // The miss is tried first, because hits left over from a successful pass would make the empty
    // check fail.
    for (float dist : {4.0f, 3.0f}) {
        SCOPED_TRACE(dist);
        // Read again on each pass, since the drone moves and the distance must be exact when the
        // enemy is placed.
        const eng::Vec3 at = Drone(1)->GetTransform().Position();
        const eng::Entity enemy = Enemy(at.x - dist, at.y);
        Drone(11)->checkArea = 0;  // only drone 1 aims
        RunSeconds(1.6);           // its first shot comes 1 s after it started, then flies 12 u/s
        const std::vector<WeaponComponent> hits = Weapons(103);
        if (dist == 4) {
            EXPECT_TRUE(hits.empty());
        } else {
            ASSERT_FALSE(hits.empty());
            EXPECT_EQ(hits[0].weaponKind, 999);
            EXPECT_FLOAT_EQ(hits[0].range, 0.3f);
            EXPECT_TRUE(hits[0].isMainWeapon);
            EXPECT_EQ(hits[0].dmg, hero->WeaponFinalDmg());
            EXPECT_EQ(Drone(1)->targetEntity, enemy);
            const eng::Vec3 hit = PosOf(WeaponEntities(103)[0]);
            // At 12 units a second a shot moves 0.2 per frame at 60 frames a second, so it can
            // land slightly off the enemy; the tolerance is just over half a step.
            EXPECT_NEAR(hit.x, at.x - 3, 0.11);
        }
        Entities().Destroy(enemy);
    }
}

TEST_F(Hero3Test, TheSkillRingsAllTwelveAtRadiusOneThenHidesTheUnowned) {
    hero->LaunchSkill();
    EXPECT_TRUE(hero->isUseSkill);
    RunSeconds(1.0);
    // Read after the wait, so the ring is measured around where the hero is now.
    const eng::Vec3 c = heroManager->POS();
    EXPECT_EQ(Shown().size(), 12u);
    for (const auto& [n, p] : hero->planes) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(p->isRoundAttack);
        const eng::Vec3 at = p->GetTransform().Position();
        EXPECT_NEAR(std::hypot(at.x - c.x, at.y - c.y), 1, 1e-4);
        // Drone 1 sits at 0 and drone 12 at 5.72 radians. Twelve steps of 0.52 make 6.24, just
        // short of a full circle, so the ring is nearly even.
        EXPECT_NEAR(p->RotOffset, 0.52f * float(n - 1), 1e-5);
    }
    hero->SkillFinish();
    EXPECT_EQ(Shown(), (std::vector<int>{1, 11}));
    EXPECT_FALSE(Drone(1)->isRoundAttack);
}

}  // namespace
