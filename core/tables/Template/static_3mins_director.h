// The wave scripts of the three-minute gold challenges (maps 1 to 3): the level-director layout with PaperNum after
// EventWave.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/Template/static_level_director.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_3MINS_DIRECTOR_FIELDS(F) QM_DIRECTOR_HEAD_FIELDS(F) F(std::int32_t, PaperNum) QM_DIRECTOR_TAIL_FIELDS(F)
QM_TABLE_ROW(static_3mins_director1, baseTable, QM_3MINS_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_3mins_director2, baseTable, QM_3MINS_DIRECTOR_FIELDS)
QM_TABLE_ROW(static_3mins_director3, baseTable, QM_3MINS_DIRECTOR_FIELDS)
#undef QM_3MINS_DIRECTOR_FIELDS

}  // namespace Template
