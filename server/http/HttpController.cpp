/*
 * Chooses the path prefix for an operation and passes the request on to the transport unchanged.
 */
#include "server/http/HttpController.h"

#include "server/http/HttpServerManager.h"

std::string HttpController::PathOf(HttpApi httpApi) {
    bool user = false;
    switch (httpApi) {
        case HttpApi::visitorLogin:
        case HttpApi::platformLogin:
        case HttpApi::noviceGuide:
        case HttpApi::guideReward:
            user = true;
            break;
        // An operation added to the list goes under /game/ unless it gets a case above:
        // visitorLogin gives /user/visitorLogin, startGame gives /game/startGame.
        default:
            break;
    }
    return std::string(user ? "/user/" : "/game/") + std::string(HttpApiName(httpApi));
}

void HttpController::RequestData(HttpApi httpApi, const HttpFields* fields, HttpResponseHandler onResponseData,
                                 HttpFailureHandler onTimeout) {
    HttpServerManager::Instance()->RequestData(PathOf(httpApi), fields, std::move(onResponseData),
                                               std::move(onTimeout));
}
