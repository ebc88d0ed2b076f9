/*
 * Checks the binary reader against bytes made by the writer or by hand, and the text helpers that
 * split list cells. The reader walks one buffer from front to back, so values have to be read in
 * the order they were written. Bad data never throws here: the reader returns a zero or empty
 * value and remembers the failure, while the list helpers put in 0 and count it.
 */
#include "core/tables/TabReader.h"
#include "core/tables/TabText.h"
#include "core/tables/TabWriter.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(TabReader, ReadsEachTypeLittleEndian) {
    Bytes b;
    TabWriter::Write(b, std::int32_t{-2});
    TabWriter::Write(b, std::int16_t{0x1234});
    TabWriter::Write(b, std::uint8_t{200});
    // This value needs more than 32 bits, so a reader that takes only the low half would be
    // caught.
    TabWriter::Write(b, std::int64_t{-5000000000LL});
    TabWriter::Write(b, 1.5f);
    TabWriter::Write(b, -0.25);
    TabWriter::Write(b, std::string("héllo"));
    TabWriter::Write(b, TabDateTime{TabDateTime::MaxTicks});
    // -2 is FF FF FF FE as a 32-bit number, so FE comes first in little-endian order. The int
    // fills bytes 0 to 3, which puts the low byte of 0x1234 at index 4.
    EXPECT_EQ(b[0], 0xFE);
    EXPECT_EQ(b[4], 0x34);

    TabReader in(b);
    EXPECT_EQ(in.ReadInt(), -2);
    EXPECT_EQ(in.ReadShort(), 0x1234);
    EXPECT_EQ(in.ReadByte(), 200);
    EXPECT_EQ(in.ReadLong(), -5000000000LL);
    EXPECT_EQ(in.ReadFloat(), 1.5f);
    EXPECT_EQ(in.ReadDouble(), -0.25);
    EXPECT_EQ(in.ReadString(), "héllo");
    EXPECT_EQ(in.ReadTime().ticks, TabDateTime::MaxTicks);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_FALSE(in.Failed());
}

TEST(TabReader, EmptyStringTakesTwoBytes) {
    // Two zero bytes are the whole empty string: only its 16-bit length is stored, and the int 7
    // starts at offset 2.
    const Bytes b = {0, 0, 7, 0, 0, 0};
    TabReader in(b);
    EXPECT_EQ(in.ReadString(), "");
    EXPECT_EQ(in.Position(), 2u);
    EXPECT_EQ(in.ReadInt(), 7);
}

TEST(TabReader, ShortOrBadDataFailsWithoutReadingPastTheEnd) {
    struct Case {
        const char* name;
        Bytes bytes;
        int kind;  // 0 int, 1 string, 2 time
    };
    auto ticks = [](std::int64_t t) {
        Bytes b;
        TabWriter::Write(b, t);
        return b;
    };
    // The string case announces 5 bytes and has 2. The time cases have all eight bytes, so there
    // it is the range check that fails: ticks run from 0 to MaxTicks, both included.
    const Case cases[] = {
        {"three bytes of an int", {1, 2, 3}, 0}, {"no bytes", {}, 0},
        {"half a string length", {5}, 1},        {"string running past the end", {5, 0, 'a', 'b'}, 1},
        {"negative ticks", ticks(-1), 2},        {"past the year 9999", ticks(TabDateTime::MaxTicks + 1), 2},
    };
    for (const Case& c : cases) {
        TabReader in(c.bytes);
        switch (c.kind) {
            case 0:
                EXPECT_EQ(in.ReadInt(), 0) << c.name;
                break;
            case 1:
                EXPECT_EQ(in.ReadString(), "") << c.name;
                break;
            default:
                EXPECT_EQ(in.ReadTime().ticks, 0) << c.name;
                break;
        }
        EXPECT_TRUE(in.Failed()) << c.name;
        EXPECT_FALSE(in.Error().empty()) << c.name;
        // A failed read must not move the position beyond the buffer, not even for the string
        // whose stated length points past it.
        EXPECT_LE(in.Position(), c.bytes.size()) << c.name;
        // The failure sticks.
        EXPECT_EQ(in.ReadByte(), 0) << c.name;
    }
}

TEST(TabReader, InvalidUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string in, out;
    };
    // This is U+FFFD in UTF-8. In the cases below, the literal "a\xFF" is split before "b" because
    // a hex escape takes in every hex digit that follows, and b is one.
    const std::string r = "\xEF\xBF\xBD";
    const Case cases[] = {
        {"abc", "abc"},
        {"a\xFF"
         "b",
         "a" + r + "b"},
        {"\xE4\xBD", r},              // cut-off sequence: one replacement
        {"\xC0\xAF", r + r},          // overlong
        {"\xED\xA0\x80", r + r + r},  // surrogate
        {"\xE4\xBD\xA0\xE5\xA5\xBD", "\xE4\xBD\xA0\xE5\xA5\xBD"},
    };
    // The number of replacements matters. E4 BD is a valid start that was cut off, so it gives
    // one. C0 can start nothing and ED may not be followed by A0, so in those cases each byte is
    // replaced by itself.
    for (const Case& c : cases) EXPECT_EQ(TabReader::ToValidUtf8(c.in), c.out) << c.in;
}

TEST(TabText, ListPartsAndSplits) {
    int failures = 0;
    // A bad part keeps its place as 0, so later parts keep their index. Here "x" and the empty
    // part after the last bar both count, which makes two failures.
    EXPECT_EQ(TabText::SplitIntList("3|x|", failures), (std::vector<std::int32_t>{3, 0, 0}));
    EXPECT_EQ(failures, 2);
    failures = 0;
    // Bars part the groups and commas the numbers within one. The empty middle group becomes a
    // list holding one 0 and counts as a failure, rather than an empty list.
    const auto groups = TabText::SplitIntListList("1,2||3", failures);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0], (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(groups[1], (std::vector<std::int32_t>{0}));
    EXPECT_EQ(groups[2], (std::vector<std::int32_t>{3}));
    EXPECT_EQ(failures, 1);

    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // Outer spaces and a single sign are accepted. An empty part, a fraction, two signs or a
    // number above the 32-bit range gives no value at all, and the splitters turn that into 0.
    const Case cases[] = {{" 12 ", 12},
                          {"-7", -7},
                          {"+7", 7},
                          {"", std::nullopt},
                          {"1.5", std::nullopt},
                          {"2147483648", std::nullopt},
                          {"+-1", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(TabText::ParseListPart(c.text), c.value) << c.text;
}

}  // namespace
