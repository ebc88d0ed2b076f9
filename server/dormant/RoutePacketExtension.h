// RoutePacketExtension: message ids and the header of server packets
// (big-endian: id, route length, route, status code, compress flag, data
// length, data).
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

class RoutePacketExtension {
public:
    using Bytes = std::vector<std::uint8_t>;

    // 1, 2, ..., 1000, then 1 again; thread-safe.
    static std::int16_t createMessageId();

    static constexpr int kDefaultMaxDataLength = 4 * 1024 * 1024;
    static constexpr std::size_t kDefaultMaxUnzipBytes = 16 * 1024 * 1024;
    struct Limits {
        int maxDataLength = kDefaultMaxDataLength;
        std::size_t maxUnzipBytes = kDefaultMaxUnzipBytes;
    };
    // From the settings "net.packet_max_data_bytes" and "net.gzip_max_bytes";
    // read them on the main thread.
    static Limits LimitsFromSettings();

    // Takes a server packet apart; safe on any thread. False, with the reason
    // in `error`, when the packet is shorter than its fields, its data length
    // is negative, above the limit or not the number of bytes present, or its
    // gzip data does not unzip within the limit.
    static bool ParseSCPacketHeader(const Bytes& packet, std::int16_t& code, std::int16_t& messageId,
                                    std::string& route, Bytes& data, std::string* error, const Limits& limits);
    // With the default limits.
    static bool ParseSCPacketHeader(const Bytes& packet, std::int16_t& code, std::int16_t& messageId,
                                    std::string& route, Bytes& data, std::string* error = nullptr);

private:
    static std::int16_t _messageId;
    static std::mutex _syncMessageByte;
};
