// Loaded with the others; no game code reads it yet.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_PAPER_DATA_FIELDS(F) \
    F(std::int32_t, OrderId)           \
    F(std::string, PaperName)          \
    F(std::int32_t, PaperId)
QM_TABLE_ROW(static_paper_data, baseTable, QM_STATIC_PAPER_DATA_FIELDS)
#undef QM_STATIC_PAPER_DATA_FIELDS

}  // namespace Template
