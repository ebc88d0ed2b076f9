// Items by `ItemId`, the item ids that rewards name.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// Lays out one item per row. ItemId is an int32 here but text in static_reward_data, so matching a
// reward row to its item needs a conversion. PatrolGold and PatrolExp also exist in
// static_patrol_data with the same type, so check which row a reader holds.
#define QM_STATIC_ITEM_DATA_FIELDS(F) \
    F(std::int32_t, OrderId)          \
    F(std::int32_t, ItemId)           \
    F(std::string, ItemName)          \
    F(std::string, ItemNameDESC)      \
    F(std::string, ItemDesc)          \
    F(std::string, ItemDescDESC)      \
    F(std::int32_t, Type)             \
    F(std::int32_t, SubType)          \
    F(std::int32_t, Quality)          \
    F(std::string, Pic)               \
    F(std::int32_t, Reward)           \
    F(std::int32_t, PatrolGold)       \
    F(std::int32_t, PatrolExp)
QM_TABLE_ROW(static_item_data, baseTable, QM_STATIC_ITEM_DATA_FIELDS)
#undef QM_STATIC_ITEM_DATA_FIELDS

}  // namespace Template
