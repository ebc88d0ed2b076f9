// The local server's header codes. 0 is success; the client shows the message
// of any other code and changes nothing. 44587 is the one code the client reads
// itself (a gift code that cannot be redeemed).
#pragma once

#include <cstdint>

namespace ReplyCode {
constexpr int32_t Ok = 0;
constexpr int32_t UnknownRoute = 1001;
constexpr int32_t MissingField = 1002;
constexpr int32_t BadField = 1003;
constexpr int32_t NotLoggedIn = 1004;
constexpr int32_t LoginRefused = 1005;
constexpr int32_t NotEnough = 1006;
constexpr int32_t AlreadyDone = 1007;
constexpr int32_t NotAvailable = 1008;
constexpr int32_t Internal = 1500;
constexpr int32_t GiftCodeInvalid = 44587;
}  // namespace ReplyCode
