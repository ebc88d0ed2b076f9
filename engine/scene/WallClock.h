// The wall clock: the time of day as the player's device tells it, UTC
// milliseconds since 1970 and the local zone's offset. Tests fix a date, an
// hour and a zone; otherwise it is the system clock and the machine's zone.
// (Game time, scaled or not, is Time.h's; this is only for dates.)
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>

namespace eng {

class WallClock {
public:
    using Source = std::function<int64_t()>;

    // UTC milliseconds since 1970.
    static int64_t NowMs();
    // What NowMs reads: the system clock while empty. Setting it (or
    // clearing it with nullptr) is how a test fixes or frees the date.
    static Source& Now();
    // The local zone's offset east of UTC in seconds at `utcMs`: the set one,
    // otherwise the machine's (which may differ across a summer-time change).
    static int32_t ZoneOffset(int64_t utcMs);
    static void SetZoneOffset(std::optional<int32_t> seconds) { zone_ = seconds; }
    // Back to the system clock and the machine's zone.
    static void Reset();

    // The local calendar date and time of `utcMs`, as localtime gives it.
    static std::tm LocalTime(int64_t utcMs);
    // Seconds from `utcMs` to the next local midnight (1 .. 86400).
    static int64_t SecondsToLocalMidnight(int64_t utcMs);

private:
    static inline std::optional<int32_t> zone_;
};

}  // namespace eng
