// Every boss's bullets end: in two minutes of a fight only a few volleys fly at once.
#include "BossFightFixture.h"

#include "battle/world/BulletEnemyTag.h"

#include <algorithm>

namespace {

using bossfight::BossFightFixture;

class BossBulletEndTest : public BossFightFixture, public testing::WithParamInterface<int> {
protected:
    // The boss and enemy bullets alive now, the templates left out.
    int LiveBullets() const {
        eng::EntityManager& m = eng::World::Default().Manager();
        const auto made = [this](eng::Entity e) {
            for (const std::vector<eng::Entity>* templates : {&spawner_->allInitialEntities, &spawner_->bulletEntity})
                if (std::find(templates->begin(), templates->end(), e) != templates->end()) return 0;
            return 1;
        };
        int n = 0;
        m.ForEach<BossBulletTag>([&](eng::Entity e, BossBulletTag&) { n += made(e); });
        m.ForEach<BulletEnemyTag>([&](eng::Entity e, BulletEnemyTag&) { n += made(e); });
        return n;
    }
};

// Two minutes of each boss against a hero who stands still: never more than
// a volley's worth in flight at once, however many were fired.
TEST_P(BossBulletEndTest, TwoMinutesOfTheFightNeverHoldMoreThanAFewVolleys) {
    const int id = GetParam();
    ASSERT_NE(EnterBoss<BossBase>(id), nullptr);
    constexpr int kBound = 40;
    int most = 0;
    for (int s = 0; s < 120; ++s) {
        RunSeconds(1);
        most = std::max(most, LiveBullets());
    }
    EXPECT_LE(most, kBound) << "boss " << id << " fired " << bullets.size();
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, BossBulletEndTest,
                         testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17),
                         [](const testing::TestParamInfo<int>& p) { return "Boss" + std::to_string(p.param); });

}  // namespace
