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
#include <optional>
#include <system_error>

namespace {

constexpr std::size_t kMaxHead = 16 << 10;  // cpp-httplib refuses lines past 8 KiB itself
constexpr int kTickMs = 100;               // how often deadlines are looked at without traffic
constexpr int kLingerMs = 1000;            // a refused connection's time to take its reply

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

ConnectionGate::ConnectionGate(Limits limits, Ready ready, Refuse refuse)
    : limits_(limits), ready_(std::move(ready)), refuse_(std::move(refuse)) {}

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

ConnectionGate::Verdict ConnectionGate::Judge(std::string_view bytes, std::size_t maxBuffered) {
    using Kind = Verdict::Kind;
    const std::size_t headEnd = bytes.find("\r\n\r\n");
    if (headEnd == std::string_view::npos) return {bytes.size() > kMaxHead ? Kind::Unreadable : Kind::Waiting, {}};
    const std::size_t bodyStart = headEnd + 4;
    std::string_view head = bytes.substr(0, headEnd + 2);  // every line of it ends in CRLF
    const std::string_view requestLine = head.substr(0, head.find("\r\n"));
    const std::size_t space = requestLine.find(' ');
    if (space == std::string_view::npos || space == 0) return {Kind::Unreadable, {}};
    // Only these have no body without a length; cpp-httplib reads any other to the end.
    const std::string_view method = requestLine.substr(0, space);
    const bool bodiless = method == "GET" || method == "HEAD";
    head.remove_prefix(requestLine.size() + 2);
    std::optional<std::size_t> length;
    while (!head.empty()) {
        const std::size_t eol = head.find("\r\n");
        const std::string_view line = head.substr(0, eol);
        head.remove_prefix(eol + 2);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = Trim(line.substr(0, colon));
        const std::string_view value = Trim(line.substr(colon + 1));
        // The game's client sends neither; waiting on them would hold a worker.
        if (SameName(name, "Expect")) return {Kind::Refused, "Expect is not supported"};
        if (SameName(name, "Transfer-Encoding")) return {Kind::Refused, "Chunked bodies are not supported"};
        if (SameName(name, "Content-Length")) {
            std::size_t n = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            if (ec == std::errc::result_out_of_range) return {Kind::Refused, "Request too large"};
            if (value.empty() || ec != std::errc() || end != value.data() + value.size() || (length && *length != n))
                return {Kind::Refused, "Bad Content-Length"};
            length = n;
        }
    }
    if (!length && !bodiless) return {Kind::Refused, "Content-Length required"};
    if (length && *length > maxBuffered) return {Kind::Refused, "Request too large"};
    return {bytes.size() - bodyStart >= length.value_or(0) ? Kind::Whole : Kind::Waiting, {}};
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
            if (w.answered) {
                w.bytes.clear();
                if (!open || now >= w.deadline)
                    CloseSocket(w.fd);
                else
                    keep.push_back(std::move(w));
                continue;
            }
            Verdict verdict = Judge(w.bytes, limits_.maxBuffered);
            if (verdict.kind == Verdict::Whole) {
                ready_(w.fd, std::move(w.bytes), w.deadline);
                continue;
            }
            if (verdict.kind == Verdict::Refused) {
                Answer(w, refuse_(verdict.reason), now);
                keep.push_back(std::move(w));
                continue;
            }
            if (verdict.kind == Verdict::Unreadable) {
                CloseSocket(w.fd);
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

// Replies are a few hundred bytes: they fit the socket's buffer, so this
// thread never waits on the peer. The connection then lingers, its input read
// and dropped, so that closing it does not reset the reply away.
void ConnectionGate::Answer(Waiting& w, const std::string& reply, Clock::time_point now) {
    std::size_t sent = 0;
    while (sent < reply.size()) {
        const ssize_t n = ::send(w.fd, reply.data() + sent, reply.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        sent += std::size_t(n);
    }
    ::shutdown(w.fd, SHUT_WR);
    w.answered = true;
    w.bytes.clear();
    w.deadline = std::min(w.deadline, now + std::chrono::milliseconds(kLingerMs));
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
