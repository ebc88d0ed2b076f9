// The mapper's rules on small records of its own: conversions, absence,
// failures and the promise that a failed read hands out nothing.
#include "engine/json/JsonMapper.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Item {
    ENG_RECORD(Item, (int32_t, n), (std::string, s))
};

// Has a member for each shape the mapper handles here: scalars, a nested record, and lists of
// records, of numbers and of lists. The third argument of kw gives its JSON key, since "register"
// is a C++ keyword and cannot name a member.
struct Sample {
    ENG_RECORD(Sample, (int32_t, i32), (int64_t, i64), (bool, flag), (std::string, text), (eng::Shared<Item>, item),
               (eng::List<eng::Shared<Item>>, items), (eng::List<int32_t>, ints), (eng::List<eng::List<int32_t>>, grid),
               (int32_t, kw, "register"))
};

eng::JsonRead<Sample> ReadSample(const std::string& text) { return eng::JsonMapper::Read<Sample>(text); }

TEST(JsonMapper, FillsMembersByNameAndSkipsUnknownKeys) {
    // Holds two unknown keys, "zz" at the top and "extra" inside the nested record. Neither may
    // disturb its neighbours or add to the skipped count, which stands for known members whose
    // value did not fit.
    const auto r = ReadSample(R"({"i32":-7,"i64":9007199254740993,"flag":true,"text":"hi","zz":[1,{"a":2}],
        "item":{"n":3,"s":"x","extra":1},"items":[{"n":1},{"n":2}],"ints":[4,5],"grid":[[1,2],[],[3]],
        "register":6})");
    ASSERT_TRUE(r.ok()) << r.error;
    const Sample& s = *r.record;
    EXPECT_EQ(s.i32, -7);
    EXPECT_EQ(s.i64, 9007199254740993LL);  // all 64 bits, beyond a double's precision
    EXPECT_TRUE(s.flag);
    EXPECT_EQ(s.text, "hi");
    ASSERT_TRUE(s.item);
    EXPECT_EQ(s.item->n, 3);
    ASSERT_TRUE(s.items);
    ASSERT_EQ(s.items->size(), 2u);
    EXPECT_EQ((*s.items)[1]->n, 2);
    EXPECT_EQ(*s.ints, (std::vector<int32_t>{4, 5}));
    ASSERT_EQ(s.grid->size(), 3u);
    // Each row is a shared list of its own, so reaching one takes a dereference of the grid and
    // another of the row.
    EXPECT_EQ(*(*s.grid)[0], (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE((*s.grid)[1]->empty());
    EXPECT_EQ(s.kw, 6);
    EXPECT_EQ(r.skipped, 0);
}

// Absent records and lists are null pointers, so callers must test them before use, while {} and
// [] produce a real object with default content. A null member counts as absent, not as a wrong
// type: i32 stays 0 and skipped stays 0.
TEST(JsonMapper, MissingAndNullStayAbsentWhileEmptyIsPresent) {
    const auto missing = ReadSample("{}");
    ASSERT_TRUE(missing.ok());
    EXPECT_FALSE(missing.record->item);
    EXPECT_FALSE(missing.record->items);
    EXPECT_FALSE(missing.record->grid);

    const auto null = ReadSample(R"({"item":null,"items":null,"i32":null,"text":null})");
    ASSERT_TRUE(null.ok());
    EXPECT_FALSE(null.record->item);
    EXPECT_FALSE(null.record->items);
    EXPECT_EQ(null.record->i32, 0);
    EXPECT_EQ(null.skipped, 0);

    const auto empty = ReadSample(R"({"item":{},"items":[]})");
    ASSERT_TRUE(empty.ok());
    ASSERT_TRUE(empty.record->item);
    EXPECT_EQ(empty.record->item->n, 0);
    ASSERT_TRUE(empty.record->items);
    EXPECT_TRUE(empty.record->items->empty());
}

// Values of another type: converted where nothing is lost, otherwise left at
// the default with one warning line.
TEST(JsonMapper, ConvertsOrSkipsValuesOfAnotherType) {
    struct Case {
        const char* json;
        int32_t i32;
        int64_t i64;
        bool flag;
        const char* text;
        int skipped;
    };
    // A number converts when its value is whole: 5.0 gives 5 and 1e3 gives 1000, but 3.9 would
    // lose its fraction, so i32 stays 0 and skipped becomes 1. Text must be a number from end to
    // end, so "12abc" is not read as 12. Numbers become text, yet booleans convert in neither
    // direction. The last two rows sit exactly on the limits of both integer types.
    const Case cases[] = {
        {R"({"i32":"42","i64":"-9000000000"})", 42, -9000000000LL, false, "", 0},
        {R"({"i32":5.0,"i64":1e3})", 5, 1000, false, "", 0},
        {R"({"text":7})", 0, 0, false, "7", 0},
        {R"({"text":-1.5})", 0, 0, false, "-1.5", 0},
        {R"({"i32":3.9})", 0, 0, false, "", 1},
        {R"({"i32":"abc"})", 0, 0, false, "", 1},
        {R"({"i32":"12abc"})", 0, 0, false, "", 1},
        {R"({"i32":""})", 0, 0, false, "", 1},
        {R"({"i32":true})", 0, 0, false, "", 1},
        {R"({"i32":{}})", 0, 0, false, "", 1},
        {R"({"i32":[1]})", 0, 0, false, "", 1},
        {R"({"flag":1})", 0, 0, false, "", 1},
        {R"({"flag":"true"})", 0, 0, false, "", 1},
        {R"({"text":true})", 0, 0, false, "", 1},
        {R"({"text":{"a":1}})", 0, 0, false, "", 1},
        {R"({"i32":2147483647,"i64":-9223372036854775808})", 2147483647, INT64_MIN, false, "", 0},
        {R"({"i32":-2147483648,"i64":9223372036854775807})", INT32_MIN, INT64_MAX, false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new capture for each case keeps the line count below from including warnings of
        // earlier rows.
        eng::LogCapture log;
        const auto r = ReadSample(c.json);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.record->i32, c.i32);
        EXPECT_EQ(r.record->i64, c.i64);
        EXPECT_EQ(r.record->flag, c.flag);
        EXPECT_EQ(r.record->text, c.text);
        EXPECT_EQ(r.skipped, c.skipped);
        // One line for each skipped value holds because a row skips at most one; with many, the
        // log is capped while the count is not.
        EXPECT_EQ(static_cast<int>(log.Lines().size()), c.skipped);
        if (c.skipped) {
            EXPECT_TRUE(log.Contains("Sample.")) << "the line names the member";
        }
    }
}

TEST(JsonMapper, ListEntriesOfAnotherTypeKeepTheirPlace) {
    eng::LogCapture log;
    // Four entries do not fit: "x" and the null in ints, the null in items and the null in grid.
    // Unlike a null member, a null list entry is counted, and its place is filled with a default
    // so that later entries keep their index.
    const auto r = ReadSample(R"({"ints":[1,"x",3,null],"items":[null,{"n":2}],"grid":[null,[1]]})");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(*r.record->ints, (std::vector<int32_t>{1, 0, 3, 0}));
    ASSERT_EQ(r.record->items->size(), 2u);
    ASSERT_TRUE((*r.record->items)[0]);  // never a null entry for callers to trip on
    EXPECT_EQ((*r.record->items)[1]->n, 2);
    ASSERT_TRUE((*r.record->grid)[0]);
    EXPECT_EQ(r.skipped, 4);
    EXPECT_TRUE(log.Contains("Sample.ints[1]"));
}

TEST(JsonMapper, BadInputFailsWithAReasonAndNoRecord) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // A scalar of the wrong type is only skipped, but a wrong container or a number out of range
    // fails the whole read. That holds for numbers in text too: "abc" is skipped, "99999999999"
    // fails. 4294967296 is 2^32, which plain narrowing to 32 bits would turn into 0 unnoticed. The
    // reasons also pin the path to the fault, down to the list index and member.
    const Case cases[] = {
        {"", "empty"},
        {"{\"i32\":1", "malformed"},
        {"{\"i32\":1,}", "malformed"},
        {"nonsense", "malformed"},
        {"\xff\xfe{}", "malformed"},
        {"[]", "expected an object, got list"},
        {"5", "expected an object, got integer"},
        {"null", "expected an object, got null"},
        {R"({"i32":2147483648})", "Sample.i32: number out of range for int32"},
        {R"({"i32":-2147483649})", "out of range for int32"},
        {R"({"i32":"99999999999"})", "out of range for int32"},
        {R"({"i32":1e300})", "out of range for int32"},
        {R"({"i64":9223372036854775808})", "out of range for int64"},
        {R"({"i64":"-99999999999999999999"})", "out of range for int64"},
        {R"({"i64":123456789012345678901234567890})", "out of range for int64"},
        {R"({"item":[]})", "Sample.item: expected an object, got list"},
        {R"({"item":5})", "expected an object, got integer"},
        {R"({"items":{}})", "Sample.items: expected a list, got object"},
        {R"({"items":[{"n":1},[2]]})", "Sample.items[1]: expected an object"},
        {R"({"items":[{"n":1},{"n":4294967296}]})", "Sample.items[1].n: number out of range"},
        {R"({"grid":[[1],{}]})", "Sample.grid[1]: expected a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        eng::LogCapture log;
        const auto r = ReadSample(c.json);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.record);
        // Matches a fragment, so a row may give only the part of the message it cares about.
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
        EXPECT_TRUE(log.Contains("cannot read Sample"));
    }
}

TEST(JsonMapper, FailureMessagesNeverQuoteTheReply) {
    eng::LogCapture log;
    // The text breaks off after the token has been read, so the parser fails with it already seen.
    // The JSON library's own parse errors quote recent input, so neither the error nor the log may
    // pass such a message on.
    const auto r = ReadSample(R"({"text":"secret-token-123", "i32":)");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error.find("secret"), std::string::npos);
    EXPECT_FALSE(log.Contains("secret"));
}

TEST(JsonMapper, ManyWrongValuesLogOnlyAFewLines) {
    std::string json = R"({"ints":[)";
    // Puts a comma before each entry but the first, giving 1000 strings where integers belong.
    for (int i = 0; i < 1000; ++i) json += (i ? ",\"x\"" : "\"x\"");
    json += "]}";
    eng::LogCapture log;
    const auto r = ReadSample(json);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.skipped, 1000);
    EXPECT_LE(log.Lines().size(), 10u);
}

TEST(JsonMapper, WritesMembersByNameLeavingAbsentOnesOut) {
    // The item, ints and grid members are never set and must be missing from the output, while
    // scalars are written even at their defaults, such as i32 as 0 and text as "".
    Sample s;
    s.i64 = INT64_MAX;
    s.kw = 2;
    s.items = std::make_shared<std::vector<eng::Shared<Item>>>();
    s.items->push_back(std::make_shared<Item>(Item{4, "a"}));
    // Comparing trees rather than text makes the check independent of key order and spacing.
    const nlohmann::json tree = eng::JsonMapper::ToTree(s);
    EXPECT_EQ(tree, nlohmann::json::parse(R"({"i32":0,"i64":9223372036854775807,"flag":false,"text":"",
        "items":[{"n":4,"s":"a"}],"register":2})"));

    // Reads the written text back and compares trees again, so a member that is written but not
    // restored shows up as a difference.
    const auto back = ReadSample(eng::JsonMapper::Write(s));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(eng::JsonMapper::ToTree(*back.record), tree);
}

TEST(JsonMapper, DeeplyNestedInputIsRejectedWithoutCrashing) {
    // The brackets balance, so the text is well-formed and only its depth is unusual. A list is
    // wrong for item in any case; the point is that the call returns at all, since recursing once
    // for each of 100000 levels could exhaust the stack.
    const std::string deep = "{\"item\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const auto r = ReadSample(deep);
    EXPECT_FALSE(r.ok());
}

}  // namespace
