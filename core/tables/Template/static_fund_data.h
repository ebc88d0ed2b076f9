// Growth funds.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// Lays out one growth fund per row. ShowPrice is text meant for showing, so no sum can be done on
// it without parsing, and IsFree is an int32, not a bool.
#define QM_STATIC_FUND_DATA_FIELDS(F) \
    F(std::int32_t, OrderId)          \
    F(std::int32_t, FundId)           \
    F(std::int32_t, IsFree)           \
    F(std::string, ShowPrice)         \
    F(std::int32_t, ProductId)
QM_TABLE_ROW(static_fund_data, baseTable, QM_STATIC_FUND_DATA_FIELDS)
#undef QM_STATIC_FUND_DATA_FIELDS

}  // namespace Template
