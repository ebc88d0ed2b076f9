// Bosses 2 and 3 in the boss fight: the warning line and its volleys, the
// rush to the arena edge, the chase, a kill during the warning, a rush into
// a corner, a warning with the hero on the boss's spot, and boss 3's shot
// angles cycling over the whole fight.
#include "BossFightFixture.h"

#include "battle/bosses/Boss2.h"
#include "battle/bosses/Boss3.h"

#include <algorithm>
#include <cmath>

namespace {

class Boss2And3Fight : public bossfight::BossFightFixture {
protected:
    // When track 0 turned to `name`, in order.
    std::vector<double> Times(const std::string& name) const {
        std::vector<double> out;
        for (const auto& a : anims)
            if (a.track == 0 && a.name == name) out.push_back(a.t);
        return out;
    }
    std::vector<int> Offsets(double from, double to) const {
        std::vector<int> out;
        for (const auto& s : ShotsBetween(from, to)) out.push_back(s.tag.offset);
        return out;
    }
    static std::string Anim(BossBase* b) { return b->spin->State().CurrentName(0); }
};

TEST_F(Boss2And3Fight, Boss2WarnsWithTwoFansRushesPastTheHeroThenChases) {
    Boss2* boss = EnterBoss<Boss2>(2);
    ASSERT_TRUE(boss && boss->spriteRenderer);
    eng::SpriteRenderer* line = boss->spriteRenderer.Get();
    const eng::Vec3 hero = HeroManager::Instance->POS();
    const eng::Vec3 from = boss->Tra().Position();
    ASSERT_GT(from.y, hero.y);  // the entrance puts the boss above the hero

    RunSeconds(3.02);
    EXPECT_EQ(Offsets(1.9, 2.1), (std::vector<int>{-1, 0, 1}));
    EXPECT_EQ(Offsets(2.95, 3.05), (std::vector<int>{-1, 0, 1}));
    EXPECT_EQ(bullets.size(), 6u);
    for (const auto& s : bullets) EXPECT_TRUE(s.boss == 2 && !s.tag.rebound);
    // Left in the world, half grown, pointing down at the hero.
    EXPECT_EQ(line->Owner().Parent(), nullptr);
    EXPECT_NEAR(line->DrawnSize().y, 2, 0.1f);
    EXPECT_NEAR(std::fabs(line->GetTransform().EulerZ()), 180, 1);
    EXPECT_EQ(boss->Tra().Position(), from);

    // The rush at 4 s, through the hero and on to 0.8 of the bottom edge.
    ASSERT_TRUE(RunUntil([&] { return Anim(boss) == "Idle"; }, 3));
    ASSERT_EQ(Times("Attack_Ready").size(), 1u);
    EXPECT_NEAR(Times("Attack_Ready")[0], 2, 0.05);
    ASSERT_EQ(Times("Attack_Rush").size(), 1u);
    EXPECT_NEAR(Times("Attack_Rush")[0], 4, 0.05);
    EXPECT_EQ(line->Owner().Parent(), &boss->Owner());
    EXPECT_LT(line->DrawnSize().y, 0.01f);
    const float bottom = UIManager::Instance->Limit1.y + boss->offset;
    EXPECT_NEAR(boss->Tra().Position().y, bottom, 0.1f);
    EXPECT_NEAR(boss->Tra().Position().x, from.x, 1e-3f);

    // 2 s idle, a chase of at most 1.5 s, then at once the next warning.
    const double restFrom = T();
    RunSeconds(3.6);
    ASSERT_EQ(Times("Move").size(), 1u);
    EXPECT_NEAR(Times("Move")[0] - restFrom, 2, 0.05);
    ASSERT_EQ(Times("Attack_Ready").size(), 2u);
    EXPECT_NEAR(Times("Attack_Ready")[1] - Times("Move")[0], 1.5, 0.05);
    EXPECT_EQ(boss->attackTimes, 3);

    // Killed in the next chase: it stops where it is (the drops lie there) and attacks no more.
    ASSERT_TRUE(RunUntil([&] { return Times("Move").size() == 2; }, 8));
    RunSeconds(0.5);
    Kill();
    ExpectDeathSequence(1);
    EXPECT_EQ(Times("Attack_Ready").size(), 2u);
    EXPECT_EQ(Times("Attack_Rush").size(), 2u);
    EXPECT_EQ(bullets.size(), 12u);
}

TEST_F(Boss2And3Fight, Boss2KilledDuringTheWarningNeverRushes) {
    Boss2* boss = EnterBoss<Boss2>(2);
    ASSERT_TRUE(boss && boss->spriteRenderer);
    eng::Ref<eng::SceneObject> line(&boss->spriteRenderer->Owner());
    const eng::Vec3 from = boss->Tra().Position();
    RunSeconds(2.5);
    Kill();
    EXPECT_FALSE(line);
    EXPECT_EQ(boss->Tra().Position(), from);
    ExpectDeathSequence(1);
    EXPECT_TRUE(Times("Attack_Rush").empty());
    EXPECT_EQ(bullets.size(), 6u);  // the second fan was already due
}

// Both the right and the top test hold in one update past the hero: one end,
// one attack 2 s later (a chase, not a second warning).
TEST_F(Boss2And3Fight, Boss2RushIntoACornerEndsOnce) {
    Boss2* boss = EnterBoss<Boss2>(2);
    ASSERT_TRUE(boss);
    const UIManager& ui = *UIManager::Instance;
    const eng::Vec3 from = boss->Tra().Position();
    const eng::Vec2 corner{ui.Limit2.x - boss->offset, ui.Limit2.y - boss->offset};
    PlaceHero((from.x + corner.x) / 2, (from.y + corner.y) / 2);
    ASSERT_TRUE(RunUntil([&] { return Times("Attack_Rush").size() == 1 && Anim(boss) == "Idle"; }, 8));
    EXPECT_NEAR(boss->Tra().Position().x, corner.x, 0.1f);
    EXPECT_NEAR(boss->Tra().Position().y, corner.y, 0.1f);
    RunSeconds(2.2);
    EXPECT_EQ(boss->attackTimes, 2);
    EXPECT_EQ(Anim(boss), "Move");
    Kill();
    ExpectDeathSequence(1);
}

// The hero on the boss's spot: the aim has no length, the rush keeps the
// direction it had (up) and ends at the top edge.
TEST_F(Boss2And3Fight, Boss2WarningOnTheHerosSpotKeepsItsDirection) {
    Boss2* boss = EnterBoss<Boss2>(2);
    ASSERT_TRUE(boss);
    const eng::Vec3 from = boss->Tra().Position();
    PlaceHero(from.x, from.y);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(boss->direction.x, 0);
    EXPECT_FLOAT_EQ(boss->direction.y, 1);
    ASSERT_TRUE(RunUntil([&] { return Times("Attack_Rush").size() == 1 && Anim(boss) == "Idle"; }, 4));
    const eng::Vec3 p = boss->Tra().Position();
    EXPECT_NEAR(p.x, from.x, 1e-3f);
    EXPECT_NEAR(p.y, UIManager::Instance->Limit2.y - boss->offset, 0.1f);
    Kill();
    ExpectDeathSequence(1);
}

// The hero on the arena's bottom edge: the chase aims 1 above it on every other update.
TEST_F(Boss2And3Fight, Boss2ChaseLiftsItsAimOffTheBottomEdgeEveryOtherUpdate) {
    Boss2* boss = EnterBoss<Boss2>(2);
    ASSERT_TRUE(boss);
    ASSERT_TRUE(RunUntil([&] { return Times("Attack_Rush").size() == 1 && Anim(boss) == "Idle"; }, 6));
    const float bottom = UIManager::Instance->Limit1.y;
    PlaceHero(boss->Tra().Position().x + 4, bottom);
    ASSERT_TRUE(RunUntil([&] { return Anim(boss) == "Move"; }, 3));
    std::vector<float> aims;
    for (int i = 0; i < 6; ++i) {
        RunSeconds(kDt);
        ASSERT_TRUE(boss->moveTc);
        aims.push_back(boss->moveTc->EndValue().y - bottom);
    }
    for (std::size_t i = 1; i < aims.size(); ++i) {
        EXPECT_NEAR(std::fabs(aims[i] - aims[i - 1]), 1, 1e-4f) << i;
        EXPECT_NEAR(std::min(aims[i], aims[i - 1]), 0, 1e-4f) << i;
    }
    Kill();
    ExpectDeathSequence(1);
}

TEST_F(Boss2And3Fight, Boss3ShotsCycleSixAnglesAcrossWarningsAndItChasesRightAfterARush) {
    Boss3* boss = EnterBoss<Boss3>(3);
    ASSERT_TRUE(boss);
    // The first rush ends 1 (not 0.8) from the bottom edge, and the chase follows at once.
    ASSERT_TRUE(RunUntil([&] { return !Times("Attack_Rush").empty() && Anim(boss) == "Move"; }, 6));
    EXPECT_NEAR(boss->Tra().Position().y, UIManager::Instance->Limit1.y + 1, 0.1f);
    ASSERT_TRUE(RunUntil([&] { return bullets.size() >= 8; }, 40));
    std::vector<int> offsets;
    for (const auto& s : bullets) {
        offsets.push_back(s.tag.offset);
        EXPECT_TRUE(s.boss == 3 && s.tag.rebound);
    }
    // Indices 0..5 make offsets -1..4: two a warning, on over the whole fight.
    EXPECT_EQ(offsets, (std::vector<int>{-1, 0, 1, 2, 3, 4, -1, 0}));
    EXPECT_TRUE(Times("Attack_Ready").empty());
    // Two shots a warning, 1 s apart.
    EXPECT_NEAR(bullets[1].t - bullets[0].t, 1, 0.05);
    EXPECT_NEAR(bullets[0].t, 2, 0.05);
    ASSERT_TRUE(RunUntil([&] { return Anim(boss) == "Move"; }, 6));
    Kill();
    ExpectDeathSequence(1);
}

}  // namespace
