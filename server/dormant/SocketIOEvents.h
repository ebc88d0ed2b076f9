// SocketIOEvents: the log lines of the Socket.IO system events, and the
// action to run on connect.
#pragma once

#include "engine/net/SocketIoClient.h"

#include <functional>

class SocketIOEvents {
public:
    std::function<void()> ConnectAction;

    void InitSocketEvent(eng::SocketIoSocket& socket);
};
