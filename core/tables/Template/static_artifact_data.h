// One row per artifact (`Id` is the card id, such as W001) and level: the mission that levels it up, its effect and its
// upgrade cost text.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_ARTIFACT_DATA_FIELDS(F) \
    F(std::int32_t, OrderId)              \
    F(std::string, Id)                    \
    F(std::string, DESC)                  \
    F(std::int32_t, Type)                 \
    F(std::int32_t, Default)              \
    F(std::int32_t, Level)                \
    F(std::int32_t, MissionId)            \
    F(std::string, MissionDESC)           \
    F(std::int32_t, EffectType)           \
    F(std::string, EffectDESC)            \
    F(std::string, UpgradeNum)
QM_TABLE_ROW(static_artifact_data, baseTable, QM_STATIC_ARTIFACT_DATA_FIELDS)
#undef QM_STATIC_ARTIFACT_DATA_FIELDS

}  // namespace Template
