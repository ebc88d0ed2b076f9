// Boss 9: its three skills (the draw, the volley's aim and fans, the move's
// walk and run, the jump's invincible leave, its landing where the hero
// stood a second before and the ring of shards 2 units round it).
#include "BossPatternFixture.h"

#include "battle/bosses/Boss9.h"

#include <glm/geometric.hpp>

#include <set>

namespace {

class Boss9Test : public BossPatternFixture {
protected:
    Boss9* Make(eng::Vec3 hero) {
        PlaceHero(hero);
        Boss9* boss = Spawn<Boss9>(9, {0, 0, 0});
        if (boss) boss->CancelCalls("Attack");  // each test runs one skill
        return boss;
    }
    bool Invincible() { return M().Get<BossComponent>(bossEntity_).isInvincible; }
};

TEST_F(Boss9Test, EachReadyStepDrawsOneOfTheThreeSkills) {
    PlaceHero({0, 3, 0});
    Boss9* boss = Spawn<Boss9>(9, {0, 0, 0});
    ASSERT_TRUE(boss);
    Run(1.05f);
    EXPECT_GE(boss->attackTimes, 0);
    EXPECT_LE(boss->attackTimes, 2);
    std::set<int> drawn;
    for (int i = 0; i < 60; ++i) {
        boss->CancelAllCalls();
        boss->Attack();
        drawn.insert(boss->attackTimes);
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
}

TEST_F(Boss9Test, TheVolleyFiresFiveSymmetricFansOnTheAimTakenAtTheStart) {
    Boss9* boss = Make({0, 3, 0});  // straight above: aim 0
    ASSERT_TRUE(boss);
    boss->RunSkill(2);
    EXPECT_EQ(Anim(boss), "Attack");
    Run(0.45f);
    EXPECT_TRUE(Bullets().empty());
    Run(0.1f);
    auto fan = Bullets();
    ASSERT_EQ(fan.size(), 5u);
    float sumX = 0;
    for (const auto& b : fan) sumX += b.direction.x;
    EXPECT_NEAR(sumX, 0, 1e-4);
    EXPECT_NEAR(fan[2].direction.y, 1, 1e-4);
    PlaceHero({3, 0, 0});  // the aim is kept
    Run(0.85f);
    const auto all = Bullets();
    ASSERT_EQ(all.size(), 25u);
    EXPECT_NEAR(all.back().direction.y, fan.back().direction.y, 1e-4);
    EXPECT_TRUE(boss->IsCalling("Attack"));
}

TEST_F(Boss9Test, TheMoveWalksThreeSecondsRunsOneAndRests) {
    Boss9* boss = Make({0, 5, 0});
    ASSERT_TRUE(boss);
    boss->RunSkill(1);
    Run(2.9f);
    EXPECT_EQ(Anim(boss), "Move");
    EXPECT_NEAR(boss->Tra().Position().y, 0.85f * 2.9f, 0.1f);
    Run(0.2f);
    EXPECT_EQ(Anim(boss), "Move Fast");
    Run(1.0f);
    EXPECT_EQ(Anim(boss), "Idle");
    const float y = boss->Tra().Position().y;
    EXPECT_NEAR(y, 0.85f * 3 + 1.1f, 0.15f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(boss->Tra().Position().y, y);
    EXPECT_TRUE(boss->IsCalling("Attack"));
}

TEST_F(Boss9Test, TheJumpLandsWhereTheHeroStoodASecondBefore) {
    Boss9* boss = Make({1, 2, 0});
    ASSERT_TRUE(boss);
    boss->RunSkill(0);
    EXPECT_TRUE(Invincible());
    Run(1.05f);  // "Jump Out" done: off the arena
    EXPECT_FLOAT_EQ(boss->Tra().Position().x, 9999);
    EXPECT_TRUE(Invincible());
    Run(1.5f);  // marked at the hero, hurtable again while still away
    EXPECT_FALSE(Invincible());
    EXPECT_NEAR(boss->point.x, 1, 1e-4);
    EXPECT_NEAR(boss->point.y, 2, 1e-4);
    PlaceHero({-2, -2, 0});
    Run(1.0f);  // landed on the mark, not on the hero
    EXPECT_NEAR(boss->Tra().Position().x, 1, 1e-4);
    EXPECT_NEAR(boss->Tra().Position().y, 2, 1e-4);
    EXPECT_EQ(Anim(boss), "Junp Down");
    EXPECT_TRUE(Bullets().empty());
    Run(0.55f);
    const auto shards = M().MakeQuery(eng::QueryDesc().All<BossBulletTag>()).Entities();
    ASSERT_EQ(shards.size(), 8u);
    for (eng::Entity e : shards) {
        const eng::Vec3 p = M().Get<eng::Translation>(e).value;
        EXPECT_NEAR(glm::length(eng::Vec2(p.x - 1, p.y - 2)), 2, 1e-3);
    }
    Run(0.5f);
    EXPECT_EQ(Anim(boss), "Idle");
    EXPECT_TRUE(boss->IsCalling("Attack"));
}

}  // namespace
