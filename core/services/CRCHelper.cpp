#include "core/services/CRCHelper.h"

#include "core/services/CRC32.h"

#include <cstdio>

namespace {

std::string Hex8(std::uint32_t v) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

bool Report(bool same, const std::function<void()>& SameAction, const std::function<void()>& DiffAction) {
    if (same && SameAction) SameAction();
    if (!same && DiffAction) DiffAction();
    return same;
}

}  // namespace

std::uint32_t CRCHelper::GetCrc32Value(const std::vector<std::uint8_t>& bytes) { return CRC32::GetCRC32(bytes); }

std::optional<std::uint32_t> CRCHelper::GetCrc32ValueFromFile(const std::string& filePath) {
    return CRC32::GetCRC32FromFile(filePath);
}

std::string CRCHelper::GetCrc32X8(const std::vector<std::uint8_t>& bytes) { return Hex8(CRC32::GetCRC32(bytes)); }

std::optional<std::string> CRCHelper::GetCrc32FromFileX8(const std::string& filePath) {
    auto crc = CRC32::GetCRC32FromFile(filePath);
    if (!crc) return std::nullopt;
    return Hex8(*crc);
}

bool CRCHelper::CompareFileCRC(const std::string& filePath, std::uint32_t crc, const std::function<void()>& SameAction,
                               const std::function<void()>& DiffAction) {
    auto fileCrc = CRC32::GetCRC32FromFile(filePath);
    return Report(fileCrc && *fileCrc == crc, SameAction, DiffAction);
}

bool CRCHelper::CompareFileAndFileCRC(const std::string& path1, const std::string& path2,
                                      const std::function<void()>& SameAction,
                                      const std::function<void()>& DiffAction) {
    auto a = CRC32::GetCRC32FromFile(path1);
    auto b = CRC32::GetCRC32FromFile(path2);
    return Report(a && b && *a == *b, SameAction, DiffAction);
}

void CRCHelper::LogConfigCRC(const std::string& path1, const std::string& path2) {
    CRC32::GetCRC32FromFile(path1);
    CRC32::GetCRC32FromFile(path2);
}
