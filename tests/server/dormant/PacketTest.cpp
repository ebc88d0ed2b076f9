/*
 * Checks the packet layout in both directions and where a received packet ends up. A client packet
 * is an id, a route with a one-byte length, a two-byte body length and the protobuf body; a server
 * packet adds a status and a compress flag and has a four-byte length, with numbers in big-endian
 * order. Packets with an error status go to error handlers, others to the reply callback waiting
 * for their id or to the handler of their route. Ids come from one counter shared by the whole
 * process, so a test that depends on an id sets the counter first.
 */
#include "core/services/GZipUtils.h"
#include "engine/log/Log.h"
#include "server/dormant/ProtobufPacketHelper.h"
#include "server/dormant/RouteMessages.pb.h"
#include "server/dormant/RoutePacketExtension.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace {

using Bytes = std::vector<std::uint8_t>;
using quillmoor::dormant::ChatLine;
using quillmoor::dormant::Nothing;

// A server packet: id, route, status, compress flag, data length, data.
Bytes ServerPacket(std::int16_t id, const std::string& route, std::int16_t code, const Bytes& data,
                   bool compress = false, std::optional<std::int32_t> declared = std::nullopt) {
    const Bytes body = compress ? GZipUtils::GZip(data) : data;
    // declared replaces only the length field and leaves the body as it is, which is how the tests
    // build packets whose length does not match their data.
    const auto length = static_cast<std::uint32_t>(declared.value_or(static_cast<std::int32_t>(body.size())));
    Bytes p;
    // Writes the highest byte first: put(300, 2) shifts by 8 and then by 0, giving 01 2c.
    const auto put = [&p](std::uint32_t v, int width) {
        for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) p.push_back(static_cast<std::uint8_t>(v >> shift));
    };
    put(static_cast<std::uint16_t>(id), 2);
    // The length has one byte, so a route passed here must stay within 255 bytes; 256 would be
    // written as 0.
    put(static_cast<std::uint32_t>(route.size()), 1);
    for (char c : route) p.push_back(static_cast<std::uint8_t>(c));
    put(static_cast<std::uint16_t>(code), 2);
    put(compress ? 1 : 0, 1);
    put(length, 4);
    for (std::uint8_t c : body) p.push_back(c);
    return p;
}

Bytes Encode(const google::protobuf::Message& m) {
    const std::string s = m.SerializeAsString();
    return Bytes(s.begin(), s.end());
}

ChatLine Line(const std::string& text, int seq) {
    ChatLine c;
    c.set_text(text);
    c.set_seq(seq);
    return c;
}

// Runs the counter to the given value, so the next id is value + 1.
void CounterTo(int value) {
    // Ends only for values from 1 to 1000, the range the ids cycle through. Reaching the value may
    // take a whole cycle, and it uses up the ids on the way.
    while (RoutePacketExtension::createMessageId() != value) {
    }
}

TEST(RoutePacket, MessageIdsWrapAfterAThousand) {
    CounterTo(999);
    // The counter was moved through RoutePacketExtension and is read through the helper, so both
    // must share it. It goes from 1000 to 1 and leaves out 0, the id the pushed packets below
    // carry.
    EXPECT_EQ(ProtobufPacketHelper::createMessageId(), 1000);
    EXPECT_EQ(ProtobufPacketHelper::createMessageId(), 1);
    EXPECT_EQ(ProtobufPacketHelper::createMessageId(), 2);
}

TEST(RoutePacket, ClientPacketBytes) {
    ProtobufPacketHelper helper;
    CounterTo(1000);
    // Id 1, route length 1, the letter a, body length 0. A message without fields encodes to no
    // bytes, so nothing follows.
    EXPECT_EQ(helper.CreatePacketMessage("a", Nothing()), (Bytes{0x00, 0x01, 0x01, 0x61, 0x00, 0x00}));

    const ChatLine line = Line("hi", 300);
    const Bytes body = Encode(line);
    const Bytes packet = helper.CreatePacketMessage("chat.say", line);
    // The parts before the body take 2 + 1 + 8 + 2 = 13 bytes, which is why the body is compared
    // from index 13.
    ASSERT_EQ(packet.size(), 2 + 1 + 8 + 2 + body.size());
    EXPECT_EQ(packet[1], 2);  // the next id
    EXPECT_EQ(packet[2], 8);
    EXPECT_EQ(std::string(packet.begin() + 3, packet.begin() + 11), "chat.say");
    EXPECT_EQ(packet[11], 0);
    EXPECT_EQ(packet[12], body.size());
    EXPECT_EQ(Bytes(packet.begin() + 13, packet.end()), body);

    eng::LogCapture log;
    // A refused packet comes back empty. The route must have 1 to 255 bytes to fit its length
    // byte, and a body of 70000 is more than the 65535 that two bytes can express.
    EXPECT_TRUE(helper.CreatePacketMessage("", line).empty());
    EXPECT_TRUE(helper.CreatePacketMessage(std::string(256, 'r'), line).empty());
    EXPECT_TRUE(helper.CreatePacketMessage("big", Line(std::string(70000, 'x'), 1)).empty());
    EXPECT_FALSE(helper.CreatePacketMessage(std::string(255, 'r'), line).empty());
}

TEST(RoutePacket, ParsesServerHeaders) {
    std::int16_t code = -1, id = -1;
    std::string route;
    Bytes data;
    // Status 3 is an error code, yet parsing succeeds: the parser only reports the status, and the
    // helper acts on it.
    ASSERT_TRUE(RoutePacketExtension::ParseSCPacketHeader(ServerPacket(7, "r.x", 3, {9, 8}), code, id, route, data));
    EXPECT_EQ(id, 7);
    EXPECT_EQ(code, 3);
    EXPECT_EQ(route, "r.x");
    EXPECT_EQ(data, (Bytes{9, 8}));

    ASSERT_TRUE(
        RoutePacketExtension::ParseSCPacketHeader(ServerPacket(0, "z", 0, {1, 2, 3}, true), code, id, route, data));
    EXPECT_EQ(data, (Bytes{1, 2, 3}));
    ASSERT_TRUE(RoutePacketExtension::ParseSCPacketHeader(ServerPacket(0, "z", 0, {}, true), code, id, route, data));
    EXPECT_TRUE(data.empty());  // compressed and empty stays empty

    // Unzipped data is capped too.
    RoutePacketExtension::Limits small;
    // A thousand equal bytes zip to far fewer than 100, so the cap must apply to the unzipped
    // size. Exactly 100 is still accepted.
    small.maxUnzipBytes = 100;
    eng::LogCapture capped;
    EXPECT_FALSE(RoutePacketExtension::ParseSCPacketHeader(ServerPacket(0, "z", 0, Bytes(1000, 0), true), code, id,
                                                           route, data, nullptr, small));
    EXPECT_TRUE(RoutePacketExtension::ParseSCPacketHeader(ServerPacket(0, "z", 0, Bytes(100, 0), true), code, id, route,
                                                          data, nullptr, small));

    // 15 bytes: id 0-1, route length 2, route 3-4, status 5-6, flag 7, length 8-11, data 12-14.
    // Cutting at 4 leaves half the route, and cutting at 9 leaves one byte of the length.
    const Bytes good = ServerPacket(1, "ab", 0, {1, 2, 3});
    struct Case {
        const char* name;
        Bytes packet;
    };
    eng::LogCapture log;
    const Case bad[] = {
        {"one byte", {0}},
        {"route cut", Bytes(good.begin(), good.begin() + 4)},
        {"header cut", Bytes(good.begin(), good.begin() + 9)},
        {"fewer bytes than declared", ServerPacket(1, "ab", 0, {1, 2, 3}, false, 4)},
        {"more bytes than declared", ServerPacket(1, "ab", 0, {1, 2, 3}, false, 2)},
        {"negative length", ServerPacket(1, "ab", 0, {}, false, INT32_MIN)},
        {"over the limit", ServerPacket(1, "ab", 0, {}, false, RoutePacketExtension::kDefaultMaxDataLength + 1)},
        {"flagged but not gzip",
         [] {
             // The declared length still matches the data, so only the unzip step can refuse this
             // packet.
             Bytes p = ServerPacket(1, "ab", 0, {1, 2, 3});
             p[7] = 1;  // the compress flag of route "ab"
             return p;
         }()},
    };
    for (const auto& c : bad) {
        std::string why;
        EXPECT_FALSE(RoutePacketExtension::ParseSCPacketHeader(c.packet, code, id, route, data, &why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

// Each test gets a new helper, so no handler or waiting callback carries over; the id counter
// does. The log is captured from before the test body on.
struct Dispatch : ::testing::Test {
    ProtobufPacketHelper helper;
    std::vector<std::string> events;
    eng::LogCapture log;

    void Handle(const Bytes& packet) { helper.HandlerPacketMessage(packet); }
};

TEST_F(Dispatch, PushedMessagesReachTheRouteHandler) {
    // The default instance tells the helper which type to parse into, and this is what makes the
    // static_cast in the handler valid.
    helper.RegisterEventHandler("push.chat", &ChatLine::default_instance(), [&](const google::protobuf::Message& m) {
        events.push_back("push " + static_cast<const ChatLine&>(m).text());
    });
    Handle(ServerPacket(0, "push.chat", 0, Encode(Line("hello", 1))));
    Handle(ServerPacket(0, "push.chat", 0, Encode(Line("zipped", 2)), true));
    EXPECT_EQ(events, (std::vector<std::string>{"push hello", "push zipped"}));
}

TEST_F(Dispatch, ReplyCallbackRunsOnce) {
    // The next request takes id 5, the id given by hand to the answer below.
    CounterTo(4);
    helper.CreatePacketMessage("req.chat", Line("q", 1), &ChatLine::default_instance(),
                               [&](const google::protobuf::Message& m) {
                                   events.push_back("reply " + static_cast<const ChatLine&>(m).text());
                               });
    const Bytes answer = ServerPacket(5, "req.chat", 0, Encode(Line("a", 2)));
    Handle(answer);
    // The first answer used up the callback, so the same packet again is only logged as an ignored
    // reply.
    Handle(answer);
    EXPECT_EQ(events, (std::vector<std::string>{"reply a"}));
    EXPECT_TRUE(log.Contains("忽略消息回包：req.chat"));
}

TEST_F(Dispatch, ErrorCodesGoToTheirHandlers) {
    Handle(ServerPacket(0, "any", 1, {}));  // no handler at all: nothing happens
    EXPECT_TRUE(log.Lines().empty());

    helper.RegisterDefaultErrorHandler([&](std::int16_t code) { events.push_back("default " + std::to_string(code)); });
    helper.RegisterErrorHandler(7, [&](std::int16_t code, const Bytes& data) {
        events.push_back(std::to_string(code) + "/" + std::to_string(data.size()));
    });
    // A code with its own handler does not reach the default one as well. That handler also gets
    // the data, hence 7/2 for code 7 with two bytes.
    Handle(ServerPacket(0, "any", 7, {1, 2}));
    Handle(ServerPacket(3, "any", 2, {}));
    EXPECT_EQ(events, (std::vector<std::string>{"7/2", "default 2"}));
}

TEST_F(Dispatch, BadPacketsAreLoggedAndDropped) {
    helper.CreatePacketMessage("noparser", Nothing());  // registers the route without a parser
    helper.RegisterEventHandler("chat", &ChatLine::default_instance(),
                                [&](const google::protobuf::Message&) { throw std::runtime_error("handler broke"); });
    // An empty packet is dropped without a log line, unlike the cut one after it, which announces
    // a route of five bytes and has none.
    Handle({});
    EXPECT_TRUE(log.Lines().empty());
    Handle({0, 0, 5});
    EXPECT_TRUE(log.Contains("服务器数据包解析错误!"));
    Handle(ServerPacket(0, "unknown", 0, {}));
    EXPECT_TRUE(log.Contains("未注册包类型: unknown"));
    Handle(ServerPacket(0, "noparser", 0, {}));
    EXPECT_TRUE(log.Contains("消息解析错误： noparser"));
    // Both bytes have the continuation bit set, so the first protobuf tag never ends and parsing
    // fails.
    Handle(ServerPacket(0, "chat", 0, {0xff, 0xff}));
    EXPECT_TRUE(log.Contains("消息解析错误： chat"));
    // The handler's exception must be caught inside HandlerPacketMessage and logged with the
    // route; if it got out, this test would fail.
    Handle(ServerPacket(0, "chat", 0, Encode(Line("x", 1))));
    EXPECT_TRUE(log.Contains("业务回调有问题: chat, handler broke"));
}

}  // namespace
