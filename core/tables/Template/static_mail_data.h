// Mail texts and rewards.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// Lays out one mail per row. The reward is held directly as AwardType and Sum, with no reward id
// to look up, and Text comes before Title in the column order.
#define QM_STATIC_MAIL_DATA_FIELDS(F) \
    F(std::int32_t, OrderId)          \
    F(std::int32_t, Day)              \
    F(std::int32_t, AwardType)        \
    F(std::int32_t, Sum)              \
    F(std::string, Text)              \
    F(std::string, Title)
QM_TABLE_ROW(static_mail_data, baseTable, QM_STATIC_MAIL_DATA_FIELDS)
#undef QM_STATIC_MAIL_DATA_FIELDS

}  // namespace Template
