/*
 * Answers the sign-in requests from marks stored per player. The daily cycle keeps the last signed
 * day, the position in the cycle and the lifetime total under "signIn"; that total opens the
 * cumulative boxes, while claimed boxes and novice days have marks of their own. A handler can
 * refuse after a claim has already been marked, so it counts on the request's transaction being
 * rolled back. SignInState builds its part of the reply from the marks, so it has to run after
 * they are written.
 */
#include "app/localserver/SignInRoutes.h"

#include "app/localserver/AccountService.h"
#include "app/localserver/PlayerRules.h"
#include "app/localserver/Refusal.h"
#include "app/localserver/ReplyBuild.h"
#include "app/localserver/ReplyCode.h"
#include "app/localserver/ServerTables.h"
#include "app/localserver/TaskProgress.h"
#include "core/records/ActivityRecords.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The default of -1 covers a player with no sign-in yet, so a first sign-in is not taken for a
// repeat even on a day numbered 0.
bool SignedToday(RouteContext& ctx) { return ctx.Mark("signIn", "lastDay", -1) == ctx.Day(); }

eng::Shared<SignIn> SignInState(RouteContext& ctx) {
    auto s = std::make_shared<SignIn>();
    s->cumulativeNum = int32_t(ctx.Mark("signIn", "total"));
    s->signInNum = int32_t(ctx.Mark("signIn", "cycle"));
    std::vector<CumulativeReward> boxes;
    for (int32_t day : ServerTables::Get().CumulativeDays()) {
        CumulativeReward box;
        box.day = day;
        const bool taken = ctx.Mark("signInBox", std::to_string(day)) != 0;
        // 2 is claimed, 1 is ready to claim and 0 is not reached yet. With 5 sign-ins, an
        // unclaimed box for day 3 gets 1 and one for day 7 gets 0.
        box.status = taken ? 2 : s->cumulativeNum >= day ? 1 : 0;
        boxes.push_back(box);
    }
    s->cumulativeReward = ReplyBuild::Shared(boxes);
    return s;
}

// Day i of the novice sign-in falls due i - 1 days after registration.
std::vector<int32_t> NoviceStates(RouteContext& ctx) {
    const PlayerProfile& p = ctx.Player();
    // The division drops the remainder: 1.5 days after registration gives 1, so days 1 and 2 are
    // due and day 3 is not. A day left unclaimed stays due for as long as NoviceSignInRuns holds.
    const int64_t daysIn = (ctx.Now() - p.created) / PlayerRules::kDayMs;
    std::vector<int32_t> states;
    for (int32_t day = 1; day <= ServerTables::Get().NoviceSignInDays(); ++day) {
        if (ctx.Mark("noviceSignIn", std::to_string(day)) != 0)
            states.push_back(2);
        else
            states.push_back(daysIn >= day - 1 && AccountService::NoviceSignInRuns(p, ctx.Now()) ? 1 : 0);
    }
    return states;
}

}  // namespace

void SignInRoutes::Register(RouteTable& routes) {
    using Access = RouteTable::Access;

    routes.Add("getSignInData", Access::Player, [](RouteContext& ctx) {
        GetSignInBody body;
        body.signIn = SignInState(ctx);
        body.signInToday = SignedToday(ctx);
        return ReplyBuild::Json(body);
    });

    routes.Add("signIn", Access::Player, [](RouteContext& ctx) {
        if (SignedToday(ctx)) throw Refusal(ReplyCode::AlreadyDone, "Already signed in today");
        const int64_t before = ctx.Mark("signIn", "total");
        // The stored cycle is the last day signed, so 3 leads to day 4 and 7 wraps round to day 1.
        const int32_t day = int32_t(ctx.Mark("signIn", "cycle")) % kCycleDays + 1;
        // The day's row, as its cell shows it: the first week's last day has a row of its own.
        const int32_t row = day == kCycleDays && before < kCycleDays ? kFirstWeekLastDayRow : day;
        if (!ctx.Grant().Group(ServerTables::Get().DailySignInReward(row)))
            throw Refusal(ReplyCode::NotAvailable, "No reward for that day");
        ctx.SetMark("signIn", "lastDay", ctx.Day());
        ctx.SetMark("signIn", "cycle", day);
        ctx.SetMark("signIn", "total", before + 1);
        TaskProgress::Add(ctx, TaskProgress::SignIns, 1);
        SignInBody body;
        body.reward = ctx.Grant().Record();
        body.signIn = SignInState(ctx);
        body.signInToday = true;
        return ReplyBuild::Json(body);
    });

    routes.Add("receiveCumulativeReward", Access::Player, [](RouteContext& ctx) {
        const int32_t day = ctx.Int("day");
        bool known = false;
        for (int32_t d : ServerTables::Get().CumulativeDays()) known = known || d == day;
        if (!known) throw Refusal(ReplyCode::BadField, "No box for that day");
        // The total is compared and not spent, so the same sign-ins count towards every later box
        // too.
        if (ctx.Mark("signIn", "total") < day) throw Refusal(ReplyCode::NotAvailable, "Not enough sign-ins yet");
        ctx.ClaimOnce("signInBox", std::to_string(day));
        if (!ctx.Grant().Group(ServerTables::Get().CumulativeSignInReward(day)))
            throw Refusal(ReplyCode::NotAvailable, "No reward for that box");
        CumulativeSignInBody body;
        body.reward = ctx.Grant().Record();
        body.signIn = SignInState(ctx);
        return ReplyBuild::Json(body);
    });

    routes.Add("getNoviceSignInData", Access::Player, [](RouteContext& ctx) {
        GetNoviceSignInDataBody body;
        body.noviceSignIn = std::make_shared<NoviceSignIn>();
        body.noviceSignIn->signInStatus = ReplyBuild::Values(NoviceStates(ctx));
        body.noviceSignIn->startTime = ctx.Player().created;
        return ReplyBuild::Json(body);
    });

    routes.Add("noviceSignIn", Access::Player, [](RouteContext& ctx) {
        const int32_t lastDay = ServerTables::Get().NoviceSignInDays();
        const int32_t day = ctx.IntIn("id", 1, lastDay);
        const std::vector<int32_t> states = NoviceStates(ctx);
        // Days count from 1 and the list from 0; the bounds given to IntIn match the list's
        // length, which keeps this index inside it.
        if (states[std::size_t(day - 1)] == 2) throw Refusal(ReplyCode::AlreadyDone, "Already claimed");
        if (states[std::size_t(day - 1)] != 1) throw Refusal(ReplyCode::NotAvailable, "Not due yet");
        if (!ctx.Grant().Group(ServerTables::Get().NoviceSignInReward(day)))
            throw Refusal(ReplyCode::NotAvailable, "No reward for that day");
        ctx.SetMark("noviceSignIn", std::to_string(day), 1);
        NoviceSignInBody body;
        body.reward = ctx.Grant().Record();
        return ReplyBuild::Json(body);
    });
}
