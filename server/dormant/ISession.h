// ISession: one live TCP connection as its users see it.
#pragma once

#include "server/dormant/IoEventArgs.h"
#include "server/dormant/SafeEvent.h"

#include <asio/ip/tcp.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ISession {
public:
    using Bytes = std::vector<std::uint8_t>;
    virtual ~ISession() = default;

    virtual const std::string& SessionId() const = 0;
    virtual asio::ip::tcp::socket* Socket() const = 0;
    virtual IoEventArgs* SendEventArgs() const = 0;
    virtual void SetSendEventArgs(IoEventArgs* args) = 0;
    virtual IoEventArgs* ReceiveEventArgs() const = 0;
    virtual void SetReceiveEventArgs(IoEventArgs* args) = 0;

    // Raised on the client's socket thread.
    SafeEvent<std::shared_ptr<ISession>, const Bytes&> OnReceived;
    SafeEvent<std::shared_ptr<ISession>> OnDisconnected;

    // Queues one message and returns at once.
    virtual void Send(Bytes data) = 0;
    virtual void Close() = 0;
    virtual bool IsConnect() const = 0;
};
