// Answers one request of the game client: finds its route, checks the "uid"
// header against the accounts, runs the handler inside one database
// transaction and wraps the result in the reply envelope
//   {"header":{"code":0,"msg":"","time":"<ms>"},"body":{...}}
// Every refusal and failure becomes a non-zero code with a message (and no
// change to the stored state); nothing a client sends can crash the server.
// Requests are served one at a time, which is plenty for one local player.
#pragma once

#include "app/localserver/PlayerStore.h"
#include "app/localserver/RouteTable.h"
#include "app/localserver/SqliteDb.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

class RequestDispatcher {
public:
    using Clock = std::function<int64_t()>;  // ms since 1970

    RequestDispatcher();

    // Opens the database and creates the schema; false with `error` on failure.
    bool Open(const std::string& dbFile, std::string& error);
    void Close();
    void SetClock(Clock clock);

    struct Request {
        std::string path;
        RouteContext::Fields fields;
        std::optional<std::string> uid;  // the "uid" header, when sent
    };
    // The reply text; `code` receives the header code.
    std::string Handle(const Request& request, int32_t* code = nullptr);

    static std::string Envelope(int32_t code, const std::string& message, int64_t now, nlohmann::json body);
    const RouteTable& Routes() const { return routes_; }
    int64_t Now() const;

private:
    nlohmann::json Run(const RouteTable::Route& route, const Request& request, int64_t now);

    std::mutex mutex_;
    SqliteDb db_;
    PlayerStore store_;
    RouteTable routes_;
    Clock clock_;
};
