// The counts that missions measure (battles played, battles won, monsters
// killed, sign-ins, bosses killed), kept per day, per week and in total, and
// bumped by the operations that cause them.
#pragma once

#include "app/localserver/RouteContext.h"

#include <cstdint>

class TaskProgress {
public:
    enum Target : int32_t { Battles = 1, Wins = 2, Kills = 3, SignIns = 4, Bosses = 5 };
    enum class Scope { Day, Week, Total };

    static void Add(RouteContext& ctx, Target target, int32_t amount);
    static int32_t Value(RouteContext& ctx, int32_t target, Scope scope);
};
