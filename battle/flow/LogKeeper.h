// One wave of a main level or gold challenge, read from its director table row.
#pragma once

#include <cstdint>
#include <vector>

class LogKeeper {
public:
    std::int32_t KeepTime = 0;          // seconds of battle time
    std::int32_t Budget = 0;            // most enemies the batches may spawn
    std::vector<std::int32_t> screenPlay;  // path ids, one drawn at the start
    std::vector<std::int32_t> EnemyIDs;    // monster ids, one drawn per batch
    std::int32_t eventWave = 0;         // 0 normal, >= 1 boss id, -1 zoom-out
    std::int32_t rogueSpin = 0;         // a chest with this result at the start
    std::int32_t specialType = 0;
    std::int32_t speicalMonsterId = 0;
    std::int32_t specialNum = 0;
    std::int32_t eliteId = 0;
    std::int32_t eliteNum = 0;
    std::int32_t trapID = 0;
    float monsterStrength = 1;
};
