// UnicodeEx: turns "\uXXXX" escapes back into characters.
#pragma once

#include <optional>
#include <string>

class UnicodeEx {
public:
    static std::optional<std::string> UnEscape(const std::string* src);
    // The 16-bit value of the four hex digits at index..index+3 of a UTF-16
    // text; absent ("format error" on the log) on a non-hex character or short text.
    static std::optional<char16_t> UnEscapeToChar(const std::u16string& src, size_t index);
    static bool IsHexChar(char16_t c);
};
