// Sound effects: row id to the sound resource name `SfxId`.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_SFX_TABLE_FIELDS(F) \
    F(std::int32_t, OrderId)          \
    F(std::string, SfxId)             \
    F(std::string, Discrib)
QM_TABLE_ROW(static_sfx_table, baseTable, QM_STATIC_SFX_TABLE_FIELDS)
#undef QM_STATIC_SFX_TABLE_FIELDS

}  // namespace Template
