// Main level rows.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// Lays out one main level per row, with its energy cost and hero settings. HeroId is text, while
// HeroQuality and HeroLevel are single numbers that apply to whatever HeroId names.
#define QM_STATIC_LEVEL_INFO_FIELDS(F) \
    F(std::int32_t, OrderId)           \
    F(std::int32_t, LevelId)           \
    F(std::string, Name)               \
    F(std::int32_t, EnergyCost)        \
    F(std::string, HeroId)             \
    F(std::int32_t, HeroQuality)       \
    F(std::int32_t, HeroLevel)
QM_TABLE_ROW(static_level_info, baseTable, QM_STATIC_LEVEL_INFO_FIELDS)
#undef QM_STATIC_LEVEL_INFO_FIELDS

}  // namespace Template
