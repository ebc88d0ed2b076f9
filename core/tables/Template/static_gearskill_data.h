// Skills of heroes and equipment.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// Lays out one skill per row, with three description texts and its effect settings. Param1 and
// Param2 are int32 but Param3 and Param4 are text, so code cannot treat the four as one array of
// numbers and must parse the last two.
#define QM_STATIC_GEARSKILL_DATA_FIELDS(F) \
    F(std::int32_t, OrderId)               \
    F(std::string, SkillDesc)              \
    F(std::string, SkillShortDESC)         \
    F(std::string, SkillLongDESC)          \
    F(std::int32_t, SkillType)             \
    F(std::int32_t, EffectType)            \
    F(std::int32_t, ExtraType1)            \
    F(std::int32_t, Param1)                \
    F(std::int32_t, Param2)                \
    F(std::string, Param3)                 \
    F(std::string, Param4)
QM_TABLE_ROW(static_gearskill_data, baseTable, QM_STATIC_GEARSKILL_DATA_FIELDS)
#undef QM_STATIC_GEARSKILL_DATA_FIELDS

}  // namespace Template
