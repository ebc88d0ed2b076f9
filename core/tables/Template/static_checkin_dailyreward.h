// Daily sign-in rewards.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// These names are also the CSV header the packer expects, so renaming a field means renaming its
// column in the source table too.
#define QM_STATIC_CHECKIN_DAILYREWARD_FIELDS(F) \
    F(std::int32_t, OrderId)                    \
    F(std::int32_t, Day)                        \
    F(std::int32_t, Reward)
QM_TABLE_ROW(static_checkin_dailyreward, baseTable, QM_STATIC_CHECKIN_DAILYREWARD_FIELDS)
#undef QM_STATIC_CHECKIN_DAILYREWARD_FIELDS

}  // namespace Template
