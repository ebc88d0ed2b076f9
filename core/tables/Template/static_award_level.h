// Rewards per main level (`Level`) and box (`Sector`), with the idle income per minute and the idle drop intervals.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_AWARD_LEVEL_FIELDS(F)    \
    F(std::int32_t, OrderId)               \
    F(std::int32_t, Level)                 \
    F(std::int32_t, Sector)                \
    F(std::int32_t, RewardId)              \
    F(std::int32_t, RewardId1)             \
    F(std::int32_t, GoldPerMin)            \
    F(std::int32_t, RewardId2)             \
    F(std::int32_t, ExpPerMin)             \
    F(std::int32_t, EquipmentDrop)         \
    F(std::int32_t, EquipmentDropInterval) \
    F(std::int32_t, PaperDrop)             \
    F(std::int32_t, PaperDropInterval)     \
    F(std::int32_t, PillDrop)              \
    F(std::int32_t, PillDropInterval)
QM_TABLE_ROW(static_award_level, baseTable, QM_STATIC_AWARD_LEVEL_FIELDS)
#undef QM_STATIC_AWARD_LEVEL_FIELDS

}  // namespace Template
