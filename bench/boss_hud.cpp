// One HUD frame of a boss fight: the boss HP bar with its trailing fill
// catching up, the level progress bar with its three marks and the pulsing
// one, and five small bars following five moving bosses, each boss hit every
// frame (the hit test's report: the big bar, the trailing fill, the hit
// shake, the HP mirror). A frame is the whole loop step on the HUD-only
// battle screen (the whole canvas, no entity world): per-frame steps,
// tweens, layout and the draw list (null backend).
#include <benchmark/benchmark.h>

#include "battle/bosses/BossBase.h"
#include "battle/flow/BattleCanvas.h"
#include "battle/flow/FollowBossBar.h"
#include "battle/flow/GameBossBar.h"
#include "battle/flow/LogKeeper.h"
#include "battle/flow/UIManager.h"
#include "core/player/PlayerData.h"
#include "core/tables/TabManager.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/res/App.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectNode.h"

#include <array>
#include <cmath>
#include <string>

namespace {

constexpr int kBosses = 5;
constexpr int kBossHp = 1000000;

struct Hud {
    UIManager* ui = nullptr;
    std::array<BossBase*, kBosses> bosses{};
};

Hud BuildBossFight() {
    eng::Scenes::ResetAll();
    eng::Tweens::Clear();
    eng::App::SetScreenSize(720, 1280);
    FollowBossBar::RegisterTemplate();
    eng::SceneObject* camera = eng::SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->GetTransform().SetPosition({0, 0, -20});
    camera->AddComp<eng::Camera>();

    BattleCanvas::Build();
    eng::SceneObject* canvas = eng::SceneObject::Find("Canvas");
    Hud hud;
    hud.ui = eng::SceneObject::Create("UIManager")->AddComp<UIManager>();
    BattleCanvas::Bind(*hud.ui);

    for (int i = 0; i < kBosses; ++i) {
        const int id = i + 1;
        eng::SceneObject* go = eng::SceneObject::Create("Boss" + std::to_string(id) + "(Clone)");
        go->GetTransform().SetPosition({-2.0f + float(i), 1.0f, 0});
        BossBase* boss = go->AddComp<BossBase>();
        boss->bossID = id;
        boss->curHp = boss->maxHp = kBossHp;
        eng::SceneObject* bar = eng::Templates::Instantiate(FollowBossBar::kTemplate, canvas);
        bar->GetComp<FollowBossBar>()->Init(boss, id);
        boss->followBar = bar;
        hud.bosses[std::size_t(i)] = boss;
    }
    eng::Renderer::Install();
    eng::Loop::RunFrames(2);  // the first-frame steps

    // Level 1's shape: three boss waves, the fight with the second boss on.
    std::vector<LogKeeper> waves(9);
    for (std::size_t w = 0; w < waves.size(); ++w) {
        waves[w].KeepTime = 60;
        waves[w].eventWave = (w % 3 == 2) ? int(w / 3) + 1 : 0;
    }
    hud.ui->GameBossBar->ReadWaves(waves, false);
    hud.ui->passTime = 200;
    hud.ui->bossFight = true;
    hud.ui->bossHpGO->SetActive(true);
    hud.ui->ControlTopUI(false);
    hud.ui->GameBossBar->StartAni(1);
    return hud;
}

void BM_BossFightHudFrame(benchmark::State& state) {
    eng::Log::SetConsole(false);
    TabManager::ThreadLoad(nullptr);
    PlayerData::NoviceGuide["guide_control"] = 1;  // no tutorial tip over the fight
    Hud hud = BuildBossFight();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kBosses; ++i) {
            BossBase* boss = hud.bosses[std::size_t(i)];
            const float t = float(frame) * 0.02f + float(i);
            boss->GetTransform().SetPosition({std::cos(t) * 2.5f, 1.5f + std::sin(t), 0});
            if (boss->curHp < 100) boss->curHp = kBossHp;
            hud.ui->BossHpChange2(boss->curHp - 37, kBossHp, &boss->Owner());
        }
        eng::Loop::Step(1.0f / 60);
    }
    state.counters["draws"] = double(eng::Renderer::LastFrame().Count());
    state.counters["small_bars"] = kBosses;
    eng::Scenes::ResetAll();
    eng::Tweens::Clear();
}
BENCHMARK(BM_BossFightHudFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
