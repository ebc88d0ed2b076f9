// One home-view frame of the real lobby scene while the level carousel sweeps
// across all 40 levels (two seconds from one end to the other and back): the
// frame's scene steps, tweens, the cells' refills and "scroll" poses, layout
// and the UI's draw list, headless (the null backend still builds every
// draw). Every level has a record; the first 20 are playable.
#include <benchmark/benchmark.h>

#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/records/LoginRecords.h"
#include "core/tables/TabManager.h"
#include "core/tables/Template/static_level_info.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/res/App.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Scroller.h"
#include "lobby/shell/LobbyCanvas.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/LobbyView.h"
#include "lobby/shell/ScrollView.h"
#include "server/http/AccountManager.h"

#include <memory>
#include <vector>

namespace {

void Login(int levels) {
    auto login = std::make_shared<LoginData>();
    login->body = std::make_shared<LoginBody>();
    login->body->gameData = std::make_shared<LoginGameData>();
    login->body->gameData->systemUnlock = std::make_shared<std::vector<int32_t>>();
    login->body->gameData->levelData = std::make_shared<std::vector<std::shared_ptr<LevelData>>>();
    for (int level = 1; level <= levels; ++level) {
        auto record = std::make_shared<LevelData>();
        record->level = level;
        record->gameResult = level < 20;
        record->survivalTime = 100 * (level % 7);
        record->box = level % 3 == 0 ? "[1,0,0]" : "[2,2,0]";
        login->body->gameData->levelData->push_back(record);
    }
    AccountManager::Instance()->LoginData = login;
}

void BM_LobbyHomeFrame(benchmark::State& state) {
    eng::Log::SetConsole(false);
    eng::Scenes::ResetAll();
    eng::App::SetScreenSize(1080, 1920);
    eng::Renderer::Install();
    if (!TabManager::ThreadLoad(nullptr)) {
        state.SkipWithError("table load failed");
        return;
    }
    const int levels = Template::static_level_info::Tables.Count();
    AccountManager::ResetInstance();
    GameData::PlayerData = std::make_shared<PlayerData>();
    Login(levels);
    PlayerData::LockLevelCount = 20;
    PlayerData::NowSelectLevel = 20;
    LobbyCanvas::Register();
    eng::Scenes::LoadNow("Lobby");
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub || !hub->LobbyView || !hub->LobbyView->scrollView) {
        state.SkipWithError("no home view");
        return;
    }
    hub->OpenView(ViewType::Battle);
    hub->LobbyView->InitLevelMap();
    eng::Loop::RunFrames(120);  // the first selection and the bar's slide end
    eng::Scroller& scroller = *hub->LobbyView->scrollView->scroller;

    int sweeps = 0;
    for (auto _ : state) {
        if (!scroller.Scrolling()) {
            scroller.ScrollTo(scroller.Position() < 1 ? levels - 1 : 0, 2, eng::Ease::InOutQuad);
            ++sweeps;
        }
        eng::Loop::Step(1.0f / 60);
    }
    state.counters["levels"] = levels;
    state.counters["sweeps"] = sweeps;
    state.counters["commands"] = double(eng::Renderer::LastFrame().Count());
    eng::Tweens::Clear();
    eng::Scenes::ResetAll();
    eng::Scenes::ClearRegistry();
    AccountManager::ResetInstance();
    PlayerData::AllLevelMap.clear();
    GameData::PlayerData.reset();
}
BENCHMARK(BM_LobbyHomeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
