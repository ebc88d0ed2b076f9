/*
 * Owns the io_context and the one thread that runs it, together with a fixed pool of I/O objects
 * whose buffers are slices of one block. The constructor fills the pool before it starts the
 * thread, and the work guard keeps run() from returning while nothing is pending. PopEventArgs and
 * PushEventArgs lend the objects out and take them back under poolMutex_.
 */
#include "server/dormant/BaseSocket.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace {

SocketOptions Sane(SocketOptions o) {
    // Both values multiply into the size of the buffer block, so zero or negative input is raised
    // to 1.
    o.MaxConnectionNum = std::max(1, o.MaxConnectionNum);
    o.BlockSize = std::max(1, o.BlockSize);
    return o;
}

}  // namespace

BaseSocket::BaseSocket(SocketOptions options)
    : options_(Sane(std::move(options))),
      Semaphore(options_.MaxConnectionNum),
      work_(asio::make_work_guard(io_)),
      bufferManager_(2 * options_.MaxConnectionNum, options_.BlockSize) {
    // Two objects per connection, as a session holds one for sending and one for receiving.
    const int count = 2 * options_.MaxConnectionNum;
    allArgs_.reserve(static_cast<std::size_t>(count));
    EventArgsPool.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        allArgs_.push_back(std::make_unique<IoEventArgs>());
        if (!bufferManager_.SetBuffer(*allArgs_.back())) break;
        EventArgsPool.push_back(allArgs_.back().get());
    }
    thread_ = std::thread([this] {
        try {
            io_.run();
        } catch (const std::exception& e) {
            eng::Log::Error(std::string("socket thread stopped: ") + e.what());
        }
    });
}

BaseSocket::~BaseSocket() { StopThread(); }

void BaseSocket::StopThread() {
    work_.reset();
    io_.stop();
    if (!thread_.joinable()) return;
    if (OnSocketThread())
        thread_.detach();  // torn down from its own completion: it ends once that returns
    else
        thread_.join();
}

IoEventArgs* BaseSocket::PopEventArgs() {
    std::lock_guard lock(poolMutex_);
    if (EventArgsPool.empty()) return nullptr;
    IoEventArgs* args = EventArgsPool.back();
    EventArgsPool.pop_back();
    return args;
}

void BaseSocket::PushEventArgs(IoEventArgs* args) {
    if (!args) return;
    // Cleared so that the next user doesn't see the last session or result; Buffer, Offset and
    // Count stay, since the object keeps its slice while pooled.
    args->UserToken.reset();
    args->BytesTransferred = 0;
    args->SocketError.clear();
    args->LastOperation = IoOperation::None;
    std::lock_guard lock(poolMutex_);
    EventArgsPool.push_back(args);
}
