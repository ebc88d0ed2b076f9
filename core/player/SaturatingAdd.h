// Counters of the player's state stop at the 32-bit limits instead of wrapping.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

inline int32_t SaturatingAdd(int32_t a, int64_t b) {
    const int64_t sum = static_cast<int64_t>(a) + std::clamp<int64_t>(b, INT32_MIN * 2LL, INT32_MAX * 2LL);
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
