// The rounds of the boss-rush (elite) levels, map kind 3, walked in table order.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_BOSS_LINE_FIELDS(F) \
    F(std::int32_t, OrderId)          \
    F(std::int32_t, StoryId)          \
    F(std::int32_t, BossID1)          \
    F(std::int32_t, BossID2)          \
    F(std::int32_t, AppearTime)       \
    F(std::int32_t, MonsterId)        \
    F(std::int32_t, MonsterNum)       \
    F(std::int32_t, EliteId)          \
    F(std::int32_t, EliterNum)        \
    F(std::int32_t, MapId)            \
    F(std::string, MonsterStrength)
QM_TABLE_ROW(static_boss_line, baseTable, QM_STATIC_BOSS_LINE_FIELDS)
#undef QM_STATIC_BOSS_LINE_FIELDS

}  // namespace Template
