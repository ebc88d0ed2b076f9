// Answers one request of the game client: finds its route, checks the "uid"
// header against the accounts, runs the handler inside one database
// transaction and wraps the result in the reply envelope
//   {"header":{"code":0,"msg":"","time":"<ms>"},"body":{...}}
// Every refusal and failure becomes a non-zero code with a message (and no
// change to the stored state); nothing a client sends can crash the server.
// A request first runs on a read-only connection of its own, beside the
// others under WAL; the first write it tries sends it, from scratch, to the
// one writer connection, where requests that write run one at a time (so two
// racing requests of one player are applied one after the other).
#pragma once

#include "app/localserver/PlayerStore.h"
#include "app/localserver/RouteTable.h"
#include "app/localserver/SqliteDb.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    struct Connection {
        SqliteDb db;
        PlayerStore store{db};
    };
    struct Outcome {
        int32_t code = 0;
        std::string message;
        nlohmann::json body;
    };

    // Runs the request in one transaction on `c`; SqlReadOnly passes through.
    Outcome RunOn(Connection& c, const RouteTable::Route& route, const Request& request, int64_t now);
    nlohmann::json Run(PlayerStore& store, const RouteTable::Route& route, const Request& request, int64_t now);
    std::unique_ptr<Connection> TakeReader();
    void GiveBack(std::unique_ptr<Connection> reader);
    int64_t ClockNow() const;

    std::mutex writerMutex_;  // the writer's transactions, and opening and closing
    Connection writer_;
    std::string dbFile_;
    std::atomic<bool> open_{false};
    std::mutex readersMutex_;
    std::vector<std::unique_ptr<Connection>> idleReaders_;  // guarded by readersMutex_
    RouteTable routes_;
    mutable std::mutex clockMutex_;
    Clock clock_;
};
