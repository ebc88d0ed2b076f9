// Spawn path rows of the wave director.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_PATH_DATA_FIELDS(F) \
    F(std::int32_t, OrderId)          \
    F(std::string, AoutputTime)       \
    F(std::int32_t, MonsterNum)
QM_TABLE_ROW(static_path_data, baseTable, QM_STATIC_PATH_DATA_FIELDS)
#undef QM_STATIC_PATH_DATA_FIELDS

}  // namespace Template
