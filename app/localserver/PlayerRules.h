// The local server's small game rules: the energy clock, account levels,
// payments, and what a new player starts with. Pure
// functions of the profile and the time, so tests can call them directly.
#pragma once

#include "app/localserver/PlayerProfile.h"

#include <cstdint>

class PlayerRules {
public:
    static constexpr int32_t kMaxAccountLevel = 60;
    static constexpr int64_t kDayMs = 24LL * 3600 * 1000;

    // One player's energy clock: the cap and the time one energy takes to come back.
    struct EnergyRule {
        int32_t cap = 0;
        int64_t periodMs = 0;
    };
    // The premium month card raises the cap.
    static constexpr int32_t EnergyCap(bool premiumCard) { return premiumCard ? 50 : 30; }

    // Adds the energy regained since the clock last ticked (one per period up
    // to the cap); at or above the cap the clock rests at `now`.
    static void RegenerateEnergy(PlayerProfile& p, int64_t now, const EnergyRule& rule);
    // Takes energy after regenerating; Refusal NotEnough when there is too little.
    static void SpendEnergy(PlayerProfile& p, int32_t amount, int64_t now, const EnergyRule& rule);
    // Takes coins and gems together, or neither (Refusal NotEnough).
    static void Pay(PlayerProfile& p, int32_t gold, int32_t diamond);

    // Experience needed to pass account level lv (the account level table's;
    // 0 for a level that is the last).
    static int32_t ExpForLevel(int32_t lv);
    // Adds experience and raises the account level as far as it reaches.
    static void AddExp(PlayerProfile& p, int32_t exp);

    // Days since 1970 (UTC), the period of the daily counters; weeks likewise.
    static int64_t DayOf(int64_t nowMs) { return nowMs / kDayMs; }
    static int64_t WeekOf(int64_t nowMs) { return (DayOf(nowMs) + 3) / 7; }  // weeks start on Monday

    // A new player: full energy, a few coins and gems, level 1 playable.
    static PlayerProfile NewPlayer(int64_t uid, int64_t now);
};
