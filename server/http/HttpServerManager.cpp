/*
 * Sends POSTs made of a path, form fields and headers, and GETs of full URLs, and ends both in
 * OnRequestFinished, which picks the reply or the failure handler. The handlers travel inside the
 * completion lambda of their own request; the two members merely mirror the latest pair. Uid is
 * read at the moment of sending, so a request sent before it is set goes out without the "uid"
 * header.
 */
#include "server/http/HttpServerManager.h"

#include "core/services/GameDebug.h"
#include "engine/log/Log.h"
#include "engine/res/App.h"
#include "engine/res/Settings.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string_view>

namespace {

// Keys whose values identify the player's channel login; never logged.
constexpr std::array<std::string_view, 4> kSecretKeys = {"token", "uniqueCode", "openId", "account"};

// Walks the tree depth first and overwrites in place. A matching key loses its whole value, even
// an object or an array, and keys must match exactly, including case. For example
// {"body":{"lv":3,"token":"abc"}} becomes {"body":{"lv":3,"token":"***"}}.
void Redact(nlohmann::json& node) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            bool secret = false;
            for (std::string_view key : kSecretKeys) secret = secret || it.key() == key;
            if (secret)
                it.value() = "***";
            else
                Redact(it.value());
        }
    } else if (node.is_array()) {
        for (auto& element : node) Redact(element);
    }
}

void CloseLobbyOverlay() {
    LobbyUIController* lobby = LobbyUIController::Instance();
    if (lobby && lobby->LoadingPanel) lobby->LoadingPanel->ClosePanel();
}

}  // namespace

std::string HttpServerManager::BaseUrl() { return eng::Settings::Get("server.url", "http://127.0.0.1:8891"); }

std::string HttpServerManager::RedactForLog(const std::string& body) {
    // With false as the last argument a parse error gives a discarded value instead of an
    // exception. Such a text cannot be masked by key, so only its length is reported.
    nlohmann::json tree = nlohmann::json::parse(body, nullptr, false);
    if (tree.is_discarded()) return "(not JSON, " + std::to_string(body.size()) + " bytes)";
    Redact(tree);
    return tree.dump();
}

void HttpServerManager::RequestData(const std::string& httpApi, const HttpFields* fields,
                                    HttpResponseHandler onResponseData, HttpFailureHandler onTimeout) {
    // Copied, not moved, because the parameters are still needed for the lambda below.
    OnResponseData = onResponseData;
    OnTimeOutAction = onTimeout;

    eng::HttpRequestSpec spec;
    spec.method = eng::HttpRequestSpec::Method::Post;
    spec.url = BaseUrl() + httpApi;
    // The fields are copied, so the caller's list need not outlive this call.
    if (fields) spec.fields = *fields;
    spec.connectTimeoutMs = 2000;
    GameDebug::LogShowy("请求BASEURL----   " + spec.url, LogKind::Network);

    if (!Uid.empty()) spec.headers.emplace_back("uid", Uid);
    spec.headers.emplace_back("v", eng::App::Version());
    spec.headers.emplace_back("appId", "273");
    // Reads back the header added just before; another header put between the two lines would end
    // up in AppId.
    AppId = spec.headers.back().second;
    spec.headers.emplace_back("p", "4");

    eng::HttpClient::Send(std::move(spec),
                          [onResponseData = std::move(onResponseData), onTimeout = std::move(onTimeout)](
                              eng::HttpRequestId, eng::HttpState state, const eng::HttpResponse& response) {
                              OnRequestFinished(state, response, onResponseData, onTimeout);
                          });
}

void HttpServerManager::RequestData(const std::string& url, HttpResponseHandler onResponseData,
                                    HttpFailureHandler onTimeout) {
    OnResponseData = onResponseData;
    OnTimeOutAction = onTimeout;
    eng::HttpRequestSpec spec;
    spec.method = eng::HttpRequestSpec::Method::Get;
    spec.url = url;
    spec.connectTimeoutMs = 3000;
    eng::HttpClient::Send(std::move(spec),
                          [onResponseData = std::move(onResponseData), onTimeout = std::move(onTimeout)](
                              eng::HttpRequestId, eng::HttpState state, const eng::HttpResponse& response) {
                              OnRequestFinished(state, response, onResponseData, onTimeout);
                          });
}

void HttpServerManager::OnRequestFinished(eng::HttpState state, const eng::HttpResponse& response,
                                          const HttpResponseHandler& onResponseData,
                                          const HttpFailureHandler& onTimeout) {
    switch (state) {
        case eng::HttpState::Finished:
            // The level is tested first, which spares parsing and dumping the body when debug
            // logging is off.
            if (eng::Log::DebugEnabled()) eng::Log::Debug(RedactForLog(response.body));
            // A finished transfer only means that a body arrived; whether the server accepted the
            // operation is for the handler to read from it.
            if (onResponseData) onResponseData(response.body);
            CloseLobbyOverlay();
            break;
        case eng::HttpState::Error:
        case eng::HttpState::Aborted:
        case eng::HttpState::ConnectionTimedOut:
        case eng::HttpState::TimedOut:
            // The client has already ended the transfer; nothing is left to abort.
            GameDebug::LogShowy(std::string("request failed: ") + eng::HttpStateName(state), LogKind::Network);
            // The overlay is not closed on this path; ServerTipPanel::OpenPanel closes it when a
            // tip comes up.
            if (onTimeout) onTimeout();
            break;
        // The remaining states run neither handler.
        default:
            break;
    }
}
