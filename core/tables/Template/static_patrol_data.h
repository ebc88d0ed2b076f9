// Loaded with the others; no game code reads it yet.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_PATROL_DATA_FIELDS(F) \
    F(std::int32_t, OrderId)            \
    F(std::int32_t, LevelPassed)        \
    F(std::int32_t, LevelChallenge)     \
    F(std::int32_t, PatrolGold)         \
    F(std::int32_t, PatrolExp)          \
    F(std::int32_t, RandomPaper)        \
    F(std::int32_t, RandomGear)
QM_TABLE_ROW(static_patrol_data, baseTable, QM_STATIC_PATROL_DATA_FIELDS)
#undef QM_STATIC_PATROL_DATA_FIELDS

}  // namespace Template
