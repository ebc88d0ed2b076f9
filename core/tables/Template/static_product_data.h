// Shop products.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// Lays out one shop product per row. CostNum is the numeric price and belongs with CostId;
// ShowBasePrice, ShowPrice and Rebate are text, so a discount cannot be worked out from them
// without parsing. Reward is an int32, while RewardShow is a separate text that can differ from
// it. RefreshTime and Duration carry no unit in their names, so take it from the code that reads
// them.
#define QM_STATIC_PRODUCT_DATA_FIELDS(F) \
    F(std::int32_t, OrderId)             \
    F(std::int32_t, ProductId)           \
    F(std::int32_t, ProductType)         \
    F(std::int32_t, ProductSubtype)      \
    F(std::int32_t, Index)               \
    F(std::int32_t, UnlockChapter)       \
    F(std::string, ProductName)          \
    F(std::string, ProductDESC)          \
    F(std::int32_t, FreeTimes)           \
    F(std::int32_t, FreeAdsTimes)        \
    F(std::int32_t, CostId)              \
    F(std::int32_t, CostNum)             \
    F(std::string, ShowBasePrice)        \
    F(std::string, ShowPrice)            \
    F(std::int32_t, Limit)               \
    F(std::int32_t, RefreshTime)         \
    F(std::string, Rebate)               \
    F(std::int32_t, Reward)              \
    F(std::string, Icon)                 \
    F(std::string, RewardShow)           \
    F(std::int32_t, ProductPriority)     \
    F(std::int32_t, PurchaseId)          \
    F(std::int32_t, Duration)
QM_TABLE_ROW(static_product_data, baseTable, QM_STATIC_PRODUCT_DATA_FIELDS)
#undef QM_STATIC_PRODUCT_DATA_FIELDS

}  // namespace Template
