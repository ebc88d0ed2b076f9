// TcpBase: closing a connection, and the set of live sessions it owns.
#pragma once

#include "server/dormant/BaseSession.h"
#include "server/dormant/BaseSocket.h"

#include <set>

class TcpBase : public BaseSocket {
public:
    using BaseSocket::BaseSocket;
    ~TcpBase() override;

    // Closes the session that `args` works for: returns its I/O objects to the
    // pool, shuts the socket, frees the slot, then raises OnDisconnected. Runs
    // on the socket thread; nothing happens without an object or a session,
    // or when that session is already closing.
    virtual void Close(IoEventArgs* args);

protected:
    void CloseOnSocketThread(const std::shared_ptr<BaseSession>& session);
    // Stops the socket thread and drops every live socket without events.
    void Shutdown();

    std::mutex sessionsMutex_;
    std::set<std::shared_ptr<BaseSession>> sessions_;
};
