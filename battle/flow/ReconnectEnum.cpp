/*
 * Uses the member's number as an index into a name table, so the names must stand in enum order; a
 * number outside the table gives an empty view.
 */
#include "battle/flow/ReconnectEnum.h"

#include <array>

std::string_view ReconnectKey(ReconnectEnum member) {
    static constexpr std::array<std::string_view, 21> kNames = {
        "ReConnect",     "ReConnectTimes", "ReLevel",          "ReMapKind",    "ReHeroLevel",
        "ReMonsterLevel", "ReCurHp",       "ReCurExp",         "ReNextExp",    "ReCurEnergy",
        "ReIsInBossFight", "ReBossIndex",  "ReTime",           "ReCurWave",    "ReEnemyDeadCount",
        "ReKillBossTimes", "ReRWeapons",   "ReIsWaving",       "ReWavingIndex",  "ReWaveTime",
        "ReCheck"};
    const auto i = static_cast<std::size_t>(member);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}
