/*
 * Speaks Socket.IO over one WebSocket: the client looks after the link and the Engine.IO packets,
 * the socket after handlers and unsent events. Incoming text passes through OnText to Dispatch,
 * which calls the handlers; Emit goes out through the client's Send. The server's open packet is
 * answered with a namespace connect, and the server's Connect packet then releases the queued
 * events. The `lost_` flag keeps the end of the link from being reported twice.
 */
#include "engine/net/SocketIoClient.h"

#include "engine/log/Log.h"
#include "engine/net/WebSocket.h"
#include "engine/scene/Loop.h"

namespace eng {

namespace {

// Works byte by byte, so UTF-8 text needs no special care: "é" becomes "%C3%A9". The loop variable
// is unsigned because a negative value would be invalid for isalnum and as an index into `hex`.
std::string UrlEncode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// "http://h:p/path/" -> "ws://h:p/path/?EIO=4&transport=websocket&k=v"; empty
// for a scheme we cannot dial.
std::string WebSocketUrl(const std::string& url, const SocketIoClient::Options& options) {
    std::string rest;
    if (url.rfind("http://", 0) == 0)
        rest = url.substr(7);
    else if (url.rfind("ws://", 0) == 0)
        rest = url.substr(5);
    else
        return "";
    // An address with no slash after the host gets the default path: "host:80" becomes
    // "host:80/socket.io/". Any other path is kept as given.
    if (rest.find('/') == std::string::npos) rest += "/socket.io/";
    std::string out = "ws://";
    out += rest;
    // A query already in the address is extended, not replaced.
    out += rest.find('?') == std::string::npos ? '?' : '&';
    out += "EIO=4&transport=websocket";
    for (const auto& [k, v] : options.query) {
        out += '&';
        out += UrlEncode(k);
        out += '=';
        out += UrlEncode(v);
    }
    return out;
}

// An Engine.IO packet: its type character, then the body.
std::string EnginePacket(char type, const std::string& body) {
    std::string out;
    out.reserve(body.size() + 1);
    out += type;
    out += body;
    return out;
}

}  // namespace

// --- socket ------------------------------------------------------------------

void SocketIoSocket::Emit(const std::string& event, const nlohmann::json& args) {
    SocketIoPacket p;
    p.type = SocketIoPacketType::Event;
    p.data = nlohmann::json::array({event});
    // An array is spread into separate arguments and any other value except null becomes one:
    // "move" with [1,2] gives ["move",1,2], with 5 it gives ["move",5].
    if (args.is_array())
        for (const auto& a : args) p.data.push_back(a);
    else if (!args.is_null())
        p.data.push_back(args);
    // Encoded now, even if it has to wait, so a queued event holds the arguments as they were at
    // the call. The '4' marks an Engine.IO message.
    const std::string text = EnginePacket('4', p.Encode());
    if (connected_ && send_)
        send_(text);
    else
        pending_.push_back(text);
}

// Handlers for the same event add up, and the multimap keeps them in order of registration.
void SocketIoSocket::On(const std::string& event, EventHandler handler) {
    events_.emplace(event, Entry<EventHandler>{std::move(handler), false});
}

void SocketIoSocket::Once(const std::string& event, EventHandler handler) {
    events_.emplace(event, Entry<EventHandler>{std::move(handler), true});
}

void SocketIoSocket::OnSystem(SocketIoPacketType type, SystemHandler handler) {
    system_.emplace(static_cast<int>(type), Entry<SystemHandler>{std::move(handler), false});
}

void SocketIoSocket::OnceSystem(SocketIoPacketType type, SystemHandler handler) {
    system_.emplace(static_cast<int>(type), Entry<SystemHandler>{std::move(handler), true});
}

void SocketIoSocket::RaiseSystem(SocketIoPacketType type, const SocketIoPacket& packet) {
    // Take the matching handlers out first: a handler may register more.
    std::vector<SystemHandler> run;
    auto [from, to] = system_.equal_range(static_cast<int>(type));
    for (auto it = from; it != to;) {
        run.push_back(it->second.handler);
        // One-time entries go before any handler runs, so a handler that raises the same event
        // again does not run them twice.
        it = it->second.once ? system_.erase(it) : std::next(it);
    }
    for (const auto& h : run) h(packet);
}

// The order matters: the connection state changes first, then system handlers run, then the
// handlers of a named event. A Connect handler therefore sees Connected() as true, and what it
// emits follows the queued events.
void SocketIoSocket::Dispatch(const SocketIoPacket& packet) {
    if (packet.type == SocketIoPacketType::Connect) {
        connected_ = true;
        std::vector<std::string> queued;
        queued.swap(pending_);
        for (const auto& text : queued) send_(text);
    } else if (packet.type == SocketIoPacketType::Disconnect) {
        connected_ = false;
    }
    RaiseSystem(packet.type, packet);
    if (packet.type != SocketIoPacketType::Event) return;

    std::vector<EventHandler> run;
    // Looked up after the system handlers ran, so an event handler registered by one of them still
    // gets this packet.
    auto [from, to] = events_.equal_range(packet.EventName());
    for (auto it = from; it != to;) {
        run.push_back(it->second.handler);
        it = it->second.once ? events_.erase(it) : std::next(it);
    }
    const nlohmann::json args = packet.Args();
    for (const auto& h : run) h(args);
}

// --- client ------------------------------------------------------------------

SocketIoClient::SocketIoClient(const std::string& url, Options options)
    : ws_(std::make_unique<WebSocket>()), root_(std::make_shared<SocketIoSocket>()), options_(std::move(options)) {
    root_->send_ = [this](const std::string& text) { Send(text); };
    hook_ = Loop::AddHook(Phase::Network, [this] { Poll(); });
    lastHeard_ = std::chrono::steady_clock::now();

    connectUrl_ = WebSocketUrl(url, options_);
    // Failures found here are raised on the first poll, once the caller has
    // registered its handlers.
    if (connectUrl_.empty()) {
        startFailure_ = "unsupported server address (only http:// and ws://)";
        return;
    }
    WebSocket::Options wsOptions;
    wsOptions.headers = options_.headers;
    wsOptions.openTimeoutMs = options_.openTimeoutMs;
    wsOptions.maxMessageBytes = options_.maxMessageBytes;
    WebSocket::Handlers handlers;
    handlers.onMessage = [this](const std::string& payload, bool binary) {
        if (binary) {
            Log::Warn("Socket.IO: binary attachments are not supported; frame dropped");
            return;
        }
        // Any text frame counts as a sign of life, not just a ping.
        lastHeard_ = std::chrono::steady_clock::now();
        OnText(payload);
    };
    handlers.onClose = [this](const std::string& reason) { Lost("TCP Stream closed: " + reason); };
    handlers.onFail = [this](const std::string& reason) { Lost("TCP Stream closed: connect failed, " + reason); };
    std::string error;
    if (!ws_->Open(connectUrl_, wsOptions, std::move(handlers), &error)) startFailure_ = "bad server address: " + error;
}

SocketIoClient::~SocketIoClient() {
    Loop::RemoveHook(hook_);
    ws_.reset();  // first, while everything its handlers could touch still exists
    // Others may still share the root socket. Without `send_`, its Emit queues the text instead of
    // calling into the destroyed client.
    root_->send_ = nullptr;
}

void SocketIoClient::Send(const std::string& text) {
    if (!ws_->SendText(text)) Log::Warn("Socket.IO: send on a closed connection dropped");
}

void SocketIoClient::Close() {
    if (lost_) return;
    // "41" is an Engine.IO message holding a Socket.IO disconnect; it has to go out before the
    // WebSocket closes, and only if the namespace was joined.
    if (root_->Connected()) Send("41");
    ws_->Close();
}

void SocketIoClient::Poll() {
    if (!startFailure_.empty()) {
        Lost(startFailure_);
        startFailure_.clear();
    }
    std::string error;
    if (!ws_->Poll(&error)) Log::Error("Socket.IO: a handler failed: " + error);
    // Silence is measured only once the server has sent its open packet. With 25000 and 20000 ms
    // the link may stay quiet for 45 seconds.
    if (engineOpen_ && !lost_ && std::chrono::steady_clock::now() - lastHeard_ > pingDeadline_) {
        // Raised before the close, so handlers get this reason; a close report that follows finds
        // `lost_` set and is ignored.
        Lost("TCP Stream closed: no ping from the server");
        ws_->Close();
    }
}

void SocketIoClient::OnText(const std::string& text) {
    if (text.empty()) return;
    switch (text[0]) {
        case '0': {  // Engine.IO open: {sid, pingInterval, pingTimeout, maxPayload}
            // Parsing without exceptions turns malformed text into a value that is no object, and
            // the default deadline then stays.
            const auto open = nlohmann::json::parse(text.substr(1), nullptr, false);
            if (open.is_object()) {
                const int interval = open.value("pingInterval", 25000);
                const int timeout = open.value("pingTimeout", 20000);
                // The floor of one second keeps tiny values from ending the link at once: 300 +
                // 200 gives 1000.
                pingDeadline_ = std::chrono::milliseconds(std::max(1000, interval + timeout));
            }
            engineOpen_ = true;
            SocketIoPacket connect;
            connect.type = SocketIoPacketType::Connect;
            if (!options_.auth.is_null()) connect.data = options_.auth;
            // This only asks to join; `connected_` turns true when the server's Connect packet
            // reaches Dispatch.
            Send(EnginePacket('4', connect.Encode()));
            return;
        }
        case '1':  // Engine.IO close
            Lost("TCP Stream closed: server closed the session");
            return;
        case '2':  // ping
            // The pong returns whatever followed the ping, so "2probe" is answered with "3probe".
            Send(EnginePacket('3', text.substr(1)));
            return;
        case '4':
            break;
        default:  // pong, upgrade, noop
            return;
    }
    auto packet = SocketIoPacket::Parse(std::string_view(text).substr(1));
    if (!packet) {
        Log::Warn("Socket.IO: malformed packet dropped");
        return;
    }
    if (packet->nsp != "/") return;  // only the root namespace is joined
    if (packet->type == SocketIoPacketType::Disconnect) {
        // The server let us go: the link has no other use, and its end is no failure.
        lost_ = true;
        // With `lost_` already set, a close report that follows raises no Error after this
        // Disconnect.
        root_->Dispatch(*packet);
        ws_->Close();
        return;
    }
    if (packet->type == SocketIoPacketType::Error) {
        // A refused namespace connect: {"message": ...}; hand the text on.
        SocketIoPacket error = *packet;
        const auto& d = packet->data;
        const bool hasText = d.is_object() && d.contains("message") && d["message"].is_string();
        // Without a text message the whole value is passed on as JSON text, so handlers find a
        // string here just as they do after Lost.
        const std::string message = hasText ? d["message"].get<std::string>() : d.dump();
        error.data = nlohmann::json::array({message});
        root_->Dispatch(error);
        return;
    }
    root_->Dispatch(*packet);
}

// Raises Error and then, if the namespace was joined, Disconnect. Error handlers therefore still
// see Connected() as true. The flag is set before either, so a handler that calls Close returns at
// once and a second loss is ignored.
void SocketIoClient::Lost(const std::string& reason) {
    if (lost_) return;
    lost_ = true;
    engineOpen_ = false;
    SocketIoPacket error;
    error.type = SocketIoPacketType::Error;
    error.data = nlohmann::json::array({reason});
    root_->Dispatch(error);
    if (root_->Connected()) {
        SocketIoPacket gone;
        gone.type = SocketIoPacketType::Disconnect;
        root_->Dispatch(gone);
    }
}

}  // namespace eng
