// The local server under many clients at once, over loopback HTTP as the game
// talks to it. `clients`: 64 logged-in players, each sending the lobby's
// requests one after another for a few seconds (five data replies and one
// login in six); requests/s over all, p50 and p99 of one request's time.
// `held_workers`: 200 peers that each send a request the server cannot read
// at once (waiting for "100 Continue", chunked, a body past 64 KB, a length
// past 1 MB, no length), left open, then one normal request's time.
#include "app/localserver/LocalServer.h"
#include "engine/log/Log.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Fixture {
    std::filesystem::path dir;
    std::unique_ptr<LocalServer> server;

    Fixture() {
        eng::Log::SetConsole(false);
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("qm_bench_ls_" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        server = std::make_unique<LocalServer>(LocalServer::Options{.port = 0, .dbFile = (dir / "s.db").string()});
        if (!server->Start()) server.reset();
    }
    ~Fixture() {
        if (server) server->Stop();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

struct Post {
    std::string path;
    std::string body;
};

// Sends one request on a new connection (the server carries one per connection).
bool Send(int port, const std::string& uid, const Post& post, std::string* reply = nullptr) {
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(false);
    client.set_read_timeout(30, 0);
    httplib::Headers headers{{"v", "1.0.3"}, {"appId", "273"}, {"p", "4"}};
    if (!uid.empty()) headers.emplace("uid", uid);
    auto res = client.Post(post.path.c_str(), headers, post.body, "application/x-www-form-urlencoded");
    if (!res || res->status != 200 || res->body.find("\"code\":0") == std::string::npos) return false;
    if (reply) *reply = res->body;
    return true;
}

std::string UidOf(const std::string& login) {
    const auto reply = nlohmann::json::parse(login, nullptr, false);
    const auto id = reply.is_object() ? reply["body"]["user"]["id"] : nlohmann::json();
    return id.is_number_integer() ? std::to_string(id.get<int64_t>()) : std::string();
}

double Percentile(std::vector<double>& v, double p) {
    if (v.empty()) return 0;
    const std::size_t k = std::min(v.size() - 1, std::size_t(p * double(v.size())));
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(k), v.end());
    return v[k];
}

void Clients(benchmark::State& state) {
    const int clients = int(state.range(0));
    const auto seconds = std::chrono::seconds(state.range(1));
    Fixture f;
    if (!f.server) {
        state.SkipWithError("server did not start");
        return;
    }
    const int port = f.server->Port();
    const auto count = std::size_t(clients);
    std::vector<std::string> uids(count), logins(count);
    for (int i = 0; i < clients; ++i) {
        logins[std::size_t(i)] = "uniqueCode=bench-" + std::to_string(i) + "&token=t";
        std::string reply;
        if (!Send(port, "", {"/user/platformLogin", logins[std::size_t(i)]}, &reply)) {
            state.SkipWithError("login failed");
            return;
        }
        uids[std::size_t(i)] = UidOf(reply);
    }
    for (auto _ : state) {
        std::atomic<long> failed{0};
        std::vector<std::vector<double>> times(count);
        const auto until = Clock::now() + seconds;
        std::vector<std::thread> threads;
        for (int i = 0; i < clients; ++i) {
            threads.emplace_back([&, i] {
                const std::vector<Post> lobby = {
                    {"/game/getStoreData", ""},    {"/game/getTaskData", ""},
                    {"/game/getArtifactData", ""}, {"/game/getChallengeData", ""},
                    {"/game/getMailData", ""},     {"/user/platformLogin", logins[std::size_t(i)]}};
                for (std::size_t n = 0; Clock::now() < until; ++n) {
                    const auto start = Clock::now();
                    if (!Send(port, uids[std::size_t(i)], lobby[n % lobby.size()])) ++failed;
                    times[std::size_t(i)].push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                }
            });
        }
        for (auto& t : threads) t.join();
        std::vector<double> all;
        for (auto& t : times) all.insert(all.end(), t.begin(), t.end());
        state.counters["requests_per_s"] = double(all.size()) / double(seconds.count());
        state.counters["p50_ms"] = Percentile(all, 0.50);
        state.counters["p99_ms"] = Percentile(all, 0.99);
        state.counters["failed"] = double(failed.load());
    }
}
BENCHMARK(Clients)->Args({64, 5})->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

int Connect(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

void HeldWorkers(benchmark::State& state) {
    Fixture f;
    if (!f.server) {
        state.SkipWithError("server did not start");
        return;
    }
    const int port = f.server->Port();
    const std::string head = "POST /game/checkVersion HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::string shapes[] = {
        head + "Content-Length: 10\r\nExpect: 100-continue\r\n\r\n",
        head + "Transfer-Encoding: chunked\r\n\r\n4\r\nopen\r\n",
        head + "Content-Length: 70000\r\n\r\n" + std::string(70000, 'a'),
        head + "Content-Length: 2000000\r\n\r\n",
        head + "\r\n",
    };
    for (auto _ : state) {
        std::vector<int> peers;
        for (int i = 0; i < 200; ++i) {
            const int fd = Connect(port);
            if (fd < 0) continue;
            const std::string& s = shapes[std::size_t(i) % std::size(shapes)];
            [[maybe_unused]] const ssize_t n = ::send(fd, s.data(), s.size(), MSG_NOSIGNAL);
            peers.push_back(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // every peer is in
        const auto start = Clock::now();
        const bool ok = Send(port, "", {"/game/checkVersion", "openId=thisOpenid"});
        state.counters["normal_request_ms"] = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        state.counters["answered"] = ok ? 1 : 0;
        for (int fd : peers) ::close(fd);
    }
}
BENCHMARK(HeldWorkers)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
