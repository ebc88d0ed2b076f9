// TcpSession: the session a TcpClient makes for each connection.
#pragma once

#include "server/dormant/BaseSession.h"

class TcpSession : public BaseSession {
public:
    TcpSession(std::unique_ptr<asio::ip::tcp::socket> socket, std::unique_ptr<IPacker> sendPacker,
               std::unique_ptr<IPacker> receivePacker)
        : BaseSession(std::move(socket), std::move(sendPacker), std::move(receivePacker)) {}
};
