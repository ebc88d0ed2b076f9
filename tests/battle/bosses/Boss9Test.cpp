// Boss 9 in the boss fight: each ready step runs one of its three skills
// (the volley's five fans on the aim taken at the start, the move's walk and
// run, the jump), each followed by the next at its own time; the jump is
// unhurtable while it leaves, lands where the hero stood a second before
// and bursts eight shards 2 units round it.
#include "BossFightFixture.h"

#include "battle/bosses/Boss9.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <set>

namespace {

class Boss9Test : public bossfight::BossFightFixture {
protected:
    double AnimAfter(const char* name, double from) const {
        for (const auto& a : anims)
            if (a.track == 0 && a.t > from && a.name == name) return a.t;
        return -1;
    }
};

TEST_F(Boss9Test, EachReadyStepRunsOneSkillAndTheNextComesAtItsTime) {
    Boss9* boss = EnterBoss<Boss9>(9);
    ASSERT_TRUE(boss);
    // The aim of each volley, taken from where the boss and the hero stand as it starts.
    std::vector<std::pair<double, eng::Vec3>> aims;
    RunUntil(
        [&] {
            if (CurrentAnim() != "Attack" || (!aims.empty() && T() - aims.back().first < 1)) return false;
            const eng::Vec2 v(HeroManager::Instance->POS() - boss->Tra().Position());
            // Standing on the hero there is no aim: straight up.
            aims.push_back({T(), glm::length(v) < 1e-4f ? eng::Vec3(0, 1, 0) : eng::Vec3(glm::normalize(v), 0)});
            return false;
        },
        120);

    struct Skill {
        const char* first;
        std::vector<std::pair<const char*, double>> then;  // later animations, seconds after the first
        double next;                                       // the next skill, seconds after the first
    };
    const Skill skills[] = {
        {"Attack", {{"Idle", 1.5}}, 4},
        {"Move", {{"Move Fast", 3}, {"Idle", 4}}, 6.5},
        {"Jump Out", {{"Junp Down", 3.5}, {"Idle", 4.3}}, 6.8},
    };
    std::set<std::string> ran;
    double expected = 1;  // the first ready step
    std::size_t volley = 0;
    while (expected < T() - 7) {
        SCOPED_TRACE(expected);
        const Skill* found = nullptr;
        double at = -1;
        for (const Skill& s : skills) {
            const double t = AnimAfter(s.first, expected - 0.05);
            if (t >= 0 && t < expected + 0.05) found = &s, at = t;
        }
        ASSERT_NE(found, nullptr) << "no skill where one was due";
        ran.insert(found->first);
        for (const auto& [name, after] : found->then) EXPECT_NEAR(AnimAfter(name, at), at + after, 0.05) << name;
        if (found == &skills[0]) {
            // Five fans of five, 0.2 s apart from 0.5 s on, each on the first one's aim.
            const auto shots = ShotsBetween(at, at + 1.4);
            ASSERT_EQ(shots.size(), 25u);
            EXPECT_NEAR(shots.front().t - at, 0.5, 0.03);
            EXPECT_NEAR(shots.back().t - at, 1.3, 0.03);
            ASSERT_LT(volley, aims.size());
            for (std::size_t k = 0; k < 25; ++k) {
                EXPECT_EQ(shots[k].boss, 9);
                EXPECT_NEAR(glm::length(shots[k].tag.direction - shots[k % 5].tag.direction), 0, 1e-4);
            }
            EXPECT_NEAR(glm::length(shots[2].tag.direction - aims[volley].second), 0, 1e-3) << "the middle on the hero";
            // The fan opens 45 and 22.5 degrees to either side of its middle.
            const float apart[5] = {45, 22.5f, 0, 22.5f, 45};
            for (std::size_t k = 0; k < 5; ++k) {
                const float cosine = glm::clamp(glm::dot(shots[k].tag.direction, shots[2].tag.direction), -1.0f, 1.0f);
                EXPECT_NEAR(std::acos(cosine) * 180 / 3.14159265f, apart[k], 0.05) << k;
            }
            ++volley;
        }
        expected = at + found->next;
    }
    EXPECT_EQ(ran.size(), 3u) << "every skill drawn within two minutes";
    Kill();
    PlaceHeroAwayFromBoss();
    ExpectDeathSequence(1);
}

TEST_F(Boss9Test, TheJumpIsUnhurtableWhileItLeavesAndLandsWhereTheHeroStoodASecondBefore) {
    Boss9* boss = EnterBoss<Boss9>(9);
    ASSERT_TRUE(boss);
    ASSERT_TRUE(RunUntil([&] { return CurrentAnim() == "Jump Out"; }, 120));
    const int hp = BossData().Hp;
    EXPECT_TRUE(BossData().isInvincible);
    HitFor(100);
    EXPECT_EQ(BossData().Hp, hp);
    ASSERT_TRUE(RunUntil([&] { return boss->Tra().Position().x == 9999; }, 1.1));
    EXPECT_TRUE(BossData().isInvincible);
    // Marked at the hero 1.5 s later, and hurtable again while still away.
    ASSERT_TRUE(RunUntil([&] { return Pending("bossJumpFinish"); }, 1.6));
    EXPECT_FALSE(BossData().isInvincible);
    const eng::Vec2 stood(HeroManager::Instance->POS());
    EXPECT_NEAR(glm::length(eng::Vec2(boss->point) - stood), 0, 1e-4);
    PlaceHero(stood.x + 2, stood.y - 1);
    ASSERT_TRUE(RunUntil([&] { return CurrentAnim() == "Junp Down"; }, 1.1));
    EXPECT_NEAR(glm::length(eng::Vec2(boss->Tra().Position()) - stood), 0, 1e-4) << "on the mark, not on the hero";
    const double landed = T();
    RunSeconds(0.6);
    const auto shards = ShotsBetween(landed, T());
    ASSERT_EQ(shards.size(), 8u);
    for (const auto& s : shards) {
        EXPECT_NEAR(s.t - landed, 0.5, 0.03);
        EXPECT_EQ(s.tag.Damage, boss->dmg);
        EXPECT_NEAR(glm::length(eng::Vec2(s.at) - stood), 2, 1e-3);
    }
    ASSERT_TRUE(RunUntil([&] { return CurrentAnim() == "Idle"; }, 0.5));
    EXPECT_TRUE(Pending("Attack"));
}

TEST_F(Boss9Test, TheMoveWalksThreeSecondsRunsOneAndRests) {
    Boss9* boss = EnterBoss<Boss9>(9);
    ASSERT_TRUE(boss);
    ASSERT_TRUE(RunUntil([&] { return CurrentAnim() == "Move"; }, 120));
    const eng::Vec2 from(boss->Tra().Position());
    PlaceHero(from.x, from.y - 6);  // farther than the whole move reaches
    RunSeconds(2);
    EXPECT_NEAR(glm::length(eng::Vec2(boss->Tra().Position()) - from), 0.85f * 2, 0.05f);
    ASSERT_TRUE(RunUntil([&] { return CurrentAnim() == "Move Fast"; }, 1.1));
    const eng::Vec2 run(boss->Tra().Position());
    RunSeconds(0.5);
    EXPECT_NEAR(glm::length(eng::Vec2(boss->Tra().Position()) - run), 1.1f * 0.5f, 0.03f);
    ASSERT_TRUE(RunUntil([&] { return CurrentAnim() == "Idle"; }, 0.6));
    const eng::Vec3 rest = boss->Tra().Position();
    RunSeconds(2);
    EXPECT_EQ(boss->Tra().Position(), rest);
    EXPECT_TRUE(Pending("Attack"));
}

}  // namespace
