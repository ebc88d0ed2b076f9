// Where the local server's new connections wait for their request: one thread
// polls every waiting socket and collects the bytes as they come, so an idle
// or slow connection holds a descriptor and a buffer, never a worker. A
// connection whose request is complete (or too large to keep, or waiting for
// "100 Continue") goes on to `ready` with the bytes read so far; one that has
// not sent its request by the deadline is closed. When more connections wait
// than the limit allows, the oldest is closed to make room.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class ConnectionGate {
public:
    using Clock = std::chrono::steady_clock;
    struct Limits {
        int deadlineMs = 3000;               // from accept to the whole request read
        std::size_t maxWaiting = 512;        // connections held before the oldest is dropped
        std::size_t maxBuffered = 64 << 10;  // a larger body is read later by the worker
    };
    // Takes the socket over; `deadline` still bounds reading what is left.
    using Ready = std::function<void(int fd, std::string bytes, Clock::time_point deadline)>;

    ConnectionGate(Limits limits, Ready ready);
    ~ConnectionGate();
    ConnectionGate(const ConnectionGate&) = delete;
    ConnectionGate& operator=(const ConnectionGate&) = delete;

    // False (error on the log) when the thread cannot start.
    bool Start();
    // Closes every waiting connection; no `ready` call follows.
    void Stop();
    // Takes the socket over; thread-safe. Closed at once when the gate is stopped.
    void Add(int fd);

    // Whether `bytes` is as much of a request as the gate should wait for:
    // the head and its Content-Length of body, or a head after which the gate
    // cannot or should not wait (Expect, Transfer-Encoding, a body past
    // `maxBuffered`, a malformed length), or more head than any request has.
    static bool Complete(std::string_view bytes, std::size_t maxBuffered);

private:
    struct Waiting {
        int fd = -1;
        std::string bytes;
        Clock::time_point deadline;
    };

    void Run();
    void TakeNew();
    // Reads what has arrived; false when the peer has closed or failed.
    bool ReadFrom(Waiting& w);
    void CloseOldestOverLimit();

    Limits limits_;
    Ready ready_;
    int wakeFd_ = -1;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<int> incoming_;  // guarded by mutex_
    bool stopping_ = false;      // guarded by mutex_
    std::vector<Waiting> waiting_;
};
