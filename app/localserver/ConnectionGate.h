// Where the local server's new connections wait for their request: one thread
// polls every waiting socket and collects the bytes as they come, so an idle
// or slow connection holds a descriptor and a buffer, never a worker. A
// connection whose request is complete goes on to `ready` with its bytes. One
// whose head asks for what a worker would have to wait on (a "100 Continue",
// a chunked body, a body past `maxBuffered`, a POST without a length) gets the
// `refuse` reply at once from this thread and is closed, as is one whose head
// cannot be read; one that has not sent its request by the deadline is closed.
// When more connections wait than the limit allows, the oldest is closed.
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
        std::size_t maxBuffered = 64 << 10;  // a request with a larger body is refused
    };
    // Takes the socket over; `deadline` bounds writing the answer.
    using Ready = std::function<void(int fd, std::string bytes, Clock::time_point deadline)>;
    // The whole HTTP reply to a request refused for `reason`.
    using Refuse = std::function<std::string(const std::string& reason)>;

    ConnectionGate(Limits limits, Ready ready, Refuse refuse);
    ~ConnectionGate();
    ConnectionGate(const ConnectionGate&) = delete;
    ConnectionGate& operator=(const ConnectionGate&) = delete;

    // False (error on the log) when the thread cannot start.
    bool Start();
    // Closes every waiting connection; no `ready` call follows.
    void Stop();
    // Takes the socket over; thread-safe. Closed at once when the gate is stopped.
    void Add(int fd);

    // What the gate makes of the bytes a connection has sent so far.
    struct Verdict {
        enum Kind { Waiting, Whole, Refused, Unreadable } kind = Waiting;
        std::string reason;  // for Refused
    };
    static Verdict Judge(std::string_view bytes, std::size_t maxBuffered);

private:
    struct Waiting {
        int fd = -1;
        std::string bytes;
        Clock::time_point deadline;
        bool answered = false;  // refused: lingers until the peer closes
    };

    void Run();
    void TakeNew();
    // Reads what has arrived; false when the peer has closed or failed.
    bool ReadFrom(Waiting& w);
    void CloseOldestOverLimit();
    void Answer(Waiting& w, const std::string& reply, Clock::time_point now);

    Limits limits_;
    Ready ready_;
    Refuse refuse_;
    int wakeFd_ = -1;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<int> incoming_;  // guarded by mutex_
    bool stopping_ = false;      // guarded by mutex_
    std::vector<Waiting> waiting_;
};
