// Boss 16: the fade-in, the drift, the dash and the volley of sixteen curved
// shots that blast where the hero stood when each was fired, a death that
// takes the shots in flight without blasts, and a boss that may not fire.
#include "LateBossFixture.h"

#include "battle/bosses/Boss16.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <vector>

namespace {

class Boss16Test : public LateBossFixture {
protected:
    Boss16* Make(int state = 1, float x = 0, float y = 0) {
        Boss16* boss = Spawn<Boss16>(16, {0, 4, 0});
        if (boss) boss->InitState(state, 0, x, y);
        return boss;
    }
    // Runs `seconds` frame by frame, gathering where each new blast was made
    // (within a frame's flight of it).
    void Watch(float seconds) {
        for (int i = 0, n = int(seconds * 60); i < n; ++i) {
            Run(1.0f / 60);
            for (const auto& b : FreshBullets()) blasts_.push_back(b.second);
        }
    }
    std::vector<eng::Vec3> blasts_;
    bool Invincible() { return M().Get<BossComponent>(bossEntity_).isInvincible; }
};

TEST_F(Boss16Test, FadesInUnhurtableThenDrifts) {
    PlaceHero({0, -4.5f, 0});
    Boss16* boss = Make();
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->Tra().LocalScale(), eng::Vec3(0, 0, 0));
    Run(0.15f);
    EXPECT_TRUE(Invincible());
    Run(0.5f);
    EXPECT_FALSE(Invincible());
    EXPECT_EQ(boss->Tra().LocalScale(), eng::Vec3(1, 1, 1));
    EXPECT_EQ(boss->Tra().Position(), eng::Vec3(0, 4, 0));
    Run(1.5f);  // a second of drifting
    EXPECT_EQ(Anim(boss), "Move");
    EXPECT_NEAR(boss->Tra().Position().y, 4 - 0.55f, 0.05f);
}

TEST_F(Boss16Test, SixteenBlastsLandWhereTheHeroStoodAtEachShot) {
    PlaceHero({0, -4.5f, 0});
    Boss16* boss = Make();
    ASSERT_TRUE(RunUntil([&] { return boss->IsUseSkill1; }, 10));
    EXPECT_EQ(Anim(boss), "Shoot");
    EXPECT_NEAR(boss->Tra().Position().y, 4 - 0.55f * 4 - 1.54f * 2.5f, 0.2f);
    Watch(0.75f);  // eight shots out, the first four landed
    PlaceHero({1, -4, 0});
    Watch(1.4f);
    EXPECT_FALSE(boss->IsUseSkill1);
    ASSERT_EQ(blasts_.size(), 16u);
    int first = 0, second = 0;
    for (eng::Vec3 b : blasts_) {
        if (glm::length(b - eng::Vec3(0, -4.5f, 0)) < 0.06f) ++first;
        if (glm::length(b - eng::Vec3(1, -4, 0)) < 0.06f) ++second;
    }
    EXPECT_EQ(first + second, 16);
    EXPECT_GE(first, 7);
    EXPECT_GE(second, 7);
    EXPECT_TRUE(boss->desObjs.empty());
    EXPECT_FALSE(eng::SceneObject::Find("FX_B016_Shot(Clone)"));
}

TEST_F(Boss16Test, AKillMidVolleyTakesTheShotsInFlightWithoutBlasts) {
    PlaceHero({0, -4.5f, 0});
    Boss16* boss = Make();
    ASSERT_TRUE(RunUntil([&] { return boss->IsUseSkill1; }, 10));
    Run(0.65f);
    ASSERT_FALSE(boss->desObjs.empty());
    const std::size_t landed = FreshBullets().size();
    EXPECT_LT(landed, 16u);
    Kill(boss);
    EXPECT_TRUE(boss->desObjs.empty());
    Run(2);
    EXPECT_TRUE(FreshBullets().empty());
}

TEST_F(Boss16Test, AnotherStateStandsWhereToldAndOnlyDrifts) {
    PlaceHero({0, -4.5f, 0});
    Boss16* boss = Make(2, 1.5f, 2);
    EXPECT_EQ(boss->Tra().Position(), eng::Vec3(1.5f, 2, 0));
    Run(12);
    EXPECT_FALSE(boss->IsUseSkill1);
    EXPECT_EQ(Bullets(), 0);
}

TEST_F(Boss16Test, TheFlightPathIsTheBezierWithoutItsStart) {
    const eng::Vec3 s{0, 0, 0}, c{0, 1, 0}, e{2, 0, 0};
    const std::vector<eng::Vec3> path = Boss16::Path(s, e, c, 50);
    ASSERT_EQ(path.size(), 50u);
    EXPECT_EQ(path.back(), e);
    const eng::Vec3 mid = Boss16::GetBezierPoint(0.5f, s, c, e);
    EXPECT_EQ(path[24], mid);
    EXPECT_FLOAT_EQ(mid.x, 0.5f);
    EXPECT_FLOAT_EQ(mid.y, 0.5f);
}

}  // namespace
