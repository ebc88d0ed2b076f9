// Loaded with the others; no game code reads it yet.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_VERSION_LIST_FIELDS(F) \
    F(std::int32_t, OrderId)             \
    F(std::string, VersionId)            \
    F(std::int32_t, VersionType)         \
    F(std::string, VersionDesc)          \
    F(std::int32_t, Reward)              \
    F(std::string, ChannelName)
QM_TABLE_ROW(static_version_list, baseTable, QM_STATIC_VERSION_LIST_FIELDS)
#undef QM_STATIC_VERSION_LIST_FIELDS

}  // namespace Template
