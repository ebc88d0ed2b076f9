// Building the talent tree the first time the talent tab starts: every level's
// frame and row from the shipped talent table, the core nodes and path pieces
// beside them, the layout and the opening scroll position. Half the general
// talents unlocked, so that both looks of the nodes are set.
#include <benchmark/benchmark.h>

#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/player/PropsData.h"
#include "core/records/LoginRecords.h"
#include "core/tables/TabManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectNode.h"
#include "lobby/gear/TalentView.h"

#include <memory>

namespace {

void BM_TalentTreeBuild(benchmark::State& state) {
    eng::Log::SetConsole(false);
    eng::Scenes::ResetAll();
    if (!TabManager::ThreadLoad(nullptr)) {
        state.SkipWithError("table load failed");
        return;
    }
    GameData::PlayerData = std::make_shared<PlayerData>();
    PlayerData::PropsData = std::make_shared<::PropsData>();
    PlayerData::LoginTalent = std::make_shared<Talent>();
    PlayerData::LoginTalent->general = 100;
    PlayerData::LoginTalent->core = 1005;
    PlayerData::PlayerLevel = 60;
    PlayerData::Coin = 1000000;
    for (auto& [key, done] : PlayerData::NoviceGuide) done = 1;
    std::size_t rows = 0;
    for (auto _ : state) {
        eng::RectNode* root = eng::RectNode::Create("TalentView");
        root->SetSizeDelta({1080, 1920});
        TalentView* view = TalentView::Build(root->Owner());
        view->BuildTree();
        rows = GameData::PlayerData->AllTalents.size();
        state.PauseTiming();
        eng::SceneObject::DestroyNow(&root->Owner());
        GameData::PlayerData->TalentClear();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
    eng::Scenes::ResetAll();
    PlayerData::LoginTalent.reset();
    GameData::PlayerData.reset();
}
BENCHMARK(BM_TalentTreeBuild)->Unit(benchmark::kMillisecond);

}  // namespace
