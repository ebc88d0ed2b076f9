// IPacker: frames outgoing messages and cuts incoming bytes into messages.
// Read side: feed bytes with ReadBuffer until IsReadCompleted, take Data,
// Reset. Write side: Reset with a message, then WriteBuffer /
// ConfirmWriteLength until IsWriteCompleted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class IPacker {
public:
    using Bytes = std::vector<std::uint8_t>;
    virtual ~IPacker() = default;

    // The current message (absent until one is read or set).
    virtual const std::optional<Bytes>& Data() const = 0;
    // Takes bytes from buffer[position, endOffset) and moves `position` past
    // them. False when the peer's bytes break the framing; `error` says why.
    virtual bool ReadBuffer(const std::uint8_t* buffer, int& position, int endOffset, std::string* error) = 0;
    virtual bool IsReadCompleted() const = 0;
    // Copies the next bytes to send into buffer[offset, endOffset) without
    // advancing; `count` is how many.
    virtual void WriteBuffer(std::uint8_t* buffer, int offset, int endOffset, int& count) = 0;
    // Advances by `length` bytes actually sent; leaves in `length` what lies
    // beyond the end of the message (0 while the message goes on).
    virtual void ConfirmWriteLength(int& length) = 0;
    virtual bool IsWriteCompleted() = 0;
    // The bytes on the wire for the current message.
    virtual const Bytes& GetBuffer() = 0;
    virtual void Reset(std::optional<Bytes> data) = 0;
};
