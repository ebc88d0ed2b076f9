// Sign-ins: the daily seven-day cycle with its cumulative boxes ("getSignInData",
// "signIn", "receiveCumulativeReward") and the new player's novice sign-in ("getNoviceSignInData", "noviceSignIn").
#pragma once

#include "app/localserver/RouteTable.h"

class SignInRoutes {
public:
    static constexpr int32_t kCycleDays = 7;
    static constexpr int32_t kFirstWeekLastDayRow = 8;

    static void Register(RouteTable& routes);
};
