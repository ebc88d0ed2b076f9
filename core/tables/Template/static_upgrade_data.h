// Stat rules per slot (`Code`) and quality (`CharacterId` holds the quality value).
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// Lays out the attack and health rules for one slot and quality, each as a base, an upgrade and an
// evolve value. Finding a row takes Code and CharacterId together. Mind the spelling: BaseAtk, but
// UpgradeATK and EvolveATK.
#define QM_STATIC_UPGRADE_DATA_FIELDS(F) \
    F(std::int32_t, OrderId)             \
    F(std::int32_t, Code)                \
    F(std::int32_t, CharacterId)         \
    F(std::string, QualityDesc)          \
    F(std::int32_t, BaseAtk)             \
    F(std::int32_t, UpgradeATK)          \
    F(std::int32_t, EvolveATK)           \
    F(std::int32_t, BaseHp)              \
    F(std::int32_t, UpgradeHp)           \
    F(std::int32_t, EvolveHp)            \
    F(std::int32_t, LevelCap)
QM_TABLE_ROW(static_upgrade_data, baseTable, QM_STATIC_UPGRADE_DATA_FIELDS)
#undef QM_STATIC_UPGRADE_DATA_FIELDS

}  // namespace Template
