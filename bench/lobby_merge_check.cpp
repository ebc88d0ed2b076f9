// The merge red dots the lobby asks on every view switch: EquipView::CanSyn
// over 300 equipment records and RoleView::CanSyn over 300 hero records.
// The records are chosen so that no merge is possible, so every call walks
// all pairs (the slowest answer): items of quality 10, 20 and 30, whose
// formula matches by card id, each card id once per quality.
#include <benchmark/benchmark.h>

#include "core/player/BackpackItemData.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/tables/Template/static_combine_formula.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "lobby/gear/EquipView.h"
#include "lobby/gear/RoleView.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

namespace {

constexpr int kRecords = 300;

// The shipped formulas: 10-30 by card id (two materials), 40 on by slot.
void Formulas() {
    using Row = Template::static_combine_formula;
    Row::Tables.Reset();
    const int rows[][3] = {{10, 1, 2}, {20, 1, 2}, {30, 1, 2}, {40, 2, 2}, {41, 2, 2}, {42, 2, 2},
                           {50, 2, 3}, {51, 2, 3}, {52, 2, 3}, {60, 2, 3}, {61, 2, 3}, {62, 2, 3}};
    int id = 0;
    for (const auto& r : rows) {
        Row row{};
        row.OrderId = ++id;
        row.QualityId = r[0];
        row.CostType = r[1];
        row.CostNum = r[2];
        Row::Tables.Add(id, row);
    }
    Row::Tables.MarkLoaded();
}

std::vector<std::shared_ptr<BackpackItemData>> Records(bool heroes) {
    std::vector<std::shared_ptr<BackpackItemData>> out;
    for (int i = 0; i < kRecords; ++i) {
        const int quality = 10 * (1 + i % 3);
        const int slot = heroes ? 1 : 2 + i % 5;
        const std::string card = fmt::format("{}{:03}", heroes ? 'C' : 'E', i);
        out.push_back(std::make_shared<BackpackItemData>(i + 1, card, 1 + i % 30, 1, heroes ? 1 : 2, slot, quality,
                                                         i == 0 ? 2 : 1));
    }
    return out;
}

void SetUp() {
    eng::Log::SetConsole(false);
    eng::Scenes::ResetAll();
    Formulas();
    GameData::PlayerData = std::make_shared<PlayerData>();
    GameData::PlayerData->AllEquipItemDatas = Records(false);
    GameData::PlayerData->AllRoleItemDatas = Records(true);
}

template <class View>
void CanSynOver(benchmark::State& state, const char* name) {
    SetUp();
    const View* view = eng::SceneObject::Create(name)->AddComp<View>();
    for (auto _ : state) benchmark::DoNotOptimize(view->CanSyn());
    if (view->CanSyn()) state.SkipWithError("a merge was found: the walk stopped early");
    state.counters["records"] = kRecords;
}
void BM_EquipViewCanSyn(benchmark::State& state) { CanSynOver<EquipView>(state, "EquipView"); }
BENCHMARK(BM_EquipViewCanSyn)->Unit(benchmark::kMicrosecond);

void BM_RoleViewCanSyn(benchmark::State& state) { CanSynOver<RoleView>(state, "RoleView"); }
BENCHMARK(BM_RoleViewCanSyn)->Unit(benchmark::kMicrosecond);

}  // namespace
