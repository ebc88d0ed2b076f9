// Loaded with the others; no game code reads it yet.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_AWARD_DATA_FIELDS(F) \
    F(std::int32_t, OrderId)           \
    F(std::string, AwardName)          \
    F(std::string, RewardId)           \
    F(std::string, PaperClass)         \
    F(std::string, HeroClass)          \
    F(std::string, GearClass)          \
    F(std::string, BoxClass)
QM_TABLE_ROW(static_award_data, baseTable, QM_STATIC_AWARD_DATA_FIELDS)
#undef QM_STATIC_AWARD_DATA_FIELDS

}  // namespace Template
