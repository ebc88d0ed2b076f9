// The local stand-in of the game server, for offline play and tests:
//   localserver --port 8891 --db FILE
// Listens on 127.0.0.1 only and runs until SIGINT or SIGTERM.
#include "app/localserver/LocalServer.h"
#include "engine/log/Log.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <thread>

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Quillmoor local game server"};
    LocalServer::Options options;
    app.add_option("--port", options.port, "Port on 127.0.0.1 (0: any free port)")->check(CLI::Range(0, 65535));
    app.add_option("--db", options.dbFile, "SQLite file with the accounts and player state");
    CLI11_PARSE(app, argc, argv);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    LocalServer server(options);
    if (!server.Start()) return 1;
    while (!g_stop && server.Running()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    eng::Log::Info("localserver: stopped");
    return 0;
}
