/*
 * Checks how many slashes Hero9 throws, and how strong they are, by attack count, weapon level and
 * skill state. The Attack helper triggers one attack, waits for its late slashes, copies their
 * WeaponComponents and destroys the entities, so each call returns the slashes of that attack
 * alone. The hero counts its attacks between calls, which makes the number and order of Attack
 * calls part of each test.
 */
#include "tests/battle/heroes/HeroFixture.h"

#include "battle/heroes/Hero9.h"
#include "battle/world/FollowEntityTag.h"

#include <cmath>

namespace {

using battletest::HeroFixture;

class Hero9Test : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        hero = MakeHero<Hero9>("Heroes/Hero9", 9);
        ASSERT_NE(hero, nullptr);
        eng::Loop::RunFrames(1);
    }
    // Slashes of one attack (all made within 1 s), removed afterwards.
    std::vector<WeaponComponent> Attack() {
        hero->WeaponAttack();
        // The side slashes come 0.2 s after the centre one, so a full second catches them all.
        RunSeconds(1.0);  // nothing ends them here: no lifetime system runs
        const std::vector<eng::Entity> made = WeaponEntities(109);
        std::vector<WeaponComponent> out;
        for (eng::Entity e : made) {
            // Copied before the entity goes, so the values stay usable after Destroy.
            out.push_back(Entities().Get<WeaponComponent>(e));
            Entities().Destroy(e);
        }
        return out;
    }
    Hero9* hero = nullptr;
};

// The fifth attack adds a fan of four to the usual three, 3 + 4 = 7, and the sixth is back to
// three.
TEST_F(Hero9Test, FourAttacksGiveThreeSlashesTheFifthSeven) {
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Attack().size(), 3u) << i;
    const std::vector<WeaponComponent> fifth = Attack();
    ASSERT_EQ(fifth.size(), 7u);
    for (const WeaponComponent& w : fifth) {
        EXPECT_EQ(w.weaponKind, 888);
        EXPECT_FLOAT_EQ(w.spd, 5);
        EXPECT_EQ(w.hitFx, 1);
        EXPECT_TRUE(w.isMainWeapon);
        EXPECT_FALSE(w.isSkillWeapon);
        EXPECT_EQ(w.dmg, hero->WeaponFinalDmg());
        EXPECT_NEAR(glm::length(w.direction), 1, 1e-4);
    }
    // The fan's four never go along the aim (+x).
    int along = 0;
    // x > 0.999 means within about 2.6 degrees of the aim. One slash of seven passes, so the two
    // side slashes are turned away from it as well.
    for (const WeaponComponent& w : fifth) along += w.direction.x > 0.999f;
    EXPECT_EQ(along, 1);
    EXPECT_EQ(Attack().size(), 3u);
}

TEST_F(Hero9Test, ASlashLooksFollowItsEntityAndLiveThreeQuarters) {
    hero->WeaponAttack();
    const std::vector<eng::Entity> first = WeaponEntities(109);
    ASSERT_EQ(first.size(), 1u);  // the centre one at once, the sides 0.2 s later
    EXPECT_FLOAT_EQ(Entities().Get<Lifetime>(first[0]).Value, 0.75f);
    const auto follow = Entities().GetManaged<FollowEntityTag>(first[0]);
    ASSERT_NE(follow, nullptr);
    ASSERT_TRUE(follow->TargetSceneObject);
    // rfind with position 0 tests for a prefix, which leaves room for a suffix on the clone's
    // name.
    EXPECT_EQ(follow->TargetSceneObject->Name().rfind("FX_S_Boss_Bai1", 0), 0u);
    EXPECT_FLOAT_EQ(follow->TargetSceneObject->GetTransform().LocalEulerZ(), 270);  // +x
}

TEST_F(Hero9Test, LevelThreeCentreIsBiggerLevelSixThrowsTwoWaves) {
    // Starts high enough that the cut of 0.3 over levels 2 and 3 stays clear of the lower limit.
    heroManager->TotalMana = 2;
    hero->ChangeWeaponLv(2);
    hero->ChangeWeaponLv(3);
    EXPECT_NEAR(heroManager->TotalMana, 1.7f, 1e-5);
    std::vector<WeaponComponent> slashes = Attack();
    ASSERT_EQ(slashes.size(), 3u);
    // Slash 0 is the centre one, made first; its range is a tenth larger than a side slash's.
    EXPECT_FLOAT_EQ(slashes[0].range, 0.55f);
    EXPECT_FLOAT_EQ(slashes[1].range, 0.5f);

    hero->ChangeWeaponLv(6);
    slashes = Attack();
    ASSERT_EQ(slashes.size(), 6u);
    const int full = hero->WeaponFinalDmg();
    // The first three belong to the full-strength wave, the next three to the second at 80 %, cut
    // to a whole number.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(slashes[i].dmg, i < 3 ? full : static_cast<int>(0.8f * full)) << i;
}

TEST_F(Hero9Test, TheChargeNeverGoesBelowTheShortest) {
    heroManager->TotalMana = 0.3f;
    for (int lv = 2; lv <= 6; ++lv) hero->ChangeWeaponLv(lv);
    EXPECT_FLOAT_EQ(heroManager->TotalMana, HeroManager::kShortestCharge);
}

TEST_F(Hero9Test, InTheSkillEveryAttackFansAndHitsHarderAsSkillHits) {
    heroManager->isSkill58 = true;
    hero->LaunchSkill();
    // Two attacks in a row show that the fan no longer waits for the fifth.
    for (int i = 0; i < 2; ++i) {
        const std::vector<WeaponComponent> slashes = Attack();
        ASSERT_EQ(slashes.size(), 11u);  // three ordinary, eight in the fan
        int harder = 0;
        for (const WeaponComponent& w : slashes) {
            EXPECT_TRUE(w.isSkillWeapon);
            EXPECT_FALSE(w.isMainWeapon);
            // Adds 1 for a slash at one and a half times the damage, cut to a whole number; three
            // of the eleven match.
            harder += w.dmg == static_cast<int>(1.5f * hero->WeaponFinalDmg());
        }
        EXPECT_EQ(harder, 3);
    }
    // Read after LaunchSkill, so the comparison covers the level change alone.
    const float charge = heroManager->TotalMana;
    hero->ChangeWeaponLv(2);
    EXPECT_FLOAT_EQ(heroManager->TotalMana, charge);  // no shortening during the skill
    hero->SkillFinish();
    EXPECT_EQ(hero->attackSkillNum, 5);
    EXPECT_EQ(Attack().size(), 3u);
}

}  // namespace
