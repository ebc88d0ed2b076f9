// Activities whose unlock the start-up tests under the keys "1" up to the row count.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/configTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_ACTIVITY_CONFIG_FIELDS(F) \
    F(std::int32_t, OrderId)                \
    F(std::int32_t, ActivityId)             \
    F(std::string, ActivityName)            \
    F(std::string, ActivityDESC)            \
    F(std::int32_t, Chapter)                \
    F(std::int32_t, ChapterTime)            \
    F(std::int32_t, Level)                  \
    F(std::int32_t, Type)                   \
    F(std::int32_t, Paratemper)             \
    F(std::int32_t, Duration)
QM_TABLE_ROW(static_activity_config, configTable, QM_STATIC_ACTIVITY_CONFIG_FIELDS)
#undef QM_STATIC_ACTIVITY_CONFIG_FIELDS

}  // namespace Template
