// BaseSocket: what every TCP endpoint of the game shares: its options, the
// connection slots, one buffer block sliced for the pooled I/O objects, and
// the socket thread that runs every completion.
#pragma once

#include "server/dormant/BufferManager.h"
#include "server/dormant/IoEventArgs.h"
#include "server/dormant/SocketOptions.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>

#include <memory>
#include <mutex>
#include <semaphore>
#include <thread>
#include <vector>

class BaseSocket {
public:
    explicit BaseSocket(SocketOptions options);
    virtual ~BaseSocket();
    BaseSocket(const BaseSocket&) = delete;
    BaseSocket& operator=(const BaseSocket&) = delete;

    const SocketOptions& Options() const { return options_; }
    asio::io_context& Context() { return io_; }
    bool OnSocketThread() const { return std::this_thread::get_id() == thread_.get_id(); }

    virtual void IO_Completed(IoEventArgs& args) = 0;

protected:
    // Stops the socket thread; no completion runs after it returns.
    void StopThread();
    // Pooled I/O objects; absent when the pool is empty.
    IoEventArgs* PopEventArgs();
    void PushEventArgs(IoEventArgs* args);

    SocketOptions options_;
    std::counting_semaphore<> Semaphore;

private:
    asio::io_context io_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    BufferManager bufferManager_;
    std::vector<std::unique_ptr<IoEventArgs>> allArgs_;
    std::mutex poolMutex_;
    std::vector<IoEventArgs*> EventArgsPool;
    std::thread thread_;
};
