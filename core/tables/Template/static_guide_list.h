// Loaded with the others; no game code reads it yet.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_GUIDE_LIST_FIELDS(F) \
    F(std::int32_t, OrderId)           \
    F(std::string, GuideId)            \
    F(std::string, GuideDesc)
QM_TABLE_ROW(static_guide_list, baseTable, QM_STATIC_GUIDE_LIST_FIELDS)
#undef QM_STATIC_GUIDE_LIST_FIELDS

}  // namespace Template
