// Writes the packed values of a table resource, the mirror of TabReader.
#pragma once

#include "core/tables/TabDateTime.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TabWriter {
public:
    static constexpr std::size_t MaxStringBytes = 65535;

    static bool Write(std::vector<std::uint8_t>& out, std::int32_t v);
    static bool Write(std::vector<std::uint8_t>& out, std::int16_t v);
    static bool Write(std::vector<std::uint8_t>& out, std::uint8_t v);
    static bool Write(std::vector<std::uint8_t>& out, std::int64_t v);
    static bool Write(std::vector<std::uint8_t>& out, float v);
    static bool Write(std::vector<std::uint8_t>& out, double v);
    // False (and nothing written) for a string longer than MaxStringBytes.
    static bool Write(std::vector<std::uint8_t>& out, const std::string& v);
    static bool Write(std::vector<std::uint8_t>& out, TabDateTime v);
    // Lists are derived from the string before them: no bytes.
    static bool Write(std::vector<std::uint8_t>&, const std::vector<std::int32_t>&) { return true; }
    static bool Write(std::vector<std::uint8_t>&, const std::vector<std::vector<std::int32_t>>&) { return true; }

    static void WriteUnsigned(std::vector<std::uint8_t>& out, std::uint64_t v, std::size_t width);
};
