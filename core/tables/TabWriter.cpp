/*
 * Appends values to a byte vector in the layout TabReader expects, with no names, type tags or
 * padding, so values must be read back in the order they were written. The overload chosen by the
 * argument's type fixes the width, and only the string one can return false.
 */
#include "core/tables/TabWriter.h"

#include <bit>

void TabWriter::WriteUnsigned(std::vector<std::uint8_t>& out, std::uint64_t v, std::size_t width) {
    // Low byte first; 0x1234 at width 2 becomes 34 12.
    for (std::size_t i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

bool TabWriter::Write(std::vector<std::uint8_t>& out, std::int32_t v) {
    WriteUnsigned(out, static_cast<std::uint32_t>(v), 4);
    return true;
}

bool TabWriter::Write(std::vector<std::uint8_t>& out, std::int16_t v) {
    WriteUnsigned(out, static_cast<std::uint16_t>(v), 2);
    return true;
}

bool TabWriter::Write(std::vector<std::uint8_t>& out, std::uint8_t v) {
    out.push_back(v);
    return true;
}

bool TabWriter::Write(std::vector<std::uint8_t>& out, std::int64_t v) {
    WriteUnsigned(out, static_cast<std::uint64_t>(v), 8);
    return true;
}

bool TabWriter::Write(std::vector<std::uint8_t>& out, float v) {
    WriteUnsigned(out, std::bit_cast<std::uint32_t>(v), 4);
    return true;
}

bool TabWriter::Write(std::vector<std::uint8_t>& out, double v) {
    WriteUnsigned(out, std::bit_cast<std::uint64_t>(v), 8);
    return true;
}

bool TabWriter::Write(std::vector<std::uint8_t>& out, const std::string& v) {
    // Tested before any output because the length field has 16 bits: 65536 would be stored as 0
    // and the text bytes read as the next values. The limit counts bytes, not characters.
    if (v.size() > MaxStringBytes) return false;
    WriteUnsigned(out, v.size(), 2);
    out.insert(out.end(), v.begin(), v.end());
    return true;
}

bool TabWriter::Write(std::vector<std::uint8_t>& out, TabDateTime v) {
    WriteUnsigned(out, static_cast<std::uint64_t>(v.ticks), 8);
    return true;
}
