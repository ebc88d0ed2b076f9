// GZipUtils: gzip and Base64 for the packet layer and text payloads.
// Decompression is capped by the setting "net.gzip_max_bytes"; corrupt,
// truncated or oversized data gives a failure line on the log and absent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class GZipUtils {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr int kDefaultMaxUnzipBytes = 16 * 1024 * 1024;

    // Empty input gives empty output. The first form reads the cap from the
    // settings (main thread); the second takes it, for any thread.
    static std::optional<Bytes> UnGZip(const Bytes& bytes);
    static std::optional<Bytes> UnGZip(const Bytes& bytes, std::size_t maxBytes);
    static Bytes GZip(const Bytes& bytes);
    static std::string GZipWithBase64Encode(const std::string& str);
    // Absent when the text is not Base64 or its bytes do not unzip.
    static std::optional<std::string> Base64DecodeWithUnGZip(const std::string& compress);

    static std::size_t MaxUnzipBytes();
};
