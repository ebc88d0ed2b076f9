// HttpServerManager: sends one form POST per server operation with the fixed
// headers and hands the reply text, or the failure, to that request's own
// handlers on the main thread.
#pragma once

#include "core/services/ZarnSingleton.h"
#include "engine/net/HttpClient.h"
#include "server/http/HttpFields.h"

#include <string>

class HttpServerManager : public ZarnSingleton<HttpServerManager> {
public:
    // The logged-in user's id as decimal text; empty until a login reply.
    static inline std::string Uid;
    // The "appId" header of the last request.
    static inline std::string AppId;

    // Setting "server.url".
    static std::string BaseUrl();

    // The last handler pair given. Each request keeps its own pair, so an
    // overlapping request never takes over the reply of an earlier one.
    HttpResponseHandler OnResponseData;
    HttpFailureHandler OnTimeOutAction;

    // POST to the base URL + `httpApi` (a path such as /game/startGame).
    void RequestData(const std::string& httpApi, const HttpFields* fields, HttpResponseHandler onResponseData,
                     HttpFailureHandler onTimeout);
    // GET of a full URL, no fields, no headers.
    void RequestData(const std::string& url, HttpResponseHandler onResponseData, HttpFailureHandler onTimeout);

    // Reply bodies as they may go to the debug log: login secrets masked.
    static std::string RedactForLog(const std::string& body);

private:
    static void OnRequestFinished(eng::HttpState state, const eng::HttpResponse& response,
                                  const HttpResponseHandler& onResponseData, const HttpFailureHandler& onTimeout);
};
