/*
 * Checks Hero8's chain attack and its healing skill. WeaponAttack fills linkList within the call,
 * while the hits follow over the next frames as weapon entities with id 108, so the tests read the
 * list at once and gather the entities over time.
 */
#include "tests/battle/heroes/HeroFixture.h"

#include "battle/heroes/Hero8.h"

namespace {

using battletest::HeroFixture;

class Hero8Test : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        hero = MakeHero<Hero8>("Heroes/Hero8", 8);
        ASSERT_NE(hero, nullptr);
        eng::Loop::RunFrames(1);
    }
    Hero8* hero = nullptr;
};

TEST_F(Hero8Test, ThreeEnemiesThreeApartAreHitAt004006And008) {
    Enemy(3, 0);
    Enemy(6, 0);
    Enemy(9, 0);
    // It stands 11 from the enemy at 9, so the chain ends at three links.
    Enemy(20, 0);  // beyond 4 of the last
    hero->WeaponAttack();
    EXPECT_EQ(hero->linkList.size(), 3u);
    EXPECT_EQ(Anim(hero), "Attack2");
    const float want[] = {3, 6, 9};
    // Frames of 1/60 s: the hits come in the frames at 0.04, 0.06 and 0.08 s.
    std::vector<double> times;
    std::vector<float> xs;
    const double t0 = eng::Time::Now();
    // Collecting one frame at a time, 0.2 s in all, gives each hit the time of its own frame.
    for (int f = 0; f < 12; ++f)
        for (eng::Entity e : Collect(108, 1.0 / 60)) {
            times.push_back(eng::Time::Now() - t0);
            xs.push_back(PosOf(e).x);
            const WeaponComponent w = Entities().Get<WeaponComponent>(e);
            EXPECT_FLOAT_EQ(w.range, 0.2f);
            EXPECT_FLOAT_EQ(Entities().Get<Lifetime>(e).Value, 0.02f);
        }
    ASSERT_EQ(times.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(xs[std::size_t(i)], want[i]);
        // A hit due at 0.04 s shows in the third frame, at 0.05 s, hence one frame of slack.
        EXPECT_NEAR(times[std::size_t(i)], 0.04 + 0.02 * i, 1.0 / 60 + 1e-6);
    }
}

TEST_F(Hero8Test, LevelFiveLinksUpToThirteenNeverTwice) {
    // Sixteen enemies one unit apart are more than the chain can take, so the limit of 13 stops it
    // and not a lack of targets.
    for (int i = 1; i <= 16; ++i) Enemy(float(i), 0);
    hero->ChangeWeaponLv(5);
    hero->WeaponAttack();
    ASSERT_EQ(hero->linkList.size(), 13u);
    std::vector<eng::Vec2> sorted = hero->linkList;
    // Sorting by x is enough to bring repeats together, as every enemy has y = 0.
    std::sort(sorted.begin(), sorted.end(), [](eng::Vec2 a, eng::Vec2 b) { return a.x < b.x; });
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
}

TEST_F(Hero8Test, LevelSixWithOneEnemyStrikesItOnceWithATwoUnitBlast) {
    Enemy(2, 0);
    hero->ChangeWeaponLv(6);
    EXPECT_FLOAT_EQ(heroManager->TotalMana, 1.2f);
    hero->WeaponAttack();
    // With nobody else in reach the chain does not come back to the same enemy.
    EXPECT_EQ(hero->linkList.size(), 1u);
    const std::vector<eng::Entity> hits = Collect(108, 0.2);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FLOAT_EQ(Entities().Get<WeaponComponent>(hits[0]).range, 2);
}

TEST_F(Hero8Test, AHitWithoutCounterSkillsMarksTheNextAttackWithTheThirdLook) {
    Enemy(1, 0);
    hero->beHit();
    eng::Loop::RunFrames(2);
    EXPECT_TRUE(hero->hit3);
    hero->WeaponAttack();
    EXPECT_EQ(CountObjects("FX_J008_atkend_3_Trail(Clone)"), 1);
    EXPECT_FALSE(hero->hit3);
    heroManager->isSkill52 = heroManager->isSkill53 = true;  // the full chain wins
    Enemy(2, 0);
    hero->beHit();
    eng::Loop::RunFrames(2);
    // beHit filled the list itself here, with no WeaponAttack call; the earlier attack had left
    // one link.
    EXPECT_EQ(hero->linkList.size(), 2u);
}

TEST_F(Hero8Test, ThePulsesAndTheHealEverySecond) {
    // Starts well below the maximum, so that eight heals of 20 end at 660 without being capped.
    hero->curHp = 500;
    hero->LaunchSkill();
    EXPECT_EQ(hero->curHp, 520);  // 2 % of 1000 at once
    const std::vector<eng::Entity> pulses = Collect(108, 7);
    ASSERT_EQ(pulses.size(), 3u);
    for (eng::Entity e : pulses) {
        // The entities were gathered over 7 s, so one whose component is no longer found is passed
        // over.
        const WeaponComponent* w = Entities().Find<WeaponComponent>(e);
        if (!w) continue;
        EXPECT_EQ(w->weaponKind, 334);
        EXPECT_TRUE(w->isSkillWeapon);
    }
    EXPECT_EQ(hero->curHp, 500 + 20 * 8);  // at 0, 1, ..., 7 s
    hero->SkillFinish();
    // Two more seconds would bring further heals if SkillFinish left the timer running.
    RunSeconds(2);
    EXPECT_EQ(hero->curHp, 500 + 20 * 8);
}

}  // namespace
