// Draw boxes of the shop.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// Lists the columns of one draw box as (type, name) pairs, which QM_TABLE_ROW turns into the row
// through its F parameter. A row puts the cost of one draw and of ten draws against a shared
// CostKey and CostId, next to the free-draw settings. Two guarantee sets follow: the second
// repeats the five columns of the first with the suffix 2, so a column added to one set has no
// counterpart until the other gets it too.
#define QM_STATIC_DRAWBOX_DATA_FIELDS(F) \
    F(std::int32_t, OrderId)             \
    F(std::int32_t, Id)                  \
    F(std::string, Name)                 \
    F(std::string, Desc)                 \
    F(std::int32_t, Type)                \
    F(std::int32_t, CostKey)             \
    F(std::int32_t, CostId)              \
    F(std::int32_t, OneCostNum)          \
    F(std::int32_t, TenCostNum)          \
    F(std::string, ImageId)              \
    F(std::int32_t, FreeInterval)        \
    F(std::int32_t, FreeTimes)           \
    F(std::int32_t, FreeAdsTimes)        \
    F(std::int32_t, DrawTimes)           \
    F(std::int32_t, ResetTime)           \
    F(std::int32_t, Reward)              \
    F(std::int32_t, GuaranteesTimes)     \
    F(std::int32_t, GuaranteesReward)    \
    F(std::int32_t, GuaranteesType)      \
    F(std::int32_t, GuaranteesQuality)   \
    F(std::string, GuaranteesDesc)       \
    F(std::int32_t, GuaranteesTimes2)    \
    F(std::int32_t, GuaranteesReward2)   \
    F(std::int32_t, GuaranteesType2)     \
    F(std::int32_t, GuaranteesQuality2)  \
    F(std::string, GuaranteesDesc2)      \
    F(std::int32_t, GetGold)
// The list goes in by its bare name, which the preprocessor leaves alone until an F is supplied,
// so the #undef must stay below this line.
QM_TABLE_ROW(static_drawbox_data, baseTable, QM_STATIC_DRAWBOX_DATA_FIELDS)
#undef QM_STATIC_DRAWBOX_DATA_FIELDS

}  // namespace Template
