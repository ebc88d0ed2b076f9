#include "app/localserver/GatedHttpServer.h"

#include "app/localserver/GateStream.h"

#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

GatedHttpServer::GatedHttpServer(Limits limits, RefusalBody refusal)
    : limits_(limits),
      gate_(
          limits.gate,
          [this](int fd, std::string bytes, ConnectionGate::Clock::time_point deadline) {
              workers_->enqueue(
                  [this, fd, bytes = std::move(bytes), deadline]() mutable { Answer(fd, std::move(bytes), deadline); });
          },
          [refusal = std::move(refusal)](const std::string& reason) {
              const std::string body = refusal(reason);
              return fmt::format(
                  "HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: {}\r\n"
                  "Connection: close\r\n\r\n{}",
                  body.size(), body);
          }) {
    // The accepting thread only hands the socket to the gate, which never blocks.
    new_task_queue = [] { return new httplib::ThreadPool(1); };
}

GatedHttpServer::~GatedHttpServer() { Shutdown(); }

bool GatedHttpServer::Prepare() {
    if (!workers_) workers_ = std::make_unique<httplib::ThreadPool>(std::size_t(std::max(1, limits_.workers)));
    return gate_.Start();
}

void GatedHttpServer::Shutdown() {
    gate_.Stop();
    if (workers_) workers_->shutdown();
    workers_.reset();
}

bool GatedHttpServer::process_and_close_socket(socket_t sock) {
    gate_.Add(sock);
    return true;
}

void GatedHttpServer::Answer(int fd, std::string bytes, ConnectionGate::Clock::time_point deadline) {
    GateStream stream(fd, std::move(bytes), deadline, std::chrono::milliseconds(limits_.writeTimeoutMs));
    bool closed = false;
    process_request(stream, /*close_connection=*/true, closed, nullptr);
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}
