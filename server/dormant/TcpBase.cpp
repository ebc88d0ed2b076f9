#include "server/dormant/TcpBase.h"

#include <asio/dispatch.hpp>

TcpBase::~TcpBase() { Shutdown(); }

void TcpBase::Shutdown() {
    StopThread();
    std::set<std::shared_ptr<BaseSession>> left;
    {
        std::lock_guard lock(sessionsMutex_);
        left.swap(sessions_);
    }
    // Sockets must go before the io_context they belong to.
    for (const auto& s : left) s->TakeSocket().reset();
}

void TcpBase::Close(IoEventArgs* args) {
    if (!args) return;
    auto session = args->UserToken.lock();
    if (!session || !session->BeginClose()) return;
    asio::dispatch(Context(), [this, session] { CloseOnSocketThread(session); });
}

void TcpBase::CloseOnSocketThread(const std::shared_ptr<BaseSession>& session) {
    PushEventArgs(session->SendEventArgs());
    PushEventArgs(session->ReceiveEventArgs());
    session->SetSendEventArgs(nullptr);
    session->SetReceiveEventArgs(nullptr);

    if (auto socket = session->TakeSocket()) {
        std::error_code ignored;
        socket->shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket->close(ignored);
    }
    {
        std::lock_guard lock(sessionsMutex_);
        sessions_.erase(session);
    }
    // The slot goes first, so a handler that reconnects at once finds one.
    Semaphore.release();
    session->Disconnected();
}
