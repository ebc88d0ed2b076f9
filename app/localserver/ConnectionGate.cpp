#include "app/localserver/ConnectionGate.h"

#include "engine/log/Log.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

namespace {

constexpr std::size_t kMaxHead = 16 << 10;  // cpp-httplib refuses lines past 8 KiB itself
constexpr int kTickMs = 100;               // how often deadlines are looked at without traffic

void CloseSocket(int fd) {
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace

ConnectionGate::ConnectionGate(Limits limits, Ready ready) : limits_(limits), ready_(std::move(ready)) {}

ConnectionGate::~ConnectionGate() { Stop(); }

bool ConnectionGate::Start() {
    if (thread_.joinable()) return true;
    wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeFd_ < 0) {
        eng::Log::Error(fmt::format("localserver: no wake-up descriptor: {}", std::strerror(errno)));
        return false;
    }
    {
        std::lock_guard lock(mutex_);
        stopping_ = false;
    }
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error& e) {
        eng::Log::Error(fmt::format("localserver: cannot start the connection thread: {}", e.what()));
        ::close(wakeFd_);
        wakeFd_ = -1;
        return false;
    }
    return true;
}

void ConnectionGate::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    if (thread_.joinable()) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(wakeFd_, &one, sizeof one);
        thread_.join();
    }
    for (Waiting& w : waiting_) CloseSocket(w.fd);
    waiting_.clear();
    std::lock_guard lock(mutex_);
    for (int fd : incoming_) CloseSocket(fd);
    incoming_.clear();
    if (wakeFd_ >= 0) ::close(wakeFd_);
    wakeFd_ = -1;
}

void ConnectionGate::Add(int fd) {
    std::lock_guard lock(mutex_);
    if (stopping_ || wakeFd_ < 0) {
        CloseSocket(fd);
        return;
    }
    incoming_.push_back(fd);
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(wakeFd_, &one, sizeof one);
}

bool ConnectionGate::Complete(std::string_view bytes, std::size_t maxBuffered) {
    const std::size_t headEnd = bytes.find("\r\n\r\n");
    if (headEnd == std::string_view::npos) return bytes.size() > kMaxHead;
    const std::size_t bodyStart = headEnd + 4;
    std::size_t length = 0;
    std::string_view head = bytes.substr(0, headEnd + 2);  // every line of it ends in CRLF
    head.remove_prefix(head.find("\r\n") + 2);              // the request line
    while (!head.empty()) {
        const std::size_t eol = head.find("\r\n");
        const std::string_view line = head.substr(0, eol);
        head.remove_prefix(eol + 2);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = Trim(line.substr(0, colon));
        const std::string_view value = Trim(line.substr(colon + 1));
        // The worker answers these itself, reading the rest under the same deadline.
        if (SameName(name, "Expect") || SameName(name, "Transfer-Encoding")) return true;
        if (SameName(name, "Content-Length")) {
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), length);
            if (ec != std::errc() || end != value.data() + value.size()) return true;
        }
    }
    if (length > maxBuffered) return true;
    return bytes.size() - bodyStart >= length;
}

void ConnectionGate::Run() {
    std::vector<pollfd> fds;
    for (;;) {
        TakeNew();
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
        }
        fds.assign(1, pollfd{wakeFd_, POLLIN, 0});
        for (const Waiting& w : waiting_) fds.push_back(pollfd{w.fd, POLLIN, 0});
        const int n = ::poll(fds.data(), fds.size(), kTickMs);
        if (n < 0 && errno != EINTR) {
            eng::Log::Error(fmt::format("localserver: poll failed: {}", std::strerror(errno)));
            std::this_thread::sleep_for(std::chrono::milliseconds(kTickMs));
        }
        if (fds[0].revents & POLLIN) {
            uint64_t count = 0;
            [[maybe_unused]] const ssize_t r = ::read(wakeFd_, &count, sizeof count);
        }

        // fds[i + 1] is the entry of waiting_[i].
        const auto now = Clock::now();
        std::vector<Waiting> keep;
        keep.reserve(waiting_.size());
        for (std::size_t i = 0; i < waiting_.size(); ++i) {
            Waiting& w = waiting_[i];
            const bool open = fds[i + 1].revents == 0 || ReadFrom(w);
            if (Complete(w.bytes, limits_.maxBuffered)) {
                ready_(w.fd, std::move(w.bytes), w.deadline);
                continue;
            }
            if (!open || now >= w.deadline) {
                CloseSocket(w.fd);
                continue;
            }
            keep.push_back(std::move(w));
        }
        waiting_.swap(keep);
    }
}

void ConnectionGate::TakeNew() {
    std::vector<int> fresh;
    {
        std::lock_guard lock(mutex_);
        fresh.swap(incoming_);
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(limits_.deadlineMs);
    for (int fd : fresh) {
        waiting_.push_back(Waiting{fd, {}, deadline});
        CloseOldestOverLimit();
    }
}

void ConnectionGate::CloseOldestOverLimit() {
    if (waiting_.size() <= std::max<std::size_t>(1, limits_.maxWaiting)) return;
    // Connections arrive in order, so the oldest is the first.
    CloseSocket(waiting_.front().fd);
    waiting_.erase(waiting_.begin());
}

bool ConnectionGate::ReadFrom(Waiting& w) {
    char chunk[8192];
    while (w.bytes.size() <= limits_.maxBuffered + kMaxHead) {
        const ssize_t n = ::recv(w.fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n > 0) {
            w.bytes.append(chunk, std::size_t(n));
            if (std::size_t(n) < sizeof chunk) return true;
            continue;
        }
        if (n == 0) return false;
        if (errno == EINTR) continue;
        return errno == EAGAIN || errno == EWOULDBLOCK;
    }
    return true;
}
