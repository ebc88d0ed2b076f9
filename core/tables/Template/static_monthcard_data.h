// Month cards.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// Lays out one month card per row. Four benefits come as a number followed by its text:
// PatrolBonus, PatrolTimes, EnergyBonus and AdFree, each with a Desc column. The text is stored,
// not built from the number, so changing a value means checking its text too. The two diamond
// columns have no text.
#define QM_STATIC_MONTHCARD_DATA_FIELDS(F) \
    F(std::int32_t, OrderId)               \
    F(std::int32_t, Id)                    \
    F(std::string, ShowPrice)              \
    F(std::int32_t, PurchaseDiamond)       \
    F(std::int32_t, DailyDiamond)          \
    F(std::int32_t, PatrolBonus)           \
    F(std::string, PatrolBonusDesc)        \
    F(std::int32_t, PatrolTimes)           \
    F(std::string, PatrolTimesDesc)        \
    F(std::int32_t, EnergyBonus)           \
    F(std::string, EnergyBonusDesc)        \
    F(std::int32_t, AdFree)                \
    F(std::string, AdFreeDesc)             \
    F(std::int32_t, ProductId)
QM_TABLE_ROW(static_monthcard_data, baseTable, QM_STATIC_MONTHCARD_DATA_FIELDS)
#undef QM_STATIC_MONTHCARD_DATA_FIELDS

}  // namespace Template
