// Loaded with the others; no game code reads it yet.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_BFENVIROMENT_DATA_FIELDS(F) \
    F(std::int32_t, OrderId)                  \
    F(std::int32_t, Id)                       \
    F(std::string, BfDesc)                    \
    F(std::string, BfIcon)
QM_TABLE_ROW(static_bfEnviroment_data, baseTable, QM_STATIC_BFENVIROMENT_DATA_FIELDS)
#undef QM_STATIC_BFENVIROMENT_DATA_FIELDS

}  // namespace Template
