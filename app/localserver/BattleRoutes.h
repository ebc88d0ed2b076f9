// Battles: "startGame" (spends energy), "levelClearing" (records the result,
// unlocks the next main level, grants the reward), the level chests, the
// doubled reward, the gold challenge, the elite levels and the revive coin.
#pragma once

#include "app/localserver/RouteTable.h"

class BattleRoutes {
public:
    static constexpr int32_t kGoldLevels = 5;
    static constexpr int32_t kEliteLevels = 10;
    static constexpr int32_t kGoldAttemptsPerDay = 3;

    static void Register(RouteTable& routes);
};
