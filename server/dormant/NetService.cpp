/*
 * Keeps one session to a configured endpoint and retries on a timer when a connect fails or the
 * session drops. StartConnect begins a round; the client's events then lead to HandleConnected,
 * which installs the session, or HandleConnectFailed, which arms the next retry or gives up. A
 * disconnect goes through the same failure path. session and attempt are guarded by mutex_, which
 * is released before user callbacks run.
 */
#include "server/dormant/NetService.h"

#include "engine/log/Log.h"
#include "engine/res/Settings.h"

#include <fmt/format.h>

namespace {

SocketOptions ServiceOptions() {
    SocketOptions o;
    o.MaxConnectionNum = 1;
    return o;
}

asio::ip::tcp::endpoint DefaultEndPoint() {
    std::error_code ec;
    auto ip = asio::ip::make_address(eng::Settings::Get("net_service.host", "127.0.0.1"), ec);
    if (ec) {
        eng::Log::Error("NetService: bad setting net_service.host, using the loopback address");
        ip = asio::ip::address_v4::loopback();
    }
    const int port = eng::Settings::GetInt("net_service.port", 10002);
    // A port outside 0 to 65535, such as 70000, falls back to 10002 instead of being cut down by
    // the cast.
    return {ip, static_cast<unsigned short>(port >= 0 && port <= 65535 ? port : 10002)};
}

}  // namespace

NetService::NetService() : IPEndPoint(DefaultEndPoint()), client(std::make_unique<TcpClient>(ServiceOptions())) {
    timeOutTask = std::make_unique<asio::steady_timer>(client->Context());
    client->OnConnectFailed.Add([this] { HandleConnectFailed(); });
    client->OnConnected.Add([this](std::shared_ptr<ISession> s) { HandleConnected(s); });
}

NetService::~NetService() {
    // No completion may run into a half-destroyed service, and the timer must
    // go while its io_context still exists.
    client->Stop();
    timeOutTask.reset();
    client.reset();
}

int NetService::Attempt() const {
    std::lock_guard lock(mutex_);
    return attempt;
}

std::shared_ptr<ISession> NetService::Session() const {
    std::lock_guard lock(mutex_);
    return session;
}

void NetService::StartConnect() {
    eng::Log::Info("socket 开始连接");
    active_ = true;
    {
        std::lock_guard lock(mutex_);
        attempt = 0;
    }
    client->Connect(IPEndPoint);
}

void NetService::HandleConnectFailed() {
    eng::Log::Info("连接失败");
    std::unique_lock lock(mutex_);
    // With a session in place no retry is due, for example when a connection that was already
    // replaced reports its end.
    if (session) {
        eng::Log::Info("已有成功连接");
        return;
    }
    // With ReconnectTimes at 3, the first failure and the next two each start a retry, and the
    // fourth raises EventConnectFailed.
    if (attempt >= ReconnectTimes) {
        lock.unlock();
        active_ = false;
        if (EventConnectFailed) EventConnectFailed();
        return;
    }
    ++attempt;
    eng::Log::Info(fmt::format("尝试第 {0} 次连接", attempt));
    lock.unlock();
    // Runs on the socket thread, like the timer.
    timeOutTask->cancel();
    timeOutTask->expires_after(std::chrono::milliseconds(std::max(0, ReconnectInterval)));
    timeOutTask->async_wait([this](const std::error_code& ec) {
        // A cancelled wait also calls this handler, with ec set; only a timer that ran out
        // connects.
        if (!ec) client->Connect(IPEndPoint);
    });
}

void NetService::HandleConnected(const std::shared_ptr<ISession>& newSession) {
    eng::Log::Info("socket 连接成功!");
    std::shared_ptr<ISession> old;
    {
        std::lock_guard lock(mutex_);
        attempt = 0;
        // The old session is moved out so that it is closed after the lock is gone: a close that
        // led back to HandleDisconnected would lock mutex_ again.
        old = std::move(session);
        session = newSession;
    }
    timeOutTask->cancel();
    if (old) {
        eng::Log::Info("旧 session 非空，关闭旧连接");
        old->Close();
    }
    newSession->OnReceived.Add([this](std::shared_ptr<ISession>, const Bytes& m) { HandleReceived(m); });
    newSession->OnDisconnected.Add([this](std::shared_ptr<ISession> s) { HandleDisconnected(s); });
    if (EventConnected) EventConnected();
}

void NetService::HandleDisconnected(const std::shared_ptr<ISession>& gone) {
    eng::Log::Info("连接已经断开");
    {
        std::lock_guard lock(mutex_);
        // When a replaced session reports its end, the pointers differ and the newer session
        // stays.
        if (session == gone) session.reset();
    }
    if (EventDisconnected) EventDisconnected();
    HandleConnectFailed();
}

void NetService::HandleReceived(const Bytes& message) {
    // A message is a 16-bit little-endian code, then its payload; nothing
    // dispatches it yet.
    if (message.size() < 2) eng::Log::Warn("NetService: message shorter than its code, dropped");
}
