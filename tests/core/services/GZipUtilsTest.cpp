/*
 * Checks compression and Base64 from both ends: round trips for good input, and no value for bad
 * input, with a logged reason when unpacking fails. GZipUtils unpacks under a size limit read from
 * a setting, while the engine's own call takes the limit as an argument, so the cap is tried both
 * ways. The combined text helpers chain the two codecs, so decoding can fail at the Base64 step or
 * at the gzip step.
 */
#include "core/services/GZipUtils.h"
#include "engine/log/Log.h"
#include "engine/net/Base64.h"
#include "engine/net/Gzip.h"
#include "engine/res/Settings.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

TEST(GZipUtils, RoundTripsAndWritesRealGzip) {
    Bytes big(100000);
    // 251 is prime and does not divide 7919, so the bytes run through 251 different values and
    // then repeat: long input that still compresses.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>((i * 7919) % 251);
    for (const Bytes& input : {Bytes{}, Text("a"), Text("hello 你好"), big}) {
        const Bytes zipped = GZipUtils::GZip(input);
        ASSERT_GE(zipped.size(), 18u);  // header and trailer at least
        EXPECT_EQ(zipped[0], 0x1f);
        EXPECT_EQ(zipped[1], 0x8b);
        EXPECT_EQ(GZipUtils::UnGZip(zipped), input);
    }
    // Empty input is a success that yields empty output, not a missing value, even though it lacks
    // the 18 bytes of framing required above.
    EXPECT_EQ(GZipUtils::UnGZip({}), Bytes{});
}

TEST(GZipUtils, BadDataFailsWithAReason) {
    eng::LogCapture log;
    const Bytes good = GZipUtils::GZip(Text("some text that compresses, some text that compresses"));
    Bytes truncated(good.begin(), good.end() - 5);
    Bytes badCrc = good;
    // The trailer is 8 bytes, CRC-32 then length, so size - 6 is the third CRC byte.
    badCrc.at(badCrc.size() - 6) ^= 0xff;  // inside the CRC-32 of the trailer
    Bytes trailing = good;
    trailing.push_back(0);
    struct Case {
        const char* name;
        Bytes data;
    };
    const Case cases[] = {
        {"not gzip", Text("plain bytes")},
        {"truncated", truncated},
        {"bad check", badCrc},
        {"trailing", trailing},
        {"header only", Bytes(good.begin(), good.begin() + 10)},
    };
    for (const auto& c : cases) {
        // Clearing per case keeps an earlier failure's message from satisfying this one.
        log.Clear();
        EXPECT_FALSE(GZipUtils::UnGZip(c.data)) << c.name;
        EXPECT_TRUE(log.Contains("UnGZip failed: gzip")) << c.name;
    }
}

TEST(GZipUtils, OutputIsCapped) {
    const Bytes bomb = GZipUtils::GZip(Bytes(1 << 20, 0));  // 1 MiB of zeros, ~1 KiB zipped
    std::string error;
    EXPECT_FALSE(eng::Gzip::Decompress(bomb, 64 * 1024, &error));
    EXPECT_NE(error.find("exceeds 65536"), std::string::npos) << error;
    EXPECT_EQ(eng::Gzip::Decompress(bomb, 1 << 20)->size(), 1u << 20);  // exactly at the cap is fine

    eng::Settings::Set("net.gzip_max_bytes", "1000");
    eng::LogCapture log;
    EXPECT_FALSE(GZipUtils::UnGZip(bomb));
    // Settings are global, so the limit must go before the last check, which also shows that the
    // default lets 1 MiB through.
    eng::Settings::Remove("net.gzip_max_bytes");
    EXPECT_TRUE(GZipUtils::UnGZip(bomb));
}

TEST(Base64, KnownVectorsBothWays) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"Ma", "TWE="},
    };
    for (const auto& [plain, coded] : cases) {
        EXPECT_EQ(eng::Base64::Encode(Text(plain)), coded);
        EXPECT_EQ(eng::Base64::Decode(coded), Text(plain)) << coded;
    }
    const Bytes all = [] {
        Bytes b(256);
        for (int i = 0; i < 256; ++i) b[i] = static_cast<std::uint8_t>(i);
        return b;
    }();
    EXPECT_EQ(eng::Base64::Decode(eng::Base64::Encode(all)), all);
}

TEST(Base64, RejectsMalformedText) {
    // Padding must be complete and last, and a line break is refused rather than skipped.
    for (const char* bad : {"Zg=", "Zg", "Z===", "=Zg=", "Zm9v\n", "Zm9$", "Zg==Zg==", "Zm=v"})
        EXPECT_FALSE(eng::Base64::Decode(bad)) << bad;
}

TEST(GZipUtils, Base64TextRoundTrip) {
    const std::string text = "队伍 {\"id\":1,\"name\":\"quill\"}";
    const std::string coded = GZipUtils::GZipWithBase64Encode(text);
    EXPECT_EQ(GZipUtils::Base64DecodeWithUnGZip(coded), text);
    eng::LogCapture log;
    EXPECT_FALSE(GZipUtils::Base64DecodeWithUnGZip("not base64!"));
    EXPECT_FALSE(GZipUtils::Base64DecodeWithUnGZip(eng::Base64::Encode(Text("not gzip"))));
}

}  // namespace
