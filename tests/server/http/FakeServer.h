// A tiny loopback HTTP server for the client tests. It keeps every request as
// it arrived (header order included, which a full server library would lose)
// and answers each path with a canned reply: a body, a status, a delay, or a
// dropped connection.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httptest {

struct SeenRequest {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> headers;  // in arrival order
    std::string body;
};

struct CannedReply {
    std::string body = R"({"header":{"code":0,"msg":"","time":""},"body":{}})";
    int status = 200;
    int delayMs = 0;
    bool drop = false;  // close without answering
    int times = -1;     // answers left before the default; -1 for ever
};

class FakeServer {
public:
    FakeServer();
    ~FakeServer();

    int Port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    void Answer(const std::string& path, CannedReply reply);
    std::vector<SeenRequest> Seen();
    void ClearSeen();

    // A loopback port with nothing listening.
    static int ClosedPort();

private:
    void Run();
    void Handle(int fd);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, std::vector<CannedReply>> replies_;
    std::vector<SeenRequest> seen_;
    std::vector<std::thread> workers_;
};

}  // namespace httptest
