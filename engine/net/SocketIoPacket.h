// One Socket.IO (v5 protocol, as Socket.IO 3/4 servers speak it) packet:
// "<type>[<attachments>-][<namespace>,][<ack id>][<json>]".
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class SocketIoPacketType : int {
    Connect = 0,
    Disconnect = 1,
    Event = 2,
    Ack = 3,
    Error = 4,  // connect error from the server, or a transport failure
    BinaryEvent = 5,
    BinaryAck = 6,
};

struct SocketIoPacket {
    SocketIoPacketType type = SocketIoPacketType::Event;
    std::string nsp = "/";
    std::optional<int> id;
    int attachments = 0;
    nlohmann::json data;  // events: [name, args...]; connect: object; absent: null

    // Absent for text that is not a packet (unknown type, bad JSON, bad id).
    static std::optional<SocketIoPacket> Parse(std::string_view text);
    std::string Encode() const;
    // An event's name ("" when the packet carries none) and its arguments.
    std::string EventName() const;
    nlohmann::json Args() const;
    // For logs.
    std::string ToString() const;
};

}  // namespace eng
