// websocketpp only compiles as C++17; keep it behind WebSocket's pimpl.
#include "engine/net/WebSocket.h"

#include <websocketpp/client.hpp>
#include <websocketpp/config/asio_no_tls_client.hpp>

namespace eng {

using WsClient = websocketpp::client<websocketpp::config::asio_client>;

// State the websocketpp callbacks share with the public methods. The callbacks hold a reference to
// it, which stays valid because it lives on the heap for as long as its WebSocket.
struct WebSocket::Impl {
    WsClient client;
    websocketpp::connection_hdl handle;
    Handlers handlers;
    bool open = false;
    bool started = false;

    Impl() {
        client.clear_access_channels(websocketpp::log::alevel::all);
        client.clear_error_channels(websocketpp::log::elevel::all);
        client.init_asio();
        client.start_perpetual();  // keeps poll() working once idle
    }
    ~Impl() {
        // The owner is going away: nothing may call back into it now.
        handlers = Handlers{};
        client.stop_perpetual();
        if (open) {
            websocketpp::lib::error_code ec;
            client.close(handle, websocketpp::close::status::going_away, "", ec);
            // Gives the queued close frame a chance to go out. poll_one does not wait, and ten
            // rounds at most keep a silent peer from holding up destruction.
            for (int i = 0; i < 10 && client.poll_one() > 0; ++i) {
            }
        }
        client.stop();
    }
};

WebSocket::WebSocket() : impl_(std::make_unique<Impl>()) {}
WebSocket::~WebSocket() = default;

bool WebSocket::Open(const std::string& url, const Options& options, Handlers handlers, std::string* error) {
    Impl& d = *impl_;
    // One connection per object: the flag is never reset, so a closed or failed connection needs a
    // new WebSocket. A rejected URL returns before it is set, so Open may be tried again.
    if (d.started) {
        if (error) *error = "already opened";
        return false;
    }
    // Handlers and limits have to be in place before get_connection, because websocketpp copies
    // them from the client into each connection it creates.
    d.handlers = std::move(handlers);
    d.client.set_open_handshake_timeout(options.openTimeoutMs);
    d.client.set_max_message_size(options.maxMessageBytes);

    d.client.set_open_handler([&d](websocketpp::connection_hdl) {
        // Set before the callback runs, so onOpen can already call SendText.
        d.open = true;
        if (d.handlers.onOpen) d.handlers.onOpen();
    });
    d.client.set_message_handler([&d](websocketpp::connection_hdl, WsClient::message_ptr msg) {
        if (d.handlers.onMessage)
            d.handlers.onMessage(msg->get_payload(), msg->get_opcode() == websocketpp::frame::opcode::binary);
    });
    d.client.set_close_handler([&d](websocketpp::connection_hdl h) {
        // Cleared first, so IsOpen is false and SendText refuses by the time onClose runs.
        d.open = false;
        auto con = d.client.get_con_from_hdl(h);
        const std::string reason =
            "closed, code " + std::to_string(con->get_remote_close_code()) + " " + con->get_remote_close_reason();
        if (d.handlers.onClose) d.handlers.onClose(reason);
    });
    d.client.set_fail_handler([&d](websocketpp::connection_hdl h) {
        d.open = false;
        auto con = d.client.get_con_from_hdl(h);
        if (d.handlers.onFail) d.handlers.onFail(con->get_ec().message());
    });

    websocketpp::lib::error_code ec;
    WsClient::connection_ptr con = d.client.get_connection(url, ec);
    if (ec) {
        if (error) *error = ec.message();
        return false;
    }
    for (const auto& [name, value] : options.headers) con->append_header(name, value);
    d.handle = con->get_handle();
    // Only queues the work. The handshake advances inside Poll, so no handler runs before Open
    // returns, and a refused connection shows up through onFail, not here.
    d.client.connect(con);
    d.started = true;
    return true;
}

bool WebSocket::SendText(const std::string& text) {
    if (!impl_->open) return false;
    websocketpp::lib::error_code ec;
    impl_->client.send(impl_->handle, text, websocketpp::frame::opcode::text, ec);
    return !ec;
}

void WebSocket::Close() {
    // Does nothing while the handshake is still under way.
    if (!impl_->open) return;
    websocketpp::lib::error_code ec;
    // Starts the closing handshake only. IsOpen stays true until a later Poll runs the close
    // handler, so the owner has to keep polling to get onClose. An error, such as from a second
    // Close, is dropped.
    impl_->client.close(impl_->handle, websocketpp::close::status::normal, "", ec);
}

bool WebSocket::IsOpen() const { return impl_->open; }

bool WebSocket::Poll(std::string* error) {
    // A handler's failure must not unwind through the caller's frame.
    try {
        // An exception from a handler ends this round early; work still queued waits for the next
        // Poll.
        impl_->client.poll();
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
    } catch (...) {
        if (error) *error = "unknown failure";
    }
    return false;
}

}  // namespace eng
