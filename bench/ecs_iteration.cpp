// The entity framework's hot paths on a plain world: every entity has a
// position and a velocity, one in three also a health. Measured: integrating
// position by velocity, a three-component query named rarest first and most
// common first, 10 % of the entities destroyed and made again per frame
// (through a command buffer and directly on the manager), and a frame of all
// three. The counters give the cost per entity visited, per match or per
// churned entity (destroy plus create) in seconds.
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/EntityManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using eng::Entity;
using eng::EntityManager;
using eng::QueryDesc;

struct Position {
    float x = 0, y = 0;
};
struct Velocity {
    float x = 0, y = 0;
};
struct Health {
    int hp = 100;
};

constexpr float kDt = 1.0f / 60.0f;

class Crowd {
public:
    explicit Crowd(int n) {
        for (int i = 0; i < n; ++i) Make();
        integrate_ = m_.MakeQuery(QueryDesc().All<Position, Velocity>());
        rarestFirst_ = m_.MakeQuery(QueryDesc().All<Health, Position, Velocity>());
        commonFirst_ = m_.MakeQuery(QueryDesc().All<Position, Velocity, Health>());
    }

    void Integrate() {
        integrate_.ForEach<Position, const Velocity>([](Position& p, const Velocity& v) {
            p.x += v.x * kDt;
            p.y += v.y * kDt;
        });
    }
    void Three(bool rarestFirst) {
        (rarestFirst ? rarestFirst_ : commonFirst_)
            .ForEach<Health, const Position, const Velocity>([](Health& h, const Position& p, const Velocity& v) {
                h.hp += p.x * v.x > 0 ? 1 : -1;
            });
    }
    int Matches() const { return rarestFirst_.Count(); }

    // Destroys `count` entities, walking through the slots a window at a
    // time, and makes as many new ones; the new ones take the freed slots.
    void ChurnDirect(int count) {
        for (int i = 0; i < count; ++i)
            if (const Entity e = Victim(); !e.IsNull()) m_.Destroy(e);
        for (int i = 0; i < count; ++i) Make();
    }
    void ChurnBuffered(int count) {
        for (int i = 0; i < count; ++i)
            if (const Entity e = Victim(); !e.IsNull()) buffer_.Destroy(e);
        for (int i = 0; i < count; ++i) {
            const Entity e = buffer_.Create();
            buffer_.Add(e, Position{float(made_), 0});
            buffer_.Add(e, Velocity{1, 0.5f});
            if (made_++ % 3 == 0) buffer_.Add(e, Health{});
        }
        buffer_.Playback(m_);
    }

private:
    void Make() {
        const Entity e = m_.CreateWith(Position{float(made_), 0}, Velocity{1, 0.5f});
        if (made_++ % 3 == 0) m_.Add(e, Health{});
    }
    Entity Victim() {
        for (int tries = 0; tries < m_.SlotCount(); ++tries) {
            const std::int32_t slot = next_++ % m_.SlotCount();
            if (m_.SlotAlive(slot)) return m_.SlotEntity(slot);
        }
        return eng::kNullEntity;
    }

    EntityManager m_;
    eng::CommandBuffer buffer_;
    eng::Query integrate_, rarestFirst_, commonFirst_;
    int made_ = 0;
    std::int32_t next_ = 0;
};

// Seconds per `count` of work items, shown by the benchmark as e.g. "4.1n".
benchmark::Counter Per(double count) {
    return benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Integrate(benchmark::State& state) {
    Crowd crowd(int(state.range(0)));
    for (auto _ : state) crowd.Integrate();
    state.counters["per_visit"] = Per(double(state.range(0)));
}

void BM_ThreeRarestFirst(benchmark::State& state) {
    Crowd crowd(int(state.range(0)));
    for (auto _ : state) crowd.Three(true);
    state.counters["per_match"] = Per(crowd.Matches());
}

void BM_ThreeCommonFirst(benchmark::State& state) {
    Crowd crowd(int(state.range(0)));
    for (auto _ : state) crowd.Three(false);
    state.counters["per_match"] = Per(crowd.Matches());
}

void BM_ChurnBuffered(benchmark::State& state) {
    Crowd crowd(int(state.range(0)));
    const int count = int(state.range(0) / 10);
    for (auto _ : state) crowd.ChurnBuffered(count);
    state.counters["per_churned"] = Per(count);
}

void BM_ChurnDirect(benchmark::State& state) {
    Crowd crowd(int(state.range(0)));
    const int count = int(state.range(0) / 10);
    for (auto _ : state) crowd.ChurnDirect(count);
    state.counters["per_churned"] = Per(count);
}

// Integrate, the three-component query and the buffered churn, as one frame.
void BM_Frame(benchmark::State& state) {
    Crowd crowd(int(state.range(0)));
    const int count = int(state.range(0) / 10);
    for (auto _ : state) {
        crowd.Integrate();
        crowd.Three(true);
        crowd.ChurnBuffered(count);
    }
    state.counters["per_entity"] = Per(double(state.range(0)));
}

// On a shared machine other work only ever adds time: the least of the
// repetitions is the figure to compare, the median says how steady it was.
void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1500)->Arg(15000)->Arg(150000);
    b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

}  // namespace

BENCHMARK(BM_Integrate)->Apply(Sizes);
BENCHMARK(BM_ThreeRarestFirst)->Apply(Sizes);
BENCHMARK(BM_ThreeCommonFirst)->Apply(Sizes);
BENCHMARK(BM_ChurnBuffered)->Apply(Sizes);
BENCHMARK(BM_ChurnDirect)->Apply(Sizes);
BENCHMARK(BM_Frame)->Apply(Sizes);
