// Boss 11: its box, the beams of skill 1 on the hero's x of the skill's start,
// the sweeps of skill 2, the skills' gating, and a death that leaves no beam.
#include "LateBossFixture.h"

#include "battle/bosses/Boss11.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class Boss11Test : public LateBossFixture {
protected:
    std::vector<LaserTag> Beams() {
        std::vector<LaserTag> out;
        for (eng::Entity e : M().MakeQuery(eng::QueryDesc().All<LaserTag>()).Entities())
            out.push_back(M().Get<LaserTag>(e));
        return out;
    }
};

TEST_F(Boss11Test, StandsNearTheTopWithASixByTwoPointSixBox) {
    Boss11* boss = Spawn<Boss11>(11, {1, 1, 0});
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->Tra().Position(), eng::Vec3(0, 3, 0));
    EXPECT_EQ(M().Get<eng::Translation>(bossEntity_).value, eng::Vec3(0, 3, 0));
    const BossComponent bc = M().Get<BossComponent>(bossEntity_);
    EXPECT_TRUE(bc.IsBoxCollision);
    EXPECT_EQ(bc.Limit1, eng::Vec2(-3, 4.3f));
    EXPECT_EQ(bc.Limit2, eng::Vec2(3, 4.3f));
    EXPECT_EQ(bc.Limit3, eng::Vec2(-3, 1.7f));
    EXPECT_EQ(bc.Limit4, eng::Vec2(3, 1.7f));
    EXPECT_EQ(bc.maxHp, 1000);  // the rest written back unchanged
}

TEST_F(Boss11Test, SkillOneBurnsWhereTheHeroStoodWhenItBegan) {
    PlaceHero({1, -2, 0});
    Boss11* boss = Spawn<Boss11>(11);
    Run(1.05f);
    EXPECT_EQ(Anim(boss), "Skill");
    EXPECT_EQ(Lasers(), 0);  // the warning
    PlaceHero({-2.2f, -2, 0});  // more than 0.4 from every beam
    Run(0.8f);
    std::vector<float> xs;
    for (const LaserTag& b : Beams()) xs.push_back(b.InsPos.x);
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_FLOAT_EQ(xs[0], -0.5f);
    EXPECT_FLOAT_EQ(xs[1], 1);
    EXPECT_FLOAT_EQ(xs[2], 2.5f);
    for (const LaserTag& b : Beams()) EXPECT_FLOAT_EQ(b.InsPos.y, 0);
    const int hp = HeroHp();
    Run(1);
    EXPECT_EQ(HeroHp(), hp);
    PlaceHero({1.3f, 4, 0});  // on a column, at any height
    Run(0.1f);
    EXPECT_LT(HeroHp(), hp);
    Run(4.2f);
    EXPECT_EQ(Lasers(), 0);  // 5 s of burning
}

TEST_F(Boss11Test, SkillTwoSweepsBothBeamsAfterSkillOneEnds) {
    Boss11* boss = Spawn<Boss11>(11);
    Run(11.9f);
    EXPECT_FALSE(boss->isUseSkill1);
    EXPECT_EQ(Lasers(), 0);  // skill 2's ticks during skill 1 were lost
    Run(0.2f);  // the tick at 12 s
    ASSERT_EQ(Lasers(), 2);
    EXPECT_TRUE(boss->isUseSkill2);
    EXPECT_EQ(boss->Use2Count, 1);
    EXPECT_EQ(boss->Use1Count, 0);
    for (const LaserTag& b : Beams()) {
        EXPECT_FLOAT_EQ(b.KeepTime, 3);
        if (b.Direction.x != 0) {  // vertical beam: from a side to 4 beyond the middle
            EXPECT_FLOAT_EQ(b.Spd, 3 + 4);
            EXPECT_FLOAT_EQ(std::fabs(b.InsPos.x), 3);
            EXPECT_FLOAT_EQ(b.EndPos.x, 4 * b.Direction.x);
        } else {  // horizontal beam: from the bottom or top to 2 beyond
            EXPECT_FLOAT_EQ(b.Spd, 5 + 2);
            EXPECT_FLOAT_EQ(std::fabs(b.InsPos.y), 5);
            EXPECT_FLOAT_EQ(b.EndPos.y, 2 * b.Direction.y);
        }
    }
    Run(15);
    EXPECT_FALSE(boss->isUseSkill2);
}

TEST_F(Boss11Test, SkillOneRunsAtMostThreeTimesInARow) {
    Boss11* boss = Spawn<Boss11>(11);
    boss->Use1Count = 3;
    boss->Skill1();
    EXPECT_FALSE(boss->isUseSkill1);
    boss->Use2Count = 2;
    boss->Skill2();
    EXPECT_FALSE(boss->isUseSkill2);
    boss->Use2Count = 1;
    boss->Skill2();
    EXPECT_TRUE(boss->isUseSkill2);
    EXPECT_EQ(boss->Use1Count, 0);
    boss->Skill1();  // never together
    EXPECT_FALSE(boss->isUseSkill1);
}

TEST_F(Boss11Test, AKillInTheWarningMakesNoBeam) {
    Boss11* boss = Spawn<Boss11>(11);
    Run(1.3f);
    ASSERT_TRUE(boss->isUseSkill1);
    Kill(boss);
    Run(1);
    EXPECT_EQ(Lasers(), 0);
}

TEST_F(Boss11Test, BeamsEndWithTheirEffectsWhenDieCompletes) {
    Boss11* boss = Spawn<Boss11>(11);
    Run(2);
    ASSERT_EQ(Lasers(), 3);
    Kill(boss);
    Run(0.8f);  // "Die" is over
    EXPECT_EQ(Lasers(), 0);
    EXPECT_TRUE(boss->allFxs.empty());
    const int hp = HeroHp();
    PlaceHero({0, 0, 0});
    Run(0.5f);
    EXPECT_EQ(HeroHp(), hp);
}

}  // namespace
