#include "ServerHarness.h"

#include "app/localserver/ConnectionGate.h"
#include "app/localserver/PlayerRules.h"
#include "app/localserver/ReplyCode.h"
#include "core/records/ReplyRecords.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

ServerHarness::Fields Won(int level) {
    return {{"gameType", "1"},    {"level", std::to_string(level)}, {"result", "1"}, {"survivalTime", "400"},
            {"killMonster", "50"}, {"killBoss", "1"},                {"goldBonus", "0"}};
}

// Counters that are already near the top stop there: a stream of battle ends
// and chests neither wraps them negative nor refuses the player.
TEST(LocalServerLimits, CountersStopAtTheTopInsteadOfWrapping) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    ASSERT_TRUE(h.EditProfile([](PlayerProfile& p) {
        p.gold = kMax - 10;
        p.diamond = kMax - 1;
        p.lv = PlayerRules::kMaxAccountLevel;
        p.exp = kMax - 3;
        p.energy = 1000;
    }));
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(h.Call("startGame", {{"gameType", "1"}, {"level", "1"}}).code, 0);
        h.now += 400 * 1000;
        const auto cleared = h.Call("levelClearing", Won(1));
        ASSERT_EQ(cleared.code, 0) << cleared.body;
    }
    ASSERT_EQ(h.Call("receiveLevelAward", {{"level", "1"}, {"boxIndex", "1"}}).code, 0);
    ASSERT_EQ(h.Call("receiveLevelAward", {{"level", "1"}, {"boxIndex", "2"}}).code, 0);

    const auto login = h.Read<LoginData>(h.Post("platformLogin", {{"uniqueCode", "player-1"}, {"token", "token-1"}}));
    ASSERT_TRUE(login && login->body && login->body->wallet && login->body->gameData);
    EXPECT_EQ(login->body->wallet->curGold, kMax);
    EXPECT_EQ(login->body->wallet->curDiamond, kMax - 1);  // the boxes give coins and experience
    EXPECT_EQ(login->body->gameData->lv, PlayerRules::kMaxAccountLevel);
    EXPECT_EQ(login->body->gameData->exp, kMax);
}

// A raw connection to the server, closed on destruction.
class Peer {
public:
    explicit Peer(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Peer() {
        if (fd_ >= 0) ::close(fd_);
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    bool Connected() const { return connected_; }
    bool Send(const std::string& text) { return ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL) >= 0; }
    // Whether the server closes the connection within `ms`.
    bool ClosedWithin(int ms) {
        pollfd p{fd_, POLLIN, 0};
        char c = 0;
        return ::poll(&p, 1, ms) == 1 && ::recv(fd_, &c, 1, MSG_DONTWAIT) <= 0;
    }

    // What the server sends until it closes the connection, or `ms` pass.
    std::string ReadAll(int ms) {
        std::string out;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            pollfd p{fd_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, int(left.count())) != 1) return out;
            char chunk[4096];
            const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
            if (n <= 0) return out;
            out.append(chunk, std::size_t(n));
        }
    }

private:
    int fd_;
    bool connected_ = false;
};

TEST(LocalServerLimits, AFormPastTheHttpLayersLimitGetsARefusalEnvelope) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    const auto big = h.Call("renameNickname", {{"nickname", std::string(9000, 'a')}});
    EXPECT_EQ(big.status, 200);
    EXPECT_EQ(big.code, ReplyCode::BadField) << big.body;
    EXPECT_FALSE(big.json["header"]["msg"].get<std::string>().empty());
    EXPECT_EQ(h.Call("getStoreData").code, 0);  // the server goes on answering
}

// What the gate makes of a connection's bytes before any worker sees them.
TEST(LocalServerLimits, TheGateWaitsForTheWholeRequestAndRefusesWhatWouldHoldAWorker) {
    using Kind = ConnectionGate::Verdict::Kind;
    const std::string head = "POST /game/x HTTP/1.1\r\nHost: h\r\n";
    struct Case {
        const char* what;
        std::string bytes;
        Kind kind;
    };
    const Case cases[] = {
        {"nothing yet", "", Kind::Waiting},
        {"half a head", head, Kind::Waiting},
        {"an empty body", head + "Content-Length: 0\r\n\r\n", Kind::Whole},
        {"a body still coming", head + "content-length: 10\r\n\r\n12345", Kind::Waiting},
        {"the whole body", head + "Content-Length:  10 \r\n\r\n1234567890", Kind::Whole},
        {"a GET without a length", "GET /game/x HTTP/1.1\r\nHost: h\r\n\r\n", Kind::Whole},
        {"a POST without a length", head + "\r\n", Kind::Refused},
        {"a DELETE without a length", "DELETE /game/x HTTP/1.1\r\n\r\n", Kind::Refused},
        {"100 Continue awaited", head + "Content-Length: 10\r\nExpect: 100-continue\r\n\r\n", Kind::Refused},
        {"chunked", head + "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n", Kind::Refused},
        {"a body past the buffer", head + "Content-Length: 1001\r\n\r\n", Kind::Refused},
        {"a length past 64 bits", head + "Content-Length: 99999999999999999999999\r\n\r\n", Kind::Refused},
        {"a malformed length", head + "Content-Length: ten\r\n\r\n", Kind::Refused},
        {"two lengths", head + "Content-Length: 2\r\nContent-Length: 3\r\n\r\nabc", Kind::Refused},
        {"an endless head", head + std::string(20000, 'x'), Kind::Unreadable},
        {"no request line", "\r\n\r\n", Kind::Unreadable},
    };
    for (const Case& c : cases) EXPECT_EQ(ConnectionGate::Judge(c.bytes, 1000).kind, c.kind) << c.what;
}

// Past its limit the gate drops the connection that has waited longest; a
// complete request goes on with its bytes.
TEST(LocalServerLimits, AFullGateDropsTheOldestConnection) {
    std::vector<std::string> ready;
    std::mutex mutex;
    ConnectionGate gate(
        {.deadlineMs = 5000, .maxWaiting = 2, .maxBuffered = 1000},
        [&](int fd, std::string bytes, ConnectionGate::Clock::time_point) {
            std::lock_guard lock(mutex);
            ready.push_back(std::move(bytes));
            ::close(fd);
        },
        [](const std::string& reason) { return reason; });
    ASSERT_TRUE(gate.Start());
    int pairs[3][2];
    for (auto& pair : pairs) {
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        gate.Add(pair[1]);
    }
    const auto closedWithin = [](int fd, int ms) {
        pollfd p{fd, POLLIN, 0};
        char c = 0;
        return ::poll(&p, 1, ms) == 1 && ::recv(fd, &c, 1, MSG_DONTWAIT) <= 0;
    };
    EXPECT_TRUE(closedWithin(pairs[0][0], 2000));
    EXPECT_FALSE(closedWithin(pairs[1][0], 100));
    const std::string request = "POST /game/x HTTP/1.1\r\nContent-Length: 2\r\n\r\nok";
    ASSERT_EQ(::send(pairs[2][0], request.data(), request.size(), 0), ssize_t(request.size()));
    for (int i = 0; i < 200; ++i) {
        {
            std::lock_guard lock(mutex);
            if (!ready.empty()) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    gate.Stop();
    EXPECT_EQ(ready, std::vector<std::string>{request});
    for (auto& pair : pairs) ::close(pair[0]);
}

// Idle connections and peers that trickle a header line now and then hold no
// worker: a normal request is answered at once all the same.
TEST(LocalServerLimits, IdleAndSlowConnectionsDoNotHoldUpARequest) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    const int port = h.Server().Port();
    std::vector<std::unique_ptr<Peer>> idle, slow;
    for (int i = 0; i < 128; ++i) idle.push_back(std::make_unique<Peer>(port));
    for (int i = 0; i < 64; ++i) {
        slow.push_back(std::make_unique<Peer>(port));
        slow.back()->Send("POST /game/checkVersion HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    for (const auto& peer : idle) ASSERT_TRUE(peer->Connected());
    for (const auto& peer : slow) ASSERT_TRUE(peer->Connected());
    std::atomic<bool> done{false};
    std::thread trickle([&] {
        while (!done) {
            for (const auto& peer : slow) peer->Send("X-Slow: 1\r\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // every peer is in by now

    const auto start = std::chrono::steady_clock::now();
    const auto reply = h.Post("checkVersion", {{"openId", "thisOpenid"}}, 5000);
    const auto took = std::chrono::steady_clock::now() - start;
    done = true;
    trickle.join();
    EXPECT_EQ(reply.code, 0) << reply.body;
    EXPECT_LT(took, std::chrono::seconds(1));
}

// Requests a worker would have had to wait on are answered by the gate at
// once. With a deadline far beyond the bounds below, each peer's reply and
// the normal request's reply can only come in time when no worker waits.
TEST(LocalServerLimits, RequestsThatWouldHoldAWorkerAreAnsweredAtOnce) {
    ServerHarness h;
    h.requestDeadlineMs = 120000;
    ASSERT_TRUE(h.Start());
    const int port = h.Server().Port();
    const std::string head = "POST /game/checkVersion HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::string shapes[] = {
        head + "Content-Length: 10\r\nExpect: 100-continue\r\n\r\n",
        head + "Transfer-Encoding: chunked\r\n\r\n4\r\nopen\r\n",
        head + "Content-Length: 70000\r\n\r\n" + std::string(70000, 'a'),
        head + "Content-Length: 2000000\r\n\r\n",
        head + "\r\n",
        "DELETE /game/checkVersion HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
    };
    constexpr int kPeers = 200;
    std::vector<std::unique_ptr<Peer>> peers;
    for (int i = 0; i < kPeers; ++i) {
        peers.push_back(std::make_unique<Peer>(port));
        ASSERT_TRUE(peers.back()->Connected());
        peers.back()->Send(shapes[i % std::size(shapes)]);
    }
    // The normal request, while every peer is still open.
    const auto reply = h.Post("checkVersion", {{"openId", "thisOpenid"}}, 10000);
    EXPECT_EQ(reply.code, 0) << reply.body;
    for (int i = 0; i < kPeers; ++i) {
        const std::string answer = peers[std::size_t(i)]->ReadAll(10000);
        EXPECT_NE(answer.find("HTTP/1.1 200"), std::string::npos) << i << ": " << answer;
        EXPECT_NE(answer.find("\"code\":1003"), std::string::npos) << i << ": " << answer;
    }
}

TEST(LocalServerLimits, AConnectionThatDoesNotFinishItsRequestInTimeIsClosed) {
    ServerHarness h;
    h.requestDeadlineMs = 300;
    ASSERT_TRUE(h.Start());
    Peer idle(h.Server().Port()), slow(h.Server().Port());
    ASSERT_TRUE(idle.Connected() && slow.Connected());
    slow.Send("POST /game/checkVersion HTTP/1.1\r\n");
    for (int i = 0; i < 5; ++i) {
        slow.Send("X-Slow: 1\r\n");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(slow.ClosedWithin(3000));
    EXPECT_TRUE(idle.ClosedWithin(3000));
    // A request that arrives whole in time is answered.
    EXPECT_EQ(h.Post("checkVersion", {{"openId", "thisOpenid"}}).code, 0);
}

}  // namespace
