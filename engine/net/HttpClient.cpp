/*
 * Runs HTTP requests side by side on one libcurl multi handle without blocking the caller. Send
 * sets up a transfer and parks it in `active`; Poll drives the network, and Finish moves a
 * transfer that has ended to `ended`. Poll then records the end state in `final` and calls the
 * completion. This state is shared and has no lock, so the calls belong on one thread.
 */
#include "engine/net/HttpClient.h"

#include "engine/log/Log.h"
#include "engine/res/Settings.h"
#include "engine/scene/Loop.h"

#include <curl/curl.h>

#include <chrono>
#include <map>
#include <memory>
#include <thread>

namespace eng {
namespace {

constexpr size_t kMaxBody = 32u << 20;  // a reply larger than this is refused

// One request from Send to delivery. libcurl keeps raw pointers to the object and to its error
// buffer, so it lives behind a unique_ptr and its address stays the same while ownership moves
// between containers.
struct Transfer {
    HttpRequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpClient::Done done;
    HttpState state = HttpState::Queued;
    HttpResponse response;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {0};

    ~Transfer() {
        if (headers) curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }
};

struct Ended {
    std::unique_ptr<Transfer> transfer;
};

struct ClientState {
    CURLM* multi = nullptr;
    HttpRequestId nextId = 1;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> active;
    std::vector<Ended> ended;                  // waiting to be delivered
    std::map<HttpRequestId, HttpState> final;  // end states of delivered requests
    int hook = 0;

    // Easy handles leave the multi handle before either is cleaned up. Transfers in `ended` were
    // already removed by Finish.
    ~ClientState() {
        for (auto& [id, t] : active) curl_multi_remove_handle(multi, t->easy);
        active.clear();
        if (multi) curl_multi_cleanup(multi);
    }
};

// Sets up libcurl, the multi handle and the loop hook on first use, so no separate start call is
// needed.
ClientState& State() {
    static ClientState s;
    if (!s.multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        s.multi = curl_multi_init();
    }
    if (s.hook == 0) s.hook = Loop::AddHook(Phase::Network, [] { HttpClient::Poll(); });
    return s;
}

// libcurl calls this for each piece of the body; `user` is the Transfer given in Send. The size is
// tested before the append, so a body of exactly kMaxBody bytes still passes. The flag lets Poll
// replace curl's general write error with the real reason.
size_t WriteBody(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * n;
    if (t->response.body.size() + bytes > kMaxBody) {
        t->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    t->response.body.append(data, bytes);
    return bytes;
}

HttpState Classify(CURLcode code, Transfer& t) {
    if (code == CURLE_OK) return HttpState::Finished;
    if (code == CURLE_OPERATION_TIMEDOUT) {
        // The connect time stays 0 until a connection is made, which tells the two time-outs
        // apart: 0 gives ConnectionTimedOut, 40000 microseconds gives TimedOut.
        curl_off_t connect = 0;
        curl_easy_getinfo(t.easy, CURLINFO_CONNECT_TIME_T, &connect);
        return connect == 0 ? HttpState::ConnectionTimedOut : HttpState::TimedOut;
    }
    if (code == CURLE_ABORTED_BY_CALLBACK) return HttpState::Aborted;
    return HttpState::Error;
}

// Ends a request for Send, Abort and Poll alike. An id no longer in `active` is ignored, so a
// request cannot end twice. The completion does not run here but waits in `ended` for Poll.
void Finish(ClientState& s, HttpRequestId id, HttpState state, const std::string& error) {
    auto it = s.active.find(id);
    if (it == s.active.end()) return;
    std::unique_ptr<Transfer> t = std::move(it->second);
    s.active.erase(it);
    curl_multi_remove_handle(s.multi, t->easy);
    t->state = state;
    if (state != HttpState::Finished) t->response.error = error;
    s.ended.push_back({std::move(t)});
}

}  // namespace

const char* HttpStateName(HttpState state) {
    switch (state) {
        case HttpState::Initial: return "Initial";
        case HttpState::Queued: return "Queued";
        case HttpState::Processing: return "Processing";
        case HttpState::Finished: return "Finished";
        case HttpState::Error: return "Error";
        case HttpState::Aborted: return "Aborted";
        case HttpState::ConnectionTimedOut: return "ConnectionTimedOut";
        case HttpState::TimedOut: return "TimedOut";
    }
    return "?";
}

// Names and values are escaped separately, so a separator inside a value stays data: the value
// "1&2" under "a" gives "a=1%262". A failed escape counts as empty text.
std::string HttpClient::EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [k, v] : fields) {
        char* ek = curl_easy_escape(nullptr, k.data(), static_cast<int>(k.size()));
        char* ev = curl_easy_escape(nullptr, v.data(), static_cast<int>(v.size()));
        if (!out.empty()) out += '&';
        out += ek ? ek : "";
        out += '=';
        out += ev ? ev : "";
        curl_free(ek);
        curl_free(ev);
    }
    return out;
}

// The completion never runs inside Send: even a request that fails at once waits for a later Poll,
// so the caller has the id first.
HttpRequestId HttpClient::Send(HttpRequestSpec spec, Done done) {
    ClientState& s = State();
    auto t = std::make_unique<Transfer>();
    t->id = s.nextId++;
    t->done = std::move(done);
    t->easy = curl_easy_init();
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, spec.url.c_str());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(spec.connectTimeoutMs));
    // Zero or a negative value selects the setting.
    const int timeout = spec.timeoutMs > 0 ? spec.timeoutMs : Settings::GetInt("http.timeout_ms", 15000);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout));
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (spec.method == HttpRequestSpec::Method::Post) {
        const std::string body = EncodeForm(spec.fields);
        // The size must come first, because COPYPOSTFIELDS copies that many bytes right away. The
        // copy is needed since `body` is gone before the transfer runs.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.c_str());
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    for (const auto& [k, v] : spec.headers) t->headers = curl_slist_append(t->headers, (k + ": " + v).c_str());
    // Without this curl adds "Expect: 100-continue" to larger posts and waits for it.
    t->headers = curl_slist_append(t->headers, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    // The handle carries the id rather than a pointer, so Poll can look it up and skip a request
    // that has left `active`.
    curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(t->id)));

    const HttpRequestId id = t->id;
    CURLMcode rc = curl_multi_add_handle(s.multi, e);
    t->state = HttpState::Processing;
    // Stored before `rc` is checked, because Finish finds the transfer through `active`.
    s.active.emplace(id, std::move(t));
    if (rc != CURLM_OK) Finish(s, id, HttpState::Error, curl_multi_strerror(rc));
    return id;
}

void HttpClient::Abort(HttpRequestId id) {
    ClientState& s = State();
    Finish(s, id, HttpState::Aborted, "aborted");
}

// Looks through the stages in order: running, ended but undelivered, delivered. An id that is
// unknown or has dropped out of `final` gives Initial.
HttpState HttpClient::StateOf(HttpRequestId id) {
    ClientState& s = State();
    if (auto it = s.active.find(id); it != s.active.end()) return it->second->state;
    for (const auto& e : s.ended)
        if (e.transfer->id == id) return e.transfer->state;
    if (auto it = s.final.find(id); it != s.final.end()) return it->second;
    return HttpState::Initial;
}

size_t HttpClient::Pending() {
    ClientState& s = State();
    // Undelivered completions count too, so Drain goes on until their callbacks have been started.
    return s.active.size() + s.ended.size();
}

void HttpClient::Poll() {
    ClientState& s = State();
    if (!s.active.empty()) {
        int running = 0;
        curl_multi_perform(s.multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            void* priv = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
            const auto id = static_cast<HttpRequestId>(reinterpret_cast<std::uintptr_t>(priv));
            auto it = s.active.find(id);
            if (it == s.active.end()) continue;
            Transfer& t = *it->second;
            // The message is no longer valid once the handle leaves the multi handle, which Finish
            // sees to, so the result is read first.
            const CURLcode code = msg->data.result;
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.response.status);
            HttpState state = Classify(code, t);
            std::string error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
            if (t.tooLarge) error = "reply larger than " + std::to_string(kMaxBody) + " bytes";
            Finish(s, id, state, error);
        }
    }
    // Deliver after the loop: a completion may start the next request.
    auto ended = std::move(s.ended);
    // Requests that end during the callbacks gather here and are delivered by the next Poll.
    s.ended.clear();
    for (auto& e : ended) {
        Transfer& t = *e.transfer;
        // Recorded before the callback, so StateOf called inside it gives the end state.
        s.final[t.id] = t.state;
        // The map is ordered by id, so the 1025th entry pushes out the lowest id.
        if (s.final.size() > 1024) s.final.erase(s.final.begin());
        if (t.done) t.done(t.id, t.state, t.response);
    }
}

void HttpClient::WaitForActivity(int maxMs) {
    ClientState& s = State();
    // Returns at once if completions are waiting, so they are not held up by a quiet network.
    if (s.active.empty() || !s.ended.empty()) return;
    curl_multi_wait(s.multi, nullptr, 0, maxMs, nullptr);
}

void HttpClient::Drain(int maxMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
    while (Pending() > 0 && std::chrono::steady_clock::now() < end) {
        Poll();
        // Waiting up to 5 ms between polls avoids a busy loop. The deadline is tested once per
        // round, so a wait or a slow callback can overrun it.
        if (Pending() > 0) curl_multi_wait(State().multi, nullptr, 0, 5, nullptr);
    }
}

}  // namespace eng
