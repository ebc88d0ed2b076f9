/*
 * Serves canned HTTP replies on a loopback socket. One thread polls for connections and gives each
 * accepted one to a worker, which reads a single request, logs it, picks a reply by path and
 * closes the socket. The test's thread and the workers share the reply queues and the request log
 * under one mutex. Polls of 20 ms and sleeps of 5 ms let the loops notice the stop flag soon after
 * the destructor sets it.
 */
#include "FakeServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace httptest {

namespace {

// Binds to port 0, so the system picks a free port, and getsockname reads back which one. It only
// binds: the constructor calls listen itself, and ClosedPort relies on the socket never having
// listened.
int Listen(int* port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    *port = ntohs(addr.sin_port);
    return fd;
}

std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

FakeServer::FakeServer() {
    listenFd_ = Listen(&port_);
    ::listen(listenFd_, 16);
    thread_ = std::thread([this] { Run(); });
}

FakeServer::~FakeServer() {
    // The order matters: Run appends to workers_ without a lock, so its thread must have ended
    // before the vector is walked.
    stop_ = true;
    thread_.join();
    for (auto& w : workers_) w.join();
    ::close(listenFd_);
}

int FakeServer::ClosedPort() {
    int port = 0;
    int fd = Listen(&port);
    ::close(fd);
    return port;
}

void FakeServer::Answer(const std::string& path, CannedReply reply) {
    std::lock_guard lock(mutex_);
    replies_[path].push_back(std::move(reply));
}

std::vector<SeenRequest> FakeServer::Seen() {
    std::lock_guard lock(mutex_);
    return seen_;
}

void FakeServer::ClearSeen() {
    std::lock_guard lock(mutex_);
    seen_.clear();
}

void FakeServer::Run() {
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        workers_.emplace_back([this, fd] { Handle(fd); });
    }
}

void FakeServer::Handle(int fd) {
    std::string raw;
    char buf[4096];
    size_t headerEnd = std::string::npos;
    size_t need = 0;
    while (!stop_) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        raw.append(buf, size_t(n));
        if (headerEnd == std::string::npos) {
            headerEnd = raw.find("\r\n\r\n");
            if (headerEnd == std::string::npos) continue;
            const std::string lower = Lower(raw.substr(0, headerEnd));
            const size_t cl = lower.find("content-length:");
            // "content-length:" has 15 characters, so the number starts at cl + 15; stoul skips
            // the space before it. Without the header the body counts as empty.
            need = cl == std::string::npos ? 0 : size_t(std::stoul(lower.substr(cl + 15)));
        }
        // The 4 is the blank line "\r\n\r\n" that ends the headers.
        if (raw.size() >= headerEnd + 4 + need) break;
    }
    if (headerEnd == std::string::npos) {
        ::close(fd);
        return;
    }
    SeenRequest seen;
    size_t lineEnd = raw.find("\r\n");
    const std::string first = raw.substr(0, lineEnd);
    // "POST /a/b HTTP/1.1" splits at its first and last space, giving "POST" and "/a/b"; a query
    // string would stay part of the path.
    const size_t sp1 = first.find(' '), sp2 = first.rfind(' ');
    seen.method = first.substr(0, sp1);
    seen.path = first.substr(sp1 + 1, sp2 - sp1 - 1);
    size_t pos = lineEnd + 2;
    while (pos < headerEnd) {
        size_t end = raw.find("\r\n", pos);
        if (end == std::string::npos || end > headerEnd) end = headerEnd;
        const std::string line = raw.substr(pos, end - pos);
        const size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::string value = line.substr(colon + 1);
            while (!value.empty() && value.front() == ' ') value.erase(0, 1);
            seen.headers.emplace_back(line.substr(0, colon), value);
        }
        pos = end + 2;
    }
    seen.body = raw.substr(headerEnd + 4, need);

    CannedReply reply;
    {
        std::lock_guard lock(mutex_);
        seen_.push_back(seen);
        auto it = replies_.find(seen.path);
        if (it != replies_.end() && !it->second.empty()) {
            reply = it->second.front();
            // The reply was copied before the countdown, so times = 2 serves twice and then
            // uncovers the next queued reply. With -1 it is not counted down and stays in front.
            // An empty queue leaves the default CannedReply.
            if (reply.times > 0 && --it->second.front().times == 0) it->second.erase(it->second.begin());
        }
    }
    if (reply.delayMs > 0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(reply.delayMs);
        while (!stop_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!reply.drop && !stop_) {
        const std::string text =
            "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Type: application/json\r\n" +
            "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body;
        ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
    }
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

}  // namespace httptest
