// Talents: the general talents are rows 1 to 200 and the core talents (`Core` non-zero) rows 241 to 261.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_DNA_DATA_FIELDS(F) \
    F(std::int32_t, OrderId)         \
    F(std::int32_t, EvolveId)        \
    F(std::int32_t, PlayerLevel)     \
    F(std::int32_t, Core)            \
    F(std::int32_t, Gold)            \
    F(std::int32_t, Dna)             \
    F(std::int32_t, AttackAdd)       \
    F(std::int32_t, HpAdd)           \
    F(std::int32_t, BlockAdd)        \
    F(std::int32_t, HealAdd)         \
    F(std::int32_t, CoreBuff)        \
    F(std::string, Name)             \
    F(std::string, Desc)             \
    F(std::string, DnaIcon)
QM_TABLE_ROW(static_dna_data, baseTable, QM_STATIC_DNA_DATA_FIELDS)
#undef QM_STATIC_DNA_DATA_FIELDS

}  // namespace Template
