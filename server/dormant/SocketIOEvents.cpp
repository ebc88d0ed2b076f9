#include "server/dormant/SocketIOEvents.h"

#include "engine/log/Log.h"

using eng::SocketIoPacket;
using Type = eng::SocketIoPacketType;

void SocketIOEvents::InitSocketEvent(eng::SocketIoSocket& socket) {
    socket.OnceSystem(Type::Connect, [this](const SocketIoPacket&) {
        if (ConnectAction) ConnectAction();
        eng::Log::Info("OnSystemEvent_Connect");
    });
    socket.OnceSystem(Type::Disconnect, [](const SocketIoPacket&) { eng::Log::Info("OnSystemEvent_Disconnect"); });
    socket.OnSystem(Type::Error, [](const SocketIoPacket& packet) {
        for (const auto& arg : packet.Args()) {
            const std::string text = arg.is_string() ? arg.get<std::string>() : arg.dump();
            if (text.find("TCP Stream closed") != std::string::npos) eng::Log::Error("无法连接服务器");
            eng::Log::Info("OnSystemEvent_Error：" + text);
        }
    });
    socket.OnSystem(Type::Event, [](const SocketIoPacket& packet) { eng::Log::Info(packet.ToString()); });
    socket.OnSystem(Type::Ack, [](const SocketIoPacket&) { eng::Log::Info("OnSystemEvent_Ack"); });
    socket.OnSystem(Type::BinaryAck, [](const SocketIoPacket&) { eng::Log::Info("OnSystemEvent_BinaryAck"); });
    socket.OnSystem(Type::BinaryEvent, [](const SocketIoPacket&) { eng::Log::Info("OnSystemEvent_BinaryEvent"); });
}
