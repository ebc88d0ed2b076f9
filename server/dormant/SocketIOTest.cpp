#include "server/dormant/SocketIOTest.h"

#include "engine/log/Log.h"

using Type = eng::SocketIoPacketType;

void SocketIOTest::OnFirstFrame() {
    manager_ = std::make_shared<eng::SocketIoClient>(host, eng::SocketIoClient::Options{});
    auto socket = manager_->Root();
    socket->OnceSystem(Type::Connect, [](const eng::SocketIoPacket&) { eng::Log::Info("连接上"); });
    socket->OnceSystem(Type::Disconnect, [](const eng::SocketIoPacket&) { eng::Log::Info("断开"); });
    socket->Emit("chat", nlohmann::json::array({"hello from quillmoor"}));
    socket->On("res", [](const nlohmann::json& args) {
        for (const auto& a : args) eng::Log::Info(a.is_string() ? a.get<std::string>() : a.dump());
    });
}
