// Named constants: `Value` is text holding a decimal integer; rows are found by the text of their id ("21").
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/configTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_CONFIG_VALUE_FIELDS(F) \
    F(std::int32_t, OrderId)             \
    F(std::int32_t, Id)                  \
    F(std::string, Value)                \
    F(std::string, DESC)
QM_TABLE_ROW(static_config_value, configTable, QM_STATIC_CONFIG_VALUE_FIELDS)
#undef QM_STATIC_CONFIG_VALUE_FIELDS

}  // namespace Template
