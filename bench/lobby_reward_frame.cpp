// One lobby frame with the reward pop-up open (seven revealed cells over the
// dimmed lobby) and three swarms of 20 flying icons in flight: the frame's
// scene steps, routines, tweens, layout and the UI's draw list, headless
// (the null backend still builds every draw). The swarms' flight phase is
// made long enough that all 60 icons move and fade in every timed frame.
#include <benchmark/benchmark.h>

#include "core/player/PlayerData.h"
#include "core/player/PropsData.h"
#include "core/records/ReplyCommon.h"
#include "core/tables/Template/static_award_level.h"
#include "core/tables/Template/static_item_data.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/res/App.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputHub.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shell/UIFX_ItemFlock.h"

#include <memory>

namespace {

// Returns the owning scene object rather than the rect, because the callers add components to it
// or pass it to a Build function. Stretching makes the node follow its parent's size, so no caller
// sets one.
eng::SceneObject* Stretched(const char* name, eng::SceneObject* parent) {
    eng::RectNode* rect = eng::RectNode::Create(name, parent);
    rect->Stretch();
    return &rect->Owner();
}

// The defaults suit entries named by type and subtype alone: Entry(3, 3, 2) gets id 0 and quality
// 30. Level is 1 for every entry.
eng::Shared<Backpack> Entry(int type, int subtype, int amount, int id = 0, const char* itemId = "", int quality = 30) {
    auto b = std::make_shared<Backpack>();
    b->type = type;
    b->subtype = subtype;
    b->amount = amount;
    b->id = id;
    b->itemId = itemId;
    b->quality = quality;
    b->lv = 1;
    return b;
}

// The library may call this function several times while it settles the iteration count, so the
// setup starts by resetting global state and the end drops what was installed. Only the loop body
// is timed.
void BM_LobbyRewardFrame(benchmark::State& state) {
    eng::Log::SetConsole(false);
    eng::Scenes::ResetAll();
    eng::App::SetScreenSize(1080, 1920);
    eng::Renderer::Install();
    Template::static_item_data::Tables.Reset();
    for (int id = 1; id <= 24; ++id) {
        Template::static_item_data row{};
        row.OrderId = id;
        row.ItemId = id;
        // Qualities cycle with the id: 1 gives 20, 2 gives 30, 3 gives 10, then 20 again.
        row.Quality = 10 * (1 + id % 3);
        row.Pic = id == 3 ? "gold" : (id == 2 ? "gem" : "exp");
        Template::static_item_data::Tables.Add(id, row);
    }
    Template::static_item_data::Tables.MarkLoaded();
    PlayerData::PropsData = std::make_shared<PropsData>();

    eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
    canvas->AddComp<eng::Canvas>()->SetReferenceResolution({1080, 1920});
    eng::SceneObject::Create("EventSystem")->AddComp<eng::InputHub>();
    eng::SceneObject* bar = Stretched("TopInfos", canvas);
    auto* top = bar->AddComp<TopInfo>();
    top->text_coin = eng::RectNode::Create("Coin", bar)->Owner().AddComp<eng::Label>();
    top->text_gem = eng::RectNode::Create("Gem", bar)->Owner().AddComp<eng::Label>();
    auto* hub = eng::SceneObject::Create("LobbyUIController")->AddComp<LobbyUIController>();
    // The hub's canvas and top bar are wired by hand here, before the pop-up opens and the first
    // frame runs.
    hub->canvas = canvas;
    hub->TopInfos = top;
    RewardOnLobbyPanel* popup = RewardOnLobbyPanel::Build(*Stretched("RewardOnLobbyPanel", canvas));
    UIFX_ItemFlock* flock = UIFX_ItemFlock::Build(*Stretched("UIFX_ItemFlock", canvas));
    // The first phase lasts three steps of 1/60 s, while the second would take 60 million of them,
    // so the timed loop does not reach its end.
    flock->anim1Duration = 0.05f;
    flock->anim2Duration = 1e6f;

    Reward reward;
    reward.gold = 250;
    reward.diamond = 12;
    reward.exp = 40;
    // These four entries and the three amounts above make the seven cells.
    reward.backpack = std::make_shared<std::vector<eng::Shared<Backpack>>>(std::vector<eng::Shared<Backpack>>{
        Entry(4, 0, 6), Entry(3, 3, 2), Entry(2, 2, 1, 31, "E201", 50), Entry(2, 4, 1, 32, "E401", 40)});
    popup->OpenPanel(reward, 0, nullptr);
    eng::Loop::RunFrames(120);  // the reveal ends
    // The x offset spreads the swarms: kinds 1, 2 and 3 get -300, 0 and 300.
    for (int kind = 1; kind <= 3; ++kind)
        flock->SpawnItem1Flock(20, {0, 0, 0}, {300.f * (kind - 2), 880, 0}, kind, nullptr);
    eng::Loop::RunFrames(10);

    for (auto _ : state) eng::Loop::Step(1.0f / 60);
    // Read before the teardown, since resetting the scenes destroys the objects behind flock and
    // popup.
    state.counters["icons"] = double(flock->activeItemList.size());
    state.counters["cells"] = popup->Root->ChildCount();
    state.counters["commands"] = double(eng::Renderer::LastFrame().Count());
    eng::Tweens::Clear();
    eng::Scenes::ResetAll();
    PlayerData::PropsData.reset();
    // The table is static and outlives the scene, so its made-up rows are removed for whichever
    // benchmark runs next.
    Template::static_item_data::Tables.Reset();
}
BENCHMARK(BM_LobbyRewardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
