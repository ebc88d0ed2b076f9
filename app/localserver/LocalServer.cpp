#include "app/localserver/LocalServer.h"

#include "app/localserver/GatedHttpServer.h"
#include "app/localserver/ReplyCode.h"
#include "app/localserver/RouteTable.h"
#include "engine/log/Log.h"

#include <fmt/format.h>
#include <httplib.h>
#include <sys/socket.h>

#include <chrono>

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr int kBacklog = 1024;  // httplib's compiled-in 5 drops bursts of connections
constexpr std::size_t kMaxBody = 1 << 20;
constexpr const char* kJson = "application/json; charset=utf-8";

}  // namespace

LocalServer::LocalServer(Options options) : options_(std::move(options)) {}

LocalServer::~LocalServer() { Stop(); }

bool LocalServer::Start() {
    if (http_) return true;
    std::string error;
    if (!dispatcher_.Open(options_.dbFile, error)) {
        eng::Log::Error(fmt::format("localserver: cannot open the database {}: {}", options_.dbFile, error));
        return false;
    }
    stopping_ = false;
    GatedHttpServer::Limits limits;
    limits.gate.deadlineMs = options_.requestDeadlineMs;
    limits.workers = options_.threads;
    http_ = std::make_unique<GatedHttpServer>(limits, [this](const std::string& reason) {
        eng::Log::Warn(fmt::format("localserver: a request refused on arrival ({})", reason));
        return RequestDispatcher::Envelope(ReplyCode::BadField, reason, dispatcher_.Now(), {});
    });
    if (!http_->Prepare()) {
        http_.reset();
        dispatcher_.Close();
        return false;
    }
    int listenFd = -1;
    http_->set_socket_options([&listenFd](socket_t fd) {
        int yes = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listenFd = fd;
    });
    http_->set_payload_max_length(kMaxBody);
    // cpp-httplib's own refusals (a form past its built-in 8 KiB, a body past
    // kMaxBody, a malformed request) get the envelope every refusal has.
    http_->set_error_handler([this](const httplib::Request& req, httplib::Response& res) {
        eng::Log::Warn(fmt::format("localserver: {} {} refused by the HTTP layer ({})", req.method, req.path,
                                   res.status));
        const bool tooLarge = res.status == 413;
        const bool unknown = res.status == 404 || res.status == 405;
        const int32_t code = unknown ? ReplyCode::UnknownRoute : ReplyCode::BadField;
        const char* message = tooLarge ? "Request too large" : unknown ? "Unknown route" : "Bad request";
        res.status = 200;
        res.set_content(RequestDispatcher::Envelope(code, message, dispatcher_.Now(), {}), kJson);
    });
    const auto serve = [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); };
    http_->Post(".*", serve);
    http_->Get(".*", serve);

    bool bound = false;
    if (options_.port == 0) {
        port_ = http_->bind_to_any_port(kHost);
        bound = port_ > 0;
    } else {
        port_ = options_.port;
        bound = http_->bind_to_port(kHost, port_);
    }
    if (!bound) {
        eng::Log::Error(fmt::format("localserver: cannot listen on {}:{}", kHost, options_.port));
        http_->Shutdown();
        http_.reset();
        dispatcher_.Close();
        return false;
    }
    if (listenFd >= 0) ::listen(listenFd, kBacklog);  // listen() again raises the backlog on Linux
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    for (int i = 0; i < 2000 && !http_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    eng::Log::Info(fmt::format("localserver: listening on {}", BaseUrl()));
    return true;
}

void LocalServer::Stop() {
    if (!http_) return;
    stopping_ = true;
    http_->stop();
    if (thread_.joinable()) thread_.join();
    http_->Shutdown();
    http_.reset();
    dispatcher_.Close();
}

bool LocalServer::Running() const { return http_ && http_->is_running(); }

std::string LocalServer::BaseUrl() const { return fmt::format("http://{}:{}", kHost, port_); }

void LocalServer::SleepUnlessStopping(int ms) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!stopping_ && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

void LocalServer::Serve(const httplib::Request& req, httplib::Response& res) {
    if (auto fault = faults_.Take(std::string(RouteTable::NameOf(req.path)))) {
        switch (fault->kind) {
            case RouteFault::Kind::Refuse:
                res.set_content(RequestDispatcher::Envelope(fault->code, fault->message, dispatcher_.Now(), {}), kJson);
                return;
            case RouteFault::Kind::Drop:
                // Headers promise a body that never comes: the client sees the connection end.
                res.set_content_provider(64, kJson, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
                return;
            case RouteFault::Kind::Garble:
                res.set_content("{\"header\":{\"code\":0,\"msg\":\"\",\"body\":{\"wal\x01\xfe", kJson);
                return;
            case RouteFault::Kind::Delay:
                SleepUnlessStopping(fault->delayMs);
                break;
        }
    }
    RequestDispatcher::Request request;
    request.path = req.method == "POST" ? req.path : "";  // every operation is a POST
    for (const auto& [key, value] : req.params) request.fields.emplace_back(key, value);
    for (const auto& [key, file] : req.files) request.fields.emplace_back(key, file.content);
    if (req.has_header("uid")) request.uid = req.get_header_value("uid");
    res.set_content(dispatcher_.Handle(request), kJson);
}
