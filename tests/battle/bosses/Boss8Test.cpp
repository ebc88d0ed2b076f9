// Boss 8 and its light balls: the ring armed a second in, the stage-2 balls
// the frame after 80 %, a ring ball's homing, clinging and strike, a stray
// stage-2 ball showing again by the boss, and all eight gone with the boss.
#include "BossPatternFixture.h"

#include "battle/bosses/Boss8.h"
#include "battle/bosses/LightBallBullet.h"

#include <glm/geometric.hpp>

namespace {

class Boss8Test : public BossPatternFixture {
protected:
    Boss8* Make() {
        PlaceHero({0, -4, 0});
        return Spawn<Boss8>(8, {0, 2, 0});
    }
    static LightBallBullet* Ball(const eng::Ref<eng::SceneObject>& o) {
        return o ? o->GetComp<LightBallBullet>() : nullptr;
    }
};

TEST_F(Boss8Test, TheRingIsArmedFirstAndTheSecondStageTheFrameAfterEightyPercent) {
    Boss8* boss = Make();
    ASSERT_TRUE(boss);
    ASSERT_TRUE(boss->group);
    EXPECT_EQ(boss->group->Parent(), nullptr);
    Run(1.05f);
    EXPECT_EQ(Anim(boss), "Skill1");
    Run(1.6f);  // "Skill1" done at 2 s, the balls grown by 2.5 s
    for (const auto& b : boss->fireGroup1) {
        ASSERT_TRUE(Ball(b));
        EXPECT_TRUE(Ball(b)->launch);
        EXPECT_EQ(Ball(b)->kind, 1);
    }
    EXPECT_FALSE(Ball(boss->fireGroup2[0])->launch);
    EXPECT_EQ(Anim(boss), "Move");
    const float turn = boss->group->GetTransform().LocalEulerZ();
    Run(0.5f);
    EXPECT_NEAR(boss->group->GetTransform().LocalEulerZ() - turn, 30, 0.5f);  // a degree a frame
    // It follows the boss at the start of each frame: at most a frame of the chase behind.
    EXPECT_NEAR(glm::length(boss->group->GetTransform().Position() - boss->Tra().Position()), 0, 0.02f);

    boss->GetCurHp(801, 1000);
    Run(1.0f / 60);
    EXPECT_EQ(boss->curStage, 1);
    boss->GetCurHp(800, 1000);
    Run(1.0f / 60);
    EXPECT_EQ(boss->curStage, 2);
    EXPECT_EQ(Anim(boss), "Skill1");
    Run(1.6f);
    for (const auto& b : boss->fireGroup2) {
        ASSERT_TRUE(Ball(b));
        EXPECT_EQ(Ball(b)->kind, 2);
        EXPECT_EQ(b->Parent(), nullptr);
    }
}

TEST_F(Boss8Test, ARingBallHomesClingsAndStrikesTwoSecondsLater) {
    Boss8* boss = Make();
    ASSERT_TRUE(boss);
    Run(2.6f);
    LightBallBullet* ball = Ball(boss->fireGroup1[0]);
    ASSERT_TRUE(ball && ball->launch);
    Run(1.0f);
    for (const auto& b : boss->fireGroup1) EXPECT_TRUE(Ball(b)->launch);  // the hero is far from all
    const eng::Vec3 at = ball->GetTransform().Position();
    PlaceHero({at.x + 0.3f, at.y, 0});
    Run(0.5f);
    EXPECT_FALSE(ball->launch);
    EXPECT_TRUE(ball->isArrive);
    EXPECT_TRUE(Ball(boss->fireGroup1[1])->launch);
    PlaceHero({-2, -3, 0});  // it clings wherever the hero goes
    Run(0.1f);
    EXPECT_NEAR(ball->GetTransform().Position().x, -2, 1e-4);
    EXPECT_TRUE(Bullets().empty());
    Run(2.0f);
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_FALSE(ball->isArrive);
    EXPECT_FLOAT_EQ(ball->GetTransform().LocalScale().x, 0);
    Run(3.6f);  // back in its slot, armed again
    EXPECT_TRUE(ball->launch);
    EXPECT_NEAR(glm::length(ball->GetTransform().LocalPosition() - ball->oriPos), 0, 1e-4);
}

TEST_F(Boss8Test, AStrayStageTwoBallShowsAgainByTheBoss) {
    Boss8* boss = Make();
    ASSERT_TRUE(boss);
    Run(2.6f);
    boss->GetCurHp(500, 1000);
    Run(1.6f);
    LightBallBullet* ball = Ball(boss->fireGroup2[2]);
    ASSERT_TRUE(ball && ball->launch);
    boss->Tra().SetPosition({20, 2, 0});
    Run(1.0f / 60);
    EXPECT_FALSE(ball->launch);
    EXPECT_FLOAT_EQ(ball->GetTransform().LocalScale().x, 0);
    EXPECT_TRUE(Bullets().empty());
    Run(3.6f);
    EXPECT_TRUE(ball->launch);
    EXPECT_LT(glm::length(ball->GetTransform().Position() - boss->Tra().Position()), 2.0f);
}

TEST_F(Boss8Test, DeathRemovesAllEightBalls) {
    Boss8* boss = Make();
    ASSERT_TRUE(boss);
    Run(2.6f);
    boss->GetCurHp(500, 1000);
    Run(1.6f);
    boss->Dead();
    Run(0.05f);
    for (const auto& b : boss->fireGroup1) EXPECT_FALSE(b);
    for (const auto& b : boss->fireGroup2) EXPECT_FALSE(b);
    EXPECT_FALSE(boss->group);
}

}  // namespace
