// The battle's sprite data path for one frame: the animation step and the
// sprite renderer (culling, bands, arrays, grouping, queued draws; no GPU).
// The battle-sized crowd is 1500 enemies, 400 weapon visuals, 1000 exp
// stones and 300 damage digits; the argument multiplies it.
#include <benchmark/benchmark.h>

#include <random>

#include "SpriteRecords.h"
#include "battle/world/SpriteSheetAnimation_Animate.h"
#include "battle/world/SpriteSheetRenderer.h"
#include "engine/ecs/World.h"
#include "engine/log/Log.h"

namespace {

using benchsprites::Record;

struct Battle {
    eng::World world{"bench"};
    benchsprites::DrawSources draw;

    // `spread` is the half-size of the field the crowd stands on; the camera
    // sees about 3.6 x 6.4 units around the origin.
    Battle(int scale, float spread) {
        world.AddSystem<SpriteSheetAnimation_Animate>();
        auto* renderer = world.AddSystem<SpriteSheetRenderer>();
        renderer->SetDrawSources(&draw.quad, &draw.materials);
        renderer->SetFallbackView({0, 0, 6.4f, 9.0f / 16.0f});

        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(-spread * 0.5625f, spread * 0.5625f), y(-spread, spread);
        // Sprites of `count` x scale entities on `sheets` sheets from `firstSheet` on.
        const auto add = [&](int count, int frames, int firstSheet, int sheets = 1) {
            for (int i = 0; i < count * scale; ++i) {
                const int sheet = firstSheet + i % sheets;
                world.Manager().CreateWith(eng::Translation{{x(rng), y(rng), 1}}, Record(frames, sheet, rng));
            }
        };
        add(1500, 6, 0, 3);  // enemies on three sheets
        add(400, 4, 3);      // weapon visuals
        add(1000, 1, 4);     // exp stones
        add(300, 1, 5);      // damage digits
    }
};

void BM_SpriteFrame(benchmark::State& state, float spread) {
    eng::Log::SetConsole(false);
    Battle battle(static_cast<int>(state.range(0)), spread);
    for (auto _ : state) {
        battle.world.Update(1.0f / 60);
        benchmark::DoNotOptimize(eng::InstancedQueue::Main().DrawCount());
    }
    state.counters["drawn"] = eng::InstancedQueue::Main().InstanceCount();
    state.counters["draws"] = eng::InstancedQueue::Main().DrawCount();
}

// All in view (the worst case) and a field three times the view's size.
BENCHMARK_CAPTURE(BM_SpriteFrame, in_view, 6.0f)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SpriteFrame, field, 19.2f)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
