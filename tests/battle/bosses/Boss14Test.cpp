// Boss 14: the aimed rushes with their eggs, the chain of explosions and the
// fans, a death during the aim, and an aim with the hero on the boss.
#include "LateBossFixture.h"

#include "battle/bosses/Boss14.h"

#include <gtest/gtest.h>

namespace {

class Boss14Test : public LateBossFixture {};

TEST_F(Boss14Test, AKillDuringTheAimGivesNoRushAndNoEgg) {
    PlaceHero({0, -2, 0});
    Boss14* boss = Spawn<Boss14>(14, {0, 2, 0});
    Run(3.5f);
    ASSERT_EQ(Anim(boss), "Rush_Ready");
    Kill(boss);
    Run(1.2f);  // past the aim's end, before the boss is gone
    EXPECT_EQ(boss->Tra().Position(), eng::Vec3(0, 2, 0));
    EXPECT_TRUE(boss->allEggs.empty());
    EXPECT_FALSE(eng::SceneObject::Find("FX_B014_X_1(Clone)"));
    EXPECT_FALSE(eng::SceneObject::Find("RedLine"));
}

TEST_F(Boss14Test, ARushPassesTheHerosPointAndStopsNearASide) {
    PlaceHero({0, -2, 0});
    Boss14* boss = Spawn<Boss14>(14, {0, 2, 0});
    Run(4.05f);
    EXPECT_EQ(Anim(boss), "Rush");
    ASSERT_TRUE(RunUntil([&] { return boss->rushTimes == 1; }, 3));
    const eng::Vec3 p = boss->Tra().Position();
    EXPECT_LT(p.y, -5 + 0.8f);
    EXPECT_GT(p.y, -5 + 0.8f - 0.1f);
    EXPECT_NEAR(p.x, 0, 1e-4f);
    EXPECT_EQ(Anim(boss), "Idle");
    // An egg at once and one every 0.1 s over the 6.2 units.
    EXPECT_NEAR(double(boss->allEggs.size()), 6.2 / 5 / 0.1 + 1, 1.5);
}

TEST_F(Boss14Test, AfterTheThirdRushTheEggsBlowInOrderThenTwoFans) {
    PlaceHero({0, -2, 0});
    Boss14* boss = Spawn<Boss14>(14, {0, 2, 0});
    ASSERT_TRUE(RunUntil([&] { return boss->attackTimes == 1; }, 30));
    const std::size_t eggs = boss->allEggs.size();
    ASSERT_GT(eggs, 10u);
    PlaceHero({2.9f, 4.9f, 0});  // out of the strikes' way
    FreshBullets();
    int strikes = 0, fans = 0;
    auto watch = [&](float seconds) {
        for (int i = 0, n = int(seconds * 60); i < n; ++i) {
            Run(1.0f / 60);
            for (const auto& b : FreshBullets()) (b.first.spd == 0 ? strikes : fans) += 1;
        }
    };
    watch(0.95f);
    EXPECT_EQ(fans, 0);
    EXPECT_NEAR(strikes, 0.95 / 0.05, 1.5);  // in lay order, 0.05 s apart
    watch(0.1f);
    EXPECT_EQ(fans, 3);  // the first fan 1 s after the third rush
    EXPECT_EQ(Anim(boss), "Shoot");
    watch(1.5f);
    EXPECT_EQ(fans, 6);
    EXPECT_EQ(strikes, int(eggs));
    EXPECT_TRUE(boss->allEggs.empty());
    EXPECT_EQ(boss->allBombs.size(), eggs);
    Run(0.5f);
    EXPECT_EQ(Anim(boss), "Idle");
    EXPECT_EQ(boss->attackTimes, 2);
}

TEST_F(Boss14Test, AnAimWithTheHeroOnTheBossKeepsThePreviousDirection) {
    PlaceHero({0, 2, 0});
    Boss14* boss = Spawn<Boss14>(14, {0, 2, 0});
    boss->direction = {1, 0, 0};
    Run(4.05f);
    EXPECT_EQ(boss->direction, eng::Vec3(1, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return boss->rushTimes == 1; }, 3));
    EXPECT_GT(boss->Tra().Position().x, 3 - 0.8f);
}

}  // namespace
