// Missions, achievements, novice tasks and the artifact missions, by `TaskId`.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// Lays out one task per row, with the same columns for the different kinds of task. Target is text
// although TargetType is an int32, so a count has to be parsed before progress is compared with
// it. PreTask and NextTask have the type of TaskId and describe a chain from both ends, so
// inserting a task in a chain concerns both neighbouring rows.
#define QM_STATIC_MISSION_DATA_FIELDS(F) \
    F(std::int32_t, OrderId)             \
    F(std::int32_t, TaskId)              \
    F(std::int32_t, TaskGroup)           \
    F(std::int32_t, PreTask)             \
    F(std::int32_t, NextTask)            \
    F(std::int32_t, ShowPriority)        \
    F(std::string, TaskText)             \
    F(std::string, DESC)                 \
    F(std::int32_t, Type)                \
    F(std::int32_t, TargetType)          \
    F(std::string, Target)               \
    F(std::int32_t, Reward)              \
    F(std::int32_t, DailyPoint)          \
    F(std::int32_t, WeeklyPoint)         \
    F(std::int32_t, ResetTime)           \
    F(std::string, Goto)                 \
    F(std::int32_t, NewbieEventPoint)    \
    F(std::int32_t, UnlockDay)           \
    F(std::int32_t, UnlockLevel)
QM_TABLE_ROW(static_mission_data, baseTable, QM_STATIC_MISSION_DATA_FIELDS)
#undef QM_STATIC_MISSION_DATA_FIELDS

}  // namespace Template
