// One battle frame on the battle's own systems: a battle-sized entity world
// (1500 enemies chasing the hero, colliding and hit by 300 weapon entities of
// kinds 0, 3, 888 and 999; 1000 exp stones; dead enemies respawned at the
// edge of the field so the crowd stays full) and one ten times as large
// (15000 enemies instantiated from the enemy template past the spawner's cap,
// 3000 weapons), on one core and on all cores, and the battle-sized world
// with the hit test walking every pair instead of its grid; and the
// battle-sized world with the card weapons W001, W006, W007, W017 and W018 at
// level 6 firing from the hero. The systems are the battle's own, registered
// by the spawner in the default world as a battle has them. Each system's
// mean time per frame is a counter (microseconds), with the hit test's pair
// counts.
#include "battle/world/EnemyCheckerSystem.h"
#include "battle/world/ExpTag.h"
#include "battle/world/TextTag.h"
#include "bench/BattleFrameWorld.h"
#include "core/tables/TabManager.h"
#include "engine/ecs/World.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsStep.h"
#include "engine/scene/Loop.h"

#include <benchmark/benchmark.h>
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/info.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <time.h>

namespace {

using battleframe::EndState;
using battleframe::PlayBattle;
using battleframe::RegisterBattleSystemsOnce;
using eng::QueryDesc;

// The same number of frames before every timed run, so that two builds time
// the same battle (the crowd has walked in and packed round the hero by then).
constexpr int kWarmUpFrames = 1000;

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// What reading the thread's CPU clock costs (a system call here, about a
// microsecond): taken off each system's span so an idle system reads 0.
double CpuClockCost() {
    constexpr int kReads = 2000;
    const double start = ThreadCpuSeconds();
    for (int i = 0; i < kReads; ++i) benchmark::DoNotOptimize(ThreadCpuSeconds());
    return (ThreadCpuSeconds() - start) / (kReads + 1);
}

// One frame is one step of the whole loop: the scene (the cards' timers and
// routines) and then the default world. The battle is played twice: first
// untimed, which is the frame the benchmark reports, then with every system
// timed, for the counters (reading the CPU clock is a system call here, over
// a microsecond, twice per system: some 0.1 ms a frame that the game never
// pays). On one core the counters are the main thread's CPU time, which a
// busy machine does not inflate; with the job pool on they are wall time
// (the workers' share is not the main thread's).
void RunFrames(benchmark::State& state, int scale, bool allPairs, bool cards = false, bool oneCore = true) {
    eng::Log::SetConsole(false);
    if (cards && !TabManager::ThreadLoad(nullptr)) {
        state.SkipWithError("the config tables did not load");
        return;
    }
    RegisterBattleSystemsOnce();

    double cpu = 0, reportedState = 0;
    PlayBattle(scale, allPairs, cards, kWarmUpFrames, [&](eng::World& world) {
        for (auto _ : state) {
            const double start = ThreadCpuSeconds();
            eng::Loop::Step(1 / 60.0f);
            cpu += ThreadCpuSeconds() - start;
        }
        state.counters["entities"] = world.Manager().Count();
        reportedState = EndState(world.Manager());
        state.counters["end_state"] = reportedState;
        state.counters["stones"] = double(world.Manager().MakeQuery(QueryDesc().All<ExpTag>()).Count());
        state.counters["digits"] = double(world.Manager().MakeQuery(QueryDesc().All<TextTag>()).Count());
        const auto& solver = world.GetSystem<eng::PhysicsStep>()->Solver();
        state.counters["substeps"] = solver.LastSubsteps();
        state.counters["contacts"] = solver.LastContacts();
    });
    const std::int64_t frames = state.iterations();
    const double n = double(frames);

    PlayBattle(scale, allPairs, cards, kWarmUpFrames, [&](eng::World& world) {
        world.SetTiming(true);
        const double clockCost = oneCore ? CpuClockCost() : 0;
        auto* checker = world.GetSystem<EnemyCheckerSystem>();
        std::map<std::string, double> total;
        double candidates = 0, touches = 0, systems = 0, timedFrames = 0;
        for (std::int64_t f = 0; f < frames; ++f) {
            const double start = ThreadCpuSeconds();
            eng::Loop::Step(1 / 60.0f);
            timedFrames += ThreadCpuSeconds() - start;
            for (const auto& s : world.LastTimes()) {
                if (!s.ran) continue;
                const double seconds = oneCore ? std::max(s.cpuSeconds - clockCost, 0.0) : s.seconds;
                total[s.name] += seconds;
                systems += seconds;
            }
            candidates += double(checker->LastCounters().candidates);
            touches += double(checker->LastCounters().touches);
        }
        // The counters belong to the frames reported only if both plays were the same battle.
        if (EndState(world.Manager()) != reportedState) state.SkipWithError("the two plays of the battle differ");
        // Systems that found nothing to do report no time.
        for (const auto& [name, seconds] : total)
            if (seconds * 1e6 / n >= 0.5) state.counters[name + "_us"] = benchmark::Counter(seconds * 1e6 / n);
        if (oneCore) {
            // The main thread's whole frame, untimed and timed, and what of the
            // timed one lies outside the systems (the scene's steps, routines,
            // tweens and delayed calls, and some 30 us of clock readings).
            state.counters["frame_cpu_us"] = cpu * 1e6 / n;
            state.counters["timed_frame_cpu_us"] = timedFrames * 1e6 / n;
            state.counters["outside_systems_us"] = (timedFrames - systems) * 1e6 / n;
        }
        state.counters["pairs_tested"] = candidates / n;
        state.counters["pairs_touching"] = touches / n;
    });
}

void BM_BattleFrame_OneCore(benchmark::State& state) {
    tbb::global_control one(tbb::global_control::max_allowed_parallelism, 1);
    RunFrames(state, int(state.range(0)), false);
}

void BM_BattleFrame_AllCores(benchmark::State& state) { RunFrames(state, int(state.range(0)), false, false, false); }

void BM_BattleFrame_AllPairs_OneCore(benchmark::State& state) {
    tbb::global_control one(tbb::global_control::max_allowed_parallelism, 1);
    RunFrames(state, int(state.range(0)), true);
}

void BM_BattleFrame_CardsLv6_OneCore(benchmark::State& state) {
    tbb::global_control one(tbb::global_control::max_allowed_parallelism, 1);
    RunFrames(state, 1, false, true);
}

// One play of the battle on one thread or on all the job pool's: `frames`
// frames untimed, whose mean wall time is the frame's, then as many more with
// every system's wall time taken (the steady clock only, a few tens of
// nanoseconds a reading) for the table.
struct CoresPlay {
    double frameSeconds = 0;
    std::map<std::string, double> systemSeconds;  // mean per frame
    double timedFrameSeconds = 0;
    double endState = 0;
};

CoresPlay PlayCores(int scale, int frames, bool oneCore) {
    std::optional<tbb::global_control> one;
    if (oneCore) one.emplace(tbb::global_control::max_allowed_parallelism, 1);
    CoresPlay out;
    PlayBattle(scale, false, false, kWarmUpFrames, [&](eng::World& world) {
        using Clock = std::chrono::steady_clock;
        auto start = Clock::now();
        for (int f = 0; f < frames; ++f) eng::Loop::Step(1 / 60.0f);
        out.frameSeconds = std::chrono::duration<double>(Clock::now() - start).count() / frames;
        world.SetTiming(true, false);
        start = Clock::now();
        for (int f = 0; f < frames; ++f) {
            eng::Loop::Step(1 / 60.0f);
            for (const auto& s : world.LastTimes())
                if (s.ran) out.systemSeconds[s.name] += s.seconds / frames;
        }
        out.timedFrameSeconds = std::chrono::duration<double>(Clock::now() - start).count() / frames;
        world.SetTiming(false);
        out.endState = EndState(world.Manager());
    });
    return out;
}

// The case the job pool is judged by: the same battle played on one core and
// then on all cores, back to back in one run, wall time both; the counters
// are the two frames and their ratio, and the per-system table of both goes
// to the output.
void BM_BattleFrame_Cores(benchmark::State& state) {
    eng::Log::SetConsole(false);
    RegisterBattleSystemsOnce();
    const int scale = int(state.range(0));
    const int frames = scale == 1 ? 2000 : 500;
    CoresPlay one, all;
    for (auto _ : state) {
        one = PlayCores(scale, frames, true);
        all = PlayCores(scale, frames, false);
    }
    if (one.endState != all.endState) state.SkipWithError("one core and all cores played different battles");
    state.counters["one_core_ms"] = one.frameSeconds * 1e3;
    state.counters["all_cores_ms"] = all.frameSeconds * 1e3;
    state.counters["all_over_one"] = all.frameSeconds / one.frameSeconds;
    state.counters["threads"] = double(tbb::info::default_concurrency());
    state.counters["end_state"] = one.endState;

    std::vector<std::pair<double, std::string>> rows;
    for (const auto& [name, seconds] : one.systemSeconds) {
        const auto it = all.systemSeconds.find(name);
        const double most = std::max(seconds, it == all.systemSeconds.end() ? 0.0 : it->second);
        if (most * 1e6 >= 2) rows.emplace_back(-most, name);
    }
    std::sort(rows.begin(), rows.end());
    std::printf("\n%dx, %d frames, %d threads: all cores %.3f ms / one core %.3f ms = %.2f\n", scale, frames,
                tbb::info::default_concurrency(), all.frameSeconds * 1e3, one.frameSeconds * 1e3,
                all.frameSeconds / one.frameSeconds);
    std::printf("| system | one core us | all cores us | all / one |\n|---|---|---|---|\n");
    double oneSystems = 0, allSystems = 0;
    for (const auto& [order, name] : rows) {
        const double a = one.systemSeconds[name] * 1e6, b = all.systemSeconds[name] * 1e6;
        std::printf("| %s | %.0f | %.0f | %.2f |\n", name.c_str(), a, b, a > 0 ? b / a : 0.0);
    }
    for (const auto& [name, seconds] : one.systemSeconds) oneSystems += seconds;
    for (const auto& [name, seconds] : all.systemSeconds) allSystems += seconds;
    std::printf("| outside the systems | %.0f | %.0f | |\n", (one.timedFrameSeconds - oneSystems) * 1e6,
                (all.timedFrameSeconds - allSystems) * 1e6);
    std::printf("| whole frame, timed | %.0f | %.0f | %.2f |\n", one.timedFrameSeconds * 1e6,
                all.timedFrameSeconds * 1e6, all.timedFrameSeconds / one.timedFrameSeconds);
    std::printf("| whole frame, untimed | %.0f | %.0f | %.2f |\n\n", one.frameSeconds * 1e6, all.frameSeconds * 1e6,
                all.frameSeconds / one.frameSeconds);
    std::fflush(stdout);
}

}  // namespace

// The warm-up is long, so every case runs a fixed number of timed frames once.
BENCHMARK(BM_BattleFrame_OneCore)->Arg(1)->Iterations(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame_OneCore)->Arg(10)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame_AllCores)->Arg(1)->Iterations(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame_AllCores)->Arg(10)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame_AllPairs_OneCore)->Arg(1)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame_CardsLv6_OneCore)->Iterations(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame_Cores)->Arg(1)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);
