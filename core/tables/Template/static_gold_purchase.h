// Gold offers of the shop.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// Lays out one gold offer per row, with the same three free-use columns as static_drawbox_data. No
// column gives an amount of gold: the reward is expressed through RewardHours, so the amount
// depends on a rate from elsewhere.
#define QM_STATIC_GOLD_PURCHASE_FIELDS(F) \
    F(std::int32_t, OrderId)              \
    F(std::int32_t, GoldId)               \
    F(std::string, GoldDesc)              \
    F(std::int32_t, FreeInterval)         \
    F(std::int32_t, FreeTimes)            \
    F(std::int32_t, FreeAdsTimes)         \
    F(std::int32_t, Cost)                 \
    F(std::int32_t, RewardHours)
QM_TABLE_ROW(static_gold_purchase, baseTable, QM_STATIC_GOLD_PURCHASE_FIELDS)
#undef QM_STATIC_GOLD_PURCHASE_FIELDS

}  // namespace Template
