// TcpClient: connects out and runs each connection's receive loop and send
// path on the socket thread. OnConnected, OnConnectFailed and the sessions'
// events are raised there.
#pragma once

#include "server/dormant/TcpBase.h"

#include <functional>

class TcpClient : public TcpBase {
public:
    explicit TcpClient(SocketOptions options);
    ~TcpClient() override;

    // Waits for a free connection slot (except on the socket thread, where a
    // full client fails the connect instead of blocking), then starts the
    // connect; the result comes as OnConnected or OnConnectFailed.
    void Connect(const std::string& address, int port);
    void Connect(const asio::ip::address& address, int port);
    void Connect(const asio::ip::tcp::endpoint& endpoint);
    // Stops the socket thread and drops every connection without events.
    void Stop() { Shutdown(); }

    SafeEvent<std::shared_ptr<ISession>> OnConnected;
    SafeEvent<> OnConnectFailed;

    // Called twice per connection: the send packer, then the receive packer.
    std::function<std::unique_ptr<IPacker>()> PackerCreator;

    void IO_Completed(IoEventArgs& args) override;

private:
    using IoHandler = std::function<void(const std::error_code&, std::size_t)>;
    IoHandler Completion(const std::shared_ptr<BaseSession>& session, IoEventArgs* args);
    void StartConnect(const asio::ip::tcp::endpoint& endpoint);
    void FailConnect(std::unique_ptr<asio::ip::tcp::socket> socket);
    void Connected(std::unique_ptr<asio::ip::tcp::socket> socket);
    void StartReceive(const std::shared_ptr<BaseSession>& session);
    void ProcessReceive(IoEventArgs& args);
    void SendRoutine(const std::shared_ptr<BaseSession>& session);
    void ProcessSend(IoEventArgs& args);
    void ApplyKeepAlive(asio::ip::tcp::socket& socket);
};
