#include "core/services/CRC32.h"

#include "core/services/GameDebug.h"

#include <array>
#include <fstream>

namespace {

std::array<std::uint32_t, 256> BuildTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i << 24;
        for (int k = 0; k < 8; ++k) c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : (c << 1);
        table[i] = c;
    }
    return table;
}

}  // namespace

std::uint32_t CRC32::GetCRC32(const std::uint8_t* data, size_t size, std::uint32_t crc) {
    static const auto table = BuildTable();
    for (size_t i = 0; i < size; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xFF];
    return crc;
}

std::uint32_t CRC32::GetCRC32(const std::vector<std::uint8_t>& bytes) { return GetCRC32(bytes.data(), bytes.size()); }

std::optional<std::uint32_t> CRC32::GetCRC32FromFile(const std::string& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        GameDebug::LogError("CRC32: cannot open " + filePath);
        return std::nullopt;
    }
    std::vector<std::uint8_t> block(65536);
    std::uint32_t crc = 0xFFFFFFFFu;
    while (in) {
        in.read(reinterpret_cast<char*>(block.data()), static_cast<std::streamsize>(block.size()));
        crc = GetCRC32(block.data(), static_cast<size_t>(in.gcount()), crc);
    }
    return crc;
}
