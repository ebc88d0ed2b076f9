// Battles: "startGame" (spends the level's energy or chance and opens the player's battle),
// "levelClearing" (ends that battle once: records the result, unlocks the
// next main level, grants the reward), the level chests, the doubled reward,
// the gold challenge, the elite levels and the revive coin. A battle end is
// judged by the shipped content (BattleContent): kills past what the level's
// waves can spawn and survival past the battle's real time are not counted.
#pragma once

#include "app/localserver/RouteTable.h"

class BattleRoutes {
public:
    static constexpr int32_t kGoldAttemptsPerDay = 3;
    static constexpr int32_t kMaxGoldBonusPercent = 100;  // the client's gear and skill bonuses stay far below

    static void Register(RouteTable& routes);
};
