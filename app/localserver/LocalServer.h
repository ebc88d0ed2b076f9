// The local stand-in of the game server: a loopback HTTP server (127.0.0.1
// only) answering every operation of the game client from the player state in
// one SQLite file. The executable runs one until it is told to stop; tests
// start one in-process on a free port and may make chosen routes misbehave.
//
//   LocalServer server({.port = 0, .dbFile = path});
//   server.Start();                       // false (error on the log) on failure
//   ... "http://127.0.0.1:" + server.Port() ...
//   server.Faults().Set("startGame", {.kind = RouteFault::Kind::Drop});
//   server.Stop();                        // prompt, also with a delayed answer running
#pragma once

#include "app/localserver/FaultPlan.h"
#include "app/localserver/RequestDispatcher.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

class LocalServer {
public:
    struct Options {
        int port = 8891;  // 0: any free port
        std::string dbFile = "localserver.db";
        int threads = 64;
    };

    explicit LocalServer(Options options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    bool Start();
    void Stop();
    bool Running() const;
    int Port() const { return port_; }
    std::string BaseUrl() const;

    FaultPlan& Faults() { return faults_; }
    const RouteTable& Routes() const { return dispatcher_.Routes(); }
    // Tests set the server's clock (ms since 1970); nullptr restores the real one.
    void SetClock(RequestDispatcher::Clock clock) { dispatcher_.SetClock(std::move(clock)); }

private:
    void Serve(const httplib::Request& request, httplib::Response& response);
    void SleepUnlessStopping(int ms) const;

    Options options_;
    RequestDispatcher dispatcher_;
    FaultPlan faults_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    int port_ = 0;
};
