// Where the game server lives (a development record; nothing reads it yet).
#pragma once

#include <string>

class UrlConfig {
public:
    std::string ServerUrl;
};
