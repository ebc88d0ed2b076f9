/*
 * Turns patrol time into coins, exp, gear, blueprints and exp bottles, and serves the routes that
 * show and collect them. Both kinds of patrol share one path: the player's level and its box tier
 * pick the rates, IncomeOf multiplies them by minutes, and GrantIncome pays the result out. They
 * differ in where the minutes come from: the running patrol measures them from patrolTime, a quick
 * patrol takes a configured number and leaves patrolTime alone. Rates and config values come from
 * tables loaded once and shared by all requests.
 */
#include "app/localserver/PatrolRoutes.h"

#include "app/localserver/BattleContent.h"
#include "app/localserver/LevelBoxes.h"
#include "app/localserver/OfferRoutes.h"
#include "app/localserver/PlayerRules.h"
#include "app/localserver/Refusal.h"
#include "app/localserver/ReplyBuild.h"
#include "app/localserver/ReplyCode.h"
#include "core/records/PatrolRecords.h"
#include "core/tables/StaticDataManager.h"
#include "core/tables/Template/static_award_level.h"
#include "core/tables/Template/static_config_value.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr int32_t kFree = 1, kAds = 2, kEnergy = 3;
// Indexed directly by quick type; types start at 1, so slot 0 is only a filler.
constexpr int32_t kQuickLimits[] = {0, 1, 2, 2};  // per quick type, a day
constexpr int32_t kGearQuality = 10;

// The tables the patrol follows, read once.
struct PatrolTables {
    std::map<std::pair<int32_t, int32_t>, PatrolRoutes::Rates> rates;  // (level, tier)
    int32_t quickMinutes = 120;
    int32_t quickEnergy = 15;

    PatrolTables() {
        auto awards = StaticDataManager::LoadData<int32_t, Template::static_award_level>("static_award_level");
        std::vector<int32_t> ids = awards.table.Keys();
        // try_emplace keeps the first row it sees for a (level, tier) pair, so the ids are sorted
        // to make that the row with the lowest id, whatever order Keys() returns.
        std::sort(ids.begin(), ids.end());
        for (int32_t id : ids) {
            const auto* row = awards.table.Find(id);
            rates.try_emplace({row->Level, row->Sector},
                              PatrolRoutes::Rates{row->GoldPerMin, row->ExpPerMin, row->EquipmentDropInterval,
                                                  row->PaperDropInterval, row->PillDropInterval});
        }
        if (rates.empty())
            eng::Log::Warn(
                fmt::format("localserver: static_award_level not read ({}); patrols gather nothing", awards.error));
        auto config = StaticDataManager::LoadData<std::string, Template::static_config_value>("static_config_value");
        auto number = [&config](const char* key, int32_t& out) {
            const auto* row = config.ok ? config.table.Find(key) : nullptr;
            int32_t value = 0;
            const char* end = row ? row->Value.data() + row->Value.size() : nullptr;
            // The whole text must be a positive number: "120 min" stops before the end and is
            // refused. Empty text and a number too large for int32 leave value at 0, so the last
            // test refuses them. In each refused case out keeps the default it came with, and the
            // warning prints it.
            if (row && std::from_chars(row->Value.data(), end, value).ptr == end && value > 0)
                out = value;
            else
                eng::Log::Warn(fmt::format("localserver: no config value {}; {}", key, out));
        };
        number("8", quickMinutes);
        number("10", quickEnergy);
    }
    // The tables load on the first call and stay for the life of the process, so later changes to
    // the data need a restart to take effect.
    static const PatrolTables& Get() {
        static const PatrolTables tables;
        return tables;
    }
};

// Only whole intervals count: 125 minutes at an interval of 60 give 2 drops. An interval of 0
// means no drops and must not reach the division.
int32_t Drops(int32_t minutes, int32_t interval) { return interval > 0 ? minutes / interval : 0; }

PatrolRoutes::Rates RatesFor(RouteContext& ctx) {
    const int32_t level = ctx.Player().level;
    const auto record = ctx.Store().Level(ctx.Uid(), BattleContent::kMain, level);
    const int32_t tier = PatrolRoutes::Tier(LevelBoxes::States(record ? record->box : std::string()));
    return PatrolRoutes::RatesOf(level, tier);
}

Patrol IncomeOf(const PatrolRoutes::Rates& r, int32_t minutes) {
    Patrol income;
    income.gold = minutes * r.goldPerMin;
    income.exp = minutes * r.expPerMin;
    income.gear = Drops(minutes, r.gearInterval);
    income.paper = Drops(minutes, r.paperInterval);
    income.expBottle = Drops(minutes, r.bottleInterval);
    return income;
}

int32_t MinutesSince(RouteContext& ctx) {
    // A clock that stands before patrolTime counts as no time at all rather than as negative
    // income. Whole minutes count, so 119999 ms is 1. The cap is applied in 64 bits, which keeps
    // the cast in range however old the patrol is.
    const int64_t ms = std::max<int64_t>(0, ctx.Now() - ctx.Player().patrolTime);
    return int32_t(std::min<int64_t>(ms / 60000, PatrolRoutes::kMaxMinutes));
}

// Computes the income without granting it or changing the player, so it can be called for display
// as often as needed.
eng::Shared<Patrol> PatrolState(RouteContext& ctx) {
    auto patrol = std::make_shared<Patrol>(IncomeOf(RatesFor(ctx), MinutesSince(ctx)));
    patrol->patrolTime = ctx.Player().patrolTime;
    return patrol;
}

void GrantIncome(RouteContext& ctx, const Patrol& income) {
    RewardGrant& grant = ctx.Grant();
    grant.Gold(income.gold).Exp(income.exp);
    // The gear ids rotate through E301, E302 and E303, so four drops give E301 twice and the
    // others once.
    for (int32_t i = 0; i < income.gear; ++i) grant.Gear("E30" + std::to_string(1 + i % 3), 3, kGearQuality);
    // The first argument runs from 2 to 6 with the main level: level 7 gives 4.
    if (income.paper > 0) grant.Blueprints(2 + ctx.Player().level % 5, income.paper);
    if (income.expBottle > 0) grant.ExpBottles(income.expBottle);
    grant.ListWholeBackpack();  // the client takes this list as its whole backpack
}

}  // namespace

PatrolRoutes::Rates PatrolRoutes::RatesOf(int32_t level, int32_t tier) {
    const auto& rates = PatrolTables::Get().rates;
    const auto it = rates.find({level, tier});
    return it != rates.end() ? it->second : Rates{};
}

int32_t PatrolRoutes::Tier(const std::vector<char>& boxes) {
    // A box missing from a short list counts as not reached, the same as '0'. Box 3 matters only
    // once boxes 1 and 2 are reached, so the states 1, 0, 1 are still tier 1.
    const auto reached = [&boxes](std::size_t i) { return i < boxes.size() && boxes[i] != '0'; };
    if (!reached(0) || !reached(1)) return 1;
    return reached(2) ? 3 : 2;
}

int32_t PatrolRoutes::QuickMinutes() { return PatrolTables::Get().quickMinutes; }
int32_t PatrolRoutes::QuickEnergyCost() { return PatrolTables::Get().quickEnergy; }

void PatrolRoutes::Register(RouteTable& routes) {
    using Access = RouteTable::Access;

    routes.Add("getPatrolData", Access::Player, [](RouteContext& ctx) {
        PatrolBody body;
        body.patrol = PatrolState(ctx);
        body.quickPatrol = std::make_shared<QuickPatrol>();
        // These counter names must match the ones receiveQuickPatrolAward builds from the quick
        // type, or the uses shown would not follow the uses spent.
        body.quickPatrol->free = ctx.UsesLeft("quickPatrol1", ctx.Day(), kQuickLimits[kFree]);
        body.quickPatrol->watchAds = ctx.UsesLeft("quickPatrol2", ctx.Day(), kQuickLimits[kAds]);
        body.quickPatrol->energy = ctx.UsesLeft("quickPatrol3", ctx.Day(), kQuickLimits[kEnergy]);
        return ReplyBuild::Json(body);
    });

    routes.Add("receivePatrolAward", Access::Player, [](RouteContext& ctx) {
        const int32_t minutes = MinutesSince(ctx);
        if (minutes < 1) throw Refusal(ReplyCode::NotAvailable, "Nothing gathered yet");
        GrantIncome(ctx, IncomeOf(RatesFor(ctx), minutes));
        // The income has to be worked out from the old patrolTime before this reset, and
        // PatrolState has to come after it so that the reply shows the new patrol. Minutes short
        // of a full drop interval are not carried over.
        ctx.Player().patrolTime = ctx.Now();
        receivePatrolBody body;
        body.patrol = PatrolState(ctx);
        body.reward = ctx.Grant().Record();
        return ReplyBuild::Json(body);
    });

    routes.Add("receiveQuickPatrolAward", Access::Player, [](RouteContext& ctx) {
        // The range check also keeps quickType a valid index into kQuickLimits.
        const int32_t quickType = ctx.IntIn("quickType", kFree, kEnergy);
        if (quickType == kEnergy)
            PlayerRules::SpendEnergy(ctx.Player(), QuickEnergyCost(), ctx.Now(), OfferRoutes::EnergyRule(ctx));
        ctx.UseLimited("quickPatrol" + std::to_string(quickType), ctx.Day(), kQuickLimits[quickType]);
        GrantIncome(ctx, IncomeOf(RatesFor(ctx), QuickMinutes()));
        receiveQuickPatrolBody body;
        body.reward = ctx.Grant().Record();
        return ReplyBuild::Json(body);
    });
}
