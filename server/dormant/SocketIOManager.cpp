#include "server/dormant/SocketIOManager.h"

#include "engine/log/Log.h"
#include "engine/res/Settings.h"

void SocketIOManager::InitSocketIO(const GameServerConnectInfo& info) {
    gameServerConnectInfo = info;
    ReConnectServer();
}

void SocketIOManager::ReConnectServer() {
    eng::SocketIoClient::Options options;
    options.query.emplace_back("game", gameServerConnectInfo.gameKind);
    if (eng::Settings::GetBool("socketio.token_in_query", false))
        options.query.emplace_back("token", gameServerConnectInfo.token);
    else
        options.headers.emplace_back(eng::Settings::Get("socketio.token_header", "token"), gameServerConnectInfo.token);

    if (socketManager) retired_.push_back(std::move(socketManager));
    socketManager = std::make_shared<eng::SocketIoClient>(
        eng::Settings::Get("socketio.url", "http://127.0.0.1:7001/socket.io/"), std::move(options));
    socket = socketManager->Root();
    if (!socketIOEvents) socketIOEvents = std::make_shared<::SocketIOEvents>();
    socketIOEvents->InitSocketEvent(*socket);
}

void SocketIOManager::SendMsg(const std::string& eventName, Callback callback) {
    SendMsg(eventName, std::move(callback), nlohmann::json::array());
}

void SocketIOManager::SendMsg(const std::string& eventName, Callback callback, const nlohmann::json& args) {
    if (!socket) {
        eng::Log::Warn("SocketIOManager: SendMsg before InitSocketIO, dropped: " + eventName);
        return;
    }
    socket->Emit(eventName, args);
    socket->Once(eventName, std::move(callback));
}

void SocketIOManager::OnFrame() { retired_.clear(); }
