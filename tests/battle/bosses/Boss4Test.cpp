// Boss 4 in the boss fight: the rise and the jump that no hit gets through,
// the split into five bodies each with its own entity and bar, only the
// second stage-3 death ending the fight with its drops, and a body killed
// before it has risen.
#include "BossFightFixture.h"

#include "battle/bosses/Boss4.h"

namespace {

class Boss4Fight : public bossfight::BossFightFixture {
protected:
    // One hit of `dmg`; the HP the body lost.
    int LostTo(int dmg) {
        const int before = BossHp();
        HitFor(dmg);
        return before - BossHp();
    }
    // The next `n` bodies to rise, in the order they were made.
    std::vector<Boss4*> NextBodies(int n) {
        std::vector<Boss4*> out;
        for (int i = 0; i < n; ++i) out.push_back(dynamic_cast<Boss4*>(WaitForBoss()));
        return out;
    }
    static bool Hidden(const Boss4* b) { return b->Owner().GetTransform().LocalScale().x == 0; }
    static std::string Anim(const Boss4* b) { return b->spin->State().CurrentName(0); }
};

TEST_F(Boss4Fight, NoHitGetsThroughTheRiseOrAJump) {
    Boss4* boss = EnterBoss<Boss4>(4);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->state, 1);
    EXPECT_FLOAT_EQ(GlabolData::Boss4FirstPosX, boss->Tra().Position().x);
    EXPECT_TRUE(Hidden(boss));
    RunSeconds(0.3);
    EXPECT_TRUE(Hidden(boss));
    EXPECT_EQ(LostTo(5), 0) << "rising";
    ASSERT_TRUE(RunUntil([&] { return !Hidden(boss); }, 1));
    EXPECT_NEAR(T(), 0.9, 0.05);
    EXPECT_EQ(LostTo(5), 5);

    // Each phase of a jump, hit once: nothing lands until "Jump_out" has ended.
    ASSERT_TRUE(RunUntil([&] { return Anim(boss) == "Jump_in"; }, 30));
    EXPECT_EQ(LostTo(5), 0) << "Jump_in";
    ASSERT_TRUE(RunUntil([&] { return Hidden(boss); }, 3));
    EXPECT_EQ(LostTo(5), 0) << "underground";
    const eng::Vec3 hero = HeroManager::Instance->POS();
    ASSERT_TRUE(RunUntil([&] { return Anim(boss) == "Jump_out"; }, 3));
    const double landed = T();
    // It lands where the hero stood when the mark was placed.
    EXPECT_NEAR(boss->Tra().Position().x, hero.x, 1e-3f);
    EXPECT_NEAR(boss->Tra().Position().y, hero.y, 1e-3f);
    EXPECT_EQ(LostTo(5), 0) << "Jump_out";
    ASSERT_TRUE(RunUntil([&] { return Anim(boss) == "Idle"; }, 3));
    EXPECT_EQ(LostTo(5), 5);
    // The damage spot 0.3 s after the landing.
    const auto spots = ShotsBetween(landed, T());
    ASSERT_EQ(spots.size(), 1u);
    EXPECT_EQ(spots[0].boss, 4);
    EXPECT_NEAR(spots[0].t - landed, 0.3, 0.05);
    Kill();
    ExpectDeathSequence(0, false);
}

TEST_F(Boss4Fight, FiveBodiesAndOnlyTheSecondStageThreeDeathEndsTheFight) {
    GlabolData::Boss4State3Times = 5;  // left from an earlier boss 4: the first body resets it
    Boss4* first = EnterBoss<Boss4>(4);
    ASSERT_TRUE(first);
    EXPECT_EQ(GlabolData::Boss4State3Times, 0);
    RunSeconds(2);
    Kill();
    const float deadX = first->Tra().Position().x;
    ExpectDeathSequence(0, false);

    // Stage 2: at the body's x and 1 toward the first body's starting x (to the right when at it).
    std::vector<Boss4*> twos = NextBodies(2);
    ASSERT_TRUE(twos[0] && twos[1]);
    EXPECT_NE(twos[0]->entity, twos[1]->entity);
    EXPECT_NE(twos[0]->followBar.Get(), twos[1]->followBar.Get());
    for (Boss4* b : twos) {
        EXPECT_EQ(b->state, 2);
        EXPECT_FLOAT_EQ(b->gTime, 0.75f);
    }
    EXPECT_NEAR(twos[0]->Tra().Position().x, deadX, 1e-4f);
    EXPECT_NEAR(twos[1]->Tra().Position().x, deadX + (deadX > GlabolData::Boss4FirstPosX ? -1 : 1), 1e-4f);
    for (Boss4* b : twos) {
        KillAlone(b);
        ExpectDeathSequence(0, false);
    }
    EXPECT_EQ(GlabolData::Boss4State2Times, 2);

    std::vector<Boss4*> threes = NextBodies(2);
    ASSERT_TRUE(threes[0] && threes[1]);
    for (Boss4* b : threes) {
        EXPECT_EQ(b->state, 3);
        EXPECT_FLOAT_EQ(b->gTime, 0.35f);
    }
    KillAlone(threes[0]);
    ExpectDeathSequence(0, false);  // the first stage-3 death only counts
    EXPECT_EQ(GlabolData::Boss4State3Times, 1);
    boss_ = threes[1];
    PlaceHeroAwayFromBoss();
    KillAlone(threes[1]);
    ExpectDeathSequence(1, true, false);  // the drops, no reward effects
    EXPECT_EQ(GlabolData::Boss4State3Times, 2);
    EXPECT_TRUE(eng::SceneObject::FindAll<Boss4>().empty());
}

// In an elite level the split boss is one boss of its round: with boss 1
// beside it the round ends at its last body's death, which alone drops.
TEST_F(Boss4Fight, InABossRushTheLastBodyAloneClearsTheRound) {
    SetUpStory({{4, 1}});
    StartBattle();
    BossBase* a = WaitForBoss();
    BossBase* b = WaitForBoss();
    ASSERT_TRUE(a && b);
    Boss4* body = dynamic_cast<Boss4*>(a) ? dynamic_cast<Boss4*>(a) : dynamic_cast<Boss4*>(b);
    BossBase* other = body == a ? b : a;
    ASSERT_TRUE(body && other->BossID() == 1);
    KillAlone(other);
    ExpectDeathSequence(0, false);
    // Five bodies in turn: each one's successors (two, one, none by stage) rise as it goes.
    std::vector<Boss4*> bodies{body};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        ASSERT_FALSE(bodies.empty());
        Boss4* next = bodies.front();
        bodies.erase(bodies.begin());
        ASSERT_TRUE(next);
        const int state = next->state;
        const bool last = k == 4;
        boss_ = next;
        if (last) PlaceHeroAwayFromBoss();
        KillAlone(next);
        ExpectDeathSequence(last ? 1 : 0, last, false);
        for (int i = 0; i < 3 - state; ++i) bodies.push_back(dynamic_cast<Boss4*>(WaitForBoss()));
    }
    EXPECT_TRUE(bodies.empty());
}

// Killed before its rise's first step: the rise stops there (the entity is
// gone), no attack follows, and it splits as any body does.
TEST_F(Boss4Fight, ABodyKilledBeforeItRisesStillSplits) {
    Boss4* boss = EnterBoss<Boss4>(4);
    ASSERT_TRUE(boss);
    Kill();
    EXPECT_LT(killedAt_, 0.1);
    RunSeconds(0.2);
    EXPECT_FALSE(Pending("bossAppearPart2"));
    EXPECT_FALSE(Pending("Attack"));
    EXPECT_TRUE(Hidden(boss));
    ExpectDeathSequence(0, false);
    const std::vector<Boss4*> twos = NextBodies(2);
    ASSERT_TRUE(twos[0] && twos[1]);
    EXPECT_EQ(twos[1]->state, 2);
}

}  // namespace
