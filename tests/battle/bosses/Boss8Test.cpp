// Boss 8 and its light balls in the boss fight: the ring armed a second in
// and turning a degree a frame, the stage-2 balls the frame after 80 %, a
// ring ball's homing, clinging and strike, a stage-2 ball showing again at
// its offset from the boss, and all eight gone with the boss.
#include "BossFightFixture.h"

#include "battle/bosses/Boss8.h"
#include "battle/bosses/LightBallBullet.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace {

class Boss8Test : public bossfight::BossFightFixture {
protected:
    static LightBallBullet* Ball(const eng::Ref<eng::SceneObject>& o) {
        return o ? o->GetComp<LightBallBullet>() : nullptr;
    }
    // Into stage 2: HP 1000, one hit to 700, the frames until it arms the second four.
    void ToStageTwo(Boss8* boss) {
        SetBossHp(1000);
        HitFor(300);
        ASSERT_TRUE(RunUntil([&] { return Ball(boss->fireGroup2[0])->launch; }, 2));
    }
};

TEST_F(Boss8Test, TheRingIsArmedFirstAndTheSecondStageTheFrameAfterEightyPercent) {
    Boss8* boss = EnterBoss<Boss8>(8);
    ASSERT_TRUE(boss);
    ASSERT_TRUE(boss->group);
    EXPECT_EQ(boss->group->Parent(), nullptr);
    const eng::Vec3 start = boss->Tra().Position();
    PlaceHero(start.x, start.y - 5);  // out of every ball's reach
    ASSERT_TRUE(RunUntil([&] { return CurrentAnim() == "Skill1"; }, 1.2));
    EXPECT_NEAR(T(), 1, 0.05);
    RunSeconds(1.6);  // "Skill1" done at 2 s, the balls grown by 2.5 s
    for (const auto& b : boss->fireGroup1) {
        ASSERT_TRUE(Ball(b));
        EXPECT_TRUE(Ball(b)->launch);
        EXPECT_EQ(Ball(b)->kind, 1);
    }
    for (const auto& b : boss->fireGroup2) EXPECT_FALSE(Ball(b)->launch);
    EXPECT_EQ(CurrentAnim(), "Move");
    const float turn = boss->group->GetTransform().LocalEulerZ();
    RunSeconds(0.5);
    EXPECT_NEAR(std::fmod(boss->group->GetTransform().LocalEulerZ() - turn + 360, 360.0f), 30, 0.5f);
    // It follows the boss: at most a frame of the chase behind.
    EXPECT_LT(glm::length(boss->group->GetTransform().Position() - boss->Tra().Position()), 0.02f);

    SetBossHp(1000);
    HitFor(199);
    RunSeconds(0.5);
    EXPECT_EQ(boss->curStage, 1) << "801 of 1000";
    HitFor(1);
    RunSeconds(1.0 / 60);
    EXPECT_EQ(boss->curStage, 2) << "the frame after the report that reached 800";
    EXPECT_EQ(CurrentAnim(), "Skill1");
    RunSeconds(1.6);
    for (std::size_t i = 0; i < 4; ++i) {
        LightBallBullet* b = Ball(boss->fireGroup2[i]);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->kind, 2);
        EXPECT_TRUE(b->launch);
        EXPECT_EQ(boss->fireGroup2[i]->Parent(), nullptr);
    }
}

TEST_F(Boss8Test, ARingBallHomesClingsAndStrikesTwoSecondsLater) {
    Boss8* boss = EnterBoss<Boss8>(8);
    ASSERT_TRUE(boss);
    RunSeconds(2.6);
    LightBallBullet* ball = Ball(boss->fireGroup1[0]);
    ASSERT_TRUE(ball && ball->launch);
    const eng::Vec3 at = ball->GetTransform().Position();
    PlaceHero(at.x + 0.3f, at.y);
    ASSERT_TRUE(RunUntil([&] { return ball->isArrive; }, 0.5));
    EXPECT_FALSE(ball->launch);
    const double clung = T();
    const eng::Vec2 away(UIManager::Instance->Limit1 + eng::Vec2(1, 1));
    PlaceHero(away.x, away.y);  // it clings wherever the hero goes
    RunSeconds(0.1);
    EXPECT_NEAR(glm::length(eng::Vec2(ball->GetTransform().Position()) - away), 0, 1e-4);
    ASSERT_TRUE(RunUntil([&] { return ball->GetTransform().LocalScale().x == 0; }, 2.5));
    EXPECT_NEAR(T() - clung, 2, 0.05);
    EXPECT_FALSE(ball->isArrive);
    const auto strike = ShotsBetween(T() - 0.01, T() + 1);
    ASSERT_EQ(strike.size(), 1u);
    EXPECT_EQ(strike[0].tag.Damage, boss->dmg);
    EXPECT_NEAR(glm::length(eng::Vec2(strike[0].at) - away), 0, 1e-4);
    RunSeconds(3.6);  // back in its slot on the ring, armed again
    EXPECT_TRUE(ball->launch);
    EXPECT_NEAR(glm::length(ball->GetTransform().LocalPosition() - ball->oriPos), 0, 1e-4);
}

TEST_F(Boss8Test, AStageTwoBallShowsAgainAtItsOffsetFromTheBossAndDeathTakesAllEight) {
    Boss8* boss = EnterBoss<Boss8>(8);
    ASSERT_TRUE(boss);
    RunSeconds(2.6);
    ToStageTwo(boss);
    // Each stage-2 ball, the frame it starts to show again: where it stands against the boss.
    int shown = 0;
    float hidden[4] = {1, 1, 1, 1};
    RunUntil(
        [&] {
            for (std::size_t i = 0; i < 4; ++i) {
                LightBallBullet* b = Ball(boss->fireGroup2[i]);
                const float scale = b->GetTransform().LocalScale().x;
                if (hidden[i] == 0 && scale > 0) {
                    ++shown;
                    const eng::Vec2 o = b->offsets[i];
                    EXPECT_NEAR(glm::length(eng::Vec2(b->GetTransform().Position() - boss->Tra().Position()) - o), 0,
                                0.02f)
                        << "ball " << i;
                }
                hidden[i] = scale;
            }
            return shown >= 2;
        },
        60);
    EXPECT_GE(shown, 2);

    std::vector<eng::Ref<eng::SceneObject>> balls(boss->fireGroup1.begin(), boss->fireGroup1.end());
    balls.insert(balls.end(), boss->fireGroup2.begin(), boss->fireGroup2.end());
    Kill();
    RunSeconds(1.0 / 60);
    for (const auto& b : balls) EXPECT_FALSE(b);
    EXPECT_FALSE(boss->group);
    PlaceHeroAwayFromBoss();
    ExpectDeathSequence(1);
}

}  // namespace
