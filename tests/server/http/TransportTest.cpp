/*
 * Checks how an HttpApi value becomes a POST with the game's headers, and how a reply or a failure
 * finds its way back to the caller's handlers. The client tests start requests with RequestData,
 * pump until the work is done, and only then look at what the fake server saw or what the handlers
 * stored. Name, route and log redaction checks need no server. Uid is static state, so the point
 * at which a test sets it decides which headers go out.
 */
#include "ClientFixture.h"

#include "engine/log/Log.h"
#include "engine/res/App.h"
#include "server/http/HttpApi.h"
#include "server/http/HttpController.h"

#include <algorithm>

using namespace httptest;

namespace {

using Headers = std::vector<std::pair<std::string, std::string>>;

// The game's own headers, in order (the HTTP client adds Host and the like).
Headers GameHeaders(const SeenRequest& r) {
    Headers out;
    // Arrival order is kept, so comparing the result with a list checks the order of the headers
    // as well as their values, and a missing uid shows up as a shorter list.
    for (const auto& h : r.headers)
        if (h.first == "uid" || h.first == "v" || h.first == "appId" || h.first == "p") out.push_back(h);
    return out;
}

}  // namespace

TEST(HttpApiTest, NamesAndRoutes) {
    EXPECT_EQ(HttpApiName(HttpApi::logOffAccount), "logOffAccount");
    EXPECT_EQ(static_cast<int>(HttpApi::checkVersion), 42);
    EXPECT_EQ(static_cast<int>(HttpApi::getOrderUpdatedData), 69);
    // 70 is one past getOrderUpdatedData, and a value without a name must give an empty string.
    EXPECT_EQ(HttpApiName(static_cast<HttpApi>(70)), "");
    struct Case {
        HttpApi api;
        const char* path;
    } cases[] = {
        {HttpApi::guideReward, "/user/guideReward"},           {HttpApi::checkVersion, "/game/checkVersion"},
        {HttpApi::logOffAccount, "/game/logOffAccount"},       {HttpApi::platformLogin, "/user/platformLogin"},
        {HttpApi::visitorLogin, "/user/visitorLogin"},         {HttpApi::noviceGuide, "/user/noviceGuide"},
        {HttpApi::receiveTaskAward, "/game/receiveTaskAward"},
    };
    // The last path segment equals the API name, but the /user or /game prefix differs by call, so
    // both groups are sampled.
    for (const auto& c : cases) EXPECT_EQ(HttpController::PathOf(c.api), c.path);
}

TEST_F(ClientTest, HeadersBeforeAndAfterLogin) {
    eng::App::SetVersion("1.2.3");
    eng::LogCapture capture;
    HttpController::RequestData(HttpApi::startGame, nullptr, nullptr, nullptr);
    // The first request has to be finished before Uid is set, or it would no longer stand for the
    // state before login.
    PumpIdle();
    // This is 2^53 + 1, which a double cannot hold: a uid that passed through one would come out
    // as 9007199254740992.
    HttpServerManager::Uid = "9007199254740993";
    HttpFields fields = {{"gameType", "1"}};
    HttpController::RequestData(HttpApi::startGame, &fields, nullptr, nullptr);
    PumpIdle();

    const auto seen = server->Seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].path, "/game/startGame");
    EXPECT_EQ(seen[0].body, "");  // no fields, still a POST with the headers
    EXPECT_EQ(GameHeaders(seen[0]), (Headers{{"v", "1.2.3"}, {"appId", "273"}, {"p", "4"}}));
    EXPECT_EQ(GameHeaders(seen[1]),
              (Headers{{"uid", "9007199254740993"}, {"v", "1.2.3"}, {"appId", "273"}, {"p", "4"}}));
    EXPECT_EQ(seen[1].body, "gameType=1");
    EXPECT_EQ(HttpServerManager::AppId, "273");

    const auto lines = capture.Lines();
    const std::string expected = "请求BASEURL----   " + server->Url() + "/game/startGame";
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(expected) != std::string::npos && l.find("Network") != std::string::npos;
    }));
}

TEST_F(ClientTest, ErrorStatusStillReachesTheHandlerAndClosesTheOverlay) {
    LobbyUIController* lobby = MakeLobby();
    lobby->LoadingPanel->OpenPanel(true);
    EXPECT_FALSE(eventSystem->ActiveSelf());
    CannedReply reply;
    reply.status = 500;
    reply.body = "oops";
    server->Answer("/game/getStoreData", reply);
    std::string got;
    HttpController::RequestData(
        HttpApi::getStoreData, nullptr, [&](const std::string& body) { got = body; }, nullptr);
    // The wait ends on a non-empty body, so the canned reply needs some text even though its
    // status is 500.
    ASSERT_TRUE(PumpUntil([&] { return !got.empty(); }));
    EXPECT_EQ(got, "oops");
    EXPECT_FALSE(lobby->LoadingPanel->Owner().ActiveSelf());
    EXPECT_TRUE(eventSystem->ActiveSelf());
}

TEST_F(ClientTest, FailureWithoutHandlerIsQuietAndFailureHandlerRunsOnce) {
    // Nothing listens on this port, so the connection itself fails and no status or body exists to
    // hand over.
    eng::Settings::Set("server.url", "http://127.0.0.1:" + std::to_string(FakeServer::ClosedPort()));
    // With both handlers null, the failure has nobody to report to and must pass without a crash
    // or an effect on the next request.
    HttpController::RequestData(HttpApi::startGame, nullptr, nullptr, nullptr);
    int failures = 0, replies = 0;
    HttpController::RequestData(
        HttpApi::startGame, nullptr, [&](const std::string&) { ++replies; }, [&] { ++failures; });
    PumpIdle();
    // Two requests failed but only the second has a handler, hence a count of one.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(replies, 0);
}

TEST_F(ClientTest, OverlappingRequestsKeepTheirOwnHandlers) {
    CannedReply slow;
    // The delay holds back the first reply while the second request is under way. If the client
    // kept one shared handler, "first" could land in b or overwrite the other result.
    slow.delayMs = 300;
    slow.body = "first";
    server->Answer("/game/getStoreData", slow);
    Answer("/game/getTaskData", "second");
    std::string a, b;
    HttpController::RequestData(
        HttpApi::getStoreData, nullptr, [&](const std::string& t) { a = t; }, nullptr);
    HttpController::RequestData(
        HttpApi::getTaskData, nullptr, [&](const std::string& t) { b = t; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !a.empty() && !b.empty(); }));
    EXPECT_EQ(a, "first");
    EXPECT_EQ(b, "second");
}

TEST(HttpServerManagerLogTest, RedactsLoginSecretsAtAnyDepth) {
    // The secrets sit at two depths, in body.user and in an object inside an array, so redaction
    // has to walk objects and lists alike. The plain id must survive.
    const std::string body =
        R"({"header":{"code":0},"body":{"user":{"id":5,"openId":"OPEN-1","account":"ACC-1","token":"TOK-1"},)"
        R"("list":[{"uniqueCode":"UC-1"}]}})";
    const std::string shown = HttpServerManager::RedactForLog(body);
    for (const char* secret : {"OPEN-1", "ACC-1", "TOK-1", "UC-1"}) EXPECT_EQ(shown.find(secret), std::string::npos);
    EXPECT_NE(shown.find("\"id\":5"), std::string::npos);
    // Text that does not parse has no fields to pick out, so only its length is shown: "token=abc"
    // is 9 bytes.
    EXPECT_EQ(HttpServerManager::RedactForLog("token=abc"), "(not JSON, 9 bytes)");
}
