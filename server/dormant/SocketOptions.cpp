#include "server/dormant/SocketOptions.h"

SocketOptions::SocketOptions(const std::string& address, int port) {
    std::error_code ec;
    const auto ip = asio::ip::make_address(address, ec);
    if (!ec && port >= 0 && port <= 65535) ListenIpEndPoint.emplace(ip, static_cast<unsigned short>(port));
}
