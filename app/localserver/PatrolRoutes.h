// The idle patrol: income gathers by the minute since the patrol began (up to
// sixteen hours, what the client shows) at the rates of the player's highest
// playable level and its tier (static_award_level: coins and exp a minute,
// a drop per whole interval of equipment, blueprints and exp bottles);
// "receivePatrolAward" collects it and starts again. A quick patrol
// ("receiveQuickPatrolAward") grants config "8" minutes at once, free, after
// an ad, or for config "10" energy, a few times a day.
#pragma once

#include "app/localserver/RouteTable.h"

#include <cstdint>

class PatrolRoutes {
public:
    static constexpr int32_t kMaxMinutes = 16 * 60;

    // The income of one patrol minute and its drop intervals (minutes a drop, 0 none).
    struct Rates {
        int32_t goldPerMin = 0;
        int32_t expPerMin = 0;
        int32_t gearInterval = 0;
        int32_t paperInterval = 0;
        int32_t bottleInterval = 0;
    };

    static void Register(RouteTable& routes);
    // The rates of main level `level` at tier 1..3: the first static_award_level
    // row of (level, tier), as the client finds it; none (all 0) without one.
    static Rates RatesOf(int32_t level, int32_t tier);
    // The tier of a level by its record-box states ('0' not reached): 1 while
    // box 1 or 2 is not reached, 2 while only box 3 is not, else 3.
    static int32_t Tier(const std::vector<char>& boxes);
    // Config "8" and "10".
    static int32_t QuickMinutes();
    static int32_t QuickEnergyCost();
};
