// A local server on a free loopback port with its own database file, and a
// client that posts to it through the engine's HTTP client the way the game
// does (form fields, "uid" after login, "v", "appId", "p").
#pragma once

#include "app/localserver/LocalServer.h"
#include "app/localserver/PlayerProfile.h"
#include "engine/json/JsonMapper.h"
#include "engine/net/HttpClient.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ServerHarness {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    struct Reply {
        eng::HttpState state = eng::HttpState::Initial;
        long status = 0;
        std::string body;
        int32_t code = -1;  // header.code, -1 when the body is not an envelope
        nlohmann::json json;
    };

    ServerHarness();
    ~ServerHarness();

    LocalServer& Server() { return *server_; }
    bool Start();
    void Stop();
    // Stops and starts again on the same database file (a new port).
    bool Restart();

    Reply Post(const std::string& route, const Fields& fields = {}, int timeoutMs = 5000);
    Reply PostAs(int64_t uid, const std::string& route, const Fields& fields = {});
    // Logs in with platformLogin and remembers the uid for Call.
    int64_t Login(const std::string& code = "player-1", const std::string& token = "token-1");
    Reply Call(const std::string& route, const Fields& fields = {}) { return PostAs(uid_, route, fields); }

    template <class Record>
    std::shared_ptr<Record> Read(const Reply& reply) {
        return eng::JsonMapper::Read<Record>(reply.body).record;
    }

    const std::filesystem::path& DbFile() const { return dbFile_; }
    // Changes the logged-in player's stored row through a second connection
    // (as an old or tampered database would hold it); false when it cannot.
    bool EditProfile(const std::function<void(PlayerProfile&)>& edit);
    int64_t Uid() const { return uid_; }
    // Used by the next Start.
    int requestDeadlineMs = LocalServer::Options{}.requestDeadlineMs;
    // The game server's clock, moved forward by tests (ms since 1970).
    int64_t now = 1798000000000;

private:
    Reply Send(const std::string& route, const Fields& fields, const std::string& uid, int timeoutMs);

    std::filesystem::path dir_;
    std::filesystem::path dbFile_;
    std::unique_ptr<LocalServer> server_;
    int64_t uid_ = 0;
};
