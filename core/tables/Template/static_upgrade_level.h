// Stat gain of each level, per slot; row N is level N.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_UPGRADE_LEVEL_FIELDS(F) \
    F(std::int32_t, OrderId)              \
    F(std::int32_t, CharacterATK)         \
    F(std::int32_t, CharacterHP)          \
    F(std::int32_t, NecklaceATK)          \
    F(std::int32_t, GloveATK)             \
    F(std::int32_t, TopHP)                \
    F(std::int32_t, TrousersHP)           \
    F(std::int32_t, ShoesHP)
QM_TABLE_ROW(static_upgrade_level, baseTable, QM_STATIC_UPGRADE_LEVEL_FIELDS)
#undef QM_STATIC_UPGRADE_LEVEL_FIELDS

}  // namespace Template
