// The wave scripts of the main levels: static_level_directorN for main level N, walked in row order by the wave
// director (director0 replaces director1 in the tutorial). The 41 tables share one layout.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// Fields up to EventWave, and from RogueSpin on: the three-minute directors put PaperNum between them.
#define QM_DIRECTOR_HEAD_FIELDS(F)  \
    F(std::int32_t, OrderId)        \
    F(std::string, Time)            \
    F(std::string, TimeGive)        \
    F(std::int32_t, MonsterTotal)   \
    F(std::int32_t, MonsterGive)    \
    F(std::int32_t, DirectorTake)   \
    F(std::string, PathId)          \
    F(std::string, MonsterId)       \
    F(std::int32_t, SpecialMonster) \
    F(std::int32_t, SpecialType)    \
    F(std::int32_t, SpecialNum)     \
    F(std::int32_t, EliteId)        \
    F(std::int32_t, EliteNum)       \
    F(std::int32_t, EventWave)
// The second half of the director columns, kept apart from the head so that a layout with an extra
// column in the middle can reuse both halves. Unlike QM_LEVEL_DIRECTOR_FIELDS, neither half is
// undefined at the end of the file, so both stay usable after this header is included. A column
// added here therefore reaches each layout built from the tail, not just the main levels.
#define QM_DIRECTOR_TAIL_FIELDS(F)  \
    F(std::int32_t, RogueSpin)      \
    F(std::string, MapKind)         \
    F(std::string, Property1)       \
    F(std::string, MonsterStrength) \
    F(std::int32_t, Property3)      \
    F(std::int32_t, Property4)
// Joins the halves by handing the same F to both, with nothing between them, so any separator has
// to come from F itself. The result is 14 head fields plus 6 tail fields, 20 in all, from OrderId
// to Property4. RogueSpin is the 15th field here; in a layout with PaperNum in the middle it is
// the 16th, so a field position taken from one layout does not fit the other.
#define QM_LEVEL_DIRECTOR_FIELDS(F) QM_DIRECTOR_HEAD_FIELDS(F) QM_DIRECTOR_TAIL_FIELDS(F)
// One line for each of the numbers 0 to 40. The lines are sorted by name as text, not by number:
// director10 follows director1, and director2 comes only after director19. Look for a gap or a
// duplicate with that order in mind. The rows share their columns but each line declares its own
// name, so code written for one is not automatically usable with another.
QM_TABLE_ROW(static_level_director0, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director1, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director10, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director11, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director12, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director13, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director14, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director15, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director16, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director17, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director18, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director19, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director2, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director20, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director21, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director22, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director23, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director24, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director25, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director26, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director27, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director28, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director29, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director3, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director30, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director31, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director32, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director33, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director34, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director35, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director36, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director37, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director38, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director39, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director4, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director40, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director5, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director6, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director7, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director8, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_level_director9, baseTable, QM_LEVEL_DIRECTOR_FIELDS)
#undef QM_LEVEL_DIRECTOR_FIELDS

}  // namespace Template
