/*
 * Exercises a short-range hero that fires pellets at an enemy closer than 4, sprays flames at
 * level six, and has a skill that throws bottles or runs a wall of fire. Everything it makes has
 * weapon id 105, so the tests sort the entities by weaponKind. While a burst runs, isFiring is set
 * and CanFlipHero is off, and both return to normal after the last spread. The hero stays at the
 * origin, so the skill tests measure distances from there.
 */
#include "tests/battle/heroes/HeroFixture.h"

#include "battle/heroes/Hero5.h"
#include "battle/world/BulletComponent.h"
#include "battle/world/SpriteSheetAnimation_Data.h"

#include <cmath>

namespace {

using battletest::HeroFixture;

class Hero5Test : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        hero = MakeHero<Hero5>("Heroes/Hero5", 5);
        ASSERT_NE(hero, nullptr);
        eng::Loop::RunFrames(1);
    }
    Hero5* hero = nullptr;
};

TEST_F(Hero5Test, AnEnemyAtExactlyFourIsOutOfReach) {
    Enemy(4, 0);
    hero->WeaponAttack();
    EXPECT_FALSE(hero->isFiring);
    // A failed search leaves the no-target marker, not an old position.
    EXPECT_EQ(hero->targetEntityPos, EnemySearch::kNoTarget);
    EXPECT_TRUE(Collect(105, 0.5).empty());
    const eng::Entity nearer = Enemy(0, -3.99f);
    hero->WeaponAttack();
    EXPECT_EQ(hero->targetEntity, nearer);
    EXPECT_TRUE(hero->isFiring);
    // Flipping is locked during the burst, so the hero keeps facing its target.
    EXPECT_FALSE(heroManager->CanFlipHero);
    EXPECT_EQ(hero->GetTransform().LocalScale().x, -1);  // faces the target (not to its right)
}

TEST_F(Hero5Test, LevelThreeFiresThreeSpreadsOfThreePellets015sApart) {
    const eng::Entity target = Enemy(2, 1);
    hero->ChangeWeaponLv(3);
    hero->WeaponAttack();
    // The first spread is made inside the attack call, before any frame runs. The other two come
    // at 0.15 and 0.3 s, so the 0.35 s below catches their six pellets.
    EXPECT_EQ(Weapons(105).size(), 3u);
    const std::vector<eng::Entity> later = Collect(105, 0.35);
    EXPECT_EQ(later.size(), 6u);
    const std::vector<eng::Entity> all = WeaponEntities(105);
    ASSERT_EQ(all.size(), 9u);
    for (eng::Entity e : all) {
        const WeaponComponent w = Entities().Get<WeaponComponent>(e);
        EXPECT_EQ(w.weaponKind, 999);
        EXPECT_FLOAT_EQ(w.range, 0.3f);
        EXPECT_TRUE(w.desSelfWhenTouch && w.isMainWeapon && w.IsFxToEntityDes);
        EXPECT_FLOAT_EQ(Entities().Get<BulletComponent>(e).spd, 140);
        const auto sheet = Entities().Get<SpriteSheetAnimation_Data>(e);
        EXPECT_EQ(sheet.matIndex, 9);
        EXPECT_EQ(sheet.frameCount, 9);
        EXPECT_FLOAT_EQ(sheet.scaleX, 0.35f);
    }
    // The middle pellet of the first spread heads straight at the target.
    const eng::Vec3 r = Entities().Get<BulletComponent>(all[1]).rot;
    // This is the pellet's position now, not its start. On a straight path the angle to the target
    // is the same from both, as long as the pellet has not passed it.
    const eng::Vec3 from = PosOf(all[1]);
    const eng::Vec3 t = PosOf(target);
    EXPECT_NEAR(std::atan2(r.y, r.x), std::atan2(t.y - from.y, t.x - from.x), 1e-4);
    // At 0.35 s the burst is still open. It closes at about 0.4 s, before the check at 0.5 s.
    EXPECT_TRUE(hero->isFiring);
    RunSeconds(0.15);
    EXPECT_FALSE(hero->isFiring);  // 0.1 s after the third spread
    EXPECT_TRUE(heroManager->CanFlipHero);
}

TEST_F(Hero5Test, LevelSixSpraysFlamesAlongTheAimWithoutATarget) {
    heroManager->isSkill45 = true;
    hero->ChangeWeaponLv(6);
    EXPECT_EQ(hero->suffix, "2");
    EXPECT_FLOAT_EQ(heroManager->TotalMana, 0.1f);
    EXPECT_TRUE(heroManager->stopRenderManaChange);
    // No enemy was placed, so the flame takes its direction from the aim, which is +x until the
    // stick moves.
    hero->WeaponAttack();
    const std::vector<eng::Entity> flames = WeaponEntities(105);
    ASSERT_EQ(flames.size(), 1u);
    const WeaponComponent w = Entities().Get<WeaponComponent>(flames[0]);
    EXPECT_EQ(w.weaponKind, 888);
    EXPECT_FLOAT_EQ(w.spd, 10);
    EXPECT_FLOAT_EQ(w.direction.x, 1);
    EXPECT_FLOAT_EQ(Entities().Get<Lifetime>(flames[0]).Value, 0.35f);
}

TEST_F(Hero5Test, ASkillThrowsThirtyPatchesOnRingsOfOnePointEight) {
    hero->LaunchSkill();
    EXPECT_TRUE(hero->fireFx->ActiveSelf());
    const std::vector<eng::Entity> made = Collect(105, 10);
    int bottles = 0, patches = 0;
    for (eng::Entity e : made) {
        const WeaponComponent* w = Entities().Find<WeaponComponent>(e);
        // Unlike a count of everything collected, the totals below include only entities that
        // still exist after the ten seconds, so all thirty of each kind must last that long.
        if (!w) continue;
        if (w->weaponKind == 105) {
            ++bottles;
            // The offset carried by the bottle has the same length as the distance at which the
            // patches lie, 1.8 from the centre.
            EXPECT_NEAR(glm::length(w->touchOffset), 1.8f, 1e-4);
            EXPECT_FLOAT_EQ(w->tempValue, 1);
            // A bottle in flight covers no area; the patch does, with a range of 0.4.
            EXPECT_FLOAT_EQ(w->range, 0);
        } else {
            ++patches;
            EXPECT_EQ(w->dmg, hero->dph);
            EXPECT_FLOAT_EQ(w->range, 0.4f);
            EXPECT_TRUE(w->isSkillWeapon);
            EXPECT_NEAR(glm::length(eng::Vec2(PosOf(e))), 1.8f, 1e-4);
            EXPECT_EQ(Entities().Get<SpriteSheetAnimation_Data>(e).matIndex, 3);
        }
    }
    EXPECT_EQ(bottles, 30);
    EXPECT_EQ(patches, 30);
    hero->SkillFinish();
    EXPECT_FALSE(hero->fireFx->ActiveSelf());
}

TEST_F(Hero5Test, TheFireWallRunsItsSquareLeavingAFlameEveryTwoFrames) {
    heroManager->isSkill44 = true;
    hero->LaunchSkill();
    const std::vector<eng::Entity> made = Collect(105, 2.5);
    int flames = 0;
    for (eng::Entity e : made)
        if (const WeaponComponent* w = Entities().Find<WeaponComponent>(e); w && w->weaponKind == 999) {
            ++flames;
            const eng::Vec3 p = PosOf(e);
            // The larger of |x| and |y| is 2 exactly on the edge of a square from -2 to 2: both
            // (2, 0.7) and (-1.3, -2) pass, while (1.5, 1.5) does not.
            EXPECT_NEAR(std::max(std::abs(p.x), std::abs(p.y)), 2, 1e-3);  // on the square
        }
    // One flame every two frames makes 45 in 90 frames, or 1.5 s at 60 frames a second.
    EXPECT_NEAR(flames, 45, 3);
}

}  // namespace
