/*
 * Pins down small helpers for text, geometry, random draws, time, checksums and escapes, largely
 * with tables of inputs and expected results. The parsers differ on bad input: the digit scan
 * skips what it cannot use and the unescaper copies it through, whereas the float list and the
 * pair table reject the whole text. The random draw uses the engine's seeded generator and local
 * time depends on the process time zone, so those tests set that state first.
 */
#include "core/services/CRC32.h"
#include "core/services/CRCHelper.h"
#include "core/services/UnicodeEx.h"
#include "core/services/ZarnAlgo.h"
#include "engine/log/Log.h"
#include "engine/scene/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace {

TEST(ZarnAlgo, NumListTakesDigitRuns) {
    struct Case {
        const char* text;
        std::vector<int> expected;
    };
    // A sign is not part of a number, so -4 gives 4; leading zeros drop, and a run too large for
    // int stops at the largest one.
    const Case cases[] = {
        {"a12,3|-4", {12, 3, 4}}, {"W012", {12}},      {"", {}},
        {"abc", {}},              {"1|2|3", {1, 2, 3}}, {"99999999999999", {2147483647}},
    };
    for (const auto& c : cases) EXPECT_EQ(ZarnAlgo::GetNumListFromString(c.text), c.expected) << c.text;
}

TEST(ZarnAlgo, FloatListParsesOrFailsWhole) {
    EXPECT_EQ(ZarnAlgo::GetFloatListFromString("1.5|2|-0.25"), (std::vector<float>{1.5f, 2.0f, -0.25f}));
    eng::LogCapture log;
    EXPECT_FALSE(ZarnAlgo::GetFloatListFromString("1.5|x"));
    EXPECT_FALSE(ZarnAlgo::GetFloatListFromString("1,5"));  // a point, never a comma
    EXPECT_FALSE(ZarnAlgo::GetFloatListFromString("1||2"));
    EXPECT_TRUE(log.Contains("GetFloatListFromString"));
}

TEST(ZarnAlgo, ParseTableArrayRejectsRepeatsAndJunk) {
    // A repeated key fails the whole parse instead of replacing the earlier value.
    EXPECT_EQ(ZarnAlgo::ParseTableArray("1,2|3,4"), (std::map<int, int>{{1, 2}, {3, 4}}));
    eng::LogCapture log;
    EXPECT_FALSE(ZarnAlgo::ParseTableArray("1,2|1,3"));
    EXPECT_FALSE(ZarnAlgo::ParseTableArray("1"));
    EXPECT_FALSE(ZarnAlgo::ParseTableArray("a,b"));
}

TEST(ZarnAlgo, RemoveRichTextColor) {
    EXPECT_EQ(ZarnAlgo::RemoveRichTextColor("<color='#FF00AA'>hi</color>", false), "hi");
    // With false only the quoted opening tag is removed, though the closing tag goes either way.
    EXPECT_EQ(ZarnAlgo::RemoveRichTextColor("<color=#FF00AA>hi</color>", false), "<color=#FF00AA>hi");
    EXPECT_EQ(ZarnAlgo::RemoveRichTextColor("<color=#FF00AA>hi</color>", true), "hi");
}

TEST(ZarnAlgo, CrossPoint) {
    using V = eng::Vec3;
    struct Case {
        V a1, a2, b1, b2, expected;
    };
    // A zero vector is the answer for no crossing. In row one y = x meets y = 2 - x at x = 1; in
    // row three y = x meets y = 3 - x at 1.5, beyond both segments, so it does not count.
    const Case cases[] = {
        {{0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, {1, 1, 0}},
        {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {0, 0, 0}},   // parallel
        {{0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {2, 1, 0}, {0, 0, 0}},   // crosses only when extended
        {{1, -1, 0}, {1, 1, 0}, {0, 0, 0}, {2, 0, 0}, {1, 0, 0}},  // A vertical
        {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}},   // both vertical
    };
    for (const auto& c : cases) {
        V got = ZarnAlgo::CalculateCrossPoint(c.a1, c.a2, c.b1, c.b2);
        EXPECT_FLOAT_EQ(got.x, c.expected.x);
        EXPECT_FLOAT_EQ(got.y, c.expected.y);
    }
}

TEST(ZarnAlgo, AngleFromTwoPoints) {
    // The angle is that of the first point seen from the second, in degrees from the x axis; equal
    // points give 0.
    EXPECT_FLOAT_EQ(ZarnAlgo::GetAngleFormTwoPoint({1, 0, 0}, {0, 0, 0}), 0.0f);
    EXPECT_FLOAT_EQ(ZarnAlgo::GetAngleFormTwoPoint({-1, 0, 0}, {0, 0, 0}), 180.0f);
    EXPECT_NEAR(ZarnAlgo::GetAngleFormTwoPoint({0, -1, 0}, {0, 0, 0}), -90.0f, 1e-4);
    EXPECT_FLOAT_EQ(ZarnAlgo::GetAngleFormTwoPoint({0, 0, 0}, {0, 0, 0}), 0.0f);
}

TEST(ZarnAlgo, DistinctDrawCoversTheRange) {
    eng::Random::Seed(7);
    for (int round = 0; round < 20; ++round) {
        // Both ends are included, so five distinct draws from 1 to 5 must give each number once,
        // in an order that needs sorting.
        auto drawn = ZarnAlgo::GetRandom(1, 5, 5, 0);
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3, 4, 5}));
    }
    auto three = ZarnAlgo::GetRandom(10, 20, 3, 0);
    ASSERT_EQ(three.size(), 3u);
    std::sort(three.begin(), three.end());
    EXPECT_TRUE(std::adjacent_find(three.begin(), three.end()) == three.end());
    EXPECT_EQ(ZarnAlgo::GetRandom(1, 2, 5, 0).size(), 2u);  // never more than the range holds
}

TEST(ZarnAlgo, ReplaceStringOutsideTheTextKeepsIt) {
    EXPECT_EQ(ZarnAlgo::ReplaceString("abc", 1, "XY"), "aXYc");
    EXPECT_EQ(ZarnAlgo::ReplaceString("abc", 3, "X"), "abc");
    EXPECT_EQ(ZarnAlgo::ReplaceString("abc", -1, "X"), "abc");
}

TEST(ZarnAlgo, TicksAndSpans) {
    // Results are milliseconds from 1970: a missing date gives the 631152000 seconds up to 1990,
    // times 1000.
    EXPECT_EQ(ZarnAlgo::DateToTicks(621355968000000000LL), 0);
    EXPECT_EQ(ZarnAlgo::DateToTicks(std::nullopt), 631152000000LL);  // 1990-01-01
    EXPECT_TRUE(ZarnAlgo::TimeSpansDistance(600000, 0, 99));
    EXPECT_FALSE(ZarnAlgo::TimeSpansDistance(599999, 0, 1));
}

TEST(ZarnAlgo, TicksToDateIsLocalTimeOfTheTimestamp) {
    const char* old = std::getenv("TZ");
    // The value is copied because setenv may invalidate the text that old points to.
    const std::string saved = old ? old : "";
    setenv("TZ", "XST-8", 1);  // UTC+8 without daylight saving, needing no zone files
    tzset();
    // 22:13:20 plus 8 hours passes midnight, hence 06:13:20 on the 15th; the 123 ms do not show.
    const std::tm d = ZarnAlgo::TicksToDate(1700000000123LL);  // 2023-11-14 22:13:20 UTC
    EXPECT_EQ(d.tm_year + 1900, 2023);
    EXPECT_EQ(d.tm_mon + 1, 11);
    EXPECT_EQ(d.tm_mday, 15);
    EXPECT_EQ(d.tm_hour, 6);
    EXPECT_EQ(d.tm_min, 13);
    EXPECT_EQ(ZarnAlgo::TimestampToDateString(1700000000123LL, "%Y-%m-%d %H:%M:%S"), "2023-11-15 06:13:20");
    // An unset TZ is not the same as an empty one, so it is removed rather than set to saved.
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(Crc32, CheckValueAndFiles) {
    const std::string text = "123456789";
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    // This is the check value of the CRC-32 variant without bit reflection or final inversion; the
    // form used by zlib gives CBF43926 for the same text.
    EXPECT_EQ(CRC32::GetCRC32(bytes), 0x0376E6E7u);
    EXPECT_EQ(CRCHelper::GetCrc32X8(bytes), "0376e6e7");

    const std::string path = ::testing::TempDir() + "crc_check.txt";
    std::ofstream(path, std::ios::binary) << text;
    EXPECT_EQ(CRC32::GetCRC32FromFile(path), 0x0376E6E7u);
    int same = 0, diff = 0;
    EXPECT_TRUE(CRCHelper::CompareFileCRC(path, 0x0376E6E7u, [&] { ++same; }, [&] { ++diff; }));
    // A missing file counts as different: the diff callback runs and false comes back.
    EXPECT_FALSE(CRCHelper::CompareFileAndFileCRC(path, path + ".missing", [&] { ++same; }, [&] { ++diff; }));
    EXPECT_EQ(same, 1);
    EXPECT_EQ(diff, 1);
    std::remove(path.c_str());
}

TEST(UnicodeEx, UnEscape) {
    struct Case {
        std::string in, out;
    };
    // In the last row scanning goes on after the bad escape is copied, so the valid one behind it
    // still becomes A.
    const Case cases[] = {
        {"\\u4f60\\u597D!", "你好!"},
        {"abc", "abc"},                  // three characters or fewer: unchanged
        {"x\\u12", "x\\u12"},            // only three hex digits left
        {"ab\\u004", "ab\\u004"},
        {"\\u00zz\\u0041", "\\u00zzA"},  // non-hex is copied
    };
    for (const auto& c : cases) EXPECT_EQ(UnicodeEx::UnEscape(&c.in), c.out) << c.in;
    EXPECT_FALSE(UnicodeEx::UnEscape(nullptr));
    eng::LogCapture log;
    EXPECT_FALSE(UnicodeEx::UnEscapeToChar(u"12x4", 0));
    EXPECT_TRUE(log.Contains("format error"));
}

}  // namespace
