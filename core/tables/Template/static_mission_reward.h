// Rewards for activity points.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// Lays out one activity reward row. Point and Reward are both text here, whereas
// static_mission_data holds Reward as an int32, so code for one table does not fit the other.
#define QM_STATIC_MISSION_REWARD_FIELDS(F) \
    F(std::int32_t, OrderId)               \
    F(std::int32_t, Type)                  \
    F(std::string, Point)                  \
    F(std::string, Reward)                 \
    F(std::int32_t, ResetTime)
QM_TABLE_ROW(static_mission_reward, baseTable, QM_STATIC_MISSION_REWARD_FIELDS)
#undef QM_STATIC_MISSION_REWARD_FIELDS

}  // namespace Template
