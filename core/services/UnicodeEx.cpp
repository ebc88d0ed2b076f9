/*
 * Scans the text once as UTF-16, swapping each complete escape for the code unit it names and
 * copying everything else, then converts back to UTF-8. Working in UTF-16 lets two escapes that
 * form a surrogate pair stand side by side before that last conversion.
 */
#include "core/services/UnicodeEx.h"

#include "core/services/GameDebug.h"
#include "engine/text/Utf.h"

namespace {

int HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

}  // namespace

bool UnicodeEx::IsHexChar(char16_t c) { return HexValue(c) >= 0; }

std::optional<char16_t> UnicodeEx::UnEscapeToChar(const std::u16string& src, size_t index) {
    if (index + 4 > src.size()) {
        GameDebug::LogError("format error");
        return std::nullopt;
    }
    unsigned v = 0;
    for (size_t i = index; i < index + 4; ++i) {
        int h = HexValue(src[i]);
        if (h < 0) {
            GameDebug::LogError("format error");
            return std::nullopt;
        }
        // Each digit shifts the earlier ones up by 16: "0041" gives 0, 0, 4, then 65, the letter
        // A.
        v = v * 16 + static_cast<unsigned>(h);
    }
    return static_cast<char16_t>(v);
}

std::optional<std::string> UnicodeEx::UnEscape(const std::string* src) {
    if (!src) return std::nullopt;
    const std::u16string in = eng::Utf8ToUtf16(*src);
    if (in.size() <= 3) return *src;
    std::u16string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        // The length test must come first, as it keeps in[i + 1] to in[i + 5] in range. The digit
        // tests guarantee that the result dereferenced below is present; an incomplete escape is
        // copied as it stands.
        if (in[i] == u'\\' && i + 5 < in.size() && in[i + 1] == u'u' && IsHexChar(in[i + 2]) &&
            IsHexChar(in[i + 3]) && IsHexChar(in[i + 4]) && IsHexChar(in[i + 5])) {
            out += *UnEscapeToChar(in, i + 2);
            // An escape is six units long: five are skipped here and the loop's ++i takes the
            // sixth.
            i += 5;
        } else {
            out += in[i];
        }
    }
    return eng::Utf16ToUtf8(out);
}
