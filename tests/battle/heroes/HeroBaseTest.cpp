/*
 * Tests the rules the heroes share through HeroBase: taking and healing damage, weapon damage,
 * speed changes, and the abilities tied to walking, standing still and low HP. The tests set
 * ability flags on heroManager or levels in GlabolData and MuseumData, call a hero method, then
 * advance time to see timers run out. An accepted hit locks damage for 0.2 s, so a test that needs
 * the next hit to count waits with PastLock first. States that follow HP are updated in a frame,
 * not at the moment curHp is written.
 */
#include "tests/fixtures/BattleFixture.h"

#include "battle/world/Lifetime.h"

namespace {

using battletest::BattleFixture;
using battletest::HeroStats;

class HeroBaseTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        hero = MakeHero<HeroBase>(kBaseHero, 18, HeroStats{});
        ASSERT_NE(hero, nullptr);
        eng::Loop::RunFrames(1);
    }
    // Lets the 0.2 s damage lock run out.
    static void PastLock() { RunSeconds(0.25); }
    HeroBase* hero = nullptr;
};

// One row of the damage table: the incoming hit, the modifiers in force and the HP it should cost.
struct HitCase {
    const char* name;
    int dmg;
    // Points taken off the hit before armour is applied.
    int reductionLv;
    int fortAbility;  // 0 none; 2 gives +0.3 armour while in the fort
    // Stands for an armour of -0.3, which adds to the damage.
    bool doubleSword;
    int taken;
};

// The order matters: armour first would turn the second row into 10 - 3 - 3 = 4 instead of 5. In
// the last row 1 - 5 is negative, yet the hit still costs 1 HP.
TEST_F(HeroBaseTest, HitsLoseTheReductionCardThenTheArmour) {
    const HitCase cases[] = {
        {"plain", 10, 0, 0, false, 10},
        {"reduction 3, fort 2", 10, 3, 2, false, 5},  // 10 - 3 = 7, 7 - trunc(2.1) = 5
        {"fort 1 gives no armour", 10, 0, 1, false, 10},
        {"double sword takes more", 10, 0, 0, true, 13},  // 10 - trunc(-3)
        {"a 1-point hit with reduction 5", 1, 5, 0, false, 1},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Refilled for each row, so that the loss can be read against 1000.
        hero->curHp = hero->maxHp = 1000;
        GlabolData::ReductionDmg = c.reductionLv;
        heroManager->AbilityFort = c.fortAbility;
        // Set directly instead of waiting for the fort to build. It is on for ability 1 as well,
        // so that row shows that the armour comes from level 2.
        hero->stateFort = c.fortAbility > 0;
        hero->stateDoubleSword = c.doubleSword;
        EXPECT_TRUE(hero->HpChange(c.dmg));
        EXPECT_EQ(hero->curHp, 1000 - c.taken);
        // Without this wait the next row's hit would fall inside the lock and return false.
        PastLock();
    }
}

TEST_F(HeroBaseTest, ASecondHitWithinTheLockIsIgnoredWhole) {
    ASSERT_TRUE(hero->HpChange(50));
    EXPECT_EQ(hero->curHp, 950);
    EXPECT_EQ(eng::Haptics::LightImpacts(), 1);
    EXPECT_EQ(Plays("Sounds/sfx_013"), 1);

    RunSeconds(0.1);
    EXPECT_FALSE(hero->HpChange(50));
    EXPECT_EQ(hero->curHp, 950);
    EXPECT_EQ(eng::Haptics::LightImpacts(), 1);
    EXPECT_EQ(Plays("Sounds/sfx_013"), 1);

    // 0.25 s after the first hit. The ignored hit at 0.1 s did not restart the lock, or it would
    // last until 0.3 s.
    RunSeconds(0.15);  // the lock is 0.2 s of scaled time
    EXPECT_TRUE(hero->HpChange(50));
    EXPECT_EQ(hero->curHp, 900);
}

TEST_F(HeroBaseTest, IgnoredHitsChangeNothing) {
    hero->WUDITEST = true;
    EXPECT_FALSE(hero->HpChange(10));
    hero->WUDITEST = false;
    hero->Invincible = true;
    EXPECT_FALSE(hero->HpChange(10));
    hero->Invincible = false;
    EXPECT_FALSE(hero->HpChange(0));
    EXPECT_FALSE(hero->HpChange(-5));
    EXPECT_EQ(hero->curHp, 1000);
    // An ignored hit must not start the lock either, or a hit of 0 would shield the hero from the
    // next real one.
    EXPECT_FALSE(hero->isDamaging);
    EXPECT_EQ(eng::Haptics::LightImpacts(), 0);
}

TEST_F(HeroBaseTest, AHitAtZeroHpLeavesDamageUnlocked) {
    ASSERT_TRUE(hero->HpChange(5000));  // the killing hit
    // 5000 damage against 1000 HP stops at zero.
    EXPECT_EQ(hero->curHp, 0);
    EXPECT_EQ(Plays("Sounds/sfx_024"), 1);
    PastLock();
    EXPECT_FALSE(hero->isDamaging);

    // Systems that skip the pause test hit the dead hero again.
    EXPECT_FALSE(hero->HpChange(10));
    EXPECT_FALSE(hero->isDamaging);
    EXPECT_EQ(Plays("Sounds/sfx_024"), 1);

    // Back on its feet, the hero takes damage again at once.
    hero->ReviveHp();
    // Revival gives back three quarters of the maximum.
    EXPECT_EQ(hero->curHp, 750);
    EXPECT_EQ(hero->ReviveTimes(), 1);
    EXPECT_TRUE(hero->HpChange(10));
    EXPECT_EQ(hero->curHp, 740);
}

TEST_F(HeroBaseTest, LastChanceSkillCancelsSomeHitsButEachStillLocksAndShakes) {
    heroManager->isSkill66 = true;
    int cancelled = 0;
    const int hits = 200;
    for (int i = 0; i < hits; ++i) {
        // Reset for each round: a cancelled hit leaves 50 and a normal one 40, which is how the
        // two are told apart.
        hero->curHp = 50;  // below 10 % of 1000
        // A cancelled hit still returns true and takes the lock, so the caller cannot tell it from
        // one that landed.
        ASSERT_TRUE(hero->HpChange(10));
        EXPECT_TRUE(hero->isDamaging);
        cancelled += hero->curHp == 50;
        PastLock();
    }
    EXPECT_EQ(eng::Haptics::LightImpacts(), hits);
    // 41 of 101 draws cancel: about 81 of 200.
    EXPECT_GT(cancelled, 55);
    EXPECT_LT(cancelled, 110);

    hero->curHp = 100;  // exactly 10 %: no longer below
    ASSERT_TRUE(hero->HpChange(10));
    EXPECT_EQ(hero->curHp, 90);
}

TEST_F(HeroBaseTest, HealsPlayTheirSoundByTheirOwnRules) {
    // 0.1f is a share of the maximum HP, while the 5 below is a number of points.
    hero->HpAdd(0.1f);  // at full HP: nothing, silently
    EXPECT_EQ(Plays("Sounds/sfx_015"), 0);
    hero->HpAdd(5);  // by an amount: the sound even at full HP
    EXPECT_EQ(Plays("Sounds/sfx_015"), 1);
    EXPECT_EQ(hero->curHp, 1000);

    hero->curHp = 500;
    // 500 + 700 would be 1200, so the cap applies.
    hero->HpAdd(0.7f);
    EXPECT_EQ(hero->curHp, 1000);  // capped
    EXPECT_EQ(Plays("Sounds/sfx_015"), 2);
    hero->HpSet(0.333f);
    EXPECT_EQ(hero->curHp, 333);
    EXPECT_FLOAT_EQ(hero->getHpPre(), 0.333f);
}

TEST_F(HeroBaseTest, DoubleSwordTurnsOnAtHalfHpOnlyWhenHpChanges) {
    // An odd maximum shows where the edge lies: 50 of 101 counts as low, 51 does not.
    hero->maxHp = 101;
    hero->curHp = 50;
    eng::Loop::RunFrames(1);  // HP changed without the ability: nothing
    EXPECT_FALSE(hero->stateDoubleSword);

    heroManager->AbilityDoubleSworld = 1;
    eng::Loop::RunFrames(1);  // gained while already low: waits for the next change
    EXPECT_FALSE(hero->stateDoubleSword);

    // Goes up first, because writing 50 over 50 would be no change and the state would stay off.
    hero->curHp = 51;
    eng::Loop::RunFrames(1);
    EXPECT_FALSE(hero->stateDoubleSword);
    hero->curHp = 50;
    eng::Loop::RunFrames(1);
    EXPECT_TRUE(hero->stateDoubleSword);
    // The state trades defence for attack. MoreDmgPer is shared outside the hero, so it has to
    // return to 0 when the state ends.
    EXPECT_FLOAT_EQ(GlabolData::MoreDmgPer, 0.5f);
    EXPECT_FLOAT_EQ(hero->rtArmor(), -0.3f);
    hero->curHp = 51;
    eng::Loop::RunFrames(1);
    EXPECT_FALSE(hero->stateDoubleSword);
    EXPECT_FLOAT_EQ(GlabolData::MoreDmgPer, 0);
}

TEST_F(HeroBaseTest, MainWeaponDamageGrowsByLevelAndTheDamageCard) {
    // dph 100, DpgRate 1, DpgMutiply 0.3
    EXPECT_EQ(hero->WeaponFinalDmg(), 100);
    // Five levels above the first at 0.3 each give 100 x (1 + 1.5) = 250.
    hero->ChangeWeaponLv(9);  // held at the evolved level
    EXPECT_EQ(hero->WeaponLv(), 6);
    EXPECT_EQ(hero->WeaponFinalDmg(), 250);
    GlabolData::MoreDmgLv = 2;
    MuseumData::MuseumWeaponLv[210] = 10;
    // bonus = trunc((0.08 + 10 x 0.08 x 0.003) x 2 x 250) = trunc(41.2)
    EXPECT_EQ(hero->WeaponFinalDmg(), 291);
    // A flat bonus added after the percentage: 291 + 9 = 300. Added before it, the result would be
    // 301.
    hero->tempDmg = 9;
    EXPECT_EQ(hero->WeaponFinalDmg(), 300);
}

TEST_F(HeroBaseTest, SpeedModifiersAreFractionsOfTheBaseAndEndByName) {
    const float base = hero->oriSpd;
    hero->SpeedDownIce();
    EXPECT_FLOAT_EQ(hero->spd, base * 0.7f);
    RunSeconds(1.0);
    hero->SpeedDownIce();  // the second slow restarts the 2 s
    // At 2.5 s the first slow would have ended, but the second runs until 3.0 s. The speed is
    // still 0.7 of the base and not 0.49, so slows do not stack.
    RunSeconds(1.5);
    EXPECT_FLOAT_EQ(hero->spd, base * 0.7f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(hero->spd, base);

    hero->skill27SpdUp();
    EXPECT_FLOAT_EQ(hero->spd, base * 1.3f);
    RunSeconds(2.1);
    EXPECT_FLOAT_EQ(hero->spd, base);
    EXPECT_FALSE(hero->skill27Spd);

    hero->ReduceSpeed(0.3f);
    EXPECT_FLOAT_EQ(hero->spd, base * 0.7f);
}

TEST_F(HeroBaseTest, TimedSpeedMultiplierLastsUntilItsTimeDropsBelowZero) {
    const float base = hero->spd;
    hero->SpeedMoveUp(1.2f, 2.0f);
    EXPECT_FLOAT_EQ(hero->spd, base * 1.2f);
    RunSeconds(1.9);
    EXPECT_TRUE(hero->IsSKill2011Plus);
    EXPECT_FLOAT_EQ(hero->spd, base * 1.2f);
    // 2.1 s in all, just past the 2 s asked for; the multiplier is then back at its neutral 1.
    RunSeconds(0.2);
    EXPECT_FALSE(hero->IsSKill2011Plus);
    EXPECT_FLOAT_EQ(hero->speepAdd, 1);
    EXPECT_FLOAT_EQ(hero->spd, base);
}

TEST_F(HeroBaseTest, WalkingBombEveryFiveHundredOverTheLevelOfSummedSpeed) {
    // Each OnMove adds the current speed to walkDist, and 5 divides both thresholds evenly.
    hero->spd = 5;
    hero->OnMove();
    EXPECT_EQ(hero->walkDist, 0);  // no ability: nothing counts

    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        heroManager->AbilityWalkBomb = level;
        // 500 / 1 / 5 = 100 reports at level 1 and 500 / 2 / 5 = 50 at level 2.
        const int reports = 500 / level / 5;
        for (int i = 0; i < reports - 1; ++i) hero->OnMove();
        // Longer than the 0.5 s laying delay, so a bomb triggered one report too early would show
        // up.
        RunSeconds(0.6);
        EXPECT_TRUE(Weapons(999).empty());
        hero->OnMove();
        // The count starts again at the step itself, not when the bomb appears.
        EXPECT_EQ(hero->walkDist, 0);
        RunSeconds(0.3);
        EXPECT_TRUE(Weapons(999).empty());  // laid 0.5 s after the step
        RunSeconds(0.25);
        const auto bombs = WeaponEntities(999);
        ASSERT_EQ(bombs.size(), 1u);
        const WeaponComponent w = Entities().Get<WeaponComponent>(bombs[0]);
        EXPECT_EQ(w.dmg, 200);
        EXPECT_FLOAT_EQ(w.range, 1);
        EXPECT_EQ(w.self, bombs[0]);
        EXPECT_FLOAT_EQ(Entities().Get<Lifetime>(bombs[0]).Value, 0.1f);
        EXPECT_FLOAT_EQ(Entities().Get<eng::Translation>(bombs[0]).value.z, 0);
        // Removed by hand so that the next level finds exactly one bomb.
        Entities().Destroy(bombs[0]);
    }
}

TEST_F(HeroBaseTest, FortBuildsAfterThreeStillSecondsAndEndsAtTheFirstMove) {
    heroManager->AbilityFort = 2;
    heroManager->TotalMana = 1.0f;
    hero->OnIdle();
    RunSeconds(2.5);
    // Had the first wait kept running, the fort would stand 0.5 s from here, well inside the 2.9
    // s.
    hero->OnIdle();  // another idle report starts the 3 s again
    RunSeconds(2.9);
    EXPECT_FALSE(hero->stateFort);
    RunSeconds(0.2);
    EXPECT_TRUE(hero->stateFort);
    EXPECT_FLOAT_EQ(heroManager->TotalMana, 0.7f);
    EXPECT_FLOAT_EQ(hero->rtArmor(), 0.3f);
    EXPECT_TRUE(hero->FortFx);

    // The move undoes the state and the shorter charge within the call; the effect object is
    // checked a little later.
    hero->OnMove();
    EXPECT_FALSE(hero->stateFort);
    EXPECT_FLOAT_EQ(heroManager->TotalMana, 1.0f);
    RunSeconds(0.1);
    EXPECT_FALSE(hero->FortFx);
}

TEST_F(HeroBaseTest, ASurvivedHitHealsTenTimesOverNineSeconds) {
    heroManager->AbilityBeHitRecHp = 2;
    ASSERT_TRUE(hero->HpChange(500));
    EXPECT_TRUE(hero->skil28Rec);
    PastLock();
    ASSERT_TRUE(hero->HpChange(100));  // not restarted while it runs
    // Ten ticks one second apart span nine seconds, so 9.2 s takes in the last one.
    RunSeconds(9.2);
    // Ten ticks of 2 % of 1000 on top of 400.
    EXPECT_EQ(hero->curHp, 600);
    EXPECT_FALSE(hero->skil28Rec);
    RunSeconds(2);
    EXPECT_EQ(hero->curHp, 600);
}

TEST_F(HeroBaseTest, GearSkillsRaiseTheSpeedInTurnAndCutTheSkillCost) {
    heroManager->isSkill2003 = true;  // +13 %
    heroManager->isSkill2015 = true;  // +25 % of the raised speed
    heroManager->isSkill2021 = true;
    // The hero from SetUp was made before these flags were set, so a new one is needed to pick
    // them up. The raises multiply: 4 x 1.13 x 1.25 = 5.65, where adding them would give 5.52.
    HeroBase* second = MakeHero<HeroBase>(kBaseHero, 18, HeroStats{.skillCost = 25, .spd = 4});
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->oriSpd, 4 * 1.13f * 1.25f);
    EXPECT_EQ(second->SkillCost(), 23);
}

}  // namespace
