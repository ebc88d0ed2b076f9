// The records shared by many server replies: the reply header, rewards and
// owned items, level entries, artifacts, and the shop's card, fund, pop-up and
// deal states. Member names are the JSON keys of the server's replies.
#pragma once

#include "engine/json/Record.h"

#include <cstdint>
#include <string>

// The head of every reply.
struct Header {
    ENG_RECORD(Header, (int32_t, code), (std::string, msg), (std::string, time))
};

// Every reply record: the header, then the operation's body record.
#define QM_REPLY_RECORD(Data, Body)                                                \
    struct Data {                                                                  \
        ENG_RECORD(Data, (eng::Shared<Header>, header), (eng::Shared<Body>, body)) \
    }

// One owned item as the server keeps it (type 1 hero, 2 equipment, 3 blueprint, 4 exp bottle).
struct Backpack {
    ENG_RECORD(Backpack, (int32_t, id), (std::string, itemId), (int32_t, type), (int32_t, subtype), (int32_t, quality),
               (int32_t, lv), (int32_t, amount), (int32_t, status))
};

// The reward part of most replies.
struct Reward {
    ENG_RECORD(Reward, (int32_t, gold), (int32_t, diamond), (int32_t, energy), (int32_t, exp), (int32_t, resurrection),
               (int32_t, gene), (int32_t, whiteSheepKey), (int32_t, blackSheepKey),
               (eng::List<eng::Shared<Backpack>>, backpack))
};

// One played level (main or gold-challenge).
struct LevelData {
    ENG_RECORD(LevelData, (int32_t, level), (int32_t, gameResult), (int32_t, survivalTime), (std::string, box))
};

// One played elite level.
struct EliteLevelData {
    ENG_RECORD(EliteLevelData, (int32_t, level), (int32_t, gameResult), (int32_t, survivalTime), (std::string, box))
};

struct Artifact {
    ENG_RECORD(Artifact, (std::string, id), (int32_t, level), (int32_t, targetType), (int32_t, target),
               (int32_t, progress), (int32_t, status))
};

struct MonthCard {
    ENG_RECORD(MonthCard, (int32_t, monthCardLitter), (int64_t, litterEndTime), (int32_t, monthCardPro),
               (int64_t, proEndTime), (int32_t, litterDaysLeft), (int32_t, litterDailyAward), (int32_t, proDaysLeft),
               (int32_t, proDailyAward))
};

struct GrowthFund {
    ENG_RECORD(GrowthFund, (eng::List<int32_t>, firstAward), (eng::List<int32_t>, secondAward),
               (eng::List<int32_t>, thirdAward))
};

// The three pop-up packs.
struct PopupGiftPack {
    ENG_RECORD(PopupGiftPack, (int32_t, energyGiftPackId), (int32_t, energyGiftPack), (int64_t, energyLimitTime),
               (int32_t, characterGiftPackId), (int32_t, characterGiftPack), (int64_t, characterLimitTime),
               (int32_t, gearGiftPackId), (int32_t, gearGiftPack), (int64_t, gearLimitTime))
};

struct DailyGiftPackage {
    ENG_RECORD(DailyGiftPackage, (int32_t, totallyFree), (int32_t, watchAds), (int32_t, currencyPay))
};

struct WeeklyGiftPackage {
    ENG_RECORD(WeeklyGiftPackage, (int32_t, totallyFree), (int32_t, watchAds), (int32_t, currencyPay))
};

struct MonthlyGiftPackage {
    ENG_RECORD(MonthlyGiftPackage, (int32_t, totallyFree), (int32_t, watchAds), (int32_t, currencyPay))
};

// The purchase-day track of the daily deals.
struct TotalRechargeDay {
    ENG_RECORD(TotalRechargeDay, (int32_t, active), (eng::List<int32_t>, activeReward))
};

// The daily deals.
struct DiscountsGiftPackage {
    ENG_RECORD(DiscountsGiftPackage, (eng::List<eng::Shared<DailyGiftPackage>>, dailyGiftPackage),
               (eng::Shared<TotalRechargeDay>, totalRechargeDay),
               (eng::List<eng::Shared<WeeklyGiftPackage>>, weeklyGiftPackage),
               (eng::List<eng::Shared<MonthlyGiftPackage>>, monthlyGiftPackage))
};
