// Gold-challenge and elite level rows.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// Lays out one challenge level per row, with three boss rewards and a completion reward in columns
// of their own. GoldNum and KillNum are text despite their names and need parsing. UnlockLevel is
// text too, whereas static_mission_data and static_reward_data hold a column of that name as
// int32.
#define QM_STATIC_LEVEL_DATA_FIELDS(F) \
    F(std::int32_t, OrderId)           \
    F(std::int32_t, LevelId)           \
    F(std::int32_t, Type)              \
    F(std::int32_t, Difficulty)        \
    F(std::string, GoldNum)            \
    F(std::string, KillNum)            \
    F(std::int32_t, RewardBoss1)       \
    F(std::int32_t, RewardBoss2)       \
    F(std::int32_t, RewardBoss3)       \
    F(std::int32_t, RewardComplete)    \
    F(std::string, BfEnvironment)      \
    F(std::string, UnlockLevel)        \
    F(std::string, UnlockDesc)
QM_TABLE_ROW(static_level_data, baseTable, QM_STATIC_LEVEL_DATA_FIELDS)
#undef QM_STATIC_LEVEL_DATA_FIELDS

}  // namespace Template
