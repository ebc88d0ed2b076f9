// Boss 5 in the boss fight: walk, summon, barrage in turn; the summon's
// eight marks on the ring round the arena's middle and, half a second
// later, eight real enemies on them; a kill in between summons nothing.
#include "BossFightFixture.h"

#include "battle/bosses/Boss5.h"
#include "battle/world/EnemyComponent.h"

#include <glm/geometric.hpp>

namespace {

class Boss5Fight : public bossfight::BossFightFixture {
protected:
    // Where the enemies of the world stand (not the arena's fence posts).
    static std::vector<eng::Vec2> Enemies() {
        std::vector<eng::Vec2> out;
        eng::EntityManager& m = eng::World::Default().Manager();
        m.ForEach<EnemyComponent, eng::Translation>([&](eng::Entity e, EnemyComponent& ec, eng::Translation& t) {
            if (!ec.IsFence && !m.Has<eng::Prototype>(e)) out.push_back({t.value.x, t.value.y});
        });
        return out;
    }
    bool Logged(const std::string& text) const {
        for (const std::string& line : eng::Log::CapturedTexts())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<double> Times(const std::string& name) const {
        std::vector<double> out;
        for (const auto& a : anims)
            if (a.track == 0 && a.name == name) out.push_back(a.t);
        return out;
    }
};

TEST_F(Boss5Fight, WalksSummonsEightEnemiesOnTheRingThenFiresSixShots) {
    Boss5* boss = EnterBoss<Boss5>(5);
    ASSERT_TRUE(boss);
    const eng::Vec3 mid = UIManager::Instance->bossFightMidPoint;
    const eng::Vec3 hero = HeroManager::Instance->POS();
    ASSERT_TRUE(Enemies().empty());

    // The walk from 1 s, onto the hero's spot; the summon 1 s after arriving.
    RunSeconds(1.05);
    EXPECT_EQ(boss->attackTimes, 1);
    EXPECT_EQ(boss->spin->State().CurrentName(0), "Move");
    ASSERT_TRUE(RunUntil([&] { return boss->attackTimes == 2; }, 5));
    const double summoned = T();
    EXPECT_NEAR(boss->Tra().Position().x, hero.x, 1e-4f);
    EXPECT_NEAR(boss->Tra().Position().y, hero.y, 1e-4f);
    ASSERT_FALSE(Times("Idle").empty());
    EXPECT_NEAR(summoned - Times("Idle")[0], 1, 0.05);
    EXPECT_TRUE(Logged("summon*-"));

    // The marks when "Attack" ends, the enemies on them half a second later, in their order.
    ASSERT_TRUE(RunUntil([&] { return boss->insPos.size() == 8; }, 5));
    const double marked = T();
    for (const eng::Vec3& p : boss->insPos) EXPECT_NEAR(glm::length(eng::Vec2(p - mid)), 2.5f, 1e-4f);
    EXPECT_TRUE(Enemies().empty());
    ASSERT_TRUE(RunUntil([&] { return !Enemies().empty(); }, 1));
    EXPECT_NEAR(T() - marked, 0.5, 0.05);
    const std::vector<eng::Vec2> enemies = Enemies();
    ASSERT_EQ(enemies.size(), 8u);
    // (Marks that lie close together have their enemies pushed apart at once.)
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_LT(glm::length(enemies[i] - eng::Vec2(boss->insPos[i])), 0.3f) << i;
    EXPECT_EQ(boss->index, 8);

    // The barrage 2 s after the summon's animation: six homing shots 1.2 s apart at 60 % damage.
    RunSeconds(8.5);
    ASSERT_EQ(bullets.size(), 6u);
    EXPECT_NEAR(bullets[0].t - marked, 2, 0.05);
    EXPECT_NEAR(bullets[5].t - bullets[0].t, 6, 0.05);
    for (const auto& s : bullets) {
        EXPECT_EQ(s.boss, 5);
        EXPECT_EQ(s.tag.Damage, int(float(boss->dmg) * 0.6f));
    }
    // The walk again 13 s after the barrage began: on the hero's spot already, so the summon 1 s later.
    ASSERT_TRUE(RunUntil([&] { return boss->attackTimes == 4; }, 8));
    EXPECT_NEAR(T() - bullets[0].t, 13, 0.05);
    ASSERT_TRUE(RunUntil([&] { return boss->attackTimes == 5; }, 2));
    EXPECT_EQ(boss->spin->State().CurrentName(0), "Attack");
    PlaceHeroAwayFromBoss();
    Kill();
    EXPECT_FALSE(Pending("Attack"));
    ExpectDeathSequence(1);
}

TEST_F(Boss5Fight, AKillAfterTheMarksSummonsNothingAndFiresNothing) {
    Boss5* boss = EnterBoss<Boss5>(5);
    ASSERT_TRUE(boss);
    ASSERT_TRUE(RunUntil([&] { return boss->insPos.size() == 8; }, 10));
    RunSeconds(0.2);
    PlaceHeroAwayFromBoss();
    Kill();
    for (const char* call : {"Attack", "fire", "delayIdle", "delaySummer"}) EXPECT_FALSE(Pending(call)) << call;
    RunSeconds(0.5);  // past the summons' time, before the boss-dead step clears the field
    EXPECT_TRUE(Enemies().empty());
    ExpectDeathSequence(1);
    EXPECT_TRUE(bullets.empty());
}

}  // namespace
