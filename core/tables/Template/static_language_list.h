// The localised texts: `LanguageId` is the text key, `Zh`, `En` and `ZhTW` the text in Simplified Chinese, English and
// Traditional Chinese.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

#define QM_STATIC_LANGUAGE_LIST_FIELDS(F) \
    F(std::int32_t, OrderId)              \
    F(std::string, LanguageId)            \
    F(std::string, Zh)                    \
    F(std::string, En)                    \
    F(std::string, ZhTW)
QM_TABLE_ROW(static_language_list, baseTable, QM_STATIC_LANGUAGE_LIST_FIELDS)
#undef QM_STATIC_LANGUAGE_LIST_FIELDS

}  // namespace Template
