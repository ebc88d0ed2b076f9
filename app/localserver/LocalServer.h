// The local stand-in of the game server: a loopback HTTP server (127.0.0.1
// only) answering every operation of the game client from the player state in
// one SQLite file. The executable runs one until it is told to stop; tests
// start one in-process on a free port and may make chosen routes misbehave.
// A new connection waits in a gate without holding a worker until its whole
// request has arrived (or its deadline has passed), so idle and slow peers
// cannot starve the others; every connection carries one request.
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

class GatedHttpServer;

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

class LocalServer {
public:
    struct Options {
        int port = 8891;  // 0: any free port
        std::string dbFile = "localserver.db";
        int threads = 64;             // workers answering requests that have arrived
        int requestDeadlineMs = 3000;  // a connection's whole request must arrive within this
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
    std::unique_ptr<GatedHttpServer> http_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    int port_ = 0;
};
