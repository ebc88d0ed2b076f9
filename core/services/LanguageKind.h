// The languages of the texts; the member names appear in a log line as spelled.
#pragma once

#include <cstdint>
#include <string>

enum class LanguageKind : int32_t { ENGLLISH = 0, CHINESE = 1, CHINESETRA = 2 };

// The member name, or the decimal value for one that names no member.
std::string LanguageKindName(int32_t value);
