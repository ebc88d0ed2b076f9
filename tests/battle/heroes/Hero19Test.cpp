/*
 * Runs a hero whose weapon opens holes and whose skill stops enemies, then reads back the
 * entities, effects and switches that result. SetUp makes the hero and lets one frame pass; each
 * test then attacks or launches the skill directly and moves time on with RunSeconds or RunFrames.
 * Weapon entities are looked up by id, 119 for the part of a hole that hurts and 0 for the part
 * that pulls.
 */
#include "tests/battle/heroes/HeroFixture.h"

#include "battle/heroes/Hero19.h"
#include "battle/world/FollowSceneObjectTag.h"

#include <cmath>

namespace {

using battletest::HeroFixture;

using battletest::Made;

class Hero19Test : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        hero = MakeHero<Hero19>("Heroes/Hero19", 19, {.skillCost = 10});
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // hero without a null check.
        ASSERT_NE(hero, nullptr);
        eng::Loop::RunFrames(1);
    }
    Hero19* hero = nullptr;
};

TEST_F(Hero19Test, SetUpForcesItsGearAndCutsTheCost) {
    EXPECT_TRUE(heroManager->isSkill34 && heroManager->isSkill74 && heroManager->isSkill75);
    EXPECT_EQ(hero->SkillCost(), 8);
    EXPECT_FLOAT_EQ(hero->timeStop, 10);
}

TEST_F(Hero19Test, AHoleGrowsThenPullsAndHurtsUntilItCloses) {
    struct Row {
        int lv;
        float r;
    };
    for (const Row& row : {Row{1, 1.0f}, Row{5, 1.5f}}) {
        SCOPED_TRACE(row.lv);
        hero->ChangeWeaponLv(row.lv);
        hero->WeaponAttack();
        // The two waits bracket the opening: nothing at 0.15 s, both entities at 0.25 s.
        RunSeconds(0.15);
        EXPECT_TRUE(WeaponEntities(119).empty());
        RunSeconds(0.1);
        const std::vector<eng::Entity> hurt = WeaponEntities(119), pull = WeaponEntities(0);
        ASSERT_EQ(hurt.size(), 1u);
        ASSERT_EQ(pull.size(), 1u);
        const WeaponComponent h = Entities().Get<WeaponComponent>(hurt[0]);
        const WeaponComponent p = Entities().Get<WeaponComponent>(pull[0]);
        EXPECT_FLOAT_EQ(h.range, row.r);
        EXPECT_EQ(h.dmg, hero->WeaponFinalDmg());
        EXPECT_TRUE(h.isMainWeapon);
        EXPECT_FLOAT_EQ(p.range, row.r);
        EXPECT_EQ(p.dmg, 0);
        EXPECT_TRUE(p.isGravity);
        eng::SceneObject* fx = Entities().GetManaged<FollowSceneObjectTag>(hurt[0])->TargetSceneObject.Get();
        ASSERT_NE(fx, nullptr);
        // The effect is scaled to the hole's range, so what is seen matches what is hit.
        EXPECT_FLOAT_EQ(fx->GetTransform().LocalScale().x, row.r);
        const eng::Vec3 at = fx->GetTransform().Position();
        const eng::Vec3 me = heroManager->POS();
        EXPECT_LE(std::abs(at.x - me.x), 3);
        EXPECT_LE(std::abs(at.y - me.y), 3);
        EXPECT_FLOAT_EQ(at.z, 5);
        RunSeconds(3.8);  // 4.05 s in
        EXPECT_TRUE(fx->ActiveSelf());
        EXPECT_LT(fx->GetTransform().LocalScale().x, row.r);  // closing
        // By 4.15 s the effect is gone, so fx must not be used after this wait.
        RunSeconds(0.1);
        EXPECT_EQ(Made("FX_Character19_P1"), 0);
        // Entities left from this row would break the next row's empty and size checks.
        for (eng::Entity e : hurt) Entities().Destroy(e);
        for (eng::Entity e : pull) Entities().Destroy(e);
    }
}

TEST_F(Hero19Test, LevelSixOpensEightSpreadHolesFifthsOfASecondApart) {
    hero->ChangeWeaponLv(6);
    hero->WeaponAttack();
    ASSERT_EQ(hero->points.size(), 8u);
    const eng::Vec3 me = hero->GetTransform().Position();
    for (size_t i = 0; i < 8; ++i) {
        const float d = glm::length(hero->points[i] - eng::Vec2{me.x, me.y});
        EXPECT_GE(d, 0.75f - 1e-4f);
        EXPECT_LE(d, 3.25f + 1e-4f);
        // Holes of range 0.75 whose centres are 1.5 apart can touch but not overlap.
        for (size_t j = 0; j < i; ++j) EXPECT_GE(glm::length(hero->points[i] - hero->points[j]), 1.5f);
    }
    std::vector<int> opened;
    for (int f = 1; f <= 60 * 6; ++f) {
        eng::Loop::RunFrames(1);
        const size_t n = WeaponEntities(119).size();
        // One frame is logged per rise in the count of live holes, so this works as long as none
        // disappears before the eighth has opened, at about 1.6 s.
        if (n > opened.size()) opened.push_back(f);
        if (f == 60 * 4) {
            EXPECT_EQ(Made("FX_Character19_P2"), 8);
        }
    }
    ASSERT_EQ(opened.size(), 8u);
    // Hole 0 opens at 0.2 s (frame 12) and hole 7 at 1.6 s (frame 96); the tolerance is a little
    // over one frame.
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(opened[i] / 60.0, 0.2 * i + 0.2, 0.02) << i;
    EXPECT_EQ(Made("FX_Character19_P2"), 0);
    ASSERT_FALSE(Weapons(119).empty());
    EXPECT_FLOAT_EQ(Weapons(119)[0].range, 0.75f);
}

TEST_F(Hero19Test, ACrowdedDrawStillEnds) {
    // No two points 1.5 apart fit within 0.2 of the centre: after the first,
    // each is taken after 1000 rejections instead of drawing for ever.
    const std::vector<eng::Vec2> pts = Hero19::GeneratePoints(eng::Vec2{1, 1}, 0.1f, 0.2f);
    ASSERT_EQ(pts.size(), 8u);
    // Giving up the spacing does not give up the outer radius.
    for (const eng::Vec2& p : pts) EXPECT_LE(glm::length(p - eng::Vec2{1, 1}), 0.2f + 1e-5f);
}

TEST_F(Hero19Test, TheTimeStopHoldsTenSecondsWithTheClockOnTheHero) {
    hero->LaunchSkill();
    EXPECT_TRUE(game->stopEnemyMove);
    // The hero moves after the launch, so a clock left at the launch point would fail the check
    // below.
    hero->GetTransform().SetPosition({2, 1, 0});
    heroManager->ChangePos({2, 1, 0});
    RunSeconds(0.1);
    ASSERT_TRUE(hero->clockFx);
    EXPECT_NEAR(hero->clockFx->GetTransform().Position().x, heroManager->POS().x, 1e-5);
    hero->SkillFinish();  // the stop runs on its own clock
    // 0.1 + 9.8 is 9.9 s, just inside the stop; the next 0.2 s ends at 10.1 s, just past it.
    RunSeconds(9.8);
    EXPECT_TRUE(game->stopEnemyMove);
    RunSeconds(0.2);
    EXPECT_FALSE(game->stopEnemyMove);
    EXPECT_FALSE(hero->clockFx);
    EXPECT_TRUE(heroManager->FireSwitch);
}

}  // namespace
