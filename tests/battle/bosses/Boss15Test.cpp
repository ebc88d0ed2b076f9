// Boss 15: the chase with its pairs of homing shots, the teleports owed per
// 15 % band (on the previous report's HP), the 10 % guard once, and a death
// in the middle of a teleport.
#include "LateBossFixture.h"

#include "battle/bosses/Boss15.h"

#include <gtest/gtest.h>

namespace {

class Boss15Test : public LateBossFixture {};

TEST_F(Boss15Test, ChasesFromOneSecondAndFiresTwoShotsPerTwoAndAHalfSeconds) {
    PlaceHero({0, -4, 0});
    Boss15* boss = Spawn<Boss15>(15, {0, 4, 0});
    Run(0.9f);
    EXPECT_EQ(boss->Tra().Position(), eng::Vec3(0, 4, 0));
    Run(1.1f);
    EXPECT_EQ(Anim(boss), "Move");
    EXPECT_NEAR(boss->Tra().Position().y, 4 - 0.5f, 0.03f);  // 0.5 u/s after the first frame
    EXPECT_EQ(Bullets(), 0);
    Run(1.6f);  // 2.5 s of chasing, then 0.1 s apart
    EXPECT_EQ(Bullets(), 2);
}

TEST_F(Boss15Test, TeleportsOwedPerBandComeOneAHitAndNoneOnABandLimit) {
    struct Case {
        int reported;  // the HP the next hit sees
        int teleports;
    };
    // maxHp 1000: a = 150, band k strictly between 1000 - 150(k + 1) and 1000 - 150k.
    const Case cases[] = {{900, 0}, {850, 0}, {849, 1}, {700, 0}, {550, 0}, {549, 3}, {250, 0}, {101, 5}, {100, 0}};
    for (const Case& c : cases) {
        Boss15 probe;
        probe.curHp = c.reported;
        probe.maxHp = 1000;
        int n = 0;
        for (int i = 0; i < 6; ++i) n += probe.canFlash() ? 1 : 0;
        EXPECT_EQ(n, c.teleports) << c.reported;
    }
    Boss15* boss = Spawn<Boss15>(15);
    Hit(boss, 500, 1000);  // the first hit sees no maxHp yet
    EXPECT_EQ(boss->indexUse, 0);
    Hit(boss, 490, 1000);
    Hit(boss, 480, 1000);
    Hit(boss, 470, 1000);
    EXPECT_EQ(boss->indexUse, 3);
    Hit(boss, 460, 1000);
    EXPECT_EQ(boss->indexUse, 3);
}

TEST_F(Boss15Test, ATeleportLandsInsideTheArenaAndFiresSix) {
    Boss15* boss = Spawn<Boss15>(15);
    Hit(boss, 800, 1000);
    Hit(boss, 790, 1000);
    ASSERT_EQ(boss->indexUse, 1);
    EXPECT_EQ(Anim(boss), "Skill1_Disappear");
    Run(0.55f);
    EXPECT_EQ(boss->Tra().LocalScale(), eng::Vec3(0, 0, 0));
    Run(0.1f);
    EXPECT_EQ(Anim(boss), "Skill1_Show");
    const eng::Vec3 p = boss->Tra().Position();
    EXPECT_TRUE(p.x >= -2.7f && p.x <= 2.7f && p.y >= -4.7f && p.y <= 4.7f) << p.x << "," << p.y;
    Run(0.7f);
    EXPECT_EQ(Bullets(), 6);
}

TEST_F(Boss15Test, TheTenPercentGuardComesOnce) {
    Boss15* boss = Spawn<Boss15>(15);
    Hit(boss, 100, 1000);
    Hit(boss, 95, 1000);
    EXPECT_TRUE(M().Get<BossComponent>(bossEntity_).isInvincible);
    ASSERT_TRUE(boss->Fx);
    EXPECT_TRUE(boss->Fx->ActiveSelf());
    Run(3.1f);
    EXPECT_FALSE(M().Get<BossComponent>(bossEntity_).isInvincible);
    EXPECT_FALSE(boss->Fx->ActiveSelf());
    Hit(boss, 90, 1000);
    EXPECT_FALSE(M().Get<BossComponent>(bossEntity_).isInvincible);
}

TEST_F(Boss15Test, AKillDuringATeleportKeepsItHiddenAndSilent) {
    Boss15* boss = Spawn<Boss15>(15);
    Hit(boss, 800, 1000);
    Hit(boss, 790, 1000);
    Run(0.55f);
    Kill(boss);
    Run(0.6f);
    EXPECT_EQ(boss->Tra().LocalScale(), eng::Vec3(0, 0, 0));
    EXPECT_EQ(Bullets(), 0);
}

}  // namespace
