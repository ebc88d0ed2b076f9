// The merge view's red dots on show: SetSynRedDot over 300 equipment records,
// each record counting its materials among all the others (every pair is
// walked whatever the answer). Budget: below 1 ms a call.
#include <benchmark/benchmark.h>

#include "core/player/BackpackItemData.h"
#include "core/tables/StaticDataManager.h"
#include "core/tables/Template/static_combine_formula.h"
#include "engine/log/Log.h"
#include "lobby/gear/GearRecords.h"

#include <fmt/format.h>

#include <memory>

namespace {

constexpr int kRecords = 300;

void BM_SetSynRedDot(benchmark::State& state) {
    eng::Log::SetConsole(false);
    using Row = Template::static_combine_formula;
    auto parsed = StaticDataManager::LoadData<int32_t, Row>("static_combine_formula");
    if (!parsed.ok) {
        state.SkipWithError("static_combine_formula not read");
        return;
    }
    Row::Tables = parsed.table;
    // Every quality of the ladder, five slots, a card id per ten records.
    static constexpr int kQualities[] = {10, 20, 30, 40, 41, 42, 50, 51, 52, 60, 61, 62};
    GearRecords::Records records;
    for (int i = 0; i < kRecords; ++i)
        records.push_back(std::make_shared<BackpackItemData>(i + 1, fmt::format("E{:03}", i / 10), 1, 1, 2, 2 + i % 5,
                                                             kQualities[i % 12], 1));
    for (auto _ : state) {
        GearRecords::SetSynRedDot(records);
        benchmark::DoNotOptimize(records.front()->IsCanSyn);
    }
    state.counters["records"] = kRecords;
}
BENCHMARK(BM_SetSynRedDot)->Unit(benchmark::kMicrosecond);

}  // namespace
