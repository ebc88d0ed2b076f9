/*
 * Runs a real LocalServer on a temporary database and drives it over HTTP. Start must come before
 * any request, since Send takes the address from the live server. Login stores the uid that Call
 * and EditProfile then use; Post sends none.
 */
#include "ServerHarness.h"

#include "app/localserver/PlayerStore.h"
#include "app/localserver/RouteTable.h"
#include "app/localserver/SqliteDb.h"

#include <random>

ServerHarness::ServerHarness() {
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() / ("qm_localserver_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
    dbFile_ = dir_ / "server.db";
}

ServerHarness::~ServerHarness() {
    Stop();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

bool ServerHarness::Start() {
    server_ = std::make_unique<LocalServer>(LocalServer::Options{0, dbFile_.string(), 16, requestDeadlineMs});
    // The clock reads the member at each call, so a test moves server time just by assigning now.
    server_->SetClock([this] { return now; });
    return server_->Start();
}

void ServerHarness::Stop() {
    if (server_) server_->Stop();
    // The reset makes a second Stop harmless, as when the destructor follows an explicit one.
    server_.reset();
}

bool ServerHarness::Restart() {
    Stop();
    return Start();
}

ServerHarness::Reply ServerHarness::Send(const std::string& route, const Fields& fields, const std::string& uid,
                                         int timeoutMs) {
    eng::HttpRequestSpec spec;
    spec.url = server_->BaseUrl() + RouteTable::PathOf(route);
    spec.fields = fields;
    if (!uid.empty()) spec.headers.emplace_back("uid", uid);
    spec.headers.emplace_back("v", "1.0.3");
    spec.headers.emplace_back("appId", "273");
    spec.headers.emplace_back("p", "4");
    spec.timeoutMs = timeoutMs;
    Reply reply;
    eng::HttpClient::Send(spec, [&reply](eng::HttpRequestId, eng::HttpState state, const eng::HttpResponse& r) {
        reply.state = state;
        reply.status = r.status;
        reply.body = r.body;
    });
    // The callback writes to the local reply by reference, so it has to run before this function
    // returns. The drain gets 3 s beyond the request's own timeout: 5000 gives 8000.
    eng::HttpClient::Drain(timeoutMs + 3000);
    // With exceptions off, a malformed body parses to a discarded value, which is no object, so
    // code stays -1.
    reply.json = nlohmann::json::parse(reply.body, nullptr, false);
    if (reply.json.is_object() && reply.json.contains("header") && reply.json["header"].contains("code") &&
        reply.json["header"]["code"].is_number_integer())
        reply.code = reply.json["header"]["code"].get<int32_t>();
    return reply;
}

ServerHarness::Reply ServerHarness::Post(const std::string& route, const Fields& fields, int timeoutMs) {
    return Send(route, fields, "", timeoutMs);
}

ServerHarness::Reply ServerHarness::PostAs(int64_t uid, const std::string& route, const Fields& fields) {
    return Send(route, fields, std::to_string(uid), 5000);
}

int64_t ServerHarness::Login(const std::string& code, const std::string& token) {
    const Reply reply = Post("platformLogin", {{"uniqueCode", code}, {"token", token}});
    // A refused login returns 0 and leaves the earlier uid in place.
    if (reply.code != 0) return 0;
    uid_ = reply.json["body"]["user"]["id"].get<int64_t>();
    return uid_;
}

bool ServerHarness::EditProfile(const std::function<void(PlayerProfile&)>& edit) {
    SqliteDb db;
    std::string error;
    if (!db.Open(dbFile_.string(), error)) return false;
    PlayerStore store(db);
    auto profile = store.LoadProfile(uid_);
    if (!profile) return false;
    edit(*profile);
    store.SaveProfile(*profile);
    return true;
}
