// Gzip streams (RFC 1952) over zlib. Decompression is capped: a peer's few
// bytes must not expand into unbounded memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Gzip {
public:
    using Bytes = std::vector<std::uint8_t>;

    // One complete gzip member (header, deflate data, CRC-32 and size trailer).
    static Bytes Compress(const Bytes& data);

    // The decompressed bytes of one gzip stream, or absent with the reason in
    // `error` when the data is not gzip, is truncated, fails its check or would
    // decompress to more than `maxOutput` bytes. Empty input gives empty output.
    static std::optional<Bytes> Decompress(const Bytes& data, std::size_t maxOutput, std::string* error = nullptr);
};

}  // namespace eng
