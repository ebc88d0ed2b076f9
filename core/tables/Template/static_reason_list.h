// Reasons of currency and item changes, with the method codes that analytics events carry.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_REASON_LIST_FIELDS(F) \
    F(std::int32_t, OrderId)            \
    F(std::string, ReasonDesc)          \
    F(std::string, ReasonType)          \
    F(std::int32_t, GoldId)             \
    F(std::int32_t, DiamondId)          \
    F(std::int32_t, EnergyId)           \
    F(std::int32_t, ItemId)
QM_TABLE_ROW(static_reason_list, baseTable, QM_STATIC_REASON_LIST_FIELDS)
#undef QM_STATIC_REASON_LIST_FIELDS

}  // namespace Template
