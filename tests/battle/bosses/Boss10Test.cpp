// Boss 10 in the boss fight: its box body (a weapon off a corner misses), the
// blade skills at 1, 14 and 25 s with their rows and paths, both passives on
// the hit after the one that took it from above 60 % to below 30 %, the
// rushing blade's telegraph, and a kill that takes every blade with it.
#include "LateBossFight.h"

#include "battle/bosses/Boss10.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <cmath>
#include <map>

namespace {

class Boss10Fight : public bossfight::LateBossFight {
protected:
    // A hit to a quarter of the boss's HP, then one more: both passives out.
    void ReleasePassives(Boss10& boss) {
        const int max = Body().maxHp;
        ASSERT_EQ(Probe(BossXY(), max - max / 4), max - max / 4);
        EXPECT_FALSE(boss.PassiveSkillObj1);
        EXPECT_FALSE(boss.PassiveSkillObj2);
        ASSERT_EQ(Probe(BossXY()), 1);
        ASSERT_TRUE(boss.PassiveSkillObj1);
        ASSERT_TRUE(boss.PassiveSkillObj2);
    }
    static int LiveBlades() {
        int n = 0;
        eng::World::Default().Manager().ForEach<BladeTag>([&](BladeTag&) { ++n; });
        return n;
    }
    static eng::Vec2 XY(const eng::SceneObject& o) {
        const eng::Vec3 p = o.GetTransform().Position();
        return {p.x, p.y};
    }
    // Runs until the rushing blade's driver has started and stopped again.
    bool RunOneRush(Boss10& boss) {
        return RunUntil([&] { return boss.rushTc && boss.rushTc->Playing(); }, 4) &&
               RunUntil([&] { return !boss.rushTc->Playing(); }, 6);
    }
    bool NearAnEdge(eng::Vec2 p, float within) const {
        const eng::Vec2 l1 = UIManager::Instance->Limit1, l2 = UIManager::Instance->Limit2;
        return p.x > l2.x - within || p.x < l1.x + within || p.y < l1.y + within || p.y > l2.y - within;
    }
};

TEST_F(Boss10Fight, StandsAtTheTopInItsBoxAndAWeaponOffACornerMisses) {
    Boss10* boss = EnterBoss<Boss10>(10);
    ASSERT_NE(boss, nullptr);
    const eng::Vec2 l1 = UIManager::Instance->Limit1, l2 = UIManager::Instance->Limit2;
    const float cx = (l1.x + l2.x) / 2, by = l2.y - 1.5f;
    EXPECT_NEAR(glm::length(boss->Tra().Position() - eng::Vec3(cx, by, 0)), 0, 1e-4f);
    bool logged = false;
    for (const std::string& line : eng::Log::CapturedTexts()) logged = logged || line.find(fmt::format("hp:{}", boss->hp)) != std::string::npos;
    EXPECT_TRUE(logged);
    const BossComponent bc = Body();
    EXPECT_TRUE(bc.IsBoxCollision);
    EXPECT_NEAR(glm::length(bc.Limit1 - eng::Vec2(cx - 2.5f, by + 1.2f)), 0, 1e-4f);
    EXPECT_NEAR(glm::length(bc.Limit2 - eng::Vec2(cx + 2.5f, by + 1.2f)), 0, 1e-4f);
    EXPECT_NEAR(glm::length(bc.Limit3 - eng::Vec2(cx - 2.5f, by - 1.2f)), 0, 1e-4f);
    EXPECT_NEAR(glm::length(bc.Limit4 - eng::Vec2(cx + 2.5f, by - 1.2f)), 0, 1e-4f);

    // A weapon reaches the box inside it or within its range beyond a side,
    // never beyond a corner, even where it is within reach of the centre.
    const float left = cx - 2.5f, right = cx + 2.5f, top = by + 1.2f, bottom = by - 1.2f;
    const struct {
        const char* what;
        eng::Vec2 at;
        float range;
        bool hits;
    } probes[] = {
        {"inside, by the top-right corner", {right - 0.1f, top - 0.1f}, 0.5f, true},
        {"beyond the right side, in range", {right + 0.3f, by}, 0.5f, true},
        {"below the bottom, in range", {cx - 2, bottom - 0.3f}, 0.5f, true},
        {"beyond the left side, out of range", {left - 0.6f, by}, 0.5f, false},
        {"off the top-right corner", {right + 0.3f, top + 0.3f}, 3, false},
        {"off the bottom-left corner", {left - 0.3f, bottom - 0.3f}, 3, false},
        {"off the bottom-right corner", {right + 0.2f, bottom - 0.2f}, 3, false},
    };
    for (const auto& p : probes) {
        // Each corner probe is within reach of the centre: only the box tells it misses.
        if (p.range == 3) {
            EXPECT_LT(glm::length(p.at - eng::Vec2(cx, by)), p.range + 0.5f) << p.what;
        }
        EXPECT_EQ(Probe(p.at, 1, p.range), p.hits ? 1 : 0) << p.what;
    }

    // "Show", then "Idle" for good.
    RunSeconds(1);
    ASSERT_GE(anims.size(), 2u);
    EXPECT_EQ(anims[0].name, "Show");
    EXPECT_EQ(anims[1].name, "Idle");
    EXPECT_NEAR(anims[1].t, 0.8, 0.05);
}

TEST_F(Boss10Fight, SkillsStartAtOneFourteenAndTwentyFiveWithFiveBladesEach) {
    Boss10* boss = EnterBoss<Boss10>(10);
    ASSERT_NE(boss, nullptr);
    const eng::Vec2 l1 = UIManager::Instance->Limit1, l2 = UIManager::Instance->Limit2;
    PlaceHero({(l1.x + l2.x) / 2, l2.y - 4});  // on the first blade's row of the way back
    struct Blade {
        double t;
        int skill;
        eng::Vec2 from;
        float lowest;
        float farthest;
    };
    std::map<int, Blade> seen;  // by instance id
    std::vector<std::pair<double, int>> starts;
    bool was1 = false, was2 = false;
    int hitsBy24 = 0;
    while (T() < 25.2) {
        RunSeconds(1.0 / 60);
        if (boss->isUseSkill1 && !was1) starts.push_back({T(), 1});
        if (boss->isUseSkill2 && !was2) starts.push_back({T(), 2});
        was1 = boss->isUseSkill1;
        was2 = boss->isUseSkill2;
        for (const auto& ref : boss->allInsWeapon) {
            if (!ref) continue;
            const eng::Vec2 p = XY(*ref);
            auto [it, fresh] = seen.try_emplace(ref->InstanceId(), Blade{T(), was1 ? 1 : 2, p, p.y, p.x});
            it->second.lowest = std::min(it->second.lowest, p.y);
            it->second.farthest = std::max(it->second.farthest, p.x);
        }
        if (T() > 24 && T() < 24.9 && hitsBy24 == 0) {
            hitsBy24 = HeroHits();
            // The paths are over: every blade gone with its entity.
            EXPECT_TRUE(boss->allInsWeapon.empty());
            EXPECT_EQ(LiveBlades(), 0);
        }
    }
    ASSERT_EQ(starts.size(), 3u);
    const std::pair<double, int> want[] = {{1, 2}, {14, 1}, {25, 2}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(starts[i].first, want[i].first, 0.05) << i;
        EXPECT_EQ(starts[i].second, want[i].second) << i;
    }
    // Five blades a skill, 0.5 s apart from the left edge down the rows;
    // across and back, skill 2's a unit lower on the way back.
    ASSERT_GE(seen.size(), 11u);
    int i = 0;
    for (const auto& [id, b] : seen) {
        SCOPED_TRACE(i);
        const int row = i % 5;
        const double skillStart = starts[std::size_t(i / 5)].first;
        EXPECT_NEAR(b.t - skillStart, 0.5 * row, 0.05);
        EXPECT_NEAR(b.from.x, l1.x, 0.2f);
        EXPECT_NEAR(b.from.y, l2.y - 3 - 0.75f * float(row), 1e-4f);
        if (i < 10) {  // whole paths
            EXPECT_NEAR(b.farthest, l2.x, 0.01f);
            EXPECT_NEAR(b.lowest, b.from.y - (b.skill == 2 ? 1 : 0), 1e-4f);
        }
        ++i;
    }
    EXPECT_EQ(blades, 11);  // an entity for each blade launched
    EXPECT_GT(hitsBy24, 0) << "the blades' entities hurt the hero on its row";
}

TEST_F(Boss10Fight, AHitFromAboveSixtyToBelowThirtyReleasesBothPassivesOnTheNextHit) {
    Boss10* boss = EnterBoss<Boss10>(10);
    ASSERT_NE(boss, nullptr);
    ReleasePassives(*boss);
    const eng::Vec2 l1 = UIManager::Instance->Limit1, l2 = UIManager::Instance->Limit2;
    // The hero stands well away from the follower.
    const eng::Vec2 follower = XY(*boss->PassiveSkillObj1);
    PlaceHero(follower.x > (l1.x + l2.x) / 2 ? eng::Vec2(l1.x + 1, l1.y + 1) : eng::Vec2(l2.x - 1, l1.y + 1));
    RunSeconds(0.15);
    EXPECT_EQ(LiveBlades(), 2);  // one entity on each, 0.1 s later
    ASSERT_TRUE(boss->spriteRenderer);
    const float d0 = glm::length(HeroXY() - XY(*boss->PassiveSkillObj1));
    RunSeconds(1);
    EXPECT_NEAR(d0 - glm::length(HeroXY() - XY(*boss->PassiveSkillObj1)), 1.5f, 0.05f);
    EXPECT_GT(boss->spriteRenderer->DrawnSize().y, 1.5f);  // the telegraph grows
    EXPECT_EQ(boss->spriteRenderer->Owner().Parent(), nullptr);

    // The rush: on through the hero's old point to an edge, then a new telegraph.
    const eng::Vec2 aimedAt = HeroXY();
    ASSERT_TRUE(RunOneRush(*boss));
    const eng::Vec2 from{boss->startPos.x, boss->startPos.y};
    const eng::Vec2 stop = XY(*boss->PassiveSkillObj2);
    EXPECT_TRUE(NearAnEdge(stop, boss->offset + 0.1f)) << stop.x << "," << stop.y;
    const eng::Vec2 ray = glm::normalize(aimedAt - from), went = stop - from;
    EXPECT_NEAR(ray.x * went.y - ray.y * went.x, 0, 0.05f) << "off the line through the hero";
    EXPECT_GE(glm::length(went), glm::length(aimedAt - from));
    EXPECT_EQ(boss->spriteRenderer->Owner().Parent(), nullptr);

    // Once each: a later hit releases nothing more.
    const eng::SceneObject* obj1 = boss->PassiveSkillObj1.Get();
    const eng::SceneObject* obj2 = boss->PassiveSkillObj2.Get();
    ASSERT_EQ(Probe(BossXY()), 1);
    RunSeconds(0.2);
    EXPECT_EQ(boss->PassiveSkillObj1.Get(), obj1);
    EXPECT_EQ(boss->PassiveSkillObj2.Get(), obj2);

    // The death takes both passives and the line, and stops the rush.
    const eng::Ref<eng::SceneObject> line(&boss->spriteRenderer->Owner());
    const auto rush = boss->rushTc;
    const auto growth = boss->tc;
    Kill();
    EXPECT_FALSE(boss->PassiveSkillObj1);
    EXPECT_FALSE(boss->PassiveSkillObj2);
    EXPECT_FALSE(line);
    EXPECT_FALSE(rush && rush->Playing());
    EXPECT_FALSE(growth && growth->Playing());
    ExpectDeathSequence(1);
    EXPECT_EQ(LiveBlades(), 0);
}

// The hero on the rushing blade gives no aim: the last one stands.
TEST_F(Boss10Fight, AHeroStandingOnTheRushingBladeLeavesItsAimAsItWas) {
    Boss10* boss = EnterBoss<Boss10>(10);
    ASSERT_NE(boss, nullptr);
    ReleasePassives(*boss);
    RunSeconds(1);  // half the telegraph
    const eng::Vec3 aim = boss->direction;
    PlaceHero(XY(*boss->PassiveSkillObj2));
    ASSERT_TRUE(RunOneRush(*boss));
    EXPECT_NEAR(glm::length(boss->direction - aim), 0, 1e-5f);
    const eng::Vec2 stop = XY(*boss->PassiveSkillObj2);
    EXPECT_TRUE(std::isfinite(stop.x) && std::isfinite(stop.y));
    EXPECT_TRUE(NearAnEdge(stop, boss->offset + 0.1f)) << stop.x << "," << stop.y;
}

TEST_F(Boss10Fight, AKillDuringTheLaunchesMakesNoMoreBladesAndTakesThoseOut) {
    Boss10* boss = EnterBoss<Boss10>(10);
    ASSERT_NE(boss, nullptr);
    RunSeconds(1.6);  // two blades of skill 2 out
    ASSERT_EQ(boss->allInsWeapon.size(), 2u);
    std::vector<eng::Ref<eng::SceneObject>> out(boss->allInsWeapon.begin(), boss->allInsWeapon.end());
    const int made = blades;
    Kill();
    EXPECT_TRUE(boss->allInsWeapon.empty());
    for (const auto& o : out) EXPECT_FALSE(o);
    ExpectDeathSequence(1);  // three more launches were due meanwhile
    EXPECT_EQ(blades, made);
    EXPECT_EQ(LiveBlades(), 0);
}

}  // namespace
