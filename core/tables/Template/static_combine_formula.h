// The merge rule of each item quality.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// The fields are all 32-bit integers, so a cell such as "2.5" or one with a space around the
// number does not pass TabText::ParseInteger.
#define QM_STATIC_COMBINE_FORMULA_FIELDS(F) \
    F(std::int32_t, OrderId)                \
    F(std::int32_t, QualityId)              \
    F(std::int32_t, CostType)               \
    F(std::int32_t, CostNum)
QM_TABLE_ROW(static_combine_formula, baseTable, QM_STATIC_COMBINE_FORMULA_FIELDS)
#undef QM_STATIC_COMBINE_FORMULA_FIELDS

}  // namespace Template
