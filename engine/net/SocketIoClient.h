// A Socket.IO client over Engine.IO v4 on a WebSocket (no polling phase).
// SocketIoClient is the connection ("manager"); Root() is its "/" socket,
// where events are emitted and handlers registered. The client polls itself
// in the loop's Network phase, so every handler runs on the main thread.
// Emits made before the namespace is connected wait and go out on connect.
// There is no reconnection: a lost link raises the error and disconnect
// system events once.
#pragma once

#include "engine/net/SocketIoPacket.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class WebSocket;

class SocketIoSocket {
public:
    using EventHandler = std::function<void(const nlohmann::json& args)>;
    using SystemHandler = std::function<void(const SocketIoPacket& packet)>;

    // Emits ["event", args...]; `args` is an array (null counts as empty).
    void Emit(const std::string& event, const nlohmann::json& args = nlohmann::json::array());
    void On(const std::string& event, EventHandler handler);
    void Once(const std::string& event, EventHandler handler);
    // System events by packet type: Connect, Disconnect, Event (every event
    // packet), Ack, Error (arguments: the error texts), BinaryEvent, BinaryAck.
    void OnSystem(SocketIoPacketType type, SystemHandler handler);
    void OnceSystem(SocketIoPacketType type, SystemHandler handler);

    bool Connected() const { return connected_; }

    // Hands a packet to the handlers as if the server had sent it (the
    // client does this for every packet; tests may too).
    void Dispatch(const SocketIoPacket& packet);

private:
    friend class SocketIoClient;
    template <class H>
    struct Entry {
        H handler;
        bool once;
    };
    void RaiseSystem(SocketIoPacketType type, const SocketIoPacket& packet);

    std::function<void(const std::string&)> send_;  // set by the client
    bool connected_ = false;
    std::vector<std::string> pending_;
    std::multimap<std::string, Entry<EventHandler>> events_;
    std::multimap<int, Entry<SystemHandler>> system_;
};

class SocketIoClient {
public:
    struct Options {
        std::vector<std::pair<std::string, std::string>> query;    // added to the URL
        std::vector<std::pair<std::string, std::string>> headers;  // sent with the upgrade request
        nlohmann::json auth;                                       // sent with the namespace connect
        int openTimeoutMs = 5000;
        std::size_t maxMessageBytes = 1 << 20;
    };

    // `url`: "http://host:port/socket.io/" (or ws://); connects at once.
    SocketIoClient(const std::string& url, Options options);
    ~SocketIoClient();
    SocketIoClient(const SocketIoClient&) = delete;
    SocketIoClient& operator=(const SocketIoClient&) = delete;

    std::shared_ptr<SocketIoSocket> Root() const { return root_; }
    void Close();
    // The loop hook calls this; tests without a loop may too.
    void Poll();

    // The URL actually dialled (for checks; never holds secrets unless the
    // caller put them in the query).
    const std::string& ConnectUrl() const { return connectUrl_; }

private:
    void OnText(const std::string& text);
    void Lost(const std::string& reason);
    void Send(const std::string& text);

    std::unique_ptr<WebSocket> ws_;
    std::shared_ptr<SocketIoSocket> root_;
    Options options_;
    std::string connectUrl_;
    std::string startFailure_;
    int hook_ = -1;
    bool engineOpen_ = false;
    bool lost_ = false;
    std::chrono::milliseconds pingDeadline_{25000 + 20000};
    std::chrono::steady_clock::time_point lastHeard_;
};

}  // namespace eng
