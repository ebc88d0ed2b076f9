// CRC32: the CRC-32/MPEG-2 checksum (poly 04C11DB7, init FFFFFFFF, MSB first,
// no reflection, no final XOR) of bytes and files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CRC32 {
public:
    static std::uint32_t GetCRC32(const std::vector<std::uint8_t>& bytes);
    static std::uint32_t GetCRC32(const std::uint8_t* data, size_t size, std::uint32_t crc = 0xFFFFFFFFu);
    // Absent (with an error line) when the file cannot be opened.
    static std::optional<std::uint32_t> GetCRC32FromFile(const std::string& filePath);
};
