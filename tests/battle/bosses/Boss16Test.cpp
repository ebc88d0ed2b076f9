// Boss 16 in the boss fight: the fade-in out of reach, the drift, the dash
// and the volley of sixteen curved shots that blast where the hero stood at
// each shot, a kill in the middle of a volley, and a state that only drifts.
#include "BossFightFixture.h"

#include "battle/bosses/Boss16.h"

#include <glm/geometric.hpp>

#include <vector>

namespace {

class Boss16Fight : public bossfight::BossFightFixture {
protected:
    std::vector<bossfight::Shot> Blasts() const {
        std::vector<bossfight::Shot> out;
        for (const auto& s : bullets)
            if (s.boss == 16) out.push_back(s);
        return out;
    }
    static int LiveBlasts() {
        eng::EntityManager& m = eng::World::Default().Manager();
        int n = 0;
        m.ForEach<BossBulletTag>([&](eng::Entity e, BossBulletTag&) {
            const auto* o = m.Find<bossfight::BulletOrigin>(e);
            n += o && o->boss == 16;
        });
        return n;
    }
    // The markers of the shots in flight.
    static std::vector<eng::Vec3> Markers(const Boss16& boss) {
        std::vector<eng::Vec3> out;
        for (const auto& o : boss.desObjs)
            if (o && o->Name() == "FX_B016_TargetPos(Clone)") out.push_back(o->GetTransform().Position());
        return out;
    }
};

TEST_F(Boss16Fight, FadesInOutOfReachDriftsDashesAndBlastsSixteenTimesWhereTheHeroStoodAtEachShot) {
    Boss16* boss = EnterBoss<Boss16>(16);
    ASSERT_NE(boss, nullptr);
    const eng::Vec3 stands = boss->Tra().Position();
    EXPECT_EQ(boss->Tra().LocalScale(), eng::Vec3(0, 0, 0));
    const eng::Vec3 first{stands.x + 5, stands.y - 5, 0};  // far: neither the drift nor the dash reaches it
    PlaceHero(first.x, first.y);
    RunSeconds(0.15);
    EXPECT_TRUE(BossInvincible());
    EXPECT_TRUE(eng::SceneObject::Find("FX_B016_Show(Clone)"));
    const int full = BossHp();
    HitFor(5);
    EXPECT_EQ(BossHp(), full);
    RunSeconds(0.5);
    EXPECT_FALSE(BossInvincible());
    EXPECT_EQ(boss->Tra().LocalScale(), eng::Vec3(1, 1, 1));
    EXPECT_EQ(boss->Tra().Position(), stands);
    RunSeconds(1.5);  // T 2.15: about a second of drifting
    EXPECT_EQ(boss->spin->State().CurrentName(0), "Move");
    EXPECT_NEAR(glm::length(boss->Tra().Position() - stands), 0.55f * (T() - 1.1), 0.05f);

    ASSERT_TRUE(RunUntil([&] { return boss->IsUseSkill1; }, 10));
    const double volley = T();
    EXPECT_NEAR(volley, 1.1 + 4 + 0.1 + 2.5, 0.1);
    EXPECT_EQ(boss->spin->State().CurrentName(0), "Shoot");
    EXPECT_NEAR(glm::length(boss->Tra().Position() - stands), 0.55f * 4 + 1.54f * 2.5f, 0.2f);
    const eng::Vec3 standsToShoot = boss->Tra().Position();
    RunSeconds(0.35);  // four shots out, none landed: each marks the hero's point
    const std::vector<eng::Vec3> marks = Markers(*boss);
    EXPECT_EQ(marks.size(), 4u);
    for (const eng::Vec3& mk : marks) EXPECT_LT(glm::length(mk - first), 1e-4f);
    RunSeconds(0.4);  // eight shots out
    const eng::Vec3 second{first.x - 2, first.y + 1, 0};
    PlaceHero(second.x, second.y);
    RunSeconds(1.4);
    EXPECT_FALSE(boss->IsUseSkill1);
    EXPECT_GT(glm::length(boss->Tra().Position() - standsToShoot), 0.1f) << "drifting again";

    const std::vector<bossfight::Shot> blasts = Blasts();
    ASSERT_EQ(blasts.size(), 16u);
    for (std::size_t i = 0; i < blasts.size(); ++i) {
        SCOPED_TRACE(i);
        const eng::Vec3 at{blasts[i].at.x, blasts[i].at.y, 0};
        EXPECT_LT(glm::length(at - (i < 8 ? first : second)), 0.06f);  // a frame's drift at most
        EXPECT_NEAR(blasts[i].t - volley, 0.4 + 0.1 * double(i), 0.03);
    }
    EXPECT_TRUE(boss->desObjs.empty());
    EXPECT_FALSE(eng::SceneObject::Find("FX_B016_Shot(Clone)"));
    EXPECT_FALSE(eng::SceneObject::Find("FX_B016_TargetPos(Clone)"));
    RunSeconds(0.6);  // each blast hurts while its explosion shows, then goes
    EXPECT_EQ(LiveBlasts(), 0);
    Kill();
    ExpectDeathSequence(1);
    EXPECT_EQ(Blasts().size(), 16u);
}

TEST_F(Boss16Fight, AKillMidVolleyTakesTheShotsInFlightWithoutBlasts) {
    Boss16* boss = EnterBoss<Boss16>(16);
    ASSERT_NE(boss, nullptr);
    const eng::Vec3 stands = boss->Tra().Position();
    PlaceHero(stands.x - 5, stands.y - 5);
    ASSERT_TRUE(RunUntil([&] { return boss->IsUseSkill1; }, 12));
    RunSeconds(0.65);
    ASSERT_FALSE(boss->desObjs.empty());
    const std::size_t landed = Blasts().size();
    EXPECT_GT(landed, 0u);
    EXPECT_LT(landed, 16u);
    Kill();
    EXPECT_TRUE(boss->desObjs.empty());
    EXPECT_FALSE(eng::SceneObject::Find("FX_B016_Shot(Clone)"));
    EXPECT_FALSE(eng::SceneObject::Find("FX_B016_TargetPos(Clone)"));
    ExpectDeathSequence(1);
    EXPECT_EQ(Blasts().size(), landed);
}

TEST_F(Boss16Fight, ACatchDuringTheDashLeavesTheVolleyStanding) {
    Boss16* boss = EnterBoss<Boss16>(16);
    ASSERT_NE(boss, nullptr);
    const eng::Vec3 stands = boss->Tra().Position();
    // Near enough for the dash to reach the hero half a second before the volley.
    PlaceHero(stands.x, stands.y - 5.28f);
    ASSERT_TRUE(RunUntil([&] { return boss->IsUseSkill1; }, 10));
    EXPECT_FALSE(boss->moveTc);  // caught
    const eng::Vec3 at = boss->Tra().Position();
    PlaceHero(at.x + 2, at.y);
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!boss->IsUseSkill1) return true;
            EXPECT_EQ(boss->spin->State().CurrentName(0), "Shoot") << T();
            EXPECT_EQ(boss->Tra().Position(), at) << T();
            return false;
        },
        2));
    RunSeconds(0.5);  // the last shots land
    EXPECT_EQ(Blasts().size(), 16u);
    Kill();
    ExpectDeathSequence(1);
}

TEST_F(Boss16Fight, AnotherStateStandsWhereToldAndOnlyDrifts) {
    Boss16* boss = EnterBoss<Boss16>(16);
    ASSERT_NE(boss, nullptr);
    const eng::Vec3 stands = boss->Tra().Position();
    PlaceHero(stands.x + 5, stands.y - 5);
    boss->InitState(2, 0, stands.x - 1.5f, stands.y + 1);
    EXPECT_EQ(boss->Tra().Position(), eng::Vec3(stands.x - 1.5f, stands.y + 1, 0));
    EXPECT_EQ(boss->Tra().LocalScale(), eng::Vec3(0, 0, 0));
    RunSeconds(12);
    EXPECT_EQ(boss->spin->State().CurrentName(0), "Move");
    EXPECT_FALSE(boss->IsUseSkill1);
    EXPECT_TRUE(Blasts().empty());
    Kill();
    ExpectDeathSequence(1);
}

// Pure geometry of the flight path: no fight needed. The points are those of
// the quadratic curve over the control point at t = k/N for k = 1..N, written
// out here from its closed form: the start itself is not on the path.
TEST(Boss16Path, IsTheBezierWithoutItsStart) {
    const eng::Vec3 s{0, 0, 0}, c{0, 1, 0}, e{2, 0, 0};
    const std::vector<eng::Vec3> path = Boss16::Path(s, e, c, 50);
    ASSERT_EQ(path.size(), 50u);
    for (int k = 1; k <= 50; ++k) {
        const float t = float(k) / 50;
        // x = 2t², y = 2t(1 - t) for these three points.
        const eng::Vec3 want{2 * t * t, 2 * t * (1 - t), 0};
        EXPECT_NEAR(path[std::size_t(k - 1)].x, want.x, 1e-5f) << k;
        EXPECT_NEAR(path[std::size_t(k - 1)].y, want.y, 1e-5f) << k;
        EXPECT_EQ(path[std::size_t(k - 1)].z, 0.0f) << k;
    }
    EXPECT_NE(path.front(), s);
    EXPECT_EQ(path.back(), e);
    EXPECT_FLOAT_EQ(path[24].x, 0.5f);  // halfway
    EXPECT_FLOAT_EQ(path[24].y, 0.5f);
    EXPECT_TRUE(Boss16::Path(s, e, c, 0).empty());
}

}  // namespace
