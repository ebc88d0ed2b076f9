/*
 * Adds a length head to outgoing messages and rebuilds incoming ones from chunks cut at arbitrary
 * points. Reading fills HeadData, checks the size, then fills payload_, which moves to data_ only
 * when whole; the counters carry a partial message from one call to the next. Writing reuses the
 * base class, which sends whatever GetBuffer returns, here head and payload together. Both
 * directions share data_, so an instance should serve one direction at a time.
 */
#include "server/dormant/LengthPacker.h"

#include "engine/res/Settings.h"

#include <algorithm>
#include <cstring>

int LengthPacker::MaxSizeSetting() { return eng::Settings::GetInt("net.tcp_max_message_bytes", kDefaultMaxSize); }

LengthPacker::LengthPacker(int maxSize) : maxSize_(std::max(0, maxSize)) {}

bool LengthPacker::ReadBuffer(const std::uint8_t* buffer, int& position, int endOffset, std::string* error) {
    if (data_) return true;  // a finished message waits for Reset
    if (_readHeadLength < kHeadSize) {
        const int n = std::min(kHeadSize - _readHeadLength, endOffset - position);
        std::memcpy(HeadData.data() + _readHeadLength, buffer + position, static_cast<std::size_t>(n));
        _readHeadLength += n;
        position += n;
        if (_readHeadLength < kHeadSize) return true;
        // Least significant byte first: 2c 01 00 00 gives 44 + 256 = 300.
        const std::uint32_t raw = static_cast<std::uint32_t>(HeadData[0]) | (std::uint32_t{HeadData[1]} << 8) |
                                  (std::uint32_t{HeadData[2]} << 16) | (std::uint32_t{HeadData[3]} << 24);
        Size = static_cast<std::int32_t>(raw);
        if (Size < 0 || Size > maxSize_) {
            if (error) *error = "length head " + std::to_string(Size) + " outside 0.." + std::to_string(maxSize_);
            return false;
        }
        // Allocated only after the size check, so a bad head never sets the allocation size.
        payload_.emplace(static_cast<std::size_t>(Size));
        _readDataLength = 0;
    }
    const int n = std::min(Size - _readDataLength, endOffset - position);
    if (n > 0) {
        std::memcpy(payload_->data() + _readDataLength, buffer + position, static_cast<std::size_t>(n));
        _readDataLength += n;
        position += n;
    }
    // Also true at once for a size of 0, which yields an empty message rather than an absent one.
    if (_readDataLength == Size) data_ = std::move(payload_);
    return true;
}

void LengthPacker::Reset(std::optional<Bytes> data) {
    BasePacker::Reset(std::move(data));
    Size = data_ ? static_cast<std::int32_t>(data_->size()) : 0;
    // The cached wire bytes belong to the old message; if they were kept, GetBuffer would return
    // them again.
    _buffer.reset();
    payload_.reset();
    HeadData.fill(0);
    _readHeadLength = 0;
    _readDataLength = 0;
}

const IPacker::Bytes& LengthPacker::GetBuffer() {
    static const Bytes kNone;
    if (!data_) return kNone;
    if (!_buffer) {
        const auto size = static_cast<std::uint32_t>(Size);
        _buffer.emplace();
        _buffer->reserve(kHeadSize + data_->size());
        for (int i = 0; i < kHeadSize; ++i) _buffer->push_back(static_cast<std::uint8_t>(size >> (8 * i)));
        _buffer->insert(_buffer->end(), data_->begin(), data_->end());
    }
    return *_buffer;
}
