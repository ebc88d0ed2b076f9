// ProtobufPacketHelper: builds client packets of route-addressed protobuf
// messages and dispatches server packets to a one-shot reply callback (by
// message id), a route's event handler, or an error handler (by status
// code). Registration and dispatch may run on any thread.
#pragma once

#include "server/dormant/RoutePacketExtension.h"

#include <google/protobuf/message.h>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class ProtobufPacketHelper {
public:
    using Bytes = std::vector<std::uint8_t>;
    // A message parser: the default instance of the route's message type.
    using MessageParser = const google::protobuf::Message*;
    using MessageCallback = std::function<void(const google::protobuf::Message&)>;
    using ErrorHandler = std::function<void(std::int16_t code, const Bytes& data)>;
    using DefaultErrorHandler = std::function<void(std::int16_t code)>;

    static constexpr std::size_t kMaxRouteBytes = 255;
    static constexpr std::size_t kMaxBodyBytes = 65535;

    // Reads the packet limits from the settings (make it on the main thread).
    ProtobufPacketHelper();

    static std::int16_t createMessageId();

    void RegisterDefaultErrorHandler(DefaultErrorHandler handler);
    void RegisterErrorHandler(std::int16_t code, ErrorHandler handler);
    void RegisterEventHandler(const std::string& route, MessageParser parser, MessageCallback handler);

    // One client packet, or empty for an empty route, a route over 255 bytes
    // or a body over 65535 bytes (the last two with an error line: their
    // length fields cannot hold them).
    Bytes CreatePacketMessage(const std::string& route, const google::protobuf::Message& message);
    Bytes CreatePacketMessage(const std::string& route, const google::protobuf::Message& message, MessageParser parser,
                              MessageCallback callback);

    void HandlerPacketMessage(const Bytes& packet);

private:
    RoutePacketExtension::Limits limits_;
    std::mutex mutex_;  // guards every map and the default handler
    DefaultErrorHandler _defaultErrorHanlder;
    std::map<std::int16_t, MessageCallback> _mAsyncResponse;
    std::map<std::int16_t, ErrorHandler> _mErrorHandler;
    std::map<std::string, MessageCallback> _mEventHandler;
    std::map<std::string, MessageParser> _packetParsers;
};
