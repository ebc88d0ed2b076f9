// Loaded with the others; no game code reads it yet.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_REASON_AD_FIELDS(F) \
    F(std::int32_t, OrderId)          \
    F(std::string, ReasonDesc)
QM_TABLE_ROW(static_reason_ad, baseTable, QM_STATIC_REASON_AD_FIELDS)
#undef QM_STATIC_REASON_AD_FIELDS

}  // namespace Template
