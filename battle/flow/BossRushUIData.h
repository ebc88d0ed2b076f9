// One boss of a boss-rush round, as the round hands it to the entrance.
#pragma once

#include <cstdint>

class BossRushUIData {
public:
    std::int32_t bossID = 0;
    float strength = 1;         // the round's monsterStrength
    std::int32_t waveID = 0;    // the round index, into LevelManager::HpPlus
};
