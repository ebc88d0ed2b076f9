// The battle frame bench's battle, played on one, two, four and all the job
// pool's threads, at its size and ten times it: the end state (every
// entity's slot, place and HP) must be the same on every thread count, so a
// battle plays the same whatever the machine it runs on.
#include "bench/BattleFrameWorld.h"

#include <gtest/gtest.h>
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/info.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Exits 0 when every thread count ended the same, else 1 with the plays
// that differ on the error output.
[[noreturn]] void PlayOnEveryThreadCount() {
    eng::Log::SetConsole(false);
    battleframe::RegisterBattleSystemsOnce();
    struct Case {
        int scale;
        int frames;  // enough for kills, respawns, stones and digits on the larger crowd
    };
    const int all = tbb::info::default_concurrency();
    bool same = true;
    for (const Case c : {Case{1, 240}, Case{10, 40}}) {
        std::vector<double> ends;
        for (const int threads : {1, 2, 4, all}) {
            const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, std::size_t(threads));
            battleframe::PlayBattle(c.scale, false, false, c.frames, [&](eng::World& world) {
                ends.push_back(battleframe::EndState(world.Manager()));
            });
            if (ends.back() != ends.front()) {
                std::fprintf(stderr, "%dx: %d threads ended at %.0f, one thread at %.0f\n", c.scale, threads,
                             ends.back(), ends.front());
                same = false;
            }
        }
    }
    std::fflush(stderr);
    std::_Exit(same ? 0 : 1);
}

// In a process of its own: the battle's systems, once registered for the
// default world, would stay in every world the tests after it make.
TEST(BattleThreadsDeathTest, EndsTheSameOnAnyNumberOfThreads) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(PlayOnEveryThreadCount(), testing::ExitedWithCode(0), "");
}

}  // namespace
