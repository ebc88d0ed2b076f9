// Boss 17: the telegraph and the bouncing rushes with their rings, a corner
// bounce, the stun and the next skill, the 5 % band rings and a death during
// the telegraph.
#include "LateBossFixture.h"

#include "battle/bosses/Boss17.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace {

class Boss17Test : public LateBossFixture {};

TEST_F(Boss17Test, SkillOneBouncesWithRingsThenStunsAndSkillTwoRunsStraightUp) {
    PlaceHero({0, -3, 0});
    Boss17* boss = Spawn<Boss17>(17, {0, 2, 0});
    Run(1.05f);
    EXPECT_EQ(Anim(boss), "Idle");
    Run(2);  // the telegraph's 2 s: the rush at the hero
    EXPECT_LT(boss->Tra().Position().y, 2);
    EXPECT_NEAR(boss->Tra().Position().x, 0, 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return Bullets() > 0; }, 2));  // the bottom, then the top ...
    EXPECT_EQ(Bullets(), 8);
    ASSERT_TRUE(RunUntil([&] { return Anim(boss) == "Stuned"; }, 8));
    EXPECT_TRUE(boss->IsCalling("Skill2"));
    EXPECT_TRUE(eng::SceneObject::Find("FX_B017_Stun(Clone)"));
    const eng::Vec3 stunned = boss->Tra().Position();
    Run(2.05f + 2);
    EXPECT_EQ(boss->direction, eng::Vec3(0, 1, 0));
    Run(0.5f);
    EXPECT_NEAR(boss->Tra().Position().x, stunned.x, 1e-4f);  // top and bottom only
    EXPECT_NE(boss->Tra().Position().y, stunned.y);
}

TEST_F(Boss17Test, ACornerBounceFiresTwoRingsOrStunsOnce) {
    PlaceHero({0, -4, 0});
    Boss17* boss = Spawn<Boss17>(17, {1.7f, 3.7f, 0});
    boss->CancelAllCalls();
    boss->direction = {1, 1, 0};
    boss->rushSkill(6, 1, 5);
    Run(0.05f);
    Run(0.25f);
    EXPECT_EQ(Bullets(), 16);
    EXPECT_NE(Anim(boss), "Stuned");

    boss->rushTc->Stop();
    boss->Tra().SetPosition({1.7f, 3.7f, 0});
    boss->direction = {1, 1, 0};
    FreshBullets();
    boss->rushSkill(0, 1, 5);  // every bounce ends the rush
    Run(0.5f);
    EXPECT_EQ(Anim(boss), "Stuned");
    EXPECT_TRUE(boss->IsCalling("Skill2"));
    EXPECT_TRUE(FreshBullets().empty());
    boss->CancelCalls("Skill2");
    EXPECT_FALSE(boss->IsCalling("Skill2"));  // one next skill only
}

TEST_F(Boss17Test, EachFivePercentBandFiresOneRingOnTheFirstHitFoundInIt) {
    struct Case {
        int reported;
        bool ring;
    };
    // maxHp 1000: a = 50, band i strictly between 1000 - 50(i + 1) and 1000 - 50i.
    const Case cases[] = {{980, false}, {950, false}, {949, true}, {520, true}, {500, false}, {1, true}, {0, false}};
    for (const Case& c : cases) {
        Boss17 probe;
        probe.curHp = c.reported;
        probe.maxHp = 1000;
        EXPECT_EQ(probe.canUsePassiveSkill(), c.ring) << c.reported;
        EXPECT_FALSE(probe.canUsePassiveSkill()) << c.reported;  // once per band
    }
    PlaceHero({2.9f, -4.9f, 0});
    Boss17* boss = Spawn<Boss17>(17, {0, 2, 0});
    boss->CancelAllCalls();
    Hit(boss, 520, 1000);  // from above 95 %: nothing yet
    Run(0.3f);
    EXPECT_EQ(Bullets(), 0);
    Hit(boss, 510, 1000);
    Run(0.3f);
    EXPECT_EQ(Bullets(), 8);
    EXPECT_EQ(boss->useIndex, std::vector<int>{9});
}

TEST_F(Boss17Test, ADeathDuringTheTelegraphHidesTheLineAndNoRushFollows) {
    PlaceHero({0, -3, 0});
    Boss17* boss = Spawn<Boss17>(17, {0, 2, 0});
    Run(2);
    ASSERT_TRUE(boss->spriteRenderer);
    EXPECT_GT(boss->spriteRenderer->DrawnSize().y, 1);
    Kill(boss);
    EXPECT_EQ(boss->spriteRenderer->DrawnSize(), eng::Vec2(0.64f, 0.001f));
    EXPECT_EQ(boss->spriteRenderer->Owner().Parent(), &boss->Owner());
    Run(1.2f);  // past the telegraph's end, before the boss is gone
    EXPECT_EQ(boss->Tra().Position(), eng::Vec3(0, 2, 0));
    EXPECT_EQ(Bullets(), 0);
}

}  // namespace
