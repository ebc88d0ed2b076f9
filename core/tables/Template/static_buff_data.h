// Passive cards (`WeaponId` such as F001) by level (`Star`).
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// Six 32-bit integers and eight strings. In TabWriter's format a row's fields take at least 40
// bytes: 24 for the integers and a two-byte length for each string, even an empty one.
#define QM_STATIC_BUFF_DATA_FIELDS(F) \
    F(std::int32_t, OrderId)          \
    F(std::int32_t, IsShow)           \
    F(std::int32_t, Star)             \
    F(std::string, WeaponId)          \
    F(std::string, Name)              \
    F(std::string, Desc)              \
    F(std::string, EnglishName)       \
    F(std::string, ChineseName)       \
    F(std::int32_t, Quality)          \
    F(std::string, Skill)             \
    F(std::string, Attribute)         \
    F(std::int32_t, IconID)           \
    F(std::int32_t, Filter)           \
    F(std::string, Formula)
// Takes the list by name, so the list must still be defined here.
QM_TABLE_ROW(static_buff_data, baseTable, QM_STATIC_BUFF_DATA_FIELDS)
#undef QM_STATIC_BUFF_DATA_FIELDS

}  // namespace Template
