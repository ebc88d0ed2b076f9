/*
 * Builds outgoing route-addressed packets and dispatches incoming ones to callbacks.
 * CreatePacketMessage stores a reply callback under a new message id; HandlerPacketMessage parses
 * the header, then picks an error handler by code, a waiting callback by id or an event handler by
 * route. Parsers are kept per route, so a route must be known before its packets can be decoded.
 * mutex_ guards the maps and is released before a callback runs, so callbacks may register
 * handlers or create packets.
 */
#include "server/dormant/ProtobufPacketHelper.h"

#include "engine/log/Log.h"
#include "server/dormant/RoutePacketExtension.h"

#include <memory>

ProtobufPacketHelper::ProtobufPacketHelper() : limits_(RoutePacketExtension::LimitsFromSettings()) {}

std::int16_t ProtobufPacketHelper::createMessageId() { return RoutePacketExtension::createMessageId(); }

void ProtobufPacketHelper::RegisterDefaultErrorHandler(DefaultErrorHandler handler) {
    std::lock_guard lock(mutex_);
    _defaultErrorHanlder = std::move(handler);
}

void ProtobufPacketHelper::RegisterErrorHandler(std::int16_t code, ErrorHandler handler) {
    std::lock_guard lock(mutex_);
    _mErrorHandler[code] = std::move(handler);
}

void ProtobufPacketHelper::RegisterEventHandler(const std::string& route, MessageParser parser,
                                                MessageCallback handler) {
    std::lock_guard lock(mutex_);
    _packetParsers[route] = parser;
    _mEventHandler[route] = std::move(handler);
}

ProtobufPacketHelper::Bytes ProtobufPacketHelper::CreatePacketMessage(const std::string& route,
                                                                      const google::protobuf::Message& message) {
    return CreatePacketMessage(route, message, nullptr, nullptr);
}

ProtobufPacketHelper::Bytes ProtobufPacketHelper::CreatePacketMessage(const std::string& route,
                                                                      const google::protobuf::Message& message,
                                                                      MessageParser parser, MessageCallback callback) {
    if (route.empty()) return {};
    const std::string body = message.SerializeAsString();
    // The route length gets one byte and the body length two, so a longer value would be cut by
    // the casts below.
    if (route.size() > kMaxRouteBytes || body.size() > kMaxBodyBytes) {
        eng::Log::Error("CreatePacketMessage: route or body too long for its length field: " + route.substr(0, 64));
        return {};
    }
    const std::int16_t id = createMessageId();
    {
        std::lock_guard lock(mutex_);
        // A parser already stored for the route is kept, unlike in RegisterEventHandler, which
        // replaces it.
        _packetParsers.try_emplace(route, parser);
        // Stored before the packet is returned, so the callback is in place when the reply
        // arrives.
        if (callback && parser) _mAsyncResponse[id] = std::move(callback);
    }
    Bytes out;
    // The 5 covers id, route length and body length (2 + 1 + 2). A 3-byte route with a 300-byte
    // body takes 308 bytes, its body length written high byte first as 01 2c.
    out.reserve(5 + route.size() + body.size());
    out.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(id) >> 8));
    out.push_back(static_cast<std::uint8_t>(id));
    out.push_back(static_cast<std::uint8_t>(route.size()));
    out.insert(out.end(), route.begin(), route.end());
    out.push_back(static_cast<std::uint8_t>(body.size() >> 8));
    out.push_back(static_cast<std::uint8_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

void ProtobufPacketHelper::HandlerPacketMessage(const Bytes& packet) {
    if (packet.empty()) return;
    std::int16_t code = 0;
    std::int16_t messageId = 0;
    std::string route;
    Bytes data;
    std::string why;
    if (!RoutePacketExtension::ParseSCPacketHeader(packet, code, messageId, route, data, &why, limits_)) {
        eng::Log::Info("服务器数据包解析错误!");
        eng::Log::Debug("packet rejected: " + why);
        return;
    }

    std::unique_lock lock(mutex_);
    if (code > 0) {
        if (auto it = _mErrorHandler.find(code); it != _mErrorHandler.end()) {
            // Copied because another thread may replace the map entry once the lock is released.
            auto handler = it->second;
            lock.unlock();
            handler(code, data);
        } else if (_defaultErrorHanlder) {
            auto handler = _defaultErrorHanlder;
            lock.unlock();
            handler(code);
        }
        return;
    }

    const auto parserIt = _packetParsers.find(route);
    if (parserIt == _packetParsers.end()) {
        lock.unlock();
        eng::Log::Info("未注册包类型: " + route);
        return;
    }
    const MessageParser parser = parserIt->second;
    lock.unlock();

    std::unique_ptr<google::protobuf::Message> message(parser ? parser->New() : nullptr);
    if (!message || !message->ParseFromArray(data.data(), static_cast<int>(data.size()))) {
        eng::Log::Info("消息解析错误： " + route);
        return;
    }

    MessageCallback callback;
    lock.lock();
    // A positive id marks a reply, and extract removes its callback so that it runs once. Without
    // a waiting callback the reply is ignored, even if the route has an event handler.
    if (messageId > 0) {
        if (auto node = _mAsyncResponse.extract(messageId)) callback = std::move(node.mapped());
    } else if (auto it = _mEventHandler.find(route); it != _mEventHandler.end()) {
        callback = it->second;
    }
    lock.unlock();

    if (!callback) {
        eng::Log::Info("忽略消息回包：" + route);
        return;
    }
    try {
        // The message is freed when this function returns, so a callback must copy what it wants
        // to keep.
        callback(*message);
    } catch (const std::exception& e) {
        eng::Log::Error("业务回调有问题: " + route + ", " + e.what());
    } catch (...) {
        eng::Log::Error("业务回调有问题: " + route + ", unknown failure");
    }
}
