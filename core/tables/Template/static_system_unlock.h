// Lobby systems with their unlock condition and tip texts.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// Lays out one lobby system per row. The condition is split into Chapter and Level, and no column
// says how the two combine, so that rule belongs to the code that reads the row.
#define QM_STATIC_SYSTEM_UNLOCK_FIELDS(F) \
    F(std::int32_t, OrderId)              \
    F(std::int32_t, SystemId)             \
    F(std::string, SystemName)            \
    F(std::string, SystemDESC)            \
    F(std::int32_t, Chapter)              \
    F(std::int32_t, Level)                \
    F(std::string, UnlockTips)            \
    F(std::string, UnlockTipsDESC)
QM_TABLE_ROW(static_system_unlock, baseTable, QM_STATIC_SYSTEM_UNLOCK_FIELDS)
#undef QM_STATIC_SYSTEM_UNLOCK_FIELDS

}  // namespace Template
