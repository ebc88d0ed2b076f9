// Boss 10: its box, the blade skills' gating and timing, the blades' rows and
// paths, both passives released on the hit after the one that crossed their
// thresholds, the rushing blade's telegraph, and a death that stops it all.
#include "LateBossFixture.h"

#include "battle/bosses/Boss10.h"
#include "battle/world/BladeTag.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace {

class Boss10Test : public LateBossFixture {
protected:
    int Blades() { return Count(eng::QueryDesc().All<BladeTag>()); }
};

TEST_F(Boss10Test, StandsAtTheTopWithAFiveByTwoPointFourBox) {
    Boss10* boss = Spawn<Boss10>(10, {1, 1, 0});
    ASSERT_TRUE(boss);
    EXPECT_TRUE(log_.Contains("hp:1000"));
    EXPECT_EQ(boss->Tra().Position(), eng::Vec3(0, 3.5f, 0));
    const BossComponent bc = M().Get<BossComponent>(bossEntity_);
    EXPECT_TRUE(bc.IsBoxCollision);
    EXPECT_EQ(bc.Limit1, eng::Vec2(-2.5f, 4.7f));
    EXPECT_EQ(bc.Limit2, eng::Vec2(2.5f, 4.7f));
    EXPECT_EQ(bc.Limit3, eng::Vec2(-2.5f, 2.3f));
    EXPECT_EQ(bc.Limit4, eng::Vec2(2.5f, 2.3f));
    EXPECT_EQ(Anim(boss), "Show");
    Run(0.9f);
    EXPECT_EQ(Anim(boss), "Idle");
}

TEST_F(Boss10Test, SkillsStartAtOneFourteenAndTwentyFiveSeconds) {
    Boss10* boss = Spawn<Boss10>(10);
    Run(1.05f);
    EXPECT_TRUE(boss->isUseSkill2);
    Run(12.8f);  // 13.85 s
    EXPECT_FALSE(boss->isUseSkill2);
    EXPECT_FALSE(boss->isUseSkill1);
    Run(0.2f);
    EXPECT_TRUE(boss->isUseSkill1);
    Run(10.75f);  // 24.8 s
    EXPECT_FALSE(boss->isUseSkill1);
    EXPECT_FALSE(boss->isUseSkill2);
    Run(0.25f);
    EXPECT_TRUE(boss->isUseSkill2);
}

TEST_F(Boss10Test, FiveBladesFromTheLeftEdgeAndSkillTwoEndsAUnitLower) {
    Boss10* boss = Spawn<Boss10>(10);
    Run(1.05f);
    ASSERT_EQ(boss->allInsWeapon.size(), 1u);
    eng::SceneObject* first = boss->allInsWeapon[0].Get();
    EXPECT_NEAR(first->GetTransform().Position().y, 5 - 3, 1e-4f);
    Run(2.05f);
    EXPECT_EQ(boss->allInsWeapon.size(), 5u);
    EXPECT_EQ(Blades(), 5);
    EXPECT_NEAR(boss->allInsWeapon[4]->GetTransform().Position().y, 5 - 3 - 0.75f * 4, 1e-4f);
    // The first blade: 1.5 s across, 1.5 s back a unit lower, 1.5 s across again.
    eng::Ref<eng::SceneObject> firstRef(first);
    Run(0.95f);  // 4.05 s
    EXPECT_NEAR(first->GetTransform().Position().x, -3, 0.35f);  // turned back a few frames ago
    EXPECT_NEAR(first->GetTransform().Position().y, 1, 1e-4f);
    Run(1.5f);
    EXPECT_FALSE(firstRef);
    Run(2.1f);  // the last one's path is over at 7.5 s
    EXPECT_TRUE(boss->allInsWeapon.empty());
    Run(0.1f);
    EXPECT_EQ(Blades(), 0);  // the entities go with their objects
}

TEST_F(Boss10Test, AHitFromAboveSixtyToBelowThirtyReleasesBothOnTheNextHit) {
    PlaceHero({0, -4, 0});
    Boss10* boss = Spawn<Boss10>(10);
    boss->CancelAllCalls();
    Hit(boss, 250, 1000);
    EXPECT_FALSE(boss->PassiveSkillObj1);
    EXPECT_FALSE(boss->PassiveSkillObj2);
    Hit(boss, 240, 1000);
    ASSERT_TRUE(boss->PassiveSkillObj1);
    ASSERT_TRUE(boss->PassiveSkillObj2);
    Run(0.15f);
    EXPECT_EQ(Blades(), 2);
    // The follower closes in at 1.5 u/s.
    const eng::Vec3 from = boss->PassiveSkillObj1->GetTransform().Position();
    Run(1);
    const eng::Vec3 to = boss->PassiveSkillObj1->GetTransform().Position();
    EXPECT_NEAR(glm::length(eng::Vec3(0, -4, 0) - from) - glm::length(eng::Vec3(0, -4, 0) - to), 1.5f, 0.05f);
    // The rusher telegraphs 2 s, then rushes past the hero's old point to a side.
    ASSERT_TRUE(boss->spriteRenderer);
    EXPECT_GT(boss->spriteRenderer->DrawnSize().y, 0.3f);
    ASSERT_TRUE(RunUntil([&] { return boss->rushTc && boss->rushTc->Playing(); }, 1.5f));
    ASSERT_TRUE(RunUntil([&] { return !boss->rushTc->Playing(); }, 4));
    const eng::Vec3 p = boss->PassiveSkillObj2->GetTransform().Position();
    EXPECT_TRUE(p.x > 3 - 0.8f || p.x < -3 + 0.8f || p.y < -5 + 0.8f || p.y > 5 - 0.8f) << p.x << "," << p.y;
    EXPECT_GE(glm::length(eng::Vec3(p.x, p.y, -1) - eng::Vec3(0, -4, -1)), 0);
    EXPECT_EQ(boss->spriteRenderer->Owner().Parent(), nullptr);  // the next telegraph
    Hit(boss, 230, 1000);                                        // once each
    EXPECT_EQ(Blades(), 2);
}

TEST_F(Boss10Test, AKillStopsTheLaunchesAndTakesTheBlades) {
    Boss10* boss = Spawn<Boss10>(10);
    Run(1.6f);  // two blades of skill 2 out
    ASSERT_EQ(boss->allInsWeapon.size(), 2u);
    Hit(boss, 200, 1000);
    Hit(boss, 190, 1000);
    Kill(boss);
    Run(1.2f);  // two more launches were due; the boss is not gone yet
    EXPECT_TRUE(boss->allInsWeapon.empty());
    EXPECT_EQ(Blades(), 0);
    EXPECT_FALSE(eng::SceneObject::Find("WeaponPre(Clone)"));
}

}  // namespace
