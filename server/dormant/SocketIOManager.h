// SocketIOManager: the real-time link to a game server over Socket.IO. It
// connects with a token and a game kind, logs the protocol's system events,
// and sends named events whose answers come back as events of the same name.
//
// Address: setting "socketio.url" (default "http://127.0.0.1:7001/socket.io/").
// The token goes in the upgrade request's header named by "socketio.token_header"
// (default "token"), never in the URL, unless "socketio.token_in_query" is on
// for a server that only reads the query. The game kind stays in the query.
#pragma once

#include "core/services/ZarnSingleton.h"
#include "server/dormant/GameServerConnectInfo.h"
#include "server/dormant/SocketIOEvents.h"

#include <memory>
#include <string>
#include <vector>

class SocketIOManager : public ZarnSingleton<SocketIOManager> {
public:
    using Callback = eng::SocketIoSocket::EventHandler;

    std::string GameServerUrl;
    std::string GameServerFolder;
    GameServerConnectInfo gameServerConnectInfo;

    void InitSocketIO(const GameServerConnectInfo& info);
    // A fresh connection; its socket replaces the old one, and the system
    // handlers are registered on it again.
    void ReConnectServer();
    // Emits the event (no arguments: an empty list), then waits once for the
    // answer under the same name.
    void SendMsg(const std::string& eventName, Callback callback);
    void SendMsg(const std::string& eventName, Callback callback, const nlohmann::json& args);

    std::shared_ptr<eng::SocketIoClient> SocketManager() const { return socketManager; }
    void SetSocketManager(std::shared_ptr<eng::SocketIoClient> m) { socketManager = std::move(m); }
    std::shared_ptr<eng::SocketIoSocket> Socket() const { return socket; }
    void SetSocket(std::shared_ptr<eng::SocketIoSocket> s) { socket = std::move(s); }
    std::shared_ptr<::SocketIOEvents> SocketIOEvents() const { return socketIOEvents; }
    void SetSocketIOEvents(std::shared_ptr<::SocketIOEvents> e) { socketIOEvents = std::move(e); }

protected:
    void OnFrame() override;

private:
    std::shared_ptr<::SocketIOEvents> socketIOEvents;
    std::shared_ptr<eng::SocketIoClient> socketManager;
    std::shared_ptr<eng::SocketIoSocket> socket;
    // A replaced connection may still be inside its own handler: it goes a frame later.
    std::vector<std::shared_ptr<eng::SocketIoClient>> retired_;
};
