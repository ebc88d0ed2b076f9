// A boss's strike at a point (boss 4's landing, boss 6's charge and wave,
// boss 16's blast) lasts while its effect shows: one made away from the
// hero never flies on to reach it, and none is left behind.
#include "BossFightFixture.h"

#include <functional>
#include <ostream>

namespace {

struct StrikeCase {
    const char* name;
    std::function<void(Spawner&, eng::Vec3)> make;
};

void PrintTo(const StrikeCase& c, std::ostream* os) { *os << c.name; }

class BossStrike : public bossfight::BossFightFixture, public ::testing::WithParamInterface<StrikeCase> {
protected:
    static int LiveBossBullets() {
        int n = 0;
        eng::World::Default().Manager().ForEach<BossBulletTag>([&](BossBulletTag&) { ++n; });
        return n;
    }
};

TEST_P(BossStrike, GoesAfterHalfASecondWithoutReachingTheHero) {
    SetUpLevel(1);
    StartBattle();
    PlaceHero(0, 0);
    RunSeconds(0.1);
    const int hits = HeroHits();
    // 3 units off: at 3 u/s a lasting strike would be within reach after about 0.8 s.
    GetParam().make(*spawner_, {3, 0, 0});
    RunSeconds(0.1);
    EXPECT_EQ(LiveBossBullets(), 1);
    RunSeconds(0.5);
    EXPECT_EQ(LiveBossBullets(), 0);
    RunSeconds(1.5);
    EXPECT_EQ(HeroHits(), hits);
}

INSTANTIATE_TEST_SUITE_P(
    Strikes, BossStrike,
    ::testing::Values(StrikeCase{"Boss4", [](Spawner& s, eng::Vec3 p) { s.InsBoss4Bullet(p, 10); }},
                      StrikeCase{"Boss6", [](Spawner& s, eng::Vec3 p) { s.InsBoss6Bullet(p, 10); }},
                      StrikeCase{"Boss16", [](Spawner& s, eng::Vec3 p) { s.InsBoss16Bullet(p, 10); }}),
    [](const ::testing::TestParamInfo<StrikeCase>& info) { return std::string(info.param.name); });

}  // namespace
