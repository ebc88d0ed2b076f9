// Battle drops: `Stone1` to `Stone4` of row 1 are the exp values of the four exp stone sizes.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_ITEM_DIRECTOR_FIELDS(F) \
    F(std::int32_t, OrderId)              \
    F(std::string, Time)                  \
    F(std::int32_t, Stone1)               \
    F(std::int32_t, Stone2)               \
    F(std::int32_t, Stone3)               \
    F(std::int32_t, Stone4)               \
    F(std::string, NormalMonsterDropRate) \
    F(std::string, NormalGreenStone)      \
    F(std::string, NormalbigGreenStone)   \
    F(std::string, NormalBlueStone)       \
    F(std::int32_t, EliteMonsterDropRate) \
    F(std::int32_t, NormalYellowStone)    \
    F(std::string, BoxDropNum)            \
    F(std::string, BoxDropType)           \
    F(std::string, BoxDropRate)
QM_TABLE_ROW(static_item_director, baseTable, QM_STATIC_ITEM_DIRECTOR_FIELDS)
#undef QM_STATIC_ITEM_DIRECTOR_FIELDS

}  // namespace Template
