// Bosses 2 and 3: the warning line and its volleys, the rush to the arena
// edge, the chase, a death during the warning, a rush into a corner, and
// boss 3's shot angles cycling over the whole fight.
#include "BossPatternFixture.h"

#include "battle/bosses/Boss2.h"
#include "battle/bosses/Boss3.h"
#include "engine/render/SpriteRenderer.h"

namespace {

class Boss2And3Test : public BossPatternFixture {};

TEST_F(Boss2And3Test, Boss2WarnsWithTwoFansThenRushesPastTheHeroToTheEdge) {
    PlaceHero({0, -2, 0});
    Boss2* boss = Spawn<Boss2>(2, {0, 2, 0});
    ASSERT_TRUE(boss);
    ASSERT_TRUE(boss->spriteRenderer);
    Run(1.95f);
    EXPECT_TRUE(Bullets().empty());
    Run(0.1f);  // 2.05 s: the warning and its first fan
    EXPECT_EQ(Anim(boss), "Attack_Ready");
    EXPECT_EQ(Bullets().size(), 3u);
    eng::SpriteRenderer* line = boss->spriteRenderer.Get();
    EXPECT_EQ(line->Owner().Parent(), nullptr);  // left in the world while it grows
    Run(0.95f);  // 3.0 s: half grown, the second fan
    EXPECT_NEAR(line->DrawnSize().y, 2, 0.1f);
    EXPECT_EQ(Bullets().size(), 6u);
    std::vector<int> offsets;
    for (const auto& b : Bullets()) offsets.push_back(b.offset);
    EXPECT_EQ(offsets, (std::vector<int>{-1, 0, 1, -1, 0, 1}));
    // Pointing down at the hero: turned half a turn.
    EXPECT_NEAR(std::fabs(line->GetTransform().EulerZ()), 180, 1);
    EXPECT_NEAR(boss->Tra().Position().y, 2, 1e-4);

    Run(1.1f);  // 4.1 s: rushing
    EXPECT_EQ(Anim(boss), "Attack_Rush");
    EXPECT_EQ(line->Owner().Parent(), &boss->Owner());
    EXPECT_LT(line->DrawnSize().y, 0.01f);
    EXPECT_LT(boss->Tra().Position().y, 2);
    // Through the hero (4.12 away) and on to 1 of the bottom edge at -5.
    Run(1.2f);
    EXPECT_EQ(Anim(boss), "Idle");
    EXPECT_NEAR(boss->Tra().Position().y, -4.2f, 0.1f);
    EXPECT_TRUE(boss->IsCalling("Attack"));
    Run(2.0f);
    EXPECT_EQ(Anim(boss), "Move");  // the chase, 2 s after the rush
    EXPECT_EQ(boss->attackTimes, 2);
    Run(1.6f);  // at most 1.5 s of chase, then the next warning at once
    EXPECT_EQ(boss->attackTimes, 3);
    EXPECT_EQ(Anim(boss), "Attack_Ready");
}

TEST_F(Boss2And3Test, Boss2KilledDuringTheWarningNeverRushes) {
    PlaceHero({0, -2, 0});
    Boss2* boss = Spawn<Boss2>(2, {0, 2, 0});
    ASSERT_TRUE(boss);
    eng::Ref<eng::SceneObject> line(&boss->spriteRenderer->Owner());
    eng::Ref<eng::SceneObject> object(&boss->Owner());
    Run(2.5f);
    boss->Dead();
    Run(0.05f);
    EXPECT_FALSE(line);
    EXPECT_EQ(Anim(boss, 1), "Die");
    Run(0.6f);  // the second fan was already scheduled: it still fires
    EXPECT_EQ(Bullets().size(), 6u);
    EXPECT_NEAR(object->GetTransform().Position().y, 2, 1e-4);
    Run(2.5f);
    EXPECT_FALSE(object);  // "Die", then delayDispose a second later
}

TEST_F(Boss2And3Test, ARushIntoACornerEndsOnce) {
    ui_->Limit1 = {-3, -3};
    ui_->Limit2 = {3, 3};
    PlaceHero({1.5f, 1.5f, 0});
    Boss2* boss = Spawn<Boss2>(2, {0, 0, 0});
    ASSERT_TRUE(boss);
    Run(4.05f);
    EXPECT_EQ(Anim(boss), "Attack_Rush");
    Run(1.0f);  // past the hero both the top and the right test hold
    EXPECT_EQ(Anim(boss), "Idle");
    Run(2.05f);
    EXPECT_EQ(boss->attackTimes, 2);  // one chase, not a second warning
    EXPECT_EQ(Anim(boss), "Move");
    Run(0.1f);
    EXPECT_EQ(boss->attackTimes, 2);
}

TEST_F(Boss2And3Test, AWarningOnTheHerosSpotKeepsItsDirection) {
    PlaceHero({0, 1, 0});
    Boss2* boss = Spawn<Boss2>(2, {0, 1, 0});
    ASSERT_TRUE(boss);
    Run(3);
    EXPECT_FLOAT_EQ(boss->direction.x, 0);
    EXPECT_FLOAT_EQ(boss->direction.y, 1);
    Run(1.5f);
    const eng::Vec3 p = boss->Tra().Position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST_F(Boss2And3Test, Boss3ShotsCycleSixAnglesAcrossWarnings) {
    PlaceHero({0, -2, 0});
    Boss3* boss = Spawn<Boss3>(3, {0, 2, 0});
    ASSERT_TRUE(boss);
    Run(2.05f);
    EXPECT_NE(Anim(boss), "Attack_Ready");
    EXPECT_EQ(Bullets().size(), 1u);
    std::vector<int> offsets;
    for (int i = 0; i < 40 * 60 && offsets.size() < 8; ++i) {
        eng::Loop::RunFrames(1);
        const auto all = Bullets();
        if (all.size() > offsets.size()) {
            for (std::size_t k = offsets.size(); k < all.size(); ++k) {
                offsets.push_back(all[k].offset);
                EXPECT_TRUE(all[k].rebound);
            }
        }
    }
    // Index 0..5 make offsets -1..4; two a warning, on over the whole fight.
    EXPECT_EQ(offsets, (std::vector<int>{-1, 0, 1, 2, 3, 4, -1, 0}));
    EXPECT_GE(boss->attackTimes, 7);
}

}  // namespace
