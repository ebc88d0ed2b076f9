/*
 * Tests the Socket.IO client from the text of single packets up to a live connection. The packet
 * and event tests need no network; the SocketIo fixture starts one Python peer for its whole
 * suite, and its tests are skipped when that peer gave no port. Live tests step the engine loop
 * until a callback or a log line shows the awaited event, so the exact log texts matter here. The
 * log is also searched for the token, which must not appear in it.
 */
#include "server/dormant/SocketIOTest.h"
#include "engine/log/Log.h"
#include "engine/net/SocketIoPacket.h"
#include "engine/res/Settings.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "server/dormant/SocketIOEvents.h"
#include "server/dormant/SocketIOManager.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

// POSIX leaves this declaration to the program; it is passed on so that the peer inherits the
// environment.
extern char** environ;

namespace {

using eng::SocketIoPacket;
using eng::SocketIoPacketType;
using namespace std::chrono_literals;

// Goes to the peer as an argument and to the client as its credential, so both sides have to use
// this one constant.
constexpr const char* kToken = "t0k3n-secret";

TEST(SocketIoPacket, ParsesAndEncodes) {
    struct Case {
        const char* text;
        SocketIoPacketType type;
        const char* nsp;
        int id;  // -1: none
        const char* data;
    };
    // The text is a type digit, a count with a dash for binary events, a namespace with a comma,
    // an id and JSON. So 312[...] is type 3 with id 12, and missing JSON reads as null.
    const Case cases[] = {
        {"0", SocketIoPacketType::Connect, "/", -1, "null"},
        {"1/chat,", SocketIoPacketType::Disconnect, "/chat", -1, "null"},
        {"0{\"sid\":\"a\"}", SocketIoPacketType::Connect, "/", -1, "{\"sid\":\"a\"}"},
        {"2[\"res\",1,\"x\"]", SocketIoPacketType::Event, "/", -1, "[\"res\",1,\"x\"]"},
        {"2/chat,7[\"a\"]", SocketIoPacketType::Event, "/chat", 7, "[\"a\"]"},
        {"312[{\"ok\":true}]", SocketIoPacketType::Ack, "/", 12, "[{\"ok\":true}]"},
        {"4{\"message\":\"bad token\"}", SocketIoPacketType::Error, "/", -1, "{\"message\":\"bad token\"}"},
        {"51-[\"b\",{\"_placeholder\":true,\"num\":0}]", SocketIoPacketType::BinaryEvent, "/", -1,
         "[\"b\",{\"_placeholder\":true,\"num\":0}]"},
    };
    for (const auto& c : cases) {
        const auto p = SocketIoPacket::Parse(c.text);
        ASSERT_TRUE(p) << c.text;
        EXPECT_EQ(p->type, c.type) << c.text;
        EXPECT_EQ(p->nsp, c.nsp) << c.text;
        EXPECT_EQ(p->id.value_or(-1), c.id) << c.text;
        EXPECT_EQ(p->data.dump(), c.data) << c.text;
        // Encode must give back the very same text, so the cases are written without spaces and
        // leave out the default namespace.
        EXPECT_EQ(p->Encode(), c.text);
    }
    EXPECT_EQ(SocketIoPacket::Parse("2[\"res\",1,\"x\"]")->Args().dump(), "[1,\"x\"]");
    // Among these, an event without data, with an object, or with an array that does not start
    // with a string is refused, as is a binary event without a proper count and dash.
    for (const char* bad :
         {"", "9", "2", "2{}", "2[1]", "2[\"a\"", "5[\"x\"]", "5x-[\"x\"]", "1\n2\n", "3\"s\"", "2/:"})
        EXPECT_FALSE(SocketIoPacket::Parse(bad)) << bad;
}

TEST(SocketIOEvents, LogsEachErrorArgumentAndRunsOnceHandlersOnce) {
    eng::LogCapture log;
    eng::SocketIoSocket socket;
    SocketIOEvents events;
    int connects = 0;
    events.ConnectAction = [&] { ++connects; };
    // The handlers hang on the socket, so Dispatch can feed them packets without any connection.
    events.InitSocketEvent(socket);

    SocketIoPacket error;
    error.type = SocketIoPacketType::Error;
    // The failure line is logged once for the packet, then one line for each element of the array.
    error.data = nlohmann::json::array({"TCP Stream closed: reset", "timeout"});
    socket.Dispatch(error);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"无法连接服务器", "OnSystemEvent_Error：TCP Stream closed: reset",
                                                     "OnSystemEvent_Error：timeout"}));
    log.Clear();
    SocketIoPacket connect;
    connect.type = SocketIoPacketType::Connect;
    socket.Dispatch(connect);
    // The second connect packet must neither run the action nor log, which is why one connect line
    // is expected below.
    socket.Dispatch(connect);
    EXPECT_EQ(connects, 1);
    SocketIoPacket ack;
    ack.type = SocketIoPacketType::Ack;
    socket.Dispatch(ack);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"OnSystemEvent_Connect", "OnSystemEvent_Ack"}));
}

// The Python peer, started with Debian's own interpreter; absent when it
// cannot start here (no python3-socketio).
class SocketIoPeer {
public:
    // Each way out before a full port line leaves port_ at 0, which the fixture takes as having no
    // peer.
    SocketIoPeer() {
        if (access("/usr/bin/python3", X_OK) != 0) return;
        int out[2];
        int in[2];
        if (pipe(out) != 0) return;
        if (pipe(in) != 0) return;
        // The peer ends when its stdin closes, so it dies with this process.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // If the child kept the write end of its own stdin, it would never see that stdin close.
        posix_spawn_file_actions_addclose(&actions, in[1]);
        const std::string script = std::string(QM_TEST_DIR) + "/socketio_peer.py";
        char* argv[] = {const_cast<char*>("/usr/bin/python3"), const_cast<char*>(script.c_str()),
                        const_cast<char*>(kToken), nullptr};
        const int rc = posix_spawn(&pid_, "/usr/bin/python3", &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent gives up the child's ends. With out[1] still open here, read could not report
        // end of file after the peer exits.
        close(out[1]);
        close(in[0]);
        stdin_ = in[1];
        // Programs started later by this process must not inherit the descriptor, or they would
        // hold the peer's stdin open.
        fcntl(stdin_, F_SETFD, FD_CLOEXEC);
        // posix_spawn returns its error and leaves the pid unspecified on failure; -1 keeps the
        // destructor from signalling some other process.
        if (rc != 0) {
            pid_ = -1;
            close(out[0]);
            return;
        }
        // The peer prints its port once it listens.
        std::string line;
        pollfd p{out[0], POLLIN, 0};
        const auto end = std::chrono::steady_clock::now() + 15s;
        while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
            // The short poll lets the loop look at the deadline again even when the peer prints
            // nothing.
            if (poll(&p, 1, 100) <= 0) continue;
            char buf[64];
            const ssize_t n = read(out[0], buf, sizeof(buf));
            if (n <= 0) break;
            line.append(buf, static_cast<std::size_t>(n));
        }
        close(out[0]);
        // Only a line with its newline counts, since the number may arrive in pieces and a partial
        // one would be a wrong port.
        if (line.find('\n') != std::string::npos) port_ = std::atoi(line.c_str());
    }
    ~SocketIoPeer() {
        // Closing stdin and sending SIGTERM both tell the peer to end; waitpid then collects it so
        // that no zombie stays behind.
        if (stdin_ >= 0) close(stdin_);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    int Port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/socket.io/"; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
    int stdin_ = -1;
};

// Steps the loop in real time until `pred` holds.
bool RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the time limit, so one that already holds returns true
    // without a step. A pass advances the loop by 1/60 s but sleeps only 2 ms, so loop time and
    // real time differ.
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        eng::Loop::Step(1.0f / 60.0f);
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

class SocketIo : public ::testing::Test {
protected:
    static void SetUpTestSuite() { peer_ = new SocketIoPeer(); }
    static void TearDownTestSuite() {
        delete peer_;
        peer_ = nullptr;
    }
    void SetUp() override {
        // Skipping leaves SetUp here and the test body does not run, but TearDown still does.
        if (peer_->Port() == 0)
            GTEST_SKIP() << "no Socket.IO peer: /usr/bin/python3 with python3-socketio and "
                            "python3-aiohttp is needed (scripts/install-deps.sh)";
        eng::Scenes::ResetAll();
        eng::Settings::Set("socketio.url", peer_->Url());
    }
    void TearDown() override {
        // Settings outlive a test, so they are removed here, where it also happens after a failed
        // ASSERT. The token setting is used by one test only.
        eng::Settings::Remove("socketio.url");
        eng::Settings::Remove("socketio.token_in_query");
        eng::Scenes::ResetAll();
    }
    static SocketIoPeer* peer_;
};
SocketIoPeer* SocketIo::peer_ = nullptr;

TEST_F(SocketIo, ManagerConnectsSendsAndGetsItsOnceAnswer) {
    eng::LogCapture log;
    SocketIOManager* manager = SocketIOManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The first field is not the address: the connection goes to the peer set under socketio.url.
    // The last field becomes the game parameter of the URL.
    manager->InitSocketIO({"ignored", kToken, "duel"});
    bool connectAction = false;
    manager->SocketIOEvents()->ConnectAction = [&] { connectAction = true; };
    EXPECT_EQ(manager->SocketManager()->ConnectUrl().find(kToken), std::string::npos);  // token not in the URL
    EXPECT_NE(manager->SocketManager()->ConnectUrl().find("game=duel"), std::string::npos);

    std::vector<nlohmann::json> answers;
    // Nothing has waited for the connection yet, so a message sent this early must not get lost.
    manager->SendMsg(
        "ping_me", [&](const nlohmann::json& args) { answers.push_back(args); }, nlohmann::json::array({"hi", 5}));
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    EXPECT_TRUE(connectAction);
    // The peer answers with the game name from the connection, followed by the arguments it was
    // sent.
    EXPECT_EQ(answers[0].dump(), "[\"duel\",\"hi\",5]");
    EXPECT_TRUE(log.Contains("OnSystemEvent_Connect"));
    EXPECT_TRUE(log.Contains("SocketIoPacket{type=2"));  // the event packet is logged

    // No arguments: an empty list. The first once-handler is gone, so one answer each.
    int second = 0;
    manager->SendMsg("ping_me", [&](const nlohmann::json& args) {
        EXPECT_EQ(args.dump(), "[\"duel\"]");
        ++second;
    });
    ASSERT_TRUE(RunUntil([&] { return second == 1; }));
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_FALSE(log.Contains(kToken));

    manager->SendMsg("kick", [](const nlohmann::json&) {});
    ASSERT_TRUE(RunUntil([&] { return log.Contains("OnSystemEvent_Disconnect"); }));
    // A few more frames give a wrongly reported failure the chance to show up in the log.
    eng::Loop::RunFrames(5);
    EXPECT_FALSE(log.Contains("无法连接服务器"));  // a disconnect by the server is no failure
}

TEST_F(SocketIo, RefusedTokenAndDeadAddressAreLogged) {
    eng::LogCapture log;
    eng::Settings::Set("socketio.token_in_query", "true");  // the peer refuses a token in the query
    SocketIOManager* manager = SocketIOManager::Instance();
    manager->InitSocketIO({"", kToken, "duel"});
    ASSERT_TRUE(RunUntil([&] { return log.Contains("OnSystemEvent_Error：bad token"); }));
    EXPECT_FALSE(log.Contains("OnSystemEvent_Connect"));

    // An error packet also logs 无法连接服务器, so without clearing, the next wait would end at once on
    // the line from the refused token.
    log.Clear();
    eng::Settings::Set("socketio.url", "http://127.0.0.1:1/socket.io/");
    // The new address takes effect without another InitSocketIO, so reconnecting has to read the
    // setting again.
    manager->ReConnectServer();
    ASSERT_TRUE(RunUntil([&] { return log.Contains("无法连接服务器"); }));
    EXPECT_TRUE(log.Contains("OnSystemEvent_Error：TCP Stream closed"));

    log.Clear();
    eng::Settings::Set("socketio.url", "https://127.0.0.1:7001/socket.io/");  // no TLS here: said, not dropped
    manager->ReConnectServer();
    ASSERT_TRUE(RunUntil([&] { return log.Contains("OnSystemEvent_Error：unsupported server address"); }));
    EXPECT_FALSE(log.Contains(kToken));
}

TEST_F(SocketIo, TestComponentChatsWithTheHost) {
    eng::LogCapture log;
    auto* object = eng::SceneObject::Create("SocketIOTest");
    auto* test = object->AddComp<SocketIOTest>();
    // Set after AddComp, so the component must not need the address before the loop first steps.
    test->host = peer_->Url();
    ASSERT_TRUE(RunUntil([&] { return log.Contains("hello from quillmoor"); }));
    // These two lines are not waited for; they must be in the log by the time the greeting is.
    EXPECT_TRUE(log.Contains("连接上"));
    EXPECT_TRUE(log.Contains("got"));
}

}  // namespace
