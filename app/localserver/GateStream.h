// One request's connection as cpp-httplib reads and writes it once the
// connection gate has handed it on: first the bytes the gate already read,
// then the socket, with every read ending at the request's deadline and every
// write at the write time-out, so no peer holds a worker longer than that.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <string>

class GateStream : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    GateStream(int fd, std::string bytes, Clock::time_point readDeadline, std::chrono::milliseconds writeTimeout);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return fd_; }

private:
    // Waits for `events` on the socket until `until`; false on time-out or error.
    bool WaitFor(short events, Clock::time_point until) const;

    int fd_;
    std::string bytes_;
    std::size_t used_ = 0;
    Clock::time_point readDeadline_;
    std::chrono::milliseconds writeTimeout_;
};
