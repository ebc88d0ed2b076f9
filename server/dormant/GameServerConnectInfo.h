// Where and as whom SocketIOManager connects. The token is a secret.
#pragma once

#include <string>

class GameServerConnectInfo {
public:
    std::string gameServer;  // not read: the address is the setting "socketio.url"
    std::string token;
    std::string gameKind;
};
