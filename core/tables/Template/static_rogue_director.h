// Loaded with the others; no game code reads it yet.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_ROGUE_DIRECTOR_FIELDS(F) \
    F(std::int32_t, OrderId)               \
    F(std::string, Name)                   \
    F(std::int32_t, Exp)
QM_TABLE_ROW(static_rogue_director, baseTable, QM_STATIC_ROGUE_DIRECTOR_FIELDS)
#undef QM_STATIC_ROGUE_DIRECTOR_FIELDS

}  // namespace Template
