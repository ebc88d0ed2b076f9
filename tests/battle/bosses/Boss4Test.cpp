// Boss 4: the split into five bodies, each with its own entity; no damage
// while a body rises or jumps; only the second stage-3 death drops.
#include "BossPatternFixture.h"

#include "battle/bosses/Boss4.h"
#include "battle/bosses/TreasureLogic.h"

#include <algorithm>

namespace {

class Boss4Test : public BossPatternFixture {
protected:
    Boss4Test() {
        spawner_->bossEntity = Template(eng::Translation{});
        ui_->BossStrength = 1;
    }
    std::vector<Boss4*> Bodies() {
        std::vector<Boss4*> out;
        for (eng::SceneObject* o : eng::SceneObject::FindAllWithTag("BOSS"))
            if (Boss4* b = o->GetComp<Boss4>(); b && !b->isDead) out.push_back(b);
        return out;
    }
    bool Invincible(const Boss4* b) {
        const BossComponent* c = M().Find<BossComponent>(b->entity);
        return c && c->isInvincible;
    }
    // What the boss hit test does on a lethal hit, once the body can be hurt.
    void Kill(Boss4* b) {
        for (int i = 0; i < 600 && Invincible(b); ++i) Run(1.0f / 60);
        ASSERT_FALSE(Invincible(b));
        M().Destroy(b->entity);
        b->Dead();
    }
    static bool AChest() { return eng::SceneObject::FindFirst<TreasureLogic>() != nullptr; }
};

TEST_F(Boss4Test, RisesThenNeverTakesDamageWhileHiddenOrJumping) {
    PlaceHero({0, -2, 0});
    Boss4* boss = Spawn<Boss4>(4, {0, 2, 0});
    ASSERT_TRUE(boss);
    boss->InitState(1, 0, 0, 0);
    EXPECT_FLOAT_EQ(GlabolData::Boss4FirstPosX, 0);
    Run(0.05f);
    EXPECT_FLOAT_EQ(boss->Tra().LocalScale().x, 0);
    Run(0.1f);
    EXPECT_TRUE(Invincible(boss));
    Run(0.8f);
    EXPECT_FALSE(Invincible(boss));
    EXPECT_FLOAT_EQ(boss->Tra().LocalScale().x, 1);
    int jumpFrames = 0;
    for (int i = 0; i < 20 * 60; ++i) {
        Run(1.0f / 60);
        const std::string a = Anim(boss);
        const bool hidden = boss->Tra().LocalScale().y == 0;
        if (a == "Jump_in" || a == "Jump_out" || hidden) {
            ++jumpFrames;
            EXPECT_TRUE(Invincible(boss)) << a << " at frame " << i;
        }
    }
    EXPECT_GT(jumpFrames, 0);
    EXPECT_GE(boss->attackTimes, 3);
}

TEST_F(Boss4Test, FiveBodiesAndOnlyTheSecondStageThreeDeathDrops) {
    PlaceHero({0, -2, 0});
    GlabolData::Boss4State3Times = 5;  // left from an earlier boss 4: reset by the first body
    Boss4* first = Spawn<Boss4>(4, {0, 2, 0});
    ASSERT_TRUE(first);
    first->InitState(1, 0, 0, 0);
    EXPECT_EQ(GlabolData::Boss4State3Times, 0);
    Run(1.0f);
    Kill(first);
    const float deadX = first->Tra().Position().x;
    Run(1.7f);  // "Die", then a second
    auto twos = Bodies();
    ASSERT_EQ(twos.size(), 2u);
    std::sort(twos.begin(), twos.end(), [](Boss4* a, Boss4* b) { return a->bossIndex < b->bossIndex; });
    EXPECT_EQ(twos[0]->state, 2);
    EXPECT_FLOAT_EQ(twos[0]->gTime, 0.75f);
    EXPECT_NEAR(twos[0]->Tra().Position().x, deadX, 1e-4);
    // 1 unit toward the first body's starting x (to the right when at it or left of it).
    EXPECT_NEAR(twos[1]->Tra().Position().x, deadX + (deadX > GlabolData::Boss4FirstPosX ? -1 : 1), 1e-4);
    EXPECT_NE(twos[0]->entity, twos[1]->entity);
    for (Boss4* b : twos) Kill(b);
    Run(1.7f);
    auto threes = Bodies();
    ASSERT_EQ(threes.size(), 2u);
    EXPECT_EQ(threes[0]->state, 3);
    EXPECT_FLOAT_EQ(threes[0]->gTime, 0.35f);
    EXPECT_EQ(GlabolData::Boss4State2Times, 2);
    EXPECT_FALSE(AChest());

    Kill(threes[0]);
    Run(1.7f);
    EXPECT_EQ(GlabolData::Boss4State3Times, 1);
    EXPECT_FALSE(AChest());  // the first stage-3 death only counts
    Kill(threes[1]);
    Run(1.7f);
    EXPECT_EQ(GlabolData::Boss4State3Times, 2);
    EXPECT_TRUE(AChest());
    EXPECT_TRUE(Bodies().empty());
}

}  // namespace
