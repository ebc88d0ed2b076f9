#include "server/dormant/RoutePacketExtension.h"

#include "core/services/GZipUtils.h"
#include "engine/res/Settings.h"
#include "server/dormant/PacketConstant.h"

std::int16_t RoutePacketExtension::_messageId = 0;
std::mutex RoutePacketExtension::_syncMessageByte;

std::int16_t RoutePacketExtension::createMessageId() {
    std::lock_guard lock(_syncMessageByte);
    _messageId = static_cast<std::int16_t>(_messageId % 1000 + 1);
    return _messageId;
}

RoutePacketExtension::Limits RoutePacketExtension::LimitsFromSettings() {
    Limits limits;
    const int max = eng::Settings::GetInt("net.packet_max_data_bytes", kDefaultMaxDataLength);
    if (max > 0) limits.maxDataLength = max;
    limits.maxUnzipBytes = GZipUtils::MaxUnzipBytes();
    return limits;
}

namespace {

// Big-endian reads that refuse to run past the end.
class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& b) : b_(b) {}
    bool Has(std::size_t n) const { return b_.size() - pos_ >= n; }
    std::size_t Left() const { return b_.size() - pos_; }
    std::uint32_t Read(int width) {
        std::uint32_t v = 0;
        for (int i = 0; i < width; ++i) v = (v << 8) | b_[pos_++];
        return v;
    }
    const std::uint8_t* Here() const { return b_.data() + pos_; }
    void Skip(std::size_t n) { pos_ += n; }

private:
    const std::vector<std::uint8_t>& b_;
    std::size_t pos_ = 0;
};

bool Fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return false;
}

}  // namespace

bool RoutePacketExtension::ParseSCPacketHeader(const Bytes& packet, std::int16_t& code, std::int16_t& messageId,
                                               std::string& route, Bytes& data, std::string* error) {
    return ParseSCPacketHeader(packet, code, messageId, route, data, error, Limits{});
}

bool RoutePacketExtension::ParseSCPacketHeader(const Bytes& packet, std::int16_t& code, std::int16_t& messageId,
                                               std::string& route, Bytes& data, std::string* error,
                                               const Limits& limits) {
    Reader r(packet);
    if (!r.Has(PacketConstant::MessageIdLength + PacketConstant::RoutePlaceHolderLength))
        return Fail(error, "packet shorter than its id and route length");
    messageId = static_cast<std::int16_t>(r.Read(PacketConstant::MessageIdLength));
    const std::size_t routeLength = r.Read(PacketConstant::RoutePlaceHolderLength);
    if (!r.Has(routeLength)) return Fail(error, "packet shorter than its route");
    route.assign(reinterpret_cast<const char*>(r.Here()), routeLength);
    r.Skip(routeLength);
    if (!r.Has(PacketConstant::CodePlaceHolderLength + PacketConstant::CompressPlaceHolderLength +
               PacketConstant::SCDataPlaceHolderLength))
        return Fail(error, "packet shorter than its status, flag and data length");
    code = static_cast<std::int16_t>(r.Read(PacketConstant::CodePlaceHolderLength));
    const bool compressed = r.Read(PacketConstant::CompressPlaceHolderLength) == 1;
    const auto dataLength = static_cast<std::int32_t>(r.Read(PacketConstant::SCDataPlaceHolderLength));
    if (dataLength < 0 || dataLength > limits.maxDataLength) return Fail(error, "data length out of range");
    // The declared length must match what came, not be padded or cut.
    if (r.Left() != static_cast<std::size_t>(dataLength)) return Fail(error, "data length does not match the packet");
    data.assign(r.Here(), r.Here() + dataLength);
    if (compressed && !data.empty()) {
        auto plain = GZipUtils::UnGZip(data, limits.maxUnzipBytes);
        if (!plain) return Fail(error, "compressed data does not unzip");
        data = std::move(*plain);
    }
    return true;
}
