// Player account levels with the exp and reward of each.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_ACCOUNT_LEVEL_FIELDS(F) \
    F(std::int32_t, OrderId)              \
    F(std::int32_t, AccountLv)            \
    F(std::int32_t, AccountExp)           \
    F(std::int32_t, Reward)
QM_TABLE_ROW(static_account_level, baseTable, QM_STATIC_ACCOUNT_LEVEL_FIELDS)
#undef QM_STATIC_ACCOUNT_LEVEL_FIELDS

}  // namespace Template
