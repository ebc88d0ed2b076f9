// IoEventArgs: one reusable asynchronous socket operation: a slice of the
// client's buffer block, the last result, and the session it works for.
#pragma once

#include <cstdint>
#include <memory>
#include <system_error>

class BaseSession;

enum class IoOperation { None, Connect, Receive, Send };

class IoEventArgs {
public:
    std::uint8_t* Buffer = nullptr;  // start of the whole block; the slice is [Offset, Offset + Count)
    int Offset = 0;
    int Count = 0;
    int BytesTransferred = 0;
    std::error_code SocketError;
    IoOperation LastOperation = IoOperation::None;
    std::weak_ptr<BaseSession> UserToken;

    std::uint8_t* Slice() const { return Buffer + Offset; }
};
