// Gem packs.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// ShowPrice is text, so it can hold a currency sign, while the gem counts are integers. A row's
// fields take 20 bytes for the five integers plus four length-prefixed strings.
#define QM_STATIC_DIAMOND_DATA_FIELDS(F) \
    F(std::int32_t, OrderId)             \
    F(std::string, ProductId)            \
    F(std::string, ProductName)          \
    F(std::int32_t, Index)               \
    F(std::string, ShowPrice)            \
    F(std::int32_t, DiamondNum)          \
    F(std::int32_t, DiamondExtraNum)     \
    F(std::string, Icon)                 \
    F(std::int32_t, PurchaseId)
QM_TABLE_ROW(static_diamond_data, baseTable, QM_STATIC_DIAMOND_DATA_FIELDS)
#undef QM_STATIC_DIAMOND_DATA_FIELDS

}  // namespace Template
