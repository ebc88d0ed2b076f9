// Loaded with the others; no game code reads it yet.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_AWARD_NEW7_FIELDS(F) \
    F(std::int32_t, OrderId)           \
    F(std::int32_t, Day)               \
    F(std::string, RewardId)           \
    F(std::string, Amount)
QM_TABLE_ROW(static_award_new7, baseTable, QM_STATIC_AWARD_NEW7_FIELDS)
#undef QM_STATIC_AWARD_NEW7_FIELDS

}  // namespace Template
