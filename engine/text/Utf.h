// UTF-8 <-> UTF-16 conversion. Game texts are UTF-8; rules that the game
// defines over 16-bit characters (the word filter, \u escapes) work on UTF-16.
// Invalid UTF-8 decodes to U+FFFD; lone surrogates encode as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace eng {

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
// False when some bytes are not well-formed UTF-8 (a stray byte, a cut or
// overlong sequence, a surrogate).
bool IsValidUtf8(std::string_view text);

}  // namespace eng
