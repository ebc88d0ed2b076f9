// Hero level-up costs.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// Four 32-bit integers, 16 bytes in TabWriter's format. Changing a type or the order changes the
// packed layout, so the table must be packed again.
#define QM_STATIC_CHARACTER_UPGRADE_FIELDS(F) \
    F(std::int32_t, OrderId)                  \
    F(std::int32_t, Level)                    \
    F(std::int32_t, Amount)                   \
    F(std::int32_t, Gold)
QM_TABLE_ROW(static_character_upgrade, baseTable, QM_STATIC_CHARACTER_UPGRADE_FIELDS)
#undef QM_STATIC_CHARACTER_UPGRADE_FIELDS

}  // namespace Template
