// Equipment by text id `WeaponId`; `Type` is the slot.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// Lays out one piece of equipment. The key WeaponId is text, while Type, Artifact and Paper are
// int32. Skills are stored as five separate int32 columns, from GreenSkill to RedSkill, so finding
// the skill of a given colour means choosing a column, not searching for a row.
#define QM_STATIC_GEAR_DATA_FIELDS(F) \
    F(std::int32_t, OrderId)          \
    F(std::string, WeaponId)          \
    F(std::string, Name)              \
    F(std::string, ChineseName)       \
    F(std::string, Desc)              \
    F(std::string, ChineseDESC)       \
    F(std::int32_t, Type)             \
    F(std::int32_t, Artifact)         \
    F(std::int32_t, GreenSkill)       \
    F(std::int32_t, BlueSkill)        \
    F(std::int32_t, PurpleSkill)      \
    F(std::int32_t, GoldSkill)        \
    F(std::int32_t, RedSkill)         \
    F(std::string, ImageId)           \
    F(std::int32_t, Paper)
QM_TABLE_ROW(static_gear_data, baseTable, QM_STATIC_GEAR_DATA_FIELDS)
#undef QM_STATIC_GEAR_DATA_FIELDS

}  // namespace Template
