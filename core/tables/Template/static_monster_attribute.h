// Normal enemy stats.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// Lays out the stats, projectile settings, animation keys and sounds of one normal enemy. Types
// vary within a group: PjATK and PjReact are int32 but PjSpeed is text, and React is text although
// PjReact is not, so check the type before doing arithmetic. The gold variants have keys of their
// own, GoldmoveKey and GolddeadKey, but no lengths of their own: a row has one MoveLen and one
// DeadLen. The sound columns are int32, not resource names.
#define QM_STATIC_MONSTER_ATTRIBUTE_FIELDS(F) \
    F(std::int32_t, OrderId)                  \
    F(std::string, CharacterId)               \
    F(std::string, EnglishName)               \
    F(std::string, ChineseName)               \
    F(std::int32_t, Type)                     \
    F(std::int32_t, Ad)                       \
    F(std::string, LevelAdd)                  \
    F(std::int32_t, Hp)                       \
    F(std::int32_t, HpAdd1)                   \
    F(std::int32_t, HpAdd2)                   \
    F(std::int32_t, Dph)                      \
    F(std::int32_t, DphAdd)                   \
    F(std::string, Crit)                      \
    F(std::string, CritDamage)                \
    F(std::string, React)                     \
    F(std::string, Ms1)                       \
    F(std::string, Ms2)                       \
    F(std::string, Hps)                       \
    F(std::int32_t, PjId)                     \
    F(std::int32_t, PjATK)                    \
    F(std::int32_t, PjATKadd)                 \
    F(std::string, PjSpeed)                   \
    F(std::string, ON)                        \
    F(std::int32_t, PjReact)                  \
    F(std::string, Skill)                     \
    F(std::string, MoveKey)                   \
    F(std::string, GoldmoveKey)               \
    F(std::int32_t, MoveLen)                  \
    F(std::string, DeadKey)                   \
    F(std::string, GolddeadKey)               \
    F(std::int32_t, DeadLen)                  \
    F(std::int32_t, EffectType)               \
    F(std::int32_t, OnhitSfx)                 \
    F(std::int32_t, MuzzleSfx)                \
    F(std::int32_t, CharacterDieSfx)          \
    F(std::int32_t, CharacterSpawnSfx)        \
    F(std::int32_t, CharacterMaxlv)           \
    F(std::string, Drop)                      \
    F(std::string, Scale)
// The list ends at Scale because that line has no trailing backslash. A column added below it
// needs a backslash put after Scale first, or it falls outside the macro.
QM_TABLE_ROW(static_monster_attribute, baseTable, QM_STATIC_MONSTER_ATTRIBUTE_FIELDS)
#undef QM_STATIC_MONSTER_ATTRIBUTE_FIELDS

}  // namespace Template
