// Loaded with the others; no game code reads it yet.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// Lays out one redeem code per row. Code is text, so 0042 and 42 stay different codes. No end date
// is stored: there is only StartDate, as text, and Duration as a number.
#define QM_STATIC_REDEEM_CODE_FIELDS(F) \
    F(std::int32_t, OrderId)            \
    F(std::int32_t, Type)               \
    F(std::string, TypeDESC)            \
    F(std::string, Code)                \
    F(std::int32_t, Platform)           \
    F(std::string, StartDate)           \
    F(std::int32_t, Duration)           \
    F(std::int32_t, Times)              \
    F(std::int32_t, Reward)
QM_TABLE_ROW(static_redeem_code, baseTable, QM_STATIC_REDEEM_CODE_FIELDS)
#undef QM_STATIC_REDEEM_CODE_FIELDS

}  // namespace Template
