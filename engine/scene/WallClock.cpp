/*
 * Reads the time from a replaceable source or the system clock and turns it into local calendar
 * values. A set zone offset takes precedence over the machine's zone in each conversion.
 */
#include "engine/scene/WallClock.h"

#include <chrono>

namespace eng {

namespace {

// Plain division rounds toward zero, which is wrong before 1970: -1 ms must fall in second -1, not
// 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

WallClock::Source& WallClock::Now() {
    static Source source;
    return source;
}

int64_t WallClock::NowMs() {
    if (const Source& source = Now()) return source();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int32_t WallClock::ZoneOffset(int64_t utcMs) {
    if (zone_) return *zone_;
    const std::time_t t = std::time_t(FloorDiv(utcMs, 1000));
    std::tm local{};
    localtime_r(&t, &local);
    return int32_t(local.tm_gmtoff);
}

void WallClock::Reset() {
    Now() = nullptr;
    zone_.reset();
}

std::tm WallClock::LocalTime(int64_t utcMs) {
    std::tm out{};
    const int64_t seconds = FloorDiv(utcMs, 1000);
    if (!zone_) {
        const std::time_t t = std::time_t(seconds);
        localtime_r(&t, &out);
        return out;
    }
    // Shifting by the offset and reading the result as UTC yields the local fields without using
    // the machine's zone.
    const std::time_t shifted = std::time_t(seconds + *zone_);
    gmtime_r(&shifted, &out);
    out.tm_gmtoff = *zone_;
    out.tm_isdst = 0;
    return out;
}

int64_t WallClock::SecondsToLocalMidnight(int64_t utcMs) {
    const int64_t local = FloorDiv(utcMs, 1000) + ZoneOffset(utcMs);
    // Local second 86399 of a day gives 1; midnight itself gives 86400, never 0.
    return 86400 - (local - FloorDiv(local, 86400) * 86400);
}

}  // namespace eng
