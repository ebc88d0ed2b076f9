// CRCHelper: file checksum comparisons built on CRC32.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CRCHelper {
public:
    static std::uint32_t GetCrc32Value(const std::vector<std::uint8_t>& bytes);
    static std::optional<std::uint32_t> GetCrc32ValueFromFile(const std::string& filePath);
    static std::string GetCrc32X8(const std::vector<std::uint8_t>& bytes);  // eight lower-case hex digits
    static std::optional<std::string> GetCrc32FromFileX8(const std::string& filePath);

    // A file that cannot be read never compares equal.
    static bool CompareFileCRC(const std::string& filePath, std::uint32_t crc,
                               const std::function<void()>& SameAction = nullptr,
                               const std::function<void()>& DiffAction = nullptr);
    static bool CompareFileAndFileCRC(const std::string& path1, const std::string& path2,
                                      const std::function<void()>& SameAction = nullptr,
                                      const std::function<void()>& DiffAction = nullptr);
    static void LogConfigCRC(const std::string& path1, const std::string& path2);
};
