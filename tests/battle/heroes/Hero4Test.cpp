/*
 * Tests a melee hero whose swing lands as a delayed fan-shaped strike and whose skill is a pulsing
 * whirlwind. Strikes are weapon entities with id 104 and whirlwind pulses have id 0. Most tests
 * act and then call Collect, which lets time pass and returns the entities with that id that
 * appeared meanwhile.
 */
#include "tests/battle/heroes/HeroFixture.h"

#include "battle/heroes/Hero4.h"

namespace {

using battletest::HeroFixture;

class Hero4Test : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        hero = MakeHero<Hero4>("Heroes/Hero4", 4);
        ASSERT_NE(hero, nullptr);
        eng::Loop::RunFrames(1);
    }
    Hero4* hero = nullptr;
};

TEST_F(Hero4Test, TheStrikeComesAQuarterSecondAfterTheSwingAsAFanTowardTheStick) {
    EXPECT_FLOAT_EQ(heroManager->SkillSustainTime, 5);
    struct Case {
        int lv;
        float range, fan, scale;
    };
    for (const Case& c : {Case{1, 1.25f, 120, 1}, Case{6, 2.1f, 180, 1.85f}}) {
        SCOPED_TRACE(c.lv);
        hero->ChangeWeaponLv(c.lv);
        hero->WeaponAttack();
        EXPECT_EQ(Anim(hero, 1), "Attack");
        // Nothing by 0.2 s and one strike by 0.27 s puts the hit at about a quarter of a second.
        EXPECT_TRUE(Collect(104, 0.2).empty());
        const std::vector<eng::Entity> made = Collect(104, 0.07);
        ASSERT_EQ(made.size(), 1u);
        const std::vector<WeaponComponent> hits{Entities().Get<WeaponComponent>(made[0])};
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_NEAR(hits[0].range, c.range, 1e-5);
        EXPECT_TRUE(hits[0].IsFanAtk);
        // Level 6 widens the fan from a third of a circle to a half.
        EXPECT_FLOAT_EQ(hits[0].FanAngle, c.fan);
        EXPECT_FLOAT_EQ(hits[0].Nor.x, 1);  // the stick never moved: to the right
        EXPECT_FLOAT_EQ(hits[0].repelPower, 20);
        EXPECT_TRUE(hits[0].isMainWeapon && hits[0].repelFx);
        const std::string fx = c.lv == 6 ? "FX_J004_atkend_2(Clone)" : "FX_J004_atkend_1(Clone)";
        EXPECT_EQ(CountObjects(fx), 1);
        RunSeconds(0.5);  // the effect is over
        Entities().Destroy(made[0]);
    }
}

TEST_F(Hero4Test, GearSkill48StrikesTwiceEveryThirdAttack) {
    heroManager->isSkill48 = true;
    std::size_t strikes[3] = {};
    for (std::size_t& n : strikes) {
        hero->WeaponAttack();
        // The window of 0.6 s is long enough for the delayed strike and for the second one of the
        // third attack.
        n = Collect(104, 0.6).size();
    }
    EXPECT_EQ(strikes[0], 1);
    EXPECT_EQ(strikes[1], 1);
    EXPECT_EQ(strikes[2], 2);
    // The count starts again after the double strike, so the next one is three attacks away.
    EXPECT_EQ(hero->AtkCount, 0);
}

TEST_F(Hero4Test, HidingTheEffectsLeavesEveryPlayingCopyShown) {
    // Counts the objects of that name that are switched on. Objects already marked for destruction
    // are left out, as they may still be loaded.
    const auto shown = [](const std::string& name) {
        int n = 0;
        eng::SceneObject::ForEachLoaded(
            [&](eng::SceneObject& o) { n += o.Name() == name && !o.DestroyPending() && o.ActiveSelf(); });
        return n;
    };
    // A swing during the last one's effect, then the whirlwind ending.
    hero->WeaponAttack();
    // Shorter than the effect lasts, so the second swing overlaps the first and two copies play at
    // once.
    RunSeconds(0.1);
    hero->WeaponAttack();
    EXPECT_EQ(shown("FX_J004_atkend_1(Clone)"), 2);
    hero->LaunchSkill();
    hero->SkillFinish();
    EXPECT_EQ(shown("FX_J004_atkend_3(Clone)"), 1);
    // Ending the whirlwind shows its own effect but must not switch off the two swings that are
    // still playing.
    EXPECT_EQ(shown("FX_J004_atkend_1(Clone)"), 2);
}

TEST_F(Hero4Test, LevelsTwoToFiveChargeTenPercentFasterAndSixKeepsIt) {
    heroManager->TotalMana = 1;
    for (int lv = 2; lv <= 6; ++lv) hero->ChangeWeaponLv(lv);
    // Four cuts of a tenth give 0.9^4 = 0.6561; a fifth cut at level 6 would give 0.59049.
    EXPECT_NEAR(heroManager->TotalMana, 0.6561f, 1e-5);
}

TEST_F(Hero4Test, TheWhirlwindStopsTheWeaponAndPulses47Times) {
    heroManager->isSkill49 = true;
    hero->LaunchSkill();
    EXPECT_FALSE(heroManager->FireSwitch);
    const std::vector<eng::Entity> seen = Collect(0, 6);
    // Counted before the loop, because pulses that have already expired are skipped there but
    // still belong to the 47.
    const int pulses = int(seen.size());
    for (eng::Entity e : seen) {
        const WeaponComponent* w = Entities().Find<WeaponComponent>(e);
        if (!w) continue;  // its lifetime is over
        EXPECT_TRUE(w->isSkillWeapon);
        // A fifth of the weapon's damage, with the fraction dropped.
        EXPECT_EQ(w->dmg, int(0.2f * float(hero->WeaponFinalDmg())));
        EXPECT_NEAR(w->range, 1.1f, 1e-5);
        EXPECT_NEAR(PosOf(e).y, 0.4f, 1e-5);
    }
    EXPECT_EQ(pulses, 47);
    hero->SkillFinish();
    EXPECT_TRUE(heroManager->FireSwitch);
    EXPECT_EQ(Anim(hero), "Move");
}

}  // namespace
