// Loaded with the others; no game code reads it yet.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_BOX_DATA_FIELDS(F) \
    F(std::int32_t, OrderId)         \
    F(std::string, BoxName)          \
    F(std::int32_t, BoxId)           \
    F(std::string, BoxContent)       \
    F(std::string, SmallContent)     \
    F(std::string, Quality)          \
    F(std::string, ContentNum)
QM_TABLE_ROW(static_box_data, baseTable, QM_STATIC_BOX_DATA_FIELDS)
#undef QM_STATIC_BOX_DATA_FIELDS

}  // namespace Template
