#include "app/localserver/PatrolRoutes.h"

#include "app/localserver/OfferRoutes.h"
#include "app/localserver/PlayerRules.h"
#include "app/localserver/Refusal.h"
#include "app/localserver/ReplyBuild.h"
#include "app/localserver/ReplyCode.h"
#include "core/records/PatrolRecords.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int32_t kFree = 1, kAds = 2, kEnergy = 3;
constexpr int32_t kQuickLimits[] = {0, 1, 2, 2};  // per quick type

Patrol IncomeOf(const PlayerProfile& p, int32_t minutes) {
    Patrol income;
    income.gold = minutes * PatrolRoutes::GoldPerMinute(p);
    income.exp = minutes * 2;
    income.gear = minutes / 240;
    income.paper = minutes / 60;
    income.expBottle = minutes / 30;
    return income;
}

int32_t MinutesSince(RouteContext& ctx) {
    const int64_t ms = std::max<int64_t>(0, ctx.Now() - ctx.Player().patrolTime);
    return int32_t(std::min<int64_t>(ms / 60000, PatrolRoutes::kMaxMinutes));
}

eng::Shared<Patrol> PatrolState(RouteContext& ctx) {
    auto patrol = std::make_shared<Patrol>(IncomeOf(ctx.Player(), MinutesSince(ctx)));
    patrol->patrolTime = ctx.Player().patrolTime;
    return patrol;
}

void GrantIncome(RouteContext& ctx, const Patrol& income) {
    RewardGrant& grant = ctx.Grant();
    grant.Gold(income.gold).Exp(income.exp);
    for (int32_t i = 0; i < std::min(income.gear, 5); ++i) grant.Gear("E30" + std::to_string(1 + i % 3), 3, 10);
    if (income.paper > 0) grant.Blueprints(2 + ctx.Player().level % 5, income.paper);
    if (income.expBottle > 0) grant.ExpBottles(income.expBottle);
    grant.ListWholeBackpack();  // the client takes this list as its whole backpack
}

}  // namespace

int32_t PatrolRoutes::GoldPerMinute(const PlayerProfile& p) { return 5 + std::max(1, p.level); }

void PatrolRoutes::Register(RouteTable& routes) {
    using Access = RouteTable::Access;

    routes.Add("getPatrolData", Access::Player, [](RouteContext& ctx) {
        PatrolBody body;
        body.patrol = PatrolState(ctx);
        body.quickPatrol = std::make_shared<QuickPatrol>();
        body.quickPatrol->free = ctx.UsesLeft("quickPatrol1", ctx.Day(), kQuickLimits[kFree]);
        body.quickPatrol->watchAds = ctx.UsesLeft("quickPatrol2", ctx.Day(), kQuickLimits[kAds]);
        body.quickPatrol->energy = ctx.UsesLeft("quickPatrol3", ctx.Day(), kQuickLimits[kEnergy]);
        return ReplyBuild::Json(body);
    });

    routes.Add("receivePatrolAward", Access::Player, [](RouteContext& ctx) {
        const int32_t minutes = MinutesSince(ctx);
        if (minutes < 1) throw Refusal(ReplyCode::NotAvailable, "Nothing gathered yet");
        GrantIncome(ctx, IncomeOf(ctx.Player(), minutes));
        ctx.Player().patrolTime = ctx.Now();
        receivePatrolBody body;
        body.patrol = PatrolState(ctx);
        body.reward = ctx.Grant().Record();
        return ReplyBuild::Json(body);
    });

    routes.Add("receiveQuickPatrolAward", Access::Player, [](RouteContext& ctx) {
        const int32_t quickType = ctx.IntIn("quickType", kFree, kEnergy);
        ctx.UseLimited("quickPatrol" + std::to_string(quickType), ctx.Day(), kQuickLimits[quickType]);
        if (quickType == kEnergy)
            PlayerRules::SpendEnergy(ctx.Player(), kQuickEnergyCost, ctx.Now(), OfferRoutes::EnergyRule(ctx));
        GrantIncome(ctx, IncomeOf(ctx.Player(), kQuickMinutes));
        receiveQuickPatrolBody body;
        body.reward = ctx.Grant().Record();
        return ReplyBuild::Json(body);
    });
}
