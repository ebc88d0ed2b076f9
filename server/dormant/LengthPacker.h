// LengthPacker: each message is a 4-byte little-endian signed length, then
// that many payload bytes. A head below 0 or above the maximum breaks the
// framing: the peer is not trusted to size our buffers. Packers are made on
// the socket thread, so they take the maximum as a number; MaxSizeSetting
// reads the setting "net.tcp_max_message_bytes" on the main thread.
#pragma once

#include "server/dormant/BasePacker.h"

#include <array>

class LengthPacker : public BasePacker {
public:
    static constexpr int kHeadSize = 4;
    static constexpr int kDefaultMaxSize = 4 * 1024 * 1024;

    LengthPacker() : LengthPacker(kDefaultMaxSize) {}
    explicit LengthPacker(int maxSize);
    static int MaxSizeSetting();

    bool ReadBuffer(const std::uint8_t* buffer, int& position, int endOffset, std::string* error) override;
    void Reset(std::optional<Bytes> data) override;
    const Bytes& GetBuffer() override;

    std::int32_t Size = 0;
    std::array<std::uint8_t, kHeadSize> HeadData{};

private:
    int maxSize_;
    int _readHeadLength = 0;
    int _readDataLength = 0;
    std::optional<Bytes> payload_;  // being read
    std::optional<Bytes> _buffer;   // head + payload, built once per message
};
