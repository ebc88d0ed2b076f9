// Reads the packed values of a table resource: little-endian integers and
// floats, strings with a 16-bit byte count, date-times as ticks. Every read
// checks the bytes left; the first failure sticks (later reads give zero
// values) and its text says where the data ran out.
#pragma once

#include "core/tables/TabDateTime.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class TabReader {
public:
    explicit TabReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::int32_t ReadInt();
    std::int16_t ReadShort();
    std::uint8_t ReadByte();
    std::int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    std::string ReadString();
    TabDateTime ReadTime();

    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }
    std::size_t Position() const { return pos_; }
    std::size_t Size() const { return bytes_.size(); }
    bool AtEnd() const { return pos_ >= bytes_.size(); }

    // Invalid UTF-8 sequences become U+FFFD, one per maximal invalid part.
    static std::string ToValidUtf8(std::string_view text);
    static bool IsValidUtf8(std::string_view text);

private:
    // The next n bytes, or nullptr (and the failure set) when fewer are left.
    const std::uint8_t* Take(std::size_t n, std::string_view what);
    std::uint64_t ReadUnsigned(std::size_t width, std::string_view what);
    void Fail(std::string text);

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool failed_ = false;
    std::string error_;
};
