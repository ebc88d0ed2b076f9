// The crowd's physics step, side by side: Box2D against our grid separation
// solver, on the same dense crowd of 1500 enemies (0.4 boxes, inverse mass 1)
// chasing a heavy hero (inverse mass 0) at the origin. Each frame every enemy
// moves 0.025 towards the hero (1.5 units a second at 60 fps), then the step
// runs. The crowd is packed by 600 warm-up frames before timing starts.
//
// Beside the time, how well the step keeps the crowd apart, over the 1501
// boxes as they stand after the last timed step: the pairs that overlap and
// their total depth of overlap (the smaller of the two axes' overlap, the
// distance that would part the pair).
#include "engine/physics/CrowdSolver.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <oneapi/tbb/global_control.h>

#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kEnemies = 1500;
constexpr float kHalf = 0.2f;
constexpr float kHeroHalf = 0.3f;
constexpr float kStepMove = 0.025f;
constexpr float kDt = 1.0f / 60.0f;
constexpr int kWarmUp = 600;

std::vector<eng::Vec2> StartPositions() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-12, 12);
    std::vector<eng::Vec2> out(kEnemies);
    for (auto& p : out) p = {u(rng), u(rng)};
    return out;
}

eng::Vec2 Chase(eng::Vec2 p) {
    const float l = glm::length(p);
    return l > 1e-4f ? -p / l * kStepMove : eng::Vec2(0);
}

struct Overlap {
    int pairs = 0;
    double depth = 0;  // summed over the pairs
};

// All pairs of the crowd and the hero (the last box, half size 0.3).
Overlap Measure(const std::vector<eng::Vec2>& ps) {
    Overlap out;
    for (std::size_t i = 0; i < ps.size(); ++i) {
        const float hi = i + 1 == ps.size() ? kHeroHalf : kHalf;
        for (std::size_t j = i + 1; j < ps.size(); ++j) {
            const float hj = j + 1 == ps.size() ? kHeroHalf : kHalf;
            const eng::Vec2 pen = eng::Vec2(hi + hj) - glm::abs(ps[i] - ps[j]);
            if (pen.x > 0 && pen.y > 0) {
                out.depth += std::min(pen.x, pen.y);
                ++out.pairs;
            }
        }
    }
    return out;
}

class GridCrowd {
    static eng::CrowdSolver::Settings SettingsFor(bool parallel) {
        eng::CrowdSolver::Settings s;
        s.parallel = parallel;
        return s;
    }

public:
    explicit GridCrowd(bool parallel) : solver_(SettingsFor(parallel)) {
        bodies_.resize(kEnemies + 1);
        const auto start = StartPositions();
        for (int i = 0; i < kEnemies; ++i) {
            bodies_[std::size_t(i)].position = start[std::size_t(i)];
            bodies_[std::size_t(i)].halfSize = {kHalf, kHalf};
        }
        bodies_.back().halfSize = {kHeroHalf, kHeroHalf};  // the hero
        bodies_.back().inverseMass = 0;
    }
    void Frame() {
        for (int i = 0; i < kEnemies; ++i) {
            auto& b = bodies_[std::size_t(i)];
            b.motion = Chase(b.position);
            b.position += b.motion;
        }
        solver_.Solve(bodies_);
    }
    std::vector<eng::Vec2> Positions() const {
        std::vector<eng::Vec2> out;
        for (const auto& b : bodies_) out.push_back(b.position);
        return out;
    }

private:
    eng::CrowdSolver solver_;
    std::vector<eng::CrowdBody> bodies_;
};

// Box2D driven the way a crowd would be: each enemy's velocity is its chase
// for this frame, the hero is kinematic (it is never pushed).
class Box2DCrowd {
public:
    Box2DCrowd() : world_(b2Vec2(0, 0)) {
        const auto start = StartPositions();
        b2PolygonShape box;
        box.SetAsBox(kHalf, kHalf);
        for (int i = 0; i < kEnemies; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(start[std::size_t(i)].x, start[std::size_t(i)].y);
            def.fixedRotation = true;
            def.linearDamping = 0;
            b2Body* body = world_.CreateBody(&def);
            b2FixtureDef fixture;
            fixture.shape = &box;
            fixture.density = 1.0f / (4 * kHalf * kHalf);  // mass 1: inverse mass 1
            fixture.friction = 0;
            body->CreateFixture(&fixture);
            bodies_.push_back(body);
        }
        b2BodyDef heroDef;
        heroDef.type = b2_kinematicBody;
        b2Body* hero = world_.CreateBody(&heroDef);
        b2PolygonShape heroBox;
        heroBox.SetAsBox(kHeroHalf, kHeroHalf);
        hero->CreateFixture(&heroBox, 0);
    }
    void Frame() {
        for (b2Body* b : bodies_) {
            const b2Vec2 p = b->GetPosition();
            const eng::Vec2 v = Chase({p.x, p.y}) / kDt;
            b->SetLinearVelocity(b2Vec2(v.x, v.y));
        }
        world_.Step(kDt, 8, 3);
    }
    std::vector<eng::Vec2> Positions() const {
        std::vector<eng::Vec2> out;
        for (const b2Body* b : bodies_) out.push_back({b->GetPosition().x, b->GetPosition().y});
        out.push_back({0, 0});  // the hero does not move
        return out;
    }

private:
    b2World world_;
    std::vector<b2Body*> bodies_;
};

template <class Crowd>
void RunCrowd(benchmark::State& state, Crowd& crowd) {
    for (int i = 0; i < kWarmUp; ++i) crowd.Frame();
    for (auto _ : state) crowd.Frame();
    const Overlap overlap = Measure(crowd.Positions());
    state.counters["pairs"] = overlap.pairs;
    state.counters["total_depth"] = overlap.depth;
}

void BM_Box2D(benchmark::State& state) {
    Box2DCrowd crowd;
    RunCrowd(state, crowd);
}

void BM_Grid_OneCore(benchmark::State& state) {
    tbb::global_control one(tbb::global_control::max_allowed_parallelism, 1);
    GridCrowd crowd(false);
    RunCrowd(state, crowd);
}

void BM_Grid_AllCores(benchmark::State& state) {
    GridCrowd crowd(true);
    RunCrowd(state, crowd);
}

}  // namespace

// A fixed number of timed steps, so both solvers are judged on the crowd
// after the same 900 frames.
BENCHMARK(BM_Box2D)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Grid_OneCore)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Grid_AllCores)->Iterations(300)->Unit(benchmark::kMillisecond);
