// Growth-fund reward rows by `Level`.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// Lays out the rewards of one fund level. The three rewards are columns of the same row, so a
// fourth one needs a new column here and not an extra row.
#define QM_STATIC_FUND_LEVEL_FIELDS(F) \
    F(std::int32_t, OrderId)           \
    F(std::int32_t, Level)             \
    F(std::int32_t, Reward1)           \
    F(std::int32_t, Reward2)           \
    F(std::int32_t, Reward3)
QM_TABLE_ROW(static_fund_level, baseTable, QM_STATIC_FUND_LEVEL_FIELDS)
#undef QM_STATIC_FUND_LEVEL_FIELDS

}  // namespace Template
