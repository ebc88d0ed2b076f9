/*
 * Moves each message as bare bytes, with one data_ slot serving both directions: a received chunk
 * becomes the message whole, and Reset loads the next one to send. Sending alternates WriteBuffer,
 * which copies from the _writeBufferLength mark without moving it, and ConfirmWriteLength, which
 * moves it. A partial send therefore resumes at the first unsent byte.
 */
#include "server/dormant/BasePacker.h"

#include <algorithm>
#include <cstring>

bool BasePacker::IsWriteCompleted() {
    if (!data_) return true;
    return _writeBufferLength == static_cast<int>(GetBuffer().size());
}

bool BasePacker::ReadBuffer(const std::uint8_t* buffer, int& position, int endOffset, std::string*) {
    data_.emplace(buffer + position, buffer + endOffset);
    position = endOffset;
    return true;
}

void BasePacker::Reset(std::optional<Bytes> data) {
    data_ = std::move(data);
    _writeBufferLength = 0;
}

void BasePacker::WriteBuffer(std::uint8_t* buffer, int offset, int endOffset, int& count) {
    const Bytes& out = GetBuffer();
    count = std::max(0, std::min(endOffset - offset, static_cast<int>(out.size()) - _writeBufferLength));
    if (count > 0) std::memcpy(buffer + offset, out.data() + _writeBufferLength, static_cast<std::size_t>(count));
}

// With 10 bytes unsent, a length of 4 leaves 0, while 12 finishes the message and leaves 2.
void BasePacker::ConfirmWriteLength(int& length) {
    const int left = static_cast<int>(GetBuffer().size()) - _writeBufferLength;
    if (length < left) {
        _writeBufferLength += length;
        length = 0;
    } else {
        _writeBufferLength += left;
        length -= left;
    }
}

const IPacker::Bytes& BasePacker::GetBuffer() {
    static const Bytes kNone;
    return data_ ? *data_ : kNone;
}
