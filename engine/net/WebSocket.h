// A WebSocket client connection (ws:// only), polled by its owner: handlers
// run inside Poll, on the polling thread. The websocketpp implementation
// lives in WebSocket_cxx17.cpp, which only builds as C++17.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class WebSocket {
public:
    struct Handlers {
        std::function<void()> onOpen;
        std::function<void(const std::string& payload, bool binary)> onMessage;
        std::function<void(const std::string& reason)> onClose;  // after a successful open
        std::function<void(const std::string& reason)> onFail;   // the open never completed
    };
    struct Options {
        std::vector<std::pair<std::string, std::string>> headers;
        int openTimeoutMs = 5000;
        std::size_t maxMessageBytes = 1 << 20;
    };

    WebSocket();
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    // Starts the connection; false with the reason in `error` for a bad URL.
    bool Open(const std::string& url, const Options& options, Handlers handlers, std::string* error = nullptr);
    bool SendText(const std::string& text);
    void Close();
    bool IsOpen() const;
    // Runs whatever is ready; never blocks. False (reason in `error`) when a
    // handler threw.
    bool Poll(std::string* error = nullptr);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
