// Loaded with the others; no game code reads it yet.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_MONSTER_SKILL_FIELDS(F) \
    F(std::int32_t, OrderId)              \
    F(std::string, CharacterId)           \
    F(std::string, EnglishName)           \
    F(std::string, Behavior1)             \
    F(std::string, Behavior2)             \
    F(std::string, Skill)                 \
    F(std::string, Hps)
QM_TABLE_ROW(static_monster_skill, baseTable, QM_STATIC_MONSTER_SKILL_FIELDS)
#undef QM_STATIC_MONSTER_SKILL_FIELDS

}  // namespace Template
