// Cost of one tween pass with 5000 live tweens: plain value tweens, and
// moves of scene objects (the bullets and pop-ups of a busy battle).
#include "engine/tween/Tweens.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kTweens = 5000;

void BM_StepValueTweens(benchmark::State& state) {
    eng::Log::SetConsole(false);
    eng::Tweens::Clear();
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[i];
        eng::Tweens::To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f, 0.5f + 0.001f * float(i))
            ->Looped(-1, eng::LoopMode::Yoyo);
    }
    for (auto _ : state) {
        eng::Tweens::Step(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
    eng::Tweens::Clear();
}
BENCHMARK(BM_StepValueTweens)->Unit(benchmark::kMicrosecond);

void BM_StepTransformMoves(benchmark::State& state) {
    eng::Log::SetConsole(false);
    eng::Scenes::ResetAll();
    eng::Tweens::Clear();
    for (int i = 0; i < kTweens; ++i) {
        auto* obj = eng::SceneObject::Create("fx");
        eng::TransformTweens::Move(obj->GetTransform(), {float(i % 100), float(i / 100), 0}, 2.0f)
            ->Looped(-1, eng::LoopMode::Yoyo);
    }
    for (auto _ : state) eng::Tweens::Step(1.0f / 60.0f, 1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kTweens);
    eng::Tweens::Clear();
    eng::Scenes::ResetAll();
}
BENCHMARK(BM_StepTransformMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
