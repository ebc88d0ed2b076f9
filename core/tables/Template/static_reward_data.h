// Reward contents: all rows with one `RewardId` make one reward.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// Lays out one entry of a reward. ItemMinNum and ItemMaxNum bound the amount, so a fixed amount of
// 5 is written as 5 and 5. DropRate is an int32 and cannot hold a fraction such as 0.5.
#define QM_STATIC_REWARD_DATA_FIELDS(F) \
    F(std::int32_t, OrderId)            \
    F(std::int32_t, RewardId)           \
    F(std::int32_t, RewardType)         \
    F(std::int32_t, ItemType)           \
    F(std::string, ItemId)              \
    F(std::int32_t, ItemQuality)        \
    F(std::int32_t, ItemMinNum)         \
    F(std::int32_t, ItemMaxNum)         \
    F(std::int32_t, DropRate)           \
    F(std::int32_t, UnlockLevel)
QM_TABLE_ROW(static_reward_data, baseTable, QM_STATIC_REWARD_DATA_FIELDS)
#undef QM_STATIC_REWARD_DATA_FIELDS

}  // namespace Template
