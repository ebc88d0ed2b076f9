// Boss 13: the cycle of punch rush, jump and tornado; no harm to it during the
// jump, strikes at the marks; the tornado's pull and its end at the death.
#include "LateBossFixture.h"

#include "battle/bosses/Boss13.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <functional>
#include <vector>

namespace {

class Boss13Test : public LateBossFixture {
protected:
    bool Invincible() { return M().Get<BossComponent>(bossEntity_).isInvincible; }
    // Runs frame by frame until a strike is made; its damage and where it began.
    bool NextStrike(float limit, int* damage, eng::Vec3* at) {
        FreshBullets();
        for (int i = 0, n = int(limit * 60); i < n; ++i) {
            Run(1.0f / 60);
            const auto fresh = FreshBullets();
            if (!fresh.empty()) {
                *damage = fresh.back().first.Damage;
                *at = fresh.back().second;
                return true;
            }
        }
        return false;
    }
};

TEST_F(Boss13Test, PunchesForSixSecondsThenRestsTwo) {
    PlaceHero({0, -4, 0});
    Boss13* boss = Spawn<Boss13>(13, {0, 2, 0});
    EXPECT_EQ(Anim(boss), "Idle");
    Run(2);
    EXPECT_EQ(Anim(boss), "Punch");
    EXPECT_NEAR(boss->Tra().Position().y, 1, 0.05f);  // 1 u/s for a second
    Run(5.1f);
    EXPECT_EQ(Anim(boss), "Idle");
    const eng::Vec3 rest = boss->Tra().Position();
    Run(1.8f);
    EXPECT_EQ(boss->Tra().Position(), rest);
    EXPECT_FALSE(Invincible());
    Run(0.2f);  // 9 s: the jump
    EXPECT_EQ(Anim(boss), "Jump_in");
    EXPECT_TRUE(Invincible());
}

TEST_F(Boss13Test, TheJumpStrikesAtItsMarksAndCannotBeHurt) {
    PlaceHero({0, -4, 0});
    Boss13* boss = Spawn<Boss13>(13, {0, 2, 0}, 1000, 10);
    boss->attackTimes = 1;  // the jump comes first
    Run(1.02f);
    ASSERT_EQ(Anim(boss), "Jump_in");
    const eng::Vec3 takeOff = boss->Tra().Position();
    int dmg = 0;
    eng::Vec3 at{0, 0, 0};
    ASSERT_TRUE(NextStrike(1, &dmg, &at));
    EXPECT_EQ(dmg, 40);
    EXPECT_NEAR(glm::length(at - takeOff), 0, 0.06f);
    // Each strike lands 1 s after its mark, where the hero stood at the mark.
    for (eng::Vec3 hero : {eng::Vec3(1, -3, 0), eng::Vec3(-2, 0, 0)}) {
        PlaceHero(hero);
        ASSERT_TRUE(RunUntil([&] { return boss->IsCalling("realDmg"); }, 4));
        PlaceHero({2.5f, 4, 0});
        ASSERT_TRUE(NextStrike(1.1f, &dmg, &at));
        EXPECT_EQ(dmg, 40);
        EXPECT_NEAR(at.x, hero.x, 0.06f);
        EXPECT_NEAR(at.y, hero.y - 0.2f, 0.06f);
        EXPECT_TRUE(Invincible());
    }
    PlaceHero({1.5f, -1, 0});
    // The landing mark is set; the hero steps off it.
    ASSERT_TRUE(RunUntil([&] { return boss->IsCalling("jumpOut") && !boss->IsCalling("delayOutFinal"); }, 3));
    PlaceHero({-2.5f, 4, 0});
    ASSERT_TRUE(NextStrike(3.5f, &dmg, &at));  // the landing
    EXPECT_EQ(Anim(boss), "Jump_out");
    EXPECT_EQ(boss->Tra().Position(), eng::Vec3(1.5f, -1, 0));
    EXPECT_EQ(dmg, 40);
    ASSERT_TRUE(NextStrike(1.2f, &dmg, &at));  // "Jump_out" done
    EXPECT_EQ(dmg, 10);
    EXPECT_FALSE(Invincible());
    EXPECT_EQ(Anim(boss), "Idle");
}

TEST_F(Boss13Test, TheTornadoPullsTheHeroUntilTheBossDies) {
    PlaceHero({0, -3, 0});
    Boss13* boss = Spawn<Boss13>(13, {0, 2, 0});
    boss->attackTimes = 2;
    Run(1.02f);
    ASSERT_TRUE(boss->launchTor);
    ASSERT_TRUE(boss->stormFx);
    const float from = hero_->POS().y;
    Run(1);
    EXPECT_NEAR(hero_->POS().y - from, 1.6f, 0.03f);
    Kill(boss);
    const float y = hero_->POS().y;
    Run(1);
    EXPECT_FLOAT_EQ(hero_->POS().y, y);
    EXPECT_FALSE(boss->stormFx);
}

}  // namespace
