// A real-time endpoint with its credentials. The token is a secret: never log it.
#pragma once

#include <string>

class WsInfo {
public:
    std::string Url;
    std::string Token;
    std::string UID;
};
