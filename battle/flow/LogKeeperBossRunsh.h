// One round of an elite level's boss rush, from static_boss_line.
#pragma once

#include <cstdint>

class LogKeeperBossRunsh {
public:
    std::int32_t CurWave = 0;
    std::int32_t StoryID = 0;
    std::int32_t Boss1ID = 0;
    std::int32_t Boss2ID = 0;  // 0: a single boss
    std::int32_t AppearTime = 0;
    std::int32_t MonsterID = 0;
    std::int32_t MonsterNum = 0;
    std::int32_t EliteID = 0;
    std::int32_t EliteNum = 0;
    float monsterStrength = 1;
};
