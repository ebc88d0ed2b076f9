// Loaded with the others; no game code reads it yet.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// Lays out one store offer per row, with a normal price and a group of ad settings. RewardId is
// text here but an int32 in static_reward_data, so the two cannot be compared directly. Price is a
// number whose meaning depends on PriceType, which is text as well.
#define QM_STATIC_STORE_DATA_FIELDS(F) \
    F(std::int32_t, OrderId)           \
    F(std::string, AwardName)          \
    F(std::string, RewardId)           \
    F(std::string, ClassId)            \
    F(std::int32_t, RewardNum)         \
    F(std::string, PriceType)          \
    F(std::int32_t, Price)             \
    F(std::int32_t, AdPrice)           \
    F(std::int32_t, AdType)            \
    F(std::int32_t, AdLimit)           \
    F(std::int32_t, AdTime)            \
    F(std::string, ImageId)            \
    F(std::string, ImagebgId)          \
    F(std::string, GoogleproductId)    \
    F(std::string, AdId)
QM_TABLE_ROW(static_store_data, baseTable, QM_STATIC_STORE_DATA_FIELDS)
#undef QM_STATIC_STORE_DATA_FIELDS

}  // namespace Template
