/*
 * Converts between Socket.IO packet text and a struct. Parse consumes the text left to right with
 * one cursor, each optional part moving it on only when present, and Encode writes the same parts
 * in the same order. EventName and Args then split the JSON payload into the name and what follows
 * it.
 */
#include "engine/net/SocketIoPacket.h"

#include <algorithm>

namespace eng {

std::optional<SocketIoPacket> SocketIoPacket::Parse(std::string_view text) {
    if (text.empty() || text[0] < '0' || text[0] > '6') return std::nullopt;
    SocketIoPacket p;
    p.type = static_cast<SocketIoPacketType>(text[0] - '0');
    std::size_t at = 1;
    // Stops after nine digits, so the largest value, 999999999, fits an int and std::stoi cannot
    // throw. A tenth digit is left for the next step to reject: as an id's, it spoils the JSON
    // that follows.
    const auto digitsFrom = [&](std::size_t from) {
        std::size_t end = from;
        while (end < text.size() && end - from < 9 && text[end] >= '0' && text[end] <= '9') ++end;
        return end;
    };
    if (p.type == SocketIoPacketType::BinaryEvent || p.type == SocketIoPacketType::BinaryAck) {
        const std::size_t end = digitsFrom(at);
        if (end == at || end >= text.size() || text[end] != '-') return std::nullopt;
        p.attachments = std::stoi(std::string(text.substr(at, end - at)));
        at = end + 1;
    }
    if (at < text.size() && text[at] == '/') {
        const std::size_t comma = text.find(',', at);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        p.nsp = std::string(text.substr(at, end - at));
        // Without a comma the namespace runs to the end, and end + 1 would lie past it; the clamp
        // keeps the later substr in range.
        at = std::min(end + 1, text.size());
    }
    const std::size_t idEnd = digitsFrom(at);
    if (idEnd > at) {
        p.id = std::stoi(std::string(text.substr(at, idEnd - at)));
        at = idEnd;
    }
    if (at < text.size()) {
        // Payloads are objects (connect, error) or arrays (events, acks).
        p.data = nlohmann::json::parse(text.substr(at), nullptr, false);
        if (p.data.is_discarded() || !(p.data.is_object() || p.data.is_array())) return std::nullopt;
    }
    const bool isEvent = p.type == SocketIoPacketType::Event || p.type == SocketIoPacketType::BinaryEvent;
    // Also rejects an event with no payload, since its data is still null. For "27[\"hi\",5]" the
    // id is 7, the name "hi" and the only argument 5.
    if (isEvent && (!p.data.is_array() || p.data.empty() || !p.data[0].is_string())) return std::nullopt;
    return p;
}

std::string SocketIoPacket::Encode() const {
    std::string out(1, static_cast<char>('0' + static_cast<int>(type)));
    if (type == SocketIoPacketType::BinaryEvent || type == SocketIoPacketType::BinaryAck) {
        out += std::to_string(attachments);
        out += '-';
    }
    if (nsp != "/") out += nsp + ",";
    if (id) out += std::to_string(*id);
    // With the replace handler, invalid UTF-8 in a string becomes a replacement character; the
    // default handler would throw.
    if (!data.is_null()) out += data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return out;
}

std::string SocketIoPacket::EventName() const {
    if (data.is_array() && !data.empty() && data[0].is_string()) return data[0].get<std::string>();
    return "";
}

nlohmann::json SocketIoPacket::Args() const {
    nlohmann::json args = nlohmann::json::array();
    if (!data.is_array()) {
        // A connect or error object becomes the single argument; null gives an empty array.
        if (!data.is_null()) args.push_back(data);
        return args;
    }
    const bool named = type == SocketIoPacketType::Event || type == SocketIoPacketType::BinaryEvent;
    // Only events carry a name in slot 0; an ack's arguments start there.
    for (std::size_t i = named ? 1 : 0; i < data.size(); ++i) args.push_back(data[i]);
    return args;
}

std::string SocketIoPacket::ToString() const {
    return "SocketIoPacket{type=" + std::to_string(static_cast<int>(type)) + ", nsp=" + nsp +
           (id ? ", id=" + std::to_string(*id) : std::string()) +
           ", data=" + data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "}";
}

}  // namespace eng
