// Loading every config table from the build's packed resources, as the game
// does once at start-up, and packing them from their sources.
#include "core/tables/TabManager.h"
#include "core/tables/TabPack.h"
#include "engine/log/Log.h"
#include "engine/res/Res.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_LoadAllTables(benchmark::State& state) {
    eng::Log::SetConsole(false);
    std::size_t bytes = 0;
    for (auto _ : state) {
        TabManager::ResetForTests();
        const bool ok = TabManager::ThreadLoad(nullptr);
        if (!ok) state.SkipWithError("table load failed");
        bytes = 0;
        for (const auto& t : TabManager::tables) bytes += t.data.size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["tables"] = static_cast<double>(TabManager::tables.size());
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

void BM_PackAllTables(benchmark::State& state) {
    eng::Log::SetConsole(false);
    const std::filesystem::path src = std::filesystem::path(QM_SOURCE_RES).parent_path() / "content" / "tabs";
    const std::filesystem::path out = std::filesystem::temp_directory_path() / "qm_bench_tabs";
    for (auto _ : state) {
        if (!TabPack::PackFolder(src, out).empty()) state.SkipWithError("packing failed");
    }
    std::filesystem::remove_all(out);
}
BENCHMARK(BM_PackAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
