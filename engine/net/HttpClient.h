// The HTTP client: GET and form POST over libcurl's multi interface, polled
// once per frame in the loop's Network phase, so completions always arrive on
// the main thread. Each request ends in exactly one end state, reported once:
//   Finished            a reply arrived (any HTTP status)
//   Error               refused, reset, bad URL, TLS failure, reply too large
//   Aborted             Abort() was called
//   ConnectionTimedOut  no connection within the connect time-out
//   TimedOut            connected, but the whole exchange took too long
// https verifies certificates.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

enum class HttpState { Initial, Queued, Processing, Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

const char* HttpStateName(HttpState state);

struct HttpRequestSpec {
    enum class Method { Get, Post } method = Method::Post;
    std::string url;
    // Form fields, sent URL-encoded as UTF-8 in this order.
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<std::pair<std::string, std::string>> headers;
    int connectTimeoutMs = 2000;
    int timeoutMs = 0;  // 0: the client's default (setting http.timeout_ms, 15000)
};

struct HttpResponse {
    long status = 0;
    std::string body;
    std::string error;  // curl's message for the failure states
};

using HttpRequestId = std::uint64_t;

class HttpClient {
public:
    using Done = std::function<void(HttpRequestId, HttpState, const HttpResponse&)>;

    // Starts the request and returns at once; `done` runs later on the main thread.
    static HttpRequestId Send(HttpRequestSpec spec, Done done);
    // Ends a pending request; its completion reports Aborted on the next poll.
    // Does nothing for a request that already ended.
    static void Abort(HttpRequestId id);
    static HttpState StateOf(HttpRequestId id);
    static size_t Pending();

    // Drives the transfers and delivers completions; the Network hook calls it.
    static void Poll();
    // Polls until nothing is pending or `maxMs` passed (tools and tests without a loop).
    static void Drain(int maxMs);
    // Waits at most `maxMs` for network activity on a pending request; delivers
    // nothing (the next Poll does). A headless host calls it between frames.
    static void WaitForActivity(int maxMs);

    // "a=1&b=x%20y" for the given fields.
    static std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields);
};

}  // namespace eng
