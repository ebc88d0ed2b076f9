#include "app/localserver/GateStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

using AddressOf = int (*)(int, sockaddr*, socklen_t*);

void Describe(int fd, AddressOf of, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    ip.clear();
    port = 0;
    if (of(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
        port = ntohs(v4->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        port = ntohs(v6->sin6_port);
    }
    ip = text;
}

}  // namespace

GateStream::GateStream(int fd, std::string bytes, Clock::time_point readDeadline,
                       std::chrono::milliseconds writeTimeout)
    : fd_(fd), bytes_(std::move(bytes)), readDeadline_(readDeadline), writeTimeout_(writeTimeout) {}

bool GateStream::WaitFor(short events, Clock::time_point until) const {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p{fd_, events, 0};
        const int n = ::poll(&p, 1, int(std::min<long long>(left, 1000)));
        if (n > 0) return (p.revents & (events | POLLHUP | POLLERR)) != 0;
        if (n < 0 && errno != EINTR) return false;
    }
}

bool GateStream::is_readable() const { return used_ < bytes_.size() || WaitFor(POLLIN, readDeadline_); }

bool GateStream::is_writable() const { return WaitFor(POLLOUT, Clock::now() + writeTimeout_); }

ssize_t GateStream::read(char* ptr, size_t size) {
    if (used_ < bytes_.size()) {
        const std::size_t n = std::min(size, bytes_.size() - used_);
        std::memcpy(ptr, bytes_.data() + used_, n);
        used_ += n;
        return ssize_t(n);
    }
    for (;;) {
        if (!WaitFor(POLLIN, readDeadline_)) return -1;
        const ssize_t n = ::recv(fd_, ptr, size, MSG_DONTWAIT);
        if (n >= 0) return n;
        if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) return -1;
    }
}

ssize_t GateStream::write(const char* ptr, size_t size) {
    const auto until = Clock::now() + writeTimeout_;
    for (;;) {
        if (!WaitFor(POLLOUT, until)) return -1;
        const ssize_t n = ::send(fd_, ptr, size, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n >= 0) return n;
        if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) return -1;
    }
}

void GateStream::get_remote_ip_and_port(std::string& ip, int& port) const { Describe(fd_, ::getpeername, ip, port); }

void GateStream::get_local_ip_and_port(std::string& ip, int& port) const { Describe(fd_, ::getsockname, ip, port); }
