// One battle frame of the entity framework plus the crowd's physics step, on a
// battle-sized world (1500 enemies with sprite records and colliders, 400
// weapon entities, 1000 exp stones, 300 damage digits) and on one ten times
// as large, on one core and on all cores. Each system's mean time per frame
// is reported as a counter (microseconds).
//
// The systems below stand in for the battle's own until those land; to
// measure a real one, add it in AddSystems (the world, its entities and the
// timing stay as they are).
#include "engine/ecs/World.h"
#include "engine/physics/PhysicsStep.h"

#include <benchmark/benchmark.h>
#include <oneapi/tbb/global_control.h>
#include <glm/gtc/matrix_transform.hpp>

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
// Laid out like the battle's sprite record.
struct BenchSprite {
    int currentFrame = 0;
    int frameCount = 4;
    float frameTimer = 0;
    float frameTimer2 = 0;
    float frameTimerCD = 6;
    glm::vec4 uv{0};
    glm::mat4 matrix{1};
    int gridX = 8, gridY = 4;
    int flip = 1;
    int beginX = 0, beginY = 0;
    bool oneTime = false, finished = false, firstKey = false;
    float scaleX = 0.5f, scaleY = 0.5f;
    int matIndex = 0;
    glm::vec4 color{1};
    eng::Quat rotation{1, 0, 0, 0};
    Vec2 offset{0};
    bool ignoreFace = false;
    int layer = 0;
    bool readAll = false, elite = false, delay = false;
    float delayTime = 0, delayTotal = 0;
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

// The sprite records' frame step: frame, uv and matrix (parallel, like the animation).
class SpriteStepSystem : public eng::System {
public:
    SpriteStepSystem() : System("SpriteStep") {}
    void OnCreate() override { sprites_ = MakeQuery(QueryDesc().All<BenchSprite, eng::Translation>()); }
    void OnUpdate() override {
        const float dt = DeltaTime();
        sprites_.ForEachParallel<BenchSprite, const eng::Translation>([dt](BenchSprite& s, const eng::Translation& t) {
            s.frameTimer += dt * 100;
            if (s.frameTimer >= s.frameTimer2) {
                s.frameTimer2 = s.frameTimer + s.frameTimerCD;
                s.currentFrame = (s.currentFrame + 1) % s.frameCount;
                const int x = s.beginX + s.currentFrame;
                s.uv = glm::vec4(float(s.flip) / s.gridX, 1.0f / s.gridY, float(x % s.gridX) / s.gridX,
                                 -float(s.beginY + 1) / s.gridY);
            }
            glm::mat4 m = glm::translate(glm::mat4(1), Vec3(t.value.x, t.value.y, 0));
            m *= glm::mat4_cast(s.rotation);
            s.matrix = glm::scale(m, Vec3(s.scaleX, s.scaleY, 1));
        });
    }

private:
    eng::Query sprites_;
};

// The renderer's data path without drawing: cull to the view, sort into 20
// bands, fill the per-instance arrays.
class SpriteGatherSystem : public eng::System {
public:
    SpriteGatherSystem() : System("SpriteGather") { RunAfter<SpriteStepSystem>(); }
    void OnCreate() override { sprites_ = MakeQuery(QueryDesc().All<BenchSprite, eng::Translation>()); }
    void OnUpdate() override {
        for (auto& band : bands_) band.clear();
        const float top = 10, bottom = -10, h = 1;
        sprites_.ForEach<const BenchSprite, const eng::Translation>(
            [&](const BenchSprite& s, const eng::Translation& t) {
                if (t.value.x <= -7 || t.value.x >= 7 || t.value.y <= bottom - h || t.value.y >= top + h) return;
                const int band = std::clamp(int((top - t.value.y) / h), 0, 19);
                bands_[std::size_t(band)].push_back(&s);
            });
        matrices_.clear();
        uvs_.clear();
        colors_.clear();
        for (const auto& band : bands_) {
            for (const BenchSprite* s : band) {
                matrices_.push_back(s->matrix);
                uvs_.push_back(s->uv);
                colors_.push_back(s->color);
            }
        }
        benchmark::DoNotOptimize(matrices_.data());
    }

private:
    eng::Query sprites_;
    std::array<std::vector<const BenchSprite*>, 20> bands_;
    std::vector<glm::mat4> matrices_;
    std::vector<glm::vec4> uvs_, colors_;
};

// The systems of the measured frame, in the order they are added.
void AddSystems(eng::World& world, Entity digitTemplate) {
    world.AddSystem<ChaseSystem>();
    world.AddSystem<WeaponMotionSystem>();
    world.AddSystem<WeaponSnapshotSystem>();
    world.AddSystem<StonePullSystem>();
    world.AddSystem<DigitSystem>(digitTemplate);
    world.AddSystem<SpriteStepSystem>();
    world.AddSystem<SpriteGatherSystem>();
    world.AddSystem<eng::PhysicsStep>();  // added last: runs after the others
}

// --- the world ------------------------------------------------------------------
Entity Populate(eng::World& world, int scale) {
    auto& m = world.Manager();
    std::mt19937 rng(11);
    const float spread = 8.0f * std::sqrt(float(scale));
    std::uniform_real_distribution<float> u(-spread, spread);
    auto at = [&](float z) { return eng::Translation{Vec3(u(rng), u(rng), z)}; };

    const Entity hero = m.CreateWith(eng::Translation{}, eng::BoxCollider{{0, 0}, 0, {0.6f, 0.6f}, 0}, eng::Body{0});
    (void)hero;
    for (int i = 0; i < 1500 * scale; ++i)
        m.CreateWith(at(1), eng::Rotation{}, BenchEnemy{}, BenchSprite{},
                     eng::BoxCollider{{0, 0}, 0, {0.4f, 0.4f}, 0.02f}, eng::Body{0.1f});
    for (int i = 0; i < 400 * scale; ++i) {
        BenchWeapon w;
        w.kind = i % 2 ? 0 : 888;
        w.angle = float(i);
        w.radius = 1 + float(i % 7);
        w.direction = Vec3(std::cos(float(i)), std::sin(float(i)), 0);
        m.CreateWith(at(0), w);
    }
    for (int i = 0; i < 1000 * scale; ++i) m.CreateWith(at(5), BenchStone{}, BenchSprite{});
    const Entity digitTemplate = m.CreateWith(eng::Prototype{}, eng::Translation{}, BenchDigit{}, BenchSprite{});
    std::uniform_real_distribution<float> age(0, 0.5f);
    for (int i = 0; i < 300 * scale; ++i) {
        const Entity d = m.Instantiate(digitTemplate);
        m.Set(d, at(-99));
        m.Set(d, BenchDigit{age(rng)});
    }
    return digitTemplate;
}

void RunFrames(benchmark::State& state, int scale) {
    eng::World world("Bench");
    AddSystems(world, Populate(world, scale));
    for (int i = 0; i < 120; ++i) world.Update(1 / 60.0f);  // let the crowd settle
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

BENCHMARK(BM_BattleFrame_OneCore)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame_AllCores)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
