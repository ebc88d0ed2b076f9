/*
 * Runs the HTTP client against real loopback sockets. Each test queues requests with Send, lets
 * Drain run them within a limit in milliseconds, and then reads the Outcome its callback filled
 * in. An in-process server supplies the normal, failing and slow replies, while the connection
 * failures use a port nobody listens on or a listener that never accepts.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

// An in-process server on a free loopback port.
class LoopbackServer {
public:
    LoopbackServer() {
        svr.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            std::string out = "body=" + req.body;
            // Echoes the headers in this fixed order and leaves absent ones out, which is why uid
            // does not appear in the expected text.
            for (const char* h : {"uid", "v", "appId", "p"})
                if (req.has_header(h)) out += std::string("|") + h + "=" + req.get_header_value(h);
            res.set_content(out, "text/plain");
        });
        svr.Post("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        // Takes up to 100 x 10 ms, about a second, well past the 200 ms limit used below. Polling
        // stopping lets the destructor finish early.
        svr.Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
            for (int i = 0; i < 100 && !stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("late", "text/plain");
        });
        svr.set_keep_alive_max_count(1);  // stop() must not wait for idle connections
        // Binding before the thread starts means port is set by the time a test asks for a Url.
        port = svr.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { svr.listen_after_bind(); });
        while (!svr.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        // Must come before join(), which would otherwise wait until a slow handler had run its
        // full time.
        stopping = true;
        svr.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server svr;
    std::atomic<bool> stopping{false};
    int port = 0;
    std::thread thread;
};

struct Outcome {
    eng::HttpState state = eng::HttpState::Initial;
    eng::HttpResponse response;
    int calls = 0;
};

// The callback keeps a reference, so the Outcome has to outlive the request; tests drain before it
// leaves scope. Counting calls reveals a request that reports twice.
eng::HttpClient::Done Into(Outcome& o) {
    return [&o](eng::HttpRequestId, eng::HttpState s, const eng::HttpResponse& r) {
        o.state = s;
        o.response = r;
        ++o.calls;
    };
}

TEST(HttpClient, PostsFieldsInOrderAsUtf8WithHeaders) {
    LoopbackServer server;
    Outcome o;
    eng::HttpRequestSpec spec;
    spec.url = server.Url("/echo");
    spec.fields = {{"zeta", "1"}, {"alpha", "a b&c"}, {"name", "勇者"}};
    spec.headers = {{"v", "1.0.3"}, {"appId", "273"}, {"p", "4"}};
    eng::HttpClient::Send(spec, Into(o));
    eng::HttpClient::Drain(3000);
    EXPECT_EQ(o.calls, 1);
    EXPECT_EQ(o.state, eng::HttpState::Finished);
    EXPECT_EQ(o.response.status, 200);
    // A space becomes %20 and & becomes %26, so the value cannot split into two fields; each of
    // the two characters in the name becomes three UTF-8 bytes.
    EXPECT_EQ(o.response.body, "body=zeta=1&alpha=a%20b%26c&name=%E5%8B%87%E8%80%85|v=1.0.3|appId=273|p=4");
}

TEST(HttpClient, ErrorStatusStillFinishesWithItsBody) {
    LoopbackServer server;
    Outcome o;
    // The last two numbers are the limits for connecting and for the whole request, as the timeout
    // tests below show.
    eng::HttpClient::Send({eng::HttpRequestSpec::Method::Post, server.Url("/fail"), {}, {}, 2000, 0}, Into(o));
    eng::HttpClient::Drain(3000);
    EXPECT_EQ(o.state, eng::HttpState::Finished);
    EXPECT_EQ(o.response.status, 500);
    EXPECT_EQ(o.response.body, "broken");
}

TEST(HttpClient, RefusedConnectionIsAnError) {
    int port;
    {
        // Starting and stopping a server yields a port that was just free and now has no listener,
        // so connecting is refused at once instead of timing out.
        LoopbackServer closed;
        port = closed.port;
    }
    Outcome o;
    eng::HttpClient::Send({eng::HttpRequestSpec::Method::Post, "http://127.0.0.1:" + std::to_string(port) + "/x", {}, {},
                           2000, 0},
                          Into(o));
    eng::HttpClient::Drain(3000);
    EXPECT_EQ(o.state, eng::HttpState::Error);
    EXPECT_FALSE(o.response.error.empty());
}

TEST(HttpClient, SlowServerTimesOutAndAbortReportsOnce) {
    LoopbackServer server;
    Outcome slow, aborted;
    eng::HttpClient::Send({eng::HttpRequestSpec::Method::Post, server.Url("/slow"), {}, {}, 2000, 200}, Into(slow));
    auto id = eng::HttpClient::Send({eng::HttpRequestSpec::Method::Post, server.Url("/slow"), {}, {}, 2000, 0},
                                    Into(aborted));
    eng::HttpClient::Abort(id);
    // The repeated abort is deliberate: it must not trigger a second callback.
    eng::HttpClient::Abort(id);
    eng::HttpClient::Drain(3000);
    EXPECT_EQ(slow.state, eng::HttpState::TimedOut);
    EXPECT_EQ(aborted.state, eng::HttpState::Aborted);
    EXPECT_EQ(aborted.calls, 1);
    EXPECT_EQ(eng::HttpClient::StateOf(id), eng::HttpState::Aborted);
}

TEST(HttpClient, UnacceptedConnectionTimesOutAsConnect) {
    // A listener whose queue is full drops further SYNs, so the connect never completes.
    int lfd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(lfd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // The address was bound with port 0, so the system chose one; reading it back supplies the
    // port for the fillers and the URL.
    socklen_t len = sizeof addr;
    ::getsockname(lfd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::listen(lfd, 0);
    std::vector<int> fillers;
    for (int i = 0; i < 3; ++i) {
        // Non-blocking, because a connect that finds the queue full would otherwise hang the test
        // itself.
        int f = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(f, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        fillers.push_back(f);
    }
    Outcome o;
    eng::HttpClient::Send({eng::HttpRequestSpec::Method::Post,
                           "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/x", {}, {}, 300, 0},
                          Into(o));
    eng::HttpClient::Drain(3000);
    EXPECT_EQ(o.state, eng::HttpState::ConnectionTimedOut);
    // Closed only after the drain, since the fillers have to keep the queue full while the client
    // tries to connect.
    for (int f : fillers) ::close(f);
    ::close(lfd);
}

TEST(HttpClient, OnlyHttpAndHttpsAreAllowed) {
    Outcome o;
    // The path names a real local file, so the empty body also shows that nothing was read from
    // it.
    eng::HttpClient::Send({eng::HttpRequestSpec::Method::Get, "file:///etc/passwd", {}, {}, 2000, 0}, Into(o));
    eng::HttpClient::Drain(1000);
    EXPECT_EQ(o.state, eng::HttpState::Error);
    EXPECT_TRUE(o.response.body.empty());
}

}  // namespace
