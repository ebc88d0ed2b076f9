// One battle frame of the entity framework plus the crowd's physics step, on a
// battle-sized world (1500 enemies with sprite records and colliders, 400
// weapon entities, 1000 exp stones, 300 damage digits) and on one ten times
// as large, on one core and on all cores, once the crowd has packed and the
// cost per frame is steady. Each system's mean time per frame is reported as
// a counter (microseconds).
//
// The sprite animation and the sprite renderer (culling, bands, arrays,
// queued instanced draws; no GPU) are the battle's own; the other systems
// stand in for the battle's until those land. To measure a real one, add it
// in AddSystems (the world, its entities and the timing stay as they are).
#include "SpriteRecords.h"
#include "battle/world/SpriteSheetAnimation_Animate.h"
#include "battle/world/SpriteSheetRenderer.h"
#include "engine/ecs/World.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsStep.h"

#include <benchmark/benchmark.h>
#include <oneapi/tbb/global_control.h>

#include <chrono>
#include <cmath>
#include <map>
#include <random>

namespace {

using eng::Entity;
using eng::QueryDesc;
using eng::Vec2;
using eng::Vec3;

// --- stand-in components (the widths of the battle's own) --------------------
struct BenchEnemy {
    int hp = 100;
    float speed = 30;
    float recover = 0;
};
struct BenchWeapon {
    int kind = 0;  // 0 orbit, 888 straight
    float spd = 2;
    float angle = 0;
    float radius = 1;
    float range = 0.3f;
    Vec3 direction{1, 0, 0};
};
struct BenchStone {
    int value = 8;
    float checkDist = 0.72f;
};
struct BenchDigit {
    float age = 0;
};
// --- stand-in systems ------------------------------------------------------------
// Chase the hero (main thread, like the enemy movement).
class ChaseSystem : public eng::System {
public:
    ChaseSystem() : System("Chase") {}
    void OnCreate() override { enemies_ = MakeQuery(QueryDesc().All<BenchEnemy, eng::Translation, eng::Body>()); }
    void OnUpdate() override {
        const float dt = DeltaTime();
        enemies_.ForEach<BenchEnemy, eng::Translation, eng::Body>(
            [dt](BenchEnemy& e, eng::Translation& t, eng::Body& body) {
                const Vec2 to = -Vec2(t.value);
                const float l = glm::length(to);
                if (l > 1e-4f) t.value += Vec3(to / l * e.speed * dt * 0.05f, 0);
                if (body.inverseMass == 0) body.inverseMass = 0.1f;
            });
    }

private:
    eng::Query enemies_;
};

// Move weapons by kind (main thread, like the weapon motion).
class WeaponMotionSystem : public eng::System {
public:
    WeaponMotionSystem() : System("WeaponMotion") {}
    void OnCreate() override { weapons_ = MakeQuery(QueryDesc().All<BenchWeapon, eng::Translation>()); }
    void OnUpdate() override {
        const float dt = DeltaTime();
        weapons_.ForEach<BenchWeapon, eng::Translation>([dt](BenchWeapon& w, eng::Translation& t) {
            if (w.kind == 0) {
                w.angle += w.spd * dt;
                t.value = Vec3(std::cos(w.angle), std::sin(w.angle), 0) * w.radius * 1.3f;
            } else {
                t.value += w.direction * w.spd * dt;
                if (std::abs(t.value.x) > 12) t.value.x = -t.value.x;
                if (std::abs(t.value.y) > 12) t.value.y = -t.value.y;
            }
        });
    }

private:
    eng::Query weapons_;
};

// What the hit tests pay of the framework: a snapshot of every weapon per frame.
class WeaponSnapshotSystem : public eng::System {
public:
    WeaponSnapshotSystem() : System("WeaponSnapshot") { RunAfter<WeaponMotionSystem>(); }
    void OnCreate() override { weapons_ = MakeQuery(QueryDesc().All<BenchWeapon, eng::Translation>()); }
    void OnUpdate() override {
        const auto snap = weapons_.TakeSnapshot<eng::Translation, BenchWeapon>();
        benchmark::DoNotOptimize(snap.entities.data());
    }

private:
    eng::Query weapons_;
};

// Pull stones near the hero (like the exp system; nothing is collected, the counts stay).
class StonePullSystem : public eng::System {
public:
    StonePullSystem() : System("StonePull") {}
    void OnCreate() override { stones_ = MakeQuery(QueryDesc().All<BenchStone, eng::Translation>()); }
    void OnUpdate() override {
        const float dt = DeltaTime();
        stones_.ForEachParallel<const BenchStone, eng::Translation>([dt](const BenchStone& s, eng::Translation& t) {
            const float d = glm::length(Vec2(t.value));
            if (d < s.checkDist && d > 0.3f) t.value -= Vec3(Vec2(t.value) / d * dt, 0);
        });
    }

private:
    eng::Query stones_;
};

// Digits rise and, after 0.5 s, are replaced through the command buffer
// (a destroy and an instance of the digit template), so the count stays.
class DigitSystem : public eng::System {
public:
    explicit DigitSystem(Entity templ) : System("Digits"), template_(templ) {}
    void OnCreate() override { digits_ = MakeQuery(QueryDesc().All<BenchDigit, eng::Translation>()); }
    void OnUpdate() override {
        const float dt = DeltaTime();
        auto writer = NewCommandBuffer().AsWriter();
        const Entity templ = template_;
        digits_.ForEachParallel<BenchDigit, eng::Translation>(
            [=](Entity e, int index, BenchDigit& d, eng::Translation& t) mutable {
                d.age += dt;
                t.value.y += dt;
                if (d.age < 0.5f) return;
                writer.Destroy(index, e);
                const Entity fresh = writer.Instantiate(index, templ);
                writer.Set(index, fresh, eng::Translation{t.value - Vec3(0, 0.5f, 0)});
            });
    }

private:
    Entity template_;
    eng::Query digits_;
};

using benchsprites::DrawSources;
using benchsprites::Record;

// The systems of the measured frame, in the order they are added.
void AddSystems(eng::World& world, Entity digitTemplate, DrawSources& draw) {
    world.AddSystem<ChaseSystem>();
    world.AddSystem<WeaponMotionSystem>();
    world.AddSystem<WeaponSnapshotSystem>();
    world.AddSystem<StonePullSystem>();
    world.AddSystem<DigitSystem>(digitTemplate);
    world.AddSystem<SpriteSheetAnimation_Animate>();
    auto* renderer = world.AddSystem<SpriteSheetRenderer>();
    renderer->SetDrawSources(&draw.quad, &draw.materials);
    renderer->SetFallbackView({0, 0, 6.4f, 9.0f / 16.0f});
    world.AddSystem<eng::PhysicsStep>();  // added last: runs after the others
}

// --- the world ------------------------------------------------------------------
Entity Populate(eng::World& world, int scale) {
    auto& m = world.Manager();
    std::mt19937 rng(11);
    const float spread = 8.0f * std::sqrt(float(scale));
    std::uniform_real_distribution<float> u(-spread, spread);
    auto at = [&](float z) { return eng::Translation{Vec3(u(rng), u(rng), z)}; };

    m.CreateWith(eng::Translation{}, eng::BoxCollider{{0, 0}, 0, {0.6f, 0.6f}, 0}, eng::Body{0});  // the hero
    for (int i = 0; i < 1500 * scale; ++i)
        m.CreateWith(at(1), eng::Rotation{}, BenchEnemy{}, Record(6, i % 3, rng),
                     eng::BoxCollider{{0, 0}, 0, {0.4f, 0.4f}, 0.02f}, eng::Body{0.1f});
    for (int i = 0; i < 400 * scale; ++i) {
        BenchWeapon w;
        w.kind = i % 2 ? 0 : 888;
        w.angle = float(i);
        w.radius = 1 + float(i % 7);
        w.direction = Vec3(std::cos(float(i)), std::sin(float(i)), 0);
        m.CreateWith(at(0), w, Record(4, 3, rng));
    }
    for (int i = 0; i < 1000 * scale; ++i) m.CreateWith(at(5), BenchStone{}, Record(1, 4, rng));
    const Entity digitTemplate = m.CreateWith(eng::Prototype{}, eng::Translation{}, BenchDigit{}, Record(1, 5, rng));
    std::uniform_real_distribution<float> age(0, 0.5f);
    for (int i = 0; i < 300 * scale; ++i) {
        const Entity d = m.Instantiate(digitTemplate);
        m.Set(d, at(-99));
        m.Set(d, BenchDigit{age(rng)});
    }
    return digitTemplate;
}

// Runs frames until the cost per frame stops moving: the crowd walks in from
// a field sqrt(scale) times as wide and costs more as it packs round the hero
// (about 800 frames at 10x). At least kMinWarmUp frames, then windows of
// kWindow frames until one costs within 3 % of the one before.
constexpr int kMinWarmUp = 1000;
constexpr int kWindow = 100;
constexpr int kMaxWarmUp = 6000;

int WarmUp(eng::World& world) {
    using Clock = std::chrono::steady_clock;
    double last = 0;
    int frames = 0;
    while (frames < kMaxWarmUp) {
        const auto start = Clock::now();
        for (int i = 0; i < kWindow; ++i) world.Update(1 / 60.0f);
        frames += kWindow;
        const double window = std::chrono::duration<double>(Clock::now() - start).count();
        if (frames >= kMinWarmUp && std::abs(window - last) <= 0.03 * last) break;
        last = window;
    }
    return frames;
}

void RunFrames(benchmark::State& state, int scale) {
    eng::Log::SetConsole(false);
    eng::World world("Bench");
    DrawSources draw;
    AddSystems(world, Populate(world, scale), draw);
    state.counters["warmup_frames"] = WarmUp(world);
    world.SetTiming(true);
    std::map<std::string, double> total;
    for (auto _ : state) {
        world.Update(1 / 60.0f);
        for (const auto& t : world.LastTimes()) total[t.name] += t.seconds;
    }
    for (const auto& [name, seconds] : total)
        state.counters[name + "_us"] = benchmark::Counter(seconds * 1e6 / double(state.iterations()));
    state.counters["entities"] = world.Manager().Count();
    const auto& solver = world.GetSystem<eng::PhysicsStep>()->Solver();
    state.counters["substeps"] = solver.LastSubsteps();
    state.counters["contacts"] = solver.LastContacts();
}

void BM_BattleFrame_OneCore(benchmark::State& state) {
    tbb::global_control one(tbb::global_control::max_allowed_parallelism, 1);
    RunFrames(state, int(state.range(0)));
}

void BM_BattleFrame_AllCores(benchmark::State& state) { RunFrames(state, int(state.range(0))); }

}  // namespace

// The warm-up is long, so every case runs a fixed number of timed frames once.
BENCHMARK(BM_BattleFrame_OneCore)->Arg(1)->Iterations(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame_OneCore)->Arg(10)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame_AllCores)->Arg(1)->Iterations(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame_AllCores)->Arg(10)->Iterations(1000)->Unit(benchmark::kMillisecond);
