// Weapon cards (`WeaponId` such as W001) by level (`Star`), including the heroes' own weapons: a hero's `Weapon` field
// in `static_character_attribute` is the row id of its weapon's row here.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// One entry per column, as a type and a name that reach QM_TABLE_ROW through F. OrderId stays
// first, because baseTable takes the first field as the row's key; WeaponId and Star are plain
// columns that GetTable does not search. DpgRate, CD and MoveSpeed are among the columns held as
// text, so code that needs numbers from them has to convert them.
#define QM_STATIC_WEAPON_ATTRIBUTE_FIELDS(F) \
    F(std::int32_t, OrderId)                 \
    F(std::int32_t, Star)                    \
    F(std::string, WeaponId)                 \
    F(std::string, Name)                     \
    F(std::string, EnglishName)              \
    F(std::string, ChineseName)              \
    F(std::int32_t, Quality)                 \
    F(std::int32_t, Dph)                     \
    F(std::int32_t, DphAdd)                  \
    F(std::int32_t, QuDphAdd)                \
    F(std::int32_t, QuDphAddPlus)            \
    F(std::string, DpgRate)                  \
    F(std::string, DpgMutiply)               \
    F(std::string, CD)                       \
    F(std::string, ON)                       \
    F(std::string, MoveSpeed)                \
    F(std::int32_t, ColliderSize)            \
    F(std::string, Effect)                   \
    F(std::string, Desc)                     \
    F(std::string, LvUpDesc)                 \
    F(std::string, Skill)                    \
    F(std::string, SkillUpDesc)              \
    F(std::int32_t, PjId)                    \
    F(std::int32_t, IconID)                  \
    F(std::int32_t, CareerId)                \
    F(std::int32_t, Filter)                  \
    F(std::string, Formula)
// Deriving from baseTable gives the row class its GetTable by 32-bit id. The list is expanded
// here, so its macro can be undefined right after.
QM_TABLE_ROW(static_weapon_attribute, baseTable, QM_STATIC_WEAPON_ATTRIBUTE_FIELDS)
#undef QM_STATIC_WEAPON_ATTRIBUTE_FIELDS

}  // namespace Template
