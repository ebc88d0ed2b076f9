// SocketOptions: settings of one TCP client (slots, buffer slices, keep-alive).
// The listen settings are kept for completeness; only the client side exists.
#pragma once

#include <asio/ip/tcp.hpp>

#include <cstdint>
#include <optional>
#include <string>

class SocketOptions {
public:
    SocketOptions() = default;
    // Also sets the listen endpoint; an unparsable address leaves it unset.
    SocketOptions(const std::string& address, int port);

    std::int32_t Backlog = 100;
    std::optional<asio::ip::tcp::endpoint> ListenIpEndPoint;
    std::int32_t MaxConnectionNum = 5000;
    std::int32_t BlockSize = 1024;
    bool KeepAlive = true;
    std::uint32_t AliveCheckInterval = 5000;      // ms idle before the first probe
    std::uint32_t AliveCheckSendInterval = 1000;  // ms between probes
};
