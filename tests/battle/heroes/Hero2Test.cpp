/*
 * Drives a hero that fires a fan of bullets, streams them at level six and rams with a tank as its
 * skill. Bullets are weapon entities with id 102, and their directions are read back as sorted
 * angles, so the order in which they were made does not matter. The tank test launches and ends
 * the skill by hand and checks that the end undoes what the launch changed.
 */
#include "tests/battle/heroes/HeroFixture.h"

#include "battle/heroes/Hero2.h"
#include "battle/world/BulletComponent.h"
#include "battle/world/EntitySceneObjectComponent.h"
#include "engine/input/Joystick.h"

#include <cmath>

namespace {

using battletest::HeroFixture;

class Hero2Test : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        hero = MakeHero<Hero2>("Heroes/Hero2", 2);
        ASSERT_NE(hero, nullptr);
        eng::Loop::RunFrames(1);
    }
    // Angles are in radians, lowest first. Shots here stay near the +x axis, far from the jump of
    // atan2 at pi, so sorting keeps neighbours together.
    std::vector<float> ShotAngles() {
        std::vector<float> out;
        for (eng::Entity e : WeaponEntities(102)) {
            const eng::Vec3 r = Entities().Get<BulletComponent>(e).rot;
            out.push_back(std::atan2(r.y, r.x));
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    Hero2* hero = nullptr;
};

TEST_F(Hero2Test, LevelTwoFansFourShotsAroundTheAimFromMinusPoint4) {
    hero->ChangeWeaponLv(2);
    hero->WeaponAttack();
    const std::vector<float> angles = ShotAngles();
    ASSERT_EQ(angles.size(), 4u);
    // The fan is not symmetric: two shots go below the aim, one along it and one above, 0.2 apart.
    const float want[] = {-0.4f, -0.2f, 0, 0.2f};  // before the stick moved: around (1, 0)
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(angles[std::size_t(i)], want[i], 1e-5);
    for (eng::Entity e : WeaponEntities(102)) {
        const WeaponComponent w = Entities().Get<WeaponComponent>(e);
        EXPECT_EQ(w.weaponKind, 2);
        EXPECT_EQ(w.dmg, hero->WeaponFinalDmg());
        EXPECT_FLOAT_EQ(w.range, 0.2f);
        EXPECT_TRUE(w.desSelfWhenTouch && w.isMainWeapon && w.willPlayFx);
        EXPECT_FLOAT_EQ(Entities().Get<BulletComponent>(e).spd, 250);
        const auto link = Entities().GetManaged<EntitySceneObjectComponent>(e);
        ASSERT_NE(link, nullptr);
        EXPECT_TRUE(link->sceneObject);  // its trail
        EXPECT_FLOAT_EQ(Entities().Get<Lifetime>(e).Value, 4);
    }
    EXPECT_TRUE(hero->fireFxGO->ActiveSelf());
    RunSeconds(0.3);
    EXPECT_FALSE(hero->fireFxGO->ActiveSelf());
}

TEST_F(Hero2Test, LevelSixStreamsEvery002sWithItsOwnDamage) {
    // The 40 is the weapon's share of the stream damage checked below, where 140 is 100 + 40.
    heroManager->Weapon = std::make_shared<WeaponBase>(1, 102, 40, 0, 1.0f, 1.0f, false);
    hero->ChangeWeaponLv(6);
    // No frame passes between these calls, so each call must make its own shot without waiting for
    // the charge.
    for (int i = 0; i < 50; ++i) hero->WeaponAttack();
    EXPECT_FLOAT_EQ(heroManager->TotalMana, 0.02f);
    EXPECT_TRUE(hero->maxInit);
    const std::vector<float> angles = ShotAngles();
    ASSERT_EQ(angles.size(), 50u);
    EXPECT_GE(angles.front(), -0.2f - 1e-5f);
    EXPECT_LE(angles.back(), 0.2f + 1e-5f);
    // The full spread is 0.4 wide, so this fails only if all fifty random shots fall within half
    // of it.
    EXPECT_GT(angles.back() - angles.front(), 0.2f);  // spread at random
    ASSERT_FALSE(Weapons(102).empty());
    const WeaponComponent w = Weapons(102).front();
    EXPECT_EQ(w.dmg, Hero2::StreamDmg(6, 100, 40));
    EXPECT_EQ(w.dmg, 168);  // trunc(6 x 140 x 0.2)
    EXPECT_FALSE(w.willPlayFx);
}

TEST_F(Hero2Test, TheTankRamsAndOnlyBothGearSkillsMakeItInvulnerable) {
    struct Case {
        bool s38, s39;
        const char* anim;
        bool invincible;
    };
    // Gear skill 39 alone changes nothing here; together with 38 it changes both the animation and
    // the invulnerability.
    for (const Case& c : {Case{false, false, "Skill1", false}, Case{false, true, "Skill1", false},
                          Case{true, true, "Skill2", true}}) {
        heroManager->isSkill38 = c.s38;
        heroManager->isSkill39 = c.s39;
        // Read afresh for each case, so a boost left over from an earlier one is caught by that
        // case's own check.
        const float before = hero->spd;
        hero->LaunchSkill();
        EXPECT_TRUE(heroManager->TankSwitch);
        EXPECT_EQ(heroManager->InvincibleSwitch, c.invincible);
        EXPECT_EQ(Anim(hero), c.anim);
        // The boost is half of the original speed, not of the current one.
        EXPECT_FLOAT_EQ(hero->spd, before + 0.5f * hero->oriSpd);
        EXPECT_FALSE(hero->weaponTrans->ActiveSelf());
        hero->OnIdle();
        EXPECT_EQ(Anim(hero), c.anim);  // idle and move steps wait for the skill's end
        hero->SkillFinish();
        EXPECT_FALSE(heroManager->TankSwitch);
        EXPECT_FALSE(heroManager->InvincibleSwitch);
        EXPECT_FLOAT_EQ(hero->spd, before);
        EXPECT_TRUE(hero->weaponTrans->ActiveSelf());
        EXPECT_EQ(Anim(hero), "Move");
    }
}

}  // namespace
