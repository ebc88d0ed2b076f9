// NetService: one TCP connection to the game's socket endpoint (setting
// "net_service.host"/"net_service.port", default 127.0.0.1:10002) that
// retries after a failed connect or a disconnect, up to ReconnectTimes in a
// row, waiting ReconnectInterval ms before each retry.
#pragma once

#include "server/dormant/TcpClient.h"

#include <asio/steady_timer.hpp>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

class NetService {
public:
    using Bytes = std::vector<std::uint8_t>;

    NetService();
    ~NetService();

    void StartConnect();
    bool Active() const { return active_.load(); }
    int Attempt() const;
    std::shared_ptr<ISession> Session() const;
    TcpClient& Client() { return *client; }

    std::int32_t ReconnectTimes = 3;
    std::int32_t ReconnectInterval = 200;  // ms
    // Set before StartConnect; raised on the socket thread.
    std::function<void()> EventConnected;
    std::function<void()> EventDisconnected;
    std::function<void()> EventConnectFailed;
    std::map<std::int32_t, std::function<void(const Bytes&)>> callBackDic;
    asio::ip::tcp::endpoint IPEndPoint;

private:
    void HandleConnectFailed();
    void HandleConnected(const std::shared_ptr<ISession>& newSession);
    void HandleDisconnected(const std::shared_ptr<ISession>& gone);
    void HandleReceived(const Bytes& message);

    std::unique_ptr<TcpClient> client;
    mutable std::mutex mutex_;
    std::shared_ptr<ISession> session;
    std::int32_t attempt = 0;
    std::atomic<bool> active_{false};
    std::unique_ptr<asio::steady_timer> timeOutTask;
};
