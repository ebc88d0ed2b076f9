// Dispatches arbitrary bytes as server packets of the route-addressed layer.
#include "engine/log/Log.h"
#include "server/dormant/ProtobufPacketHelper.h"
#include "server/dormant/RouteMessages.pb.h"
#include "server/dormant/RoutePacketExtension.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Log::SetConsole(false);
    // Built on the first input and kept for the whole process, so the handlers are registered once
    // and the helper's state carries over between inputs.
    static ProtobufPacketHelper* helper = [] {
        auto* h = new ProtobufPacketHelper();
        // A protobuf default instance lives as long as the program, so the pointer stays valid for
        // the helper.
        const auto* parser = &quillmoor::dormant::ChatLine::default_instance();
        h->RegisterEventHandler("a", parser, [](const google::protobuf::Message&) {});
        h->RegisterErrorHandler(1, [](std::int16_t, const std::vector<std::uint8_t>&) {});
        h->RegisterDefaultErrorHandler([](std::int16_t) {});
        return h;
    }();
    const std::vector<std::uint8_t> packet(data, data + size);
    // Keep a reply callback waiting under a few ids.
    helper->CreatePacketMessage("a", quillmoor::dormant::Nothing(), &quillmoor::dormant::ChatLine::default_instance(),
                                [](const google::protobuf::Message&) {});
    helper->HandlerPacketMessage(packet);

    std::int16_t code = 0, id = 0;
    std::string route;
    std::vector<std::uint8_t> body;
    // Parses the same bytes directly as well, whatever the dispatch made of them; the results are
    // dropped, as the run only looks for crashes.
    RoutePacketExtension::ParseSCPacketHeader(packet, code, id, route, body);
    return 0;
}
