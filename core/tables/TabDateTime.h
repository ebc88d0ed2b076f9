// A date and time as the tables store it: 100-nanosecond ticks since
// 0001-01-01 00:00:00, time zone unspecified.
#pragma once

#include <cstdint>

struct TabDateTime {
    // The last tick of 9999-12-31; anything past it (or negative) is not a date.
    static constexpr std::int64_t MaxTicks = 3155378975999999999LL;

    std::int64_t ticks = 0;

    static constexpr bool InRange(std::int64_t t) { return t >= 0 && t <= MaxTicks; }
    friend bool operator==(const TabDateTime&, const TabDateTime&) = default;
};
