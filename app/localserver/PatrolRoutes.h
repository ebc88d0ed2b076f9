// The idle patrol: income gathers by the minute since the patrol began (up to
// twelve hours); "receivePatrolAward" collects it and starts again, and a
// quick patrol ("receiveQuickPatrolAward") grants two hours at once, free,
// after an ad, or for energy, a few times a day.
#pragma once

#include "app/localserver/RouteTable.h"

class PatrolRoutes {
public:
    static constexpr int32_t kMaxMinutes = 12 * 60;
    static constexpr int32_t kQuickMinutes = 120;
    static constexpr int32_t kQuickEnergyCost = 15;

    static void Register(RouteTable& routes);
    // Coins a minute of patrol gathers; it grows with the main levels cleared.
    static int32_t GoldPerMinute(const PlayerProfile& p);
};
