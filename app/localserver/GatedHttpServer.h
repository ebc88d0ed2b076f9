// cpp-httplib's server with the connection gate in front: the accepted socket
// waits in the gate (no thread held) until its request has arrived, then one
// of `workers` threads answers it on a GateStream and closes the connection.
// One request per connection, so an idle keep-alive never holds a worker
// either. A request the gate refuses gets `refusal`'s JSON at once, as an
// HTTP 200 reply, with no worker involved. Stop with stop(), join the
// listening thread, then Shutdown().
#pragma once

#include "app/localserver/ConnectionGate.h"

#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class GatedHttpServer : public httplib::Server {
public:
    struct Limits {
        ConnectionGate::Limits gate;
        int writeTimeoutMs = 5000;
        int workers = 16;
    };

    // The JSON body that answers a request refused for `reason`.
    using RefusalBody = std::function<std::string(const std::string& reason)>;

    GatedHttpServer(Limits limits, RefusalBody refusal);
    ~GatedHttpServer() override;

    // Starts the gate and the workers; false (error on the log) on failure.
    bool Prepare();
    // Closes the waiting connections and lets the running requests finish.
    void Shutdown();

private:
    bool process_and_close_socket(socket_t sock) override;
    void Answer(int fd, std::string bytes, ConnectionGate::Clock::time_point deadline);

    Limits limits_;
    ConnectionGate gate_;
    std::unique_ptr<httplib::ThreadPool> workers_;
};
