/*
 * Checks a hero whose weapon sends out a drifting cloud that strikes under its shadow and whose
 * skill is a storm of strikes around the hero. Cloud strikes have weapon id 106, the hit close to
 * the launch has id 6 and storm strikes have id 0. Collect gathers the entities that appear in
 * consecutive time windows, so the times in each test add up from the attack.
 */
#include "tests/battle/heroes/HeroFixture.h"

#include "battle/heroes/CloudLogic.h"
#include "battle/heroes/ElecLogic.h"
#include "battle/heroes/Hero6.h"

namespace {

using battletest::HeroFixture;

class Hero6Test : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        // The canvas and the gear flag are in place before the hero is made, so its start-up can
        // find both.
        eng::SceneObject::Create("Canvas");
        heroManager->isSkill47 = true;
        hero = MakeHero<Hero6>("Heroes/Hero6", 6, Stats());
        ASSERT_NE(hero, nullptr);
        eng::Loop::RunFrames(1);
    }
    static battletest::HeroStats Stats() {
        battletest::HeroStats s;
        // Both values give a fraction when cut, so rounding shows: a tenth of 12 is 1.2 and adds
        // 1, and the cut of 4.5 from 15 becomes 4.
        s.spd = 12;
        s.skillCost = 15;
        return s;
    }
    Hero6* hero = nullptr;
};

TEST_F(Hero6Test, SetUpCutsTheCostAndAddsAWholeTenthOfSpeed) {
    EXPECT_EQ(hero->skillCost, 11);  // 15 - trunc(4.5)
    EXPECT_FLOAT_EQ(hero->spd, 13);
    EXPECT_FLOAT_EQ(hero->oriSpd, 12);
}

TEST_F(Hero6Test, TheCloudDriftsAlongTheAimAndStrikesUnderItsShadow) {
    hero->WeaponAttack();
    eng::SceneObject* cloud = hero->cloudGO.Get();
    ASSERT_NE(cloud, nullptr);
    const std::vector<eng::Entity> near = Collect(6, 0.15);
    ASSERT_EQ(near.size(), 1u);
    EXPECT_FLOAT_EQ(Entities().Get<WeaponComponent>(near[0]).range, 1);
    EXPECT_EQ(Entities().Get<WeaponComponent>(near[0]).dmg, hero->dph);

    // The first bolt at 0.5 s, its strike 0.7 s later, under the shadow.
    std::vector<eng::Entity> strikes = Collect(106, 1.0);
    EXPECT_TRUE(strikes.empty());
    // Read at 1.15 s, just before the strike at 1.2 s; the looser tolerance on x allows for the
    // drift in between.
    const eng::Vec3 shadow = cloud->ChildByName("yinzi")->GetTransform().Position();
    strikes = Collect(106, 0.2);
    ASSERT_EQ(strikes.size(), 1u);
    EXPECT_NEAR(PosOf(strikes[0]).x, shadow.x, 0.05);
    EXPECT_NEAR(PosOf(strikes[0]).y, shadow.y, 1e-4);
    EXPECT_FLOAT_EQ(Entities().Get<WeaponComponent>(strikes[0]).range, 0.8f);
    EXPECT_GT(shadow.x, 0);  // drifting to +x before the stick moved
    // Bolts up to 5.3 s strike; the cloud goes at 6 s.
    strikes = Collect(106, 6);
    // With the strike already collected, one cloud makes ten.
    EXPECT_EQ(strikes.size(), 9u);
    EXPECT_FALSE(hero->cloudGO);
}

TEST_F(Hero6Test, TheChargeNeverDropsBelowTheShortest) {
    // From 3 the five levels end at 0.5, which fits a cut of 0.5 each. From 0.6 the same cuts
    // would pass zero, so the floor takes over.
    heroManager->TotalMana = 3;
    for (int lv = 2; lv <= 6; ++lv) hero->ChangeWeaponLv(lv);
    EXPECT_FLOAT_EQ(heroManager->TotalMana, 0.5f);
    heroManager->TotalMana = 0.6f;
    for (int lv = 2; lv <= 6; ++lv) hero->ChangeWeaponLv(lv);
    EXPECT_FLOAT_EQ(heroManager->TotalMana, HeroManager::kShortestCharge);
}

TEST_F(Hero6Test, TheStormStrikes32TimesAnd64WithGearSkill46EachUnderItsOwnFlash) {
    for (bool twice : {false, true}) {
        SCOPED_TRACE(twice);
        heroManager->isSkill46 = twice;
        hero->LaunchSkill();
        ASSERT_TRUE(hero->skillGO);
        std::vector<eng::Vec3> hits;
        for (eng::Entity e : Collect(0, 9)) hits.push_back(PosOf(e));
        EXPECT_EQ(hits.size(), twice ? 64u : 32u);
        for (const eng::Vec3& h : hits) {
            EXPECT_LE(glm::length(eng::Vec2(h)), 2.0f + 1e-4f);
            // Each point is struck once, or twice with gear skill 46: the
            // second hit lands under its own strike's flash.
            EXPECT_EQ(std::count(hits.begin(), hits.end(), h), twice ? 2 : 1);
        }
        // Gives this storm time to end, so that none of its strikes are counted in the next pass.
        RunSeconds(2);
    }
}

}  // namespace
