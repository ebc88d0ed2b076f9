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
#include "SpriteRecords.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/LvupItem.h"
#include "battle/heroes/HeroBase.h"
#include "battle/world/AniTag.h"
#include "battle/world/CritTag.h"
#include "battle/world/EnemyCheckerSystem.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/EnemyFxComponent.h"
#include "battle/world/EnemyTag.h"
#include "battle/world/EntitySceneObjectComponent.h"
#include "battle/world/ExpTag.h"
#include "battle/world/Lifetime.h"
#include "battle/world/MoveForward.h"
#include "battle/world/SpawnerDeadAni.h"
#include "battle/world/SpawnerExp.h"
#include "battle/world/SpawnerText.h"
#include "battle/world/Spawner.h"
#include "battle/world/SpriteSheetRenderer.h"
#include "battle/world/TextTag.h"
#include "battle/world/WeaponComponent.h"
#include "core/tables/TabManager.h"
#include "engine/ecs/World.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsStep.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>
#include <oneapi/tbb/global_control.h>

#include <bit>
#include <cstdint>
#include <map>
#include <random>

#include <time.h>

namespace {

using eng::Entity;
using eng::QueryDesc;
using eng::Vec2;
using eng::Vec3;
using benchsprites::DrawSources;
using benchsprites::Record;

struct Templates {
    Entity enemy;
    float spread = 8;
    int crowd = 1500;
};

// Keeps the crowd full: each frame, as many enemies as died come back from
// the enemy template at the edge of the field (through the command buffer).
class RespawnSystem : public eng::System {
public:
    explicit RespawnSystem(Templates t) : System("Respawn"), t_(t) {}
    void OnCreate() override { enemies_ = MakeQuery(QueryDesc().All<EnemyComponent, eng::Translation>()); }
    void OnUpdate() override {
        const int missing = t_.crowd - enemies_.Count();
        auto w = NewCommandBuffer().AsWriter();
        for (int i = 0; i < missing; ++i) {
            const float a = float(rng_() % 6283) / 1000.0f;
            const Entity e = w.Instantiate(0, t_.enemy);
            w.Set(0, e, eng::Translation{Vec3(std::cos(a), std::sin(a), 0) * t_.spread + Vec3(0, 0, 1)});
        }
    }

private:
    Templates t_;
    eng::Query enemies_;
    std::mt19937 rng_{5};
};

// The battle's systems, as the spawner registers them for every default
// world, before the first one is made.
void RegisterBattleSystemsOnce() {
    static const bool registered = (Spawner::RegisterBattleSystems(), true);
    (void)registered;
}

// The bench's own respawning beside them; the renderer draws into the bench's sources.
void FinishWorld(eng::World& world, const Templates& t, DrawSources& draw, bool allPairs) {
    world.AddSystem<RespawnSystem>(t);
    world.GetSystem<EnemyCheckerSystem>()->SetAllPairs(allPairs);
    SpriteSheetRenderer* renderer = world.GetSystem<SpriteSheetRenderer>();
    renderer->SetDrawSources(&draw.quad, &draw.materials);
    renderer->SetFallbackView({0, 0, 6.4f, 9.0f / 16.0f});
}

// The spawner's card-weapon operations without its battle start: the
// templates are made here, not converted from the scene's.
class BenchSpawner : public Spawner {
protected:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override {}
    void OnDestroyed() override {}
};

// W001, W006, W007, W017 and W018 owned at level 6 and firing on their timers.
void ArmCards(eng::EntityManager& m, HeroManager& hero) {
    auto proto = [&m](auto... values) {
        const Entity e = m.CreateWith(eng::Translation{}, values...);
        m.Add(e, eng::Prototype{});
        return e;
    };
    BenchSpawner* spawner = eng::SceneObject::Create("Spawner")->AddComp<BenchSpawner>();
    spawner->emptyEntity = proto();
    spawner->w001Entity = proto();
    spawner->w006Entity = proto();
    spawner->w007Entity = proto();
    spawner->w0077Entity = proto();
    spawner->w007FireRoadEntity = proto();
    hero.hero4RangeEntity = proto(Lifetime{0.1f});
    for (const char* id : {"W001", "W006", "W007", "W017", "W018"})
        hero.HeroWeapons.push_back(std::make_shared<LvupItem>(id, 6, 0));
    spawner->mappingWeaponLv("W001", 6);
    spawner->insWeaponChecker();
}

Templates Populate(eng::World& world, int scale) {
    auto& m = world.Manager();
    std::mt19937 rng(11);
    Templates t;
    t.spread = 8.0f * std::sqrt(float(scale));
    t.crowd = 1500 * scale;
    std::uniform_real_distribution<float> u(-t.spread, t.spread);

    auto proto = [&](auto... values) {
        const Entity e = m.CreateWith(values...);
        m.Add(e, eng::Prototype{});
        return e;
    };
    const Entity digit = proto(eng::Translation{}, TextTag{}, Record(1, 5, rng));
    const Entity crit = proto(eng::Translation{}, CritTag{}, eng::Scale{});
    ExpTag stoneTag;
    stoneTag.ExpValue = 8;
    stoneTag.checkDist = 0.72f;
    const Entity stone = proto(eng::Translation{}, stoneTag, Record(1, 4, rng));
    const Entity body = proto(eng::Translation{}, AniTag{}, SpawnerExp{}, EnemyFxComponent{}, Record(6, 0, rng));

    EnemyComponent ec;
    ec.MaxHp = ec.Hp = 400;
    ec.Damage = 5;
    ec.Spd = 30;
    ec.attackArea = 0.3f;
    ec.DeadAniLen = 6;
    EnemyFxComponent fx;
    fx.fxSpd = 1;
    fx.oriSize = 0.5f;
    SpriteSheetAnimation_Data sprite = Record(6, 0, rng);
    t.enemy = proto(eng::Translation{}, eng::Rotation{}, ec, fx, EnemyTag{}, SpawnerText{digit, crit},
                    SpawnerDeadAni{body}, SpawnerExp{stone}, MoveForward{30, false, false}, sprite,
                    eng::BoxCollider{{0, 0}, 0, {0.4f, 0.4f}, 0}, eng::Body{0.1f});

    m.CreateWith(eng::Translation{}, eng::BoxCollider{{0, 0}, 0, {0.6f, 0.6f}, 0}, eng::Body{0});  // the hero
    for (int i = 0; i < t.crowd; ++i) {
        const Entity e = m.Instantiate(t.enemy);
        m.Set(e, eng::Translation{Vec3(u(rng), u(rng), 1)});
    }
    static const int kinds[] = {0, 3, 888, 999};
    for (int i = 0; i < 300 * scale; ++i) {
        WeaponComponent w;
        w.weaponId = 1 + i % 6;
        w.weaponKind = kinds[i % 4];
        w.dmg = 60;
        w.range = 0.3f + 0.1f * float(i % 3);
        w.spd = 2;
        w.radius = 1 + float(i % 7);
        w.offset = float(i);
        w.repelPower = 10;
        w.direction = Vec3(std::cos(float(i)), std::sin(float(i)), 0);
        const Entity e = m.CreateWith(eng::Translation{Vec3(u(rng), u(rng), 0)}, eng::Rotation{}, w, Record(4, 3, rng));
        m.AddManaged<EntitySceneObjectComponent>(e);
    }
    for (int i = 0; i < 1000 * scale; ++i) {
        const Entity e = m.Instantiate(stone);
        m.Set(e, eng::Translation{Vec3(u(rng), u(rng), 3)});
    }
    return t;
}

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

// A fingerprint of the world at the end of a run: every entity's slot, place
// and HP. Two builds that play the same battle print the same one (53 bits,
// so the counter holds it exactly).
double EndState(eng::EntityManager& m) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (const Entity e : m.AllEntities()) {
        mix(std::uint64_t(e.index));
        if (const eng::Translation* t = m.Find<eng::Translation>(e)) {
            mix(std::bit_cast<std::uint32_t>(t->value.x));
            mix(std::bit_cast<std::uint32_t>(t->value.y));
        }
        if (const EnemyComponent* ec = m.Find<EnemyComponent>(e)) mix(std::uint32_t(ec->Hp));
    }
    return double(h >> 11);
}

// Sets up the bench's battle from its seeds, plays the warm-up, hands the
// world to `play` and tears it all down again: two calls play the same battle.
template <class F>
void PlayBattle(int scale, bool allPairs, bool cards, F&& play) {
    eng::Scenes::ResetAll();
    eng::World::DisposeDefault();
    eng::Random::Seed(9);
    HeroManager* hero = eng::SceneObject::Create("HeroManager")->AddComp<HeroManager>();
    eng::SceneObject* heroGO = eng::SceneObject::Create("Hero");
    hero->heroGO = heroGO;
    HeroBase* heroBase = heroGO->AddComp<HeroBase>();
    heroBase->skillCost = 1 << 30;
    heroBase->nextLvExp = 1 << 30;
    heroBase->curHp = heroBase->maxHp = 1 << 30;
    heroBase->dph = 100;
    hero->HeroBaseProxy = heroBase;
    {
        DrawSources draw;
        eng::World& world = eng::World::Default();
        FinishWorld(world, Populate(world, scale), draw, allPairs);
        if (cards) ArmCards(world.Manager(), *hero);
        for (int i = 0; i < kWarmUpFrames; ++i) eng::Loop::Step(1 / 60.0f);
        play(world);
    }
    eng::Scenes::ResetAll();
    eng::World::DisposeDefault();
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
    PlayBattle(scale, allPairs, cards, [&](eng::World& world) {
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

    PlayBattle(scale, allPairs, cards, [&](eng::World& world) {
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

}  // namespace

// The warm-up is long, so every case runs a fixed number of timed frames once.
BENCHMARK(BM_BattleFrame_OneCore)->Arg(1)->Iterations(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame_OneCore)->Arg(10)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame_AllCores)->Arg(1)->Iterations(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame_AllCores)->Arg(10)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame_AllPairs_OneCore)->Arg(1)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame_CardsLv6_OneCore)->Iterations(3000)->Unit(benchmark::kMillisecond);
