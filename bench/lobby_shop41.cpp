// Building the shop tab the first time it shows: the gift-bag carousel, the
// six daily goods, the draw boxes, the gem and gold packs from the shipped
// tables and a store reply, their title rows and the section heights.
#include <benchmark/benchmark.h>

#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/player/PropsData.h"
#include "core/records/StoreRecords.h"
#include "core/tables/TabManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectNode.h"
#include "lobby/shop/ShopView.h"
#include "server/http/AccountManager.h"

#include <memory>

namespace {

void PutStore() {
    auto reply = std::make_shared<StoreData>();
    reply->body = std::make_shared<StoreBody>();
    auto store = std::make_shared<Store>();
    store->goldPurchase = std::make_shared<std::vector<eng::Shared<GoldPurchase>>>();
    for (int i = 0; i < 3; ++i) {
        auto pack = std::make_shared<GoldPurchase>();
        pack->totallyFree = pack->watchAds = i == 0;
        store->goldPurchase->push_back(pack);
    }
    store->supplyCrate = std::make_shared<std::vector<eng::Shared<SupplyCrate>>>();
    for (int i = 0; i < 3; ++i) store->supplyCrate->push_back(std::make_shared<SupplyCrate>());
    store->dailyGoods = std::make_shared<std::vector<eng::Shared<DailyGoods>>>();
    store->spree = std::make_shared<std::vector<int32_t>>();
    reply->body->store = store;
    AccountManager::Instance()->StoreData = reply;
}

void BM_ShopViewInit(benchmark::State& state) {
    eng::Log::SetConsole(false);
    eng::Scenes::ResetAll();
    if (!TabManager::ThreadLoad(nullptr)) {
        state.SkipWithError("table load failed");
        return;
    }
    GameData::PlayerData = std::make_shared<PlayerData>();
    PlayerData::PropsData = std::make_shared<::PropsData>();
    PlayerData::LockLevelCount = 5;  // every gift bag on offer
    PlayerData::Gem = 100;
    PutStore();
    std::size_t cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        eng::RectNode* root = eng::RectNode::Create("ShopView");
        root->SetSizeDelta({1080, 1920});
        ShopView* view = ShopView::Build(root->Owner());
        state.ResumeTiming();
        view->Init();
        cells = view->AllGift.size() + view->AllDraw.size() + view->AllRandomItem.size() + view->AllGemItem.size() +
                view->AllGoldItem.size();
        state.PauseTiming();
        eng::SceneObject::DestroyNow(&root->Owner());
        state.ResumeTiming();
    }
    state.counters["cells"] = double(cells);
    eng::Scenes::ResetAll();
    AccountManager::ResetInstance();
    PlayerData::PropsData.reset();
    GameData::PlayerData.reset();
}
BENCHMARK(BM_ShopViewInit)->Unit(benchmark::kMillisecond);

}  // namespace
