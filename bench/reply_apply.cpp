// Reading a reward reply and applying it to a long-played account: every
// entry of the reward refreshes one of 500 owned heroes and items (the refresh
// path scans the owned lists, so this is the costly shape of a big reward).
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/records/ReplyRecords.h"
#include "engine/json/JsonMapper.h"
#include "engine/log/Log.h"
#include "server/http/AccountManager.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>

namespace {

constexpr int kOwned = 500;

std::string RewardReply(int entries) {
    std::string backpack;
    for (int i = 0; i < entries; ++i) {
        const int id = 1000 + (i * 7) % kOwned;
        backpack += fmt::format(R"({}{{"id":{},"itemId":"E{:03}","type":{},"subtype":{},"quality":10,"lv":{},)"
                                R"("amount":1,"status":1}})",
                                i ? "," : "", id, id % 500, id % 2 ? 1 : 2, id % 2 ? 1 : 2 + id % 5, 1 + i % 60);
    }
    return fmt::format(R"({{"header":{{"code":0,"msg":"","time":""}},"body":{{"reward":{{"gold":10,"diamond":1,)"
                       R"("energy":1,"exp":5,"gene":1,"backpack":[{}]}}}}}})",
                       backpack);
}

void OwnItems() {
    auto player = std::make_shared<PlayerData>();
    for (int i = 0; i < kOwned; ++i) {
        const int id = 1000 + i;
        const bool hero = id % 2;
        auto item = std::make_shared<BackpackItemData>(id, fmt::format("E{:03}", id % 500), 1, 1, hero ? 1 : 2,
                                                       hero ? 1 : 2 + id % 5, 10, 1);
        player->backpackItemDatas.push_back(item);
        (hero ? player->AllRoleItemDatas : player->AllEquipItemDatas).push_back(item);
    }
    GameData::PlayerData = player;
    PlayerData::PropsData = std::make_shared<PropsData>();
}

void BM_ReadAndApplyReward(benchmark::State& state) {
    eng::Log::SetConsole(false);
    OwnItems();
    const std::string text = RewardReply(static_cast<int>(state.range(0)));
    AccountManager* account = AccountManager::Instance();
    for (auto _ : state) {
        auto read = eng::JsonMapper::Read<ReceiveLevelAwardData>(text);
        if (!read.ok()) state.SkipWithError("read failed");
        account->GetReward(read.record->body->reward);
        benchmark::DoNotOptimize(PlayerData::Coin);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ReadAndApplyReward)->Arg(10)->Arg(100)->Arg(500);

}  // namespace
