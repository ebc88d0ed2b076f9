// Parses arbitrary text as a Socket.IO packet; what parses must encode to
// text that parses back to the same packet.
#include "engine/net/SocketIoPacket.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto packet = eng::SocketIoPacket::Parse(text);
    if (!packet) return 0;
    (void)packet->EventName();
    (void)packet->Args();
    (void)packet->ToString();
    const auto again = eng::SocketIoPacket::Parse(packet->Encode());
    if (!again || again->type != packet->type || again->nsp != packet->nsp || again->id != packet->id ||
        again->attachments != packet->attachments)
        std::abort();
    return 0;
}
