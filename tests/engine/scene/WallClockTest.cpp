// The wall clock: a set source and zone fix the date and the local hour;
// cleared, it is the system clock and the machine's zone again.
#include "engine/scene/WallClock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// The time source and the zone are shared by the whole process, so each test must put the system
// clock back or the next one would run on its frozen time.
class WallClockTest : public testing::Test {
protected:
    void TearDown() override { eng::WallClock::Reset(); }
};

// 2026-03-10 21:15:30.250 UTC.
constexpr int64_t kUtc = 1773177330250;

TEST_F(WallClockTest, ASetZoneGivesTheLocalDateAndTheTimeToMidnight) {
    eng::WallClock::Now() = [] { return kUtc; };
    struct Case {
        // Seconds to add to UTC, so zones west of it are negative.
        int32_t zone;
        int day, hour, minute;
        int64_t toMidnight;
    };
    // In the second case 21:15:30 plus three hours is 00:15:30 on the 11th, which leaves 23 h 44
    // min 30 s. The last case checks an offset that is not a whole number of hours.
    const Case cases[] = {
        {0, 10, 21, 15, 2 * 3600 + 44 * 60 + 30},          // ms dropped: 29.75 s left count as 30
        {3 * 3600, 11, 0, 15, 23 * 3600 + 44 * 60 + 30},   // already tomorrow
        {-10 * 3600, 10, 11, 15, 12 * 3600 + 44 * 60 + 30},
        {9 * 3600 + 1800, 11, 6, 45, 17 * 3600 + 14 * 60 + 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        eng::WallClock::SetZoneOffset(c.zone);
        EXPECT_EQ(eng::WallClock::NowMs(), kUtc);
        const std::tm local = eng::WallClock::LocalTime(eng::WallClock::NowMs());
        EXPECT_EQ(local.tm_year + 1900, 2026);
        EXPECT_EQ(local.tm_mon + 1, 3);
        EXPECT_EQ(local.tm_mday, c.day);
        EXPECT_EQ(local.tm_hour, c.hour);
        EXPECT_EQ(local.tm_min, c.minute);
        EXPECT_EQ(eng::WallClock::SecondsToLocalMidnight(kUtc), c.toMidnight);
    }
}

TEST_F(WallClockTest, AtMidnightAWholeDayIsLeftAndTimesBefore1970Work) {
    // One hour ahead of UTC, the local midnight that starts 1970 falls at -3600 s.
    eng::WallClock::SetZoneOffset(3600);
    EXPECT_EQ(eng::WallClock::SecondsToLocalMidnight(-3600 * 1000LL), 86400) << "local midnight of 1970-01-01";
    // The single millisecond left is rounded up to a full second, so the result does not drop to 0
    // before midnight.
    EXPECT_EQ(eng::WallClock::SecondsToLocalMidnight(-3600 * 1000LL - 1), 1) << "one ms before it";
    // Negative times must round down to the second. Rounding -3600.001 s towards zero would give
    // -3600 s, which is already 1 January instead of 31 December.
    EXPECT_EQ(eng::WallClock::LocalTime(-3600 * 1000LL - 1).tm_mday, 31);
}

TEST_F(WallClockTest, ClearedItIsTheSystemClock) {
    eng::WallClock::Now() = [] { return int64_t(5); };
    eng::WallClock::SetZoneOffset(7200);
    EXPECT_EQ(eng::WallClock::NowMs(), 5);
    eng::WallClock::Reset();
    using namespace std::chrono;
    const int64_t system = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // The two clocks are read one after the other, so they may differ a little.
    EXPECT_NEAR(double(eng::WallClock::NowMs()), double(system), 1000);
    const std::time_t t = std::time_t(system / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    // The offset is asked for at a given moment because daylight saving can change it over the
    // year.
    EXPECT_EQ(eng::WallClock::ZoneOffset(system), local.tm_gmtoff) << "the machine's zone";
}

}  // namespace
