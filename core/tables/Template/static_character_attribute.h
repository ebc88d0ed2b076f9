// Heroes, one row per hero number (the row id), with the text id `CharacterId`; `Name` is a text key of the
// localisation table and `Weapon` the row id of the hero's own weapon in `static_weapon_attribute`.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_CHARACTER_ATTRIBUTE_FIELDS(F) \
    F(std::int32_t, OrderId)                    \
    F(std::string, CharacterId)                 \
    F(std::string, Name)                        \
    F(std::string, ChineseName)                 \
    F(std::int32_t, StoreId)                    \
    F(std::int32_t, RaceType)                   \
    F(std::int32_t, Tier)                       \
    F(std::int32_t, Hp)                         \
    F(std::int32_t, Dph)                        \
    F(std::int32_t, Crit)                       \
    F(std::string, CritDamage)                  \
    F(std::int32_t, SkillCost)                  \
    F(std::int32_t, Weapon)                     \
    F(std::int32_t, Skill)                      \
    F(std::int32_t, GreenSkill)                 \
    F(std::int32_t, BlueSkill)                  \
    F(std::int32_t, PurpleSkill)                \
    F(std::int32_t, GoldSkill)                  \
    F(std::int32_t, RedSkill)                   \
    F(std::string, MoveSpeed)                   \
    F(std::int32_t, ExpLevel)                   \
    F(std::string, ExpLevelPlus)                \
    F(std::int32_t, CharacterDieSfx)            \
    F(std::int32_t, CharacterSpawnSfx)          \
    F(std::int32_t, SkillRecharge)
QM_TABLE_ROW(static_character_attribute, baseTable, QM_STATIC_CHARACTER_ATTRIBUTE_FIELDS)
#undef QM_STATIC_CHARACTER_ATTRIBUTE_FIELDS

}  // namespace Template
