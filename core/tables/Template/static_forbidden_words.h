// Loaded with the others; no game code reads it yet.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_FORBIDDEN_WORDS_FIELDS(F) \
    F(std::int32_t, OrderId)                \
    F(std::string, Words)
QM_TABLE_ROW(static_forbidden_words, baseTable, QM_STATIC_FORBIDDEN_WORDS_FIELDS)
#undef QM_STATIC_FORBIDDEN_WORDS_FIELDS

}  // namespace Template
