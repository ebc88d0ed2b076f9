// Loaded with the others; no game code reads it yet.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_SIX_STARS_FIELDS(F) \
    F(std::int32_t, Id1)              \
    F(std::string, WeaponId)          \
    F(std::string, Name1)             \
    F(std::int32_t, Id2)              \
    F(std::string, Name2)             \
    F(std::int32_t, Id3)              \
    F(std::string, Name3)
QM_TABLE_ROW(static_six_stars, baseTable, QM_STATIC_SIX_STARS_FIELDS)
#undef QM_STATIC_SIX_STARS_FIELDS

}  // namespace Template
