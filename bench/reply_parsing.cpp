// Reading the largest replies: a login of a long-played account (many owned
// items and levels), the store, and the task list.
#include "core/records/ReplyRecords.h"
#include "engine/json/JsonMapper.h"
#include "engine/log/Log.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>

namespace {

std::string LoginReply(int items, int levels) {
    std::string backpack;
    for (int i = 0; i < items; ++i) {
        backpack += fmt::format(R"({}{{"id":{},"itemId":"E{:03}","type":{},"subtype":{},"quality":{},"lv":{},)"
                                R"("amount":{},"status":1}})",
                                i ? "," : "", 1000 + i, i % 500, 1 + i % 4, i % 6, i % 12, i % 60, 1 + i % 50);
    }
    std::string levelData;
    for (int i = 0; i < levels; ++i) {
        levelData += fmt::format(R"({}{{"level":{},"gameResult":1,"survivalTime":{},"box":"2,2,1"}})", i ? "," : "",
                                 i + 1, 120 + i);
    }
    return fmt::format(
        R"({{"header":{{"code":0,"msg":"success","time":"2026-12-27"}},"body":{{"wallet":{{"curGold":99999,)"
        R"("curDiamond":500,"curEnergy":30,"energyTimer":1798365600000}},"gameData":{{"lv":60,"exp":10,"level":{},)"
        R"("levelData":[{}],"patrol":1,"backpack":[{}],"talent":{{"general":40,"core":8,"gene":3}},)"
        R"("resurrection":5,"systemUnlock":[1,2,3,4,5,6,7,8,9,10]}},"user":{{"id":123456789,"nickName":"Wren",)"
        R"("openId":"o","account":"a","noviceGuide":["Guide1","Guide2","Guide3"],"noviceSignIn":0,)"
        R"("novice7Task":0,"firstRecharge":2}}}}}})",
        levels + 1, levelData, backpack);
}

std::string TaskReply(int tasks) {
    std::string list;
    for (int i = 0; i < tasks; ++i) {
        list += fmt::format(R"({}{{"taskId":{},"targetType":{},"target":100,"progress":{},"status":{}}})", i ? "," : "",
                            1 + i, i % 20, i % 100, i % 3);
    }
    return fmt::format(R"({{"header":{{"code":0}},"body":{{"achievement":[{0}],"weeklyTask":{{"active":60,)"
                       R"("activeReward":[1,1,0,0],"task":[{0}]}},"dailyTask":{{"active":40,)"
                       R"("activeReward":[1,0,0,0],"task":[{0}]}}}}}})",
                       list);
}

template <class T>
void ReadReply(benchmark::State& state, const std::string& text) {
    eng::Log::SetConsole(false);
    for (auto _ : state) {
        auto read = eng::JsonMapper::Read<T>(text);
        if (!read.ok()) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(read.record);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_LoginReply(benchmark::State& state) {
    ReadReply<LoginData>(state, LoginReply(static_cast<int>(state.range(0)), 200));
}
BENCHMARK(BM_LoginReply)->Arg(50)->Arg(500)->Arg(2000);

void BM_TaskReply(benchmark::State& state) { ReadReply<TaskData>(state, TaskReply(100)); }
BENCHMARK(BM_TaskReply);

void BM_StoreReply(benchmark::State& state) {
    ReadReply<StoreData>(state, R"({"header":{"code":0},"body":{"store":{"whiteSheepKey":3,
        "freeWhiteSheepBox":1798365600000,"blackSheepKey":1,"freeBlackSheepBox":0,"blackSheepGuarantee":12,
        "supplyCrate":[{"totallyFree":1,"watchAds":2,"currencyPay":5},{"totallyFree":0,"watchAds":1,"currencyPay":3}],
        "goldPurchase":[{"totallyFree":1,"watchAds":3},{"totallyFree":0,"watchAds":2}],
        "dailyGoods":[{"productId":101,"totallyFree":1,"watchAds":0,"currencyPay":0},
        {"productId":102,"totallyFree":0,"watchAds":1,"currencyPay":0},
        {"productId":103,"totallyFree":0,"watchAds":0,"currencyPay":1}],
        "spree":[201,202],"diamond":[301,302,303],"supplyBoxGuarantee":4,"whiteSheepGuarantee":2,
        "supplyBoxGearGuarantee":7}}})");
}
BENCHMARK(BM_StoreReply);

}  // namespace
