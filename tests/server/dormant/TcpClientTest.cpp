/*
 * Runs the TCP client and the reconnecting service against real loopback sockets. A peer plays its
 * script on its own thread, the client's callbacks store what happened in a fixture, and the test
 * thread polls that state with WaitFor. Since the callbacks may run on another thread, the state
 * is held in atomics or behind the fixture's mutex. Tests declare the peer before the client, so
 * the client is destroyed first and an echoing peer can see the close before its thread is joined.
 */
#include "engine/log/Log.h"
#include "engine/res/Settings.h"
#include "server/dormant/LengthPacker.h"
#include "server/dormant/NetService.h"
#include "server/dormant/TcpClient.h"

#include <gtest/gtest.h>

#include <asio/read.hpp>
#include <asio/write.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <thread>

namespace {

using Bytes = std::vector<std::uint8_t>;
using asio::ip::tcp;
using namespace std::chrono_literals;

// The predicate is tried before the deadline is looked at, so a condition that already holds
// returns at once. The limit is checked only between calls and does not interrupt a predicate that
// blocks.
bool WaitFor(const std::function<bool()>& pred, std::chrono::milliseconds limit = 5s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// A peer on loopback that accepts one connection, stops listening and runs `script` on it.
class LoopbackPeer {
public:
    // Port 0 lets the system pick a free port, which is then read back from the acceptor. The
    // socket is already listening before the thread starts, so a Connect made right after
    // construction cannot come too early.
    explicit LoopbackPeer(std::function<void(tcp::socket&)> script)
        : acceptor_(io_, tcp::endpoint(asio::ip::address_v4::loopback(), 0)), port_(acceptor_.local_endpoint().port()) {
        thread_ = std::thread([this, script] {
            std::error_code ec;
            tcp::socket s(io_);
            acceptor_.accept(s, ec);
            std::error_code ignored;
            acceptor_.close(ignored);  // one connection only: later connects are refused
            // The destructor's own wake-up connection also ends the accept; the flag keeps the
            // script from running on it.
            if (!ec && !released_) {
                s.set_option(tcp::no_delay(true), ec);
                script(s);
            }
        });
    }
    ~LoopbackPeer() {
        // Must be set before the wake-up connect, or the accept thread could take that connection
        // for a client and run the script. If a client did connect earlier, the acceptor is
        // closed, the connect fails and `ec` absorbs it.
        released_ = true;
        // A peer nobody reached still waits in accept: reach it.
        asio::io_context io;
        tcp::socket wake(io);
        std::error_code ec;
        wake.connect(tcp::endpoint(asio::ip::address_v4::loopback(), port_), ec);
        thread_.join();
    }
    unsigned short Port() const { return port_; }

private:
    asio::io_context io_;
    tcp::acceptor acceptor_;
    unsigned short port_;
    std::atomic<bool> released_{false};
    std::thread thread_;
};

// Echoes until the client closes.
void Echo(tcp::socket& s) {
    std::uint8_t buf[4096];
    std::error_code ec;
    for (;;) {
        const std::size_t n = s.read_some(asio::buffer(buf), ec);
        if (ec) return;
        asio::write(s, asio::buffer(buf, n), ec);
        if (ec) return;
    }
}

// The system hands out a free port and the listener is gone on return, so a connect to that number
// finds nobody unless another process takes it meanwhile.
unsigned short RefusingPort() {
    asio::io_context io;
    tcp::acceptor a(io, tcp::endpoint(asio::ip::address_v4::loopback(), 0));
    return a.local_endpoint().port();  // closed again when `a` goes
}

struct ClientFixture {
    std::unique_ptr<TcpClient> client;
    std::mutex mutex;
    std::shared_ptr<ISession> session;
    std::vector<Bytes> received;
    std::atomic<int> disconnects{0};
    std::atomic<int> failures{0};

    explicit ClientFixture(SocketOptions options = {}) : client(std::make_unique<TcpClient>(options)) {
        client->PackerCreator = [] { return std::make_unique<LengthPacker>(1 << 16); };
        client->OnConnectFailed.Add([this] { ++failures; });
        client->OnConnected.Add([this](std::shared_ptr<ISession> s) {
            // Both handlers are attached before the session is published below, so a test that
            // sees a non-null Session() cannot miss a message or a disconnect.
            s->OnReceived.Add([this](std::shared_ptr<ISession>, const Bytes& m) {
                std::lock_guard lock(mutex);
                received.push_back(m);
            });
            s->OnDisconnected.Add([this](std::shared_ptr<ISession>) { ++disconnects; });
            std::lock_guard lock(mutex);
            session = s;
        });
    }
    std::shared_ptr<ISession> Session() {
        std::lock_guard lock(mutex);
        return session;
    }
    std::size_t Count() {
        std::lock_guard lock(mutex);
        return received.size();
    }
};

TEST(TcpClient, LengthFramedEchoKeepsOrderFromManyThreads) {
    LoopbackPeer peer(Echo);
    ClientFixture f;
    f.client->Connect("127.0.0.1", peer.Port());
    ASSERT_TRUE(WaitFor([&] { return f.Session() != nullptr; }));

    std::vector<Bytes> sent;
    // Message i holds i * 97 bytes of value i: the first is empty, and the last has 49 * 97 = 4753
    // bytes, more than Echo's 4096-byte buffer, so it comes back in several pieces.
    for (int i = 0; i < 50; ++i) sent.push_back(Bytes(static_cast<std::size_t>(i * 97), static_cast<std::uint8_t>(i)));
    std::thread other([&] {
        for (const auto& m : sent) f.Session()->Send(m);
    });
    other.join();
    ASSERT_TRUE(WaitFor([&] { return f.Count() == sent.size(); }));
    std::lock_guard lock(f.mutex);
    EXPECT_EQ(f.received, sent);  // one sender thread, so its order holds
}

TEST(TcpClient, PeerChunksAreJoinedIntoMessages) {
    // Each message is a four-byte little-endian length and its payload. Sent two bytes at a time,
    // the heads are split, and the fourth write carries 'c' together with the first byte of the
    // next head.
    const Bytes stream = {3, 0, 0, 0, 'a', 'b', 'c', 0, 0, 0, 0, 2, 0, 0, 0, 'x', 'y'};
    LoopbackPeer peer([&](tcp::socket& s) {
        std::error_code ec;
        for (std::size_t at = 0; at < stream.size(); at += 2) {
            asio::write(s, asio::buffer(stream.data() + at, std::min<std::size_t>(2, stream.size() - at)), ec);
            std::this_thread::sleep_for(3ms);
        }
        Echo(s);
    });
    ClientFixture f;
    f.client->Connect("127.0.0.1", peer.Port());
    ASSERT_TRUE(WaitFor([&] { return f.Count() == 3; }));
    std::lock_guard lock(f.mutex);
    EXPECT_EQ(f.received, (std::vector<Bytes>{{'a', 'b', 'c'}, {}, {'x', 'y'}}));
}

TEST(TcpClient, BadHeadClosesTheSessionWithALogLine) {
    eng::LogCapture log;
    LoopbackPeer peer([](tcp::socket& s) {
        // Little-endian 0x7fffffff is 2147483647, above the fixture's limit of 1 << 16 = 65536. No
        // payload follows, so the head alone has to end the session.
        const std::uint8_t head[] = {0xff, 0xff, 0xff, 0x7f};  // 2 GiB
        std::error_code ec;
        asio::write(s, asio::buffer(head), ec);
        Echo(s);
    });
    ClientFixture f;
    f.client->Connect("127.0.0.1", peer.Port());
    ASSERT_TRUE(WaitFor([&] { return f.disconnects == 1; }));
    EXPECT_TRUE(log.Contains("length head 2147483647 outside 0..65536"));
    EXPECT_EQ(f.Count(), 0u);
    EXPECT_FALSE(f.Session()->IsConnect());
}

TEST(TcpClient, RefusedConnectFailsAndFreesTheSlot) {
    SocketOptions one;
    one.MaxConnectionNum = 1;
    ClientFixture f(one);
    const unsigned short port = RefusingPort();
    f.client->Connect("127.0.0.1", port);
    f.client->Connect("127.0.0.1", port);  // would block forever if the slot were kept
    ASSERT_TRUE(WaitFor([&] { return f.failures == 2; }));
    f.client->Connect("not an address", 1);
    // Checked without waiting: for text that is no address, the failure callback has to run inside
    // Connect itself.
    EXPECT_EQ(f.failures, 3);
}

TEST(TcpClient, CloseDropsTheQueueAndNotifiesOnce) {
    LoopbackPeer peer(Echo);
    ClientFixture f;
    f.client->Connect("127.0.0.1", peer.Port());
    ASSERT_TRUE(WaitFor([&] { return f.Session() != nullptr; }));
    auto s = f.Session();
    s->Close();
    s->Close();
    ASSERT_TRUE(WaitFor([&] { return f.disconnects >= 1; }));
    // Leaves time for a wrong second notification to arrive before the count is checked.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(f.disconnects, 1);
    EXPECT_FALSE(s->IsConnect());
    EXPECT_EQ(s->Socket(), nullptr);
    s->Send({1, 2, 3});  // a closed session takes nothing
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(f.Count(), 0u);
}

TEST(NetService, RetriesThreeTimesThenGivesUp) {
    // The setting exists only while the service is constructed, so the port must be read there;
    // removing it keeps the value from later tests.
    eng::Settings::Set("net_service.port", std::to_string(RefusingPort()));
    NetService service;
    eng::Settings::Remove("net_service.port");
    std::atomic<int> connects{0};
    std::atomic<int> gaveUp{0};
    service.Client().OnConnectFailed.Add([&] { ++connects; });
    service.EventConnectFailed = [&] { ++gaveUp; };
    service.ReconnectInterval = 10;

    service.StartConnect();
    EXPECT_TRUE(service.Active());
    ASSERT_TRUE(WaitFor([&] { return gaveUp == 1; }));
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(connects, 4);  // the first try and three retries
    EXPECT_EQ(gaveUp, 1);
    EXPECT_FALSE(service.Active());
    EXPECT_EQ(service.Attempt(), 3);
}

TEST(NetService, ConnectsAndReconnectsAfterTheLinkDrops) {
    // The peer closes its acceptor before it runs the script, so by the time the client notices
    // the hang-up, new connects are already refused.
    LoopbackPeer first([](tcp::socket& s) { s.close(); });
    eng::Settings::Set("net_service.port", std::to_string(first.Port()));
    NetService service;
    eng::Settings::Remove("net_service.port");
    std::atomic<int> connected{0};
    std::atomic<int> dropped{0};
    std::atomic<int> gaveUp{0};
    service.EventConnected = [&] { ++connected; };
    service.EventDisconnected = [&] { ++dropped; };
    service.EventConnectFailed = [&] { ++gaveUp; };
    service.ReconnectInterval = 10;
    service.StartConnect();
    // The peer hangs up at once; the retries then find nobody listening.
    ASSERT_TRUE(WaitFor([&] { return gaveUp == 1; }));
    EXPECT_EQ(connected, 1);
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(service.Session(), nullptr);
}

}  // namespace
