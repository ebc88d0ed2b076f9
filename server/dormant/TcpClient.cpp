#include "server/dormant/TcpClient.h"

#include "engine/log/Log.h"
#include "server/dormant/BasePacker.h"
#include "server/dormant/TcpSession.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <asio/buffer.hpp>
#include <asio/connect.hpp>
#include <asio/dispatch.hpp>
#include <asio/post.hpp>

TcpClient::TcpClient(SocketOptions options) : TcpBase(std::move(options)) {
    PackerCreator = [] { return std::make_unique<BasePacker>(); };
}

TcpClient::~TcpClient() { Shutdown(); }

void TcpClient::Connect(const std::string& address, int port) {
    std::error_code ec;
    const auto ip = asio::ip::make_address(address, ec);
    if (ec || port < 0 || port > 65535) {
        eng::Log::Error("TcpClient: bad endpoint " + address + ":" + std::to_string(port));
        OnConnectFailed.Raise();
        return;
    }
    Connect(ip, port);
}

void TcpClient::Connect(const asio::ip::address& address, int port) {
    Connect(asio::ip::tcp::endpoint(address, static_cast<unsigned short>(port)));
}

void TcpClient::Connect(const asio::ip::tcp::endpoint& endpoint) {
    if (OnSocketThread()) {
        // Blocking here would stop the very thread that frees slots.
        if (!Semaphore.try_acquire()) {
            eng::Log::Error("TcpClient: no free connection slot");
            asio::post(Context(), [this] { OnConnectFailed.Raise(); });
            return;
        }
    } else {
        Semaphore.acquire();
    }
    asio::post(Context(), [this, endpoint] { StartConnect(endpoint); });
}

void TcpClient::ApplyKeepAlive(asio::ip::tcp::socket& socket) {
    std::error_code ec;
    socket.set_option(asio::socket_base::keep_alive(true), ec);
    // Linux counts these in whole seconds.
    const int idle = static_cast<int>(std::max<std::uint32_t>(1, (options_.AliveCheckInterval + 999) / 1000));
    const int interval = static_cast<int>(std::max<std::uint32_t>(1, (options_.AliveCheckSendInterval + 999) / 1000));
    socket.set_option(asio::detail::socket_option::integer<IPPROTO_TCP, TCP_KEEPIDLE>(idle), ec);
    socket.set_option(asio::detail::socket_option::integer<IPPROTO_TCP, TCP_KEEPINTVL>(interval), ec);
}

void TcpClient::StartConnect(const asio::ip::tcp::endpoint& endpoint) {
    auto socket = std::make_unique<asio::ip::tcp::socket>(Context());
    std::error_code ec;
    socket->open(endpoint.protocol(), ec);
    if (ec) {
        FailConnect(std::move(socket));
        return;
    }
    if (options_.KeepAlive) ApplyKeepAlive(*socket);
    auto* raw = socket.get();
    raw->async_connect(endpoint, [this, s = std::move(socket)](const std::error_code& error) mutable {
        if (error)
            FailConnect(std::move(s));
        else
            Connected(std::move(s));
    });
}

void TcpClient::FailConnect(std::unique_ptr<asio::ip::tcp::socket> socket) {
    Semaphore.release();
    std::error_code ec;
    socket->close(ec);
    if (ec) std::fprintf(stderr, "%s\n", fmt::format("{0} error {1}", "ReleaseAcceptSocket", ec.message()).c_str());
    socket.reset();
    OnConnectFailed.Raise();
}

void TcpClient::Connected(std::unique_ptr<asio::ip::tcp::socket> socket) {
    IoEventArgs* receiveArgs = PopEventArgs();
    if (!receiveArgs) {
        eng::Log::Error("TcpClient: no free I/O object");
        FailConnect(std::move(socket));
        return;
    }
    auto sendPacker = PackerCreator();
    auto receivePacker = PackerCreator();
    auto session = std::make_shared<TcpSession>(std::move(socket), std::move(sendPacker), std::move(receivePacker));
    session->EveSend = [this](std::shared_ptr<BaseSession> s) { SendRoutine(s); };
    session->EveClose = [this](IoEventArgs* args) { Close(args); };
    receiveArgs->UserToken = session;
    session->SetReceiveEventArgs(receiveArgs);
    {
        std::lock_guard lock(sessionsMutex_);
        sessions_.insert(session);
    }
    OnConnected.Raise(session);
    StartReceive(session);
}

void TcpClient::IO_Completed(IoEventArgs& args) {
    switch (args.LastOperation) {
        case IoOperation::Receive:
            ProcessReceive(args);
            break;
        case IoOperation::Send:
            ProcessSend(args);
            break;
        default:
            eng::Log::Error("该 socket 执行了意料之外的操作");
    }
}

TcpClient::IoHandler TcpClient::Completion(const std::shared_ptr<BaseSession>& session, IoEventArgs* args) {
    return [this, session, args](const std::error_code& ec, std::size_t n) {
        // Closed meanwhile: the object went back to the pool.
        if (session->ReceiveEventArgs() != args && session->SendEventArgs() != args) return;
        args->SocketError = ec;
        args->BytesTransferred = static_cast<int>(n);
        IO_Completed(*args);
    };
}

void TcpClient::StartReceive(const std::shared_ptr<BaseSession>& session) {
    IoEventArgs* args = session->ReceiveEventArgs();
    asio::ip::tcp::socket* socket = session->Socket();
    if (!args || !socket) return;
    args->LastOperation = IoOperation::Receive;
    socket->async_read_some(asio::buffer(args->Slice(), static_cast<std::size_t>(args->Count)),
                            Completion(session, args));
}

void TcpClient::ProcessReceive(IoEventArgs& args) {
    auto session = args.UserToken.lock();
    if (!session) return;
    if (args.SocketError || args.BytesTransferred == 0) {
        Close(&args);
        return;
    }
    std::string error;
    if (!session->Receive(args.Slice(), args.BytesTransferred, &error)) {
        eng::Log::Error("TcpClient: closing session " + session->SessionId() + ": " + error);
        Close(&args);
        return;
    }
    StartReceive(session);
}

void TcpClient::SendRoutine(const std::shared_ptr<BaseSession>& session) {
    asio::dispatch(Context(), [this, session] {
        asio::ip::tcp::socket* socket = session->Socket();
        if (!socket || !session->IsConnect()) return;
        IoEventArgs* args = session->SendEventArgs();
        if (!args) {
            args = PopEventArgs();
            if (!args) {
                eng::Log::Error("TcpClient: no free I/O object");
                Close(session->ReceiveEventArgs());
                return;
            }
            args->UserToken = session;
            session->SetSendEventArgs(args);
        }
        const int count = session->Send(*args, options_.BlockSize);
        if (count == 0) return;
        args->LastOperation = IoOperation::Send;
        socket->async_write_some(asio::buffer(args->Slice(), static_cast<std::size_t>(count)),
                                 Completion(session, args));
    });
}

void TcpClient::ProcessSend(IoEventArgs& args) {
    auto session = args.UserToken.lock();
    if (!session) return;
    if (args.SocketError) {
        Close(session->ReceiveEventArgs());
        return;
    }
    session->SendConfirm(args, args.BytesTransferred);
    SendRoutine(session);
}
