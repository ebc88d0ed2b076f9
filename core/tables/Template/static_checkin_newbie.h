// Novice sign-in rewards.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// Has the same fields as the daily sign-in list but is defined separately, so a change to one does
// not reach the other.
#define QM_STATIC_CHECKIN_NEWBIE_FIELDS(F) \
    F(std::int32_t, OrderId)               \
    F(std::int32_t, Day)                   \
    F(std::int32_t, Reward)
QM_TABLE_ROW(static_checkin_newbie, baseTable, QM_STATIC_CHECKIN_NEWBIE_FIELDS)
#undef QM_STATIC_CHECKIN_NEWBIE_FIELDS

}  // namespace Template
