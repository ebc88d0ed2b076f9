// Boss 5: walk, summon, barrage in turn; the summon's eight points on the
// ring round the arena's middle and their enemies half a second after the
// marks; a death in between cancels them all.
#include "BossPatternFixture.h"

#include "battle/bosses/Boss5.h"

#include <glm/geometric.hpp>

namespace {

class Boss5Test : public BossPatternFixture {
protected:
    Boss5* Make() {
        ui_->bossFightMidPoint = {0.5f, 0, 0};
        PlaceHero({0, 1, 0});
        return Spawn<Boss5>(5, {0, 2, 0});
    }
};

TEST_F(Boss5Test, WalksSummonsOnTheRingThenFiresSixShots) {
    Boss5* boss = Make();
    ASSERT_TRUE(boss);
    Run(1.05f);
    EXPECT_EQ(Anim(boss), "Move");
    EXPECT_EQ(boss->attackTimes, 1);
    Run(2.45f);  // 3.5 s: the walk (1.41 u at 1 u/s) ended, 1 s later the summon
    EXPECT_EQ(boss->attackTimes, 2);
    EXPECT_TRUE(log_.Contains("summon*-"));
    EXPECT_EQ(Anim(boss), "Attack");
    Run(0.6f);  // 4.1 s: the marks, the enemies not yet
    ASSERT_EQ(boss->insPos.size(), 8u);
    for (const eng::Vec3& p : boss->insPos) EXPECT_NEAR(glm::length(p - ui_->bossFightMidPoint), 2.5f, 1e-4);
    EXPECT_EQ(boss->index, 0);
    Run(0.5f);  // 0.5 s after the marks, all eight in the marks' order
    EXPECT_EQ(boss->index, 8);
    EXPECT_TRUE(Bullets().empty());
    Run(1.5f);  // 6.1 s: the barrage's first shot, 2 s after the summon
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_EQ(Bullets()[0].Damage, 6);  // trunc(10 x 0.6)
    Run(4.8f);
    EXPECT_EQ(Bullets().size(), 5u);
    Run(1.2f);
    EXPECT_EQ(Bullets().size(), 6u);
    Run(1.0f);  // 13.1 s
    EXPECT_EQ(Anim(boss), "Idle");
    Run(6.0f);  // 19.1 s: the walk again, but the boss already stands on the hero's spot
    EXPECT_EQ(boss->attackTimes, 4);
    EXPECT_EQ(Anim(boss), "Idle");
    Run(1.0f);  // so the summon comes 1 s later
    EXPECT_EQ(boss->attackTimes, 5);
    EXPECT_EQ(Anim(boss), "Attack");
    EXPECT_EQ(Bullets().size(), 6u);
}

TEST_F(Boss5Test, AKillAfterTheMarksSummonsNothingAndFiresNothing) {
    Boss5* boss = Make();
    ASSERT_TRUE(boss);
    eng::Ref<eng::SceneObject> object(&boss->Owner());
    Run(4.2f);
    ASSERT_EQ(boss->insPos.size(), 8u);
    boss->Dead();
    EXPECT_FALSE(boss->IsCalling("delaySummer"));
    EXPECT_FALSE(boss->IsCalling("Attack"));
    Run(1.0f);
    EXPECT_EQ(boss->index, 0);
    Run(10);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_FALSE(object);
}

}  // namespace
