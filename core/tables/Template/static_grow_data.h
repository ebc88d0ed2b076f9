// Loaded with the others; no game code reads it yet.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_GROW_DATA_FIELDS(F) \
    F(std::int32_t, OrderId)          \
    F(std::int32_t, PlayerLevel)      \
    F(std::int32_t, GrowFree)         \
    F(std::int32_t, FreeAmount)       \
    F(std::int32_t, GrowBuy1)         \
    F(std::int32_t, Buy1Amount)       \
    F(std::int32_t, GrowBuy2)         \
    F(std::int32_t, Buy2Amount)
QM_TABLE_ROW(static_grow_data, baseTable, QM_STATIC_GROW_DATA_FIELDS)
#undef QM_STATIC_GROW_DATA_FIELDS

}  // namespace Template
