// HttpController: turns a server operation into its path and hands it to the
// transport. Only AccountManager calls it.
#pragma once

#include "server/http/HttpApi.h"
#include "server/http/HttpFields.h"

#include <string>

class HttpController {
public:
    // "/user/" + name for the login and tutorial operations, "/game/" + name otherwise.
    static std::string PathOf(HttpApi httpApi);
    // `fields` may be null (no form fields); either handler may be empty.
    static void RequestData(HttpApi httpApi, const HttpFields* fields, HttpResponseHandler onResponseData,
                            HttpFailureHandler onTimeout);
};
