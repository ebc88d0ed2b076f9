/*
 * Decodes packed table values from a byte span through one cursor. The numeric reads, the string
 * length and the date ticks go through ReadUnsigned, which gets its bytes from Take, the only
 * place that checks the space left and moves the cursor. Callers can read a run of values and test
 * Failed() once at the end, since a zero may be either data or a failed read. Strings are also
 * repaired to valid UTF-8.
 */
#include "core/tables/TabReader.h"

#include <bit>
#include <cstring>

#include <fmt/format.h>

const std::uint8_t* TabReader::Take(std::size_t n, std::string_view what) {
    if (failed_) return nullptr;
    // pos_ never passes the size, so this cannot wrap; comparing n with the remainder also avoids
    // an overflow that pos_ + n could have.
    const std::size_t left = bytes_.size() - pos_;
    if (n > left) {
        Fail(fmt::format("table data ends at byte {}: {} needs {} bytes, {} left", pos_, what, n, left));
        return nullptr;
    }
    const std::uint8_t* p = bytes_.data() + pos_;
    pos_ += n;
    return p;
}

// Keeps the first message, which points at the original cause rather than at a later read.
void TabReader::Fail(std::string text) {
    if (failed_) return;
    failed_ = true;
    error_ = std::move(text);
}

std::uint64_t TabReader::ReadUnsigned(std::size_t width, std::string_view what) {
    const std::uint8_t* p = Take(width, what);
    if (!p) return 0;
    std::uint64_t v = 0;
    // Lowest byte first, whatever the host's byte order: 34 12 gives 0x34 | 0x12 << 8 = 0x1234.
    for (std::size_t i = 0; i < width; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return v;
}

std::int32_t TabReader::ReadInt() { return static_cast<std::int32_t>(ReadUnsigned(4, "a 32-bit integer")); }
std::int16_t TabReader::ReadShort() { return static_cast<std::int16_t>(ReadUnsigned(2, "a 16-bit integer")); }
std::uint8_t TabReader::ReadByte() { return static_cast<std::uint8_t>(ReadUnsigned(1, "a byte")); }
std::int64_t TabReader::ReadLong() { return static_cast<std::int64_t>(ReadUnsigned(8, "a 64-bit integer")); }

float TabReader::ReadFloat() { return std::bit_cast<float>(static_cast<std::uint32_t>(ReadUnsigned(4, "a float"))); }

double TabReader::ReadDouble() { return std::bit_cast<double>(ReadUnsigned(8, "a double")); }

std::string TabReader::ReadString() {
    const auto n = static_cast<std::size_t>(ReadUnsigned(2, "a string length"));
    if (failed_) return {};
    const std::uint8_t* p = Take(n, "a string");
    if (!p) return {};
    return ToValidUtf8(std::string_view(reinterpret_cast<const char*>(p), n));
}

TabDateTime TabReader::ReadTime() {
    // Saved before the read moves the cursor, so the range error names the first byte of the
    // value.
    const std::size_t at = pos_;
    const auto ticks = static_cast<std::int64_t>(ReadUnsigned(8, "a date and time"));
    if (failed_) return {};
    if (!TabDateTime::InRange(ticks)) {
        Fail(fmt::format("date and time out of range at byte {}: {} ticks", at, ticks));
        return {};
    }
    return TabDateTime{ticks};
}

namespace {

// Length of the valid UTF-8 sequence at s[i], or 0 when it is invalid; on an
// invalid one, `consumed` is the maximal invalid part to replace.
std::size_t ValidSequence(std::string_view s, std::size_t i, std::size_t& consumed) {
    const auto b = static_cast<unsigned char>(s[i]);
    consumed = 1;
    if (b < 0x80) return 1;
    std::size_t need = 0;
    // Bounds for the second byte only; later ones use 80 to BF. The narrowed cases reject overlong
    // forms (E0, F0), surrogates (ED) and values above U+10FFFF (F4).
    unsigned char lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        need = 1;
    } else if (b == 0xE0) {
        need = 2, lo = 0xA0;
    } else if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) {
        need = 2;
    } else if (b == 0xED) {
        need = 2, hi = 0x9F;
    } else if (b == 0xF0) {
        need = 3, lo = 0x90;
    } else if (b >= 0xF1 && b <= 0xF3) {
        need = 3;
    } else if (b == 0xF4) {
        need = 3, hi = 0x8F;
    } else {
        return 0;
    }
    std::size_t j = i + 1;
    for (std::size_t k = 0; k < need; ++k, ++j) {
        if (j >= s.size()) break;
        const auto c = static_cast<unsigned char>(s[j]);
        if (c < (k == 0 ? lo : 0x80) || c > (k == 0 ? hi : 0xBF)) break;
        if (k + 1 == need) return need + 1;
    }
    // Counts the lead byte and the continuations accepted before the break. E2 82 41 gives 2, so
    // one replacement is written and 41 is then read as a letter.
    consumed = j - i;
    return 0;
}

}  // namespace

std::string TabReader::ToValidUtf8(std::string_view text) {
    if (IsValidUtf8(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t consumed = 0;
        const std::size_t len = ValidSequence(text, i, consumed);
        if (len > 0) {
            out.append(text.substr(i, len));
            i += len;
        } else {
            // U+FFFD takes three bytes, so the result can be longer than the input.
            out += "\xEF\xBF\xBD";
            i += consumed;
        }
    }
    return out;
}

bool TabReader::IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t consumed = 0;
        const std::size_t len = ValidSequence(text, i, consumed);
        if (len == 0) return false;
        i += len;
    }
    return true;
}
