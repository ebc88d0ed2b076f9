/*
 * Checks how a table's bytes become rows and how rows are then found. Most tests pack rows into
 * bytes and load them through the real parser; a row class made for this file covers the list and
 * flag fields. Holders are static, so both the test table and the game tables are reset after a
 * test. The log is captured as well, because several outcomes, such as a bad list part or a
 * missing key, show partly as log lines.
 */
#include "TabTestUtil.h"

#include "core/tables/BaseFlags.h"
#include "core/tables/Template/static_config_value.h"
#include "core/tables/Template/static_item_data.h"
#include "core/tables/Template/static_level_director.h"
#include "core/tables/Template/static_six_stars.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace Template {
// A row class with the list and flag fields no game table uses.
enum class TestFlag : int { A = 0, B = 1, C = 2, D = 3 };
using TestFlags = BaseFlags<TestFlag, std::uint8_t>;
// Field order is the byte order. The two list fields have no bytes of their own: they are filled
// by splitting the string field just before them, so that string must stay directly in front.
#define QM_TEST_ROW_FIELDS(F)                         \
    F(std::int32_t, OrderId)                          \
    F(std::string, GroupText)                         \
    F(std::vector<std::vector<std::int32_t>>, Groups) \
    F(std::string, PartText)                          \
    F(std::vector<std::int32_t>, Parts)               \
    F(TestFlags, Flags)
QM_TABLE_ROW(static_test_rows, baseTable, QM_TEST_ROW_FIELDS)
#undef QM_TEST_ROW_FIELDS
}  // namespace Template

namespace {

using namespace Template;

// Packs one row by hand. It writes only the stored fields, the key, both strings and the flag
// byte, in the order of the field list; writing anything for the lists would shift what follows.
std::vector<std::uint8_t> TestRow(std::int32_t key, const std::string& groups, const std::string& parts,
                                  std::uint8_t flags) {
    std::vector<std::uint8_t> b;
    TabWriter::Write(b, key);
    TabWriter::Write(b, groups);
    TabWriter::Write(b, parts);
    TabWriter::Write(b, flags);
    return b;
}

class TabHolderTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The test table has a static holder of its own, cleared here beside the reset of the
        // manager's tables.
        static_test_rows::Tables.Reset();
        TabManager::ResetForTests();
    }
    eng::LogCapture log_;
};

TEST_F(TabHolderTest, ZeroBytesIsALoadedTableWithNoRows) {
    // A table without rows must differ from one never loaded: Loaded() is true although Count() is
    // 0.
    ASSERT_TRUE(static_item_data::LoadBytes({}));
    EXPECT_TRUE(static_item_data::Tables.Loaded());
    EXPECT_EQ(static_item_data::Tables.Count(), 0);
}

TEST_F(TabHolderTest, ListFieldsSplitTheStringBeforeThem) {
    ASSERT_TRUE(static_test_rows::LoadBytes(TestRow(1, "1,2||3", "3|x|", 5)));
    const static_test_rows* row = static_test_rows::Tables.Get(1);
    ASSERT_NE(row, nullptr);
    // "1,2||3" splits at the bars into "1,2", an empty part and "3". The empty part can't be
    // parsed, so it logs a line and becomes 0 but keeps its place.
    EXPECT_EQ(row->Groups, (std::vector<std::vector<std::int32_t>>{{1, 2}, {0}, {3}}));
    EXPECT_EQ(row->Parts, (std::vector<std::int32_t>{3, 0, 0}));
    // One line per failing part; r counts the fields read so far, i is the list's position.
    const auto lines = log_.Lines();
    // For Groups two fields have been read, the key and its text, and the list is at position 2.
    // For Parts it is three read and position 4, since a list doesn't count as a read field.
    const std::string groupLine = "第2行2列:1,2||3";
    const std::string partLine = "表：Template.static_test_rows第3行4列:3|x|";
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](auto& l) { return l.find(groupLine) != l.npos; }), 1);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](auto& l) { return l.find(partLine) != l.npos; }), 2);

    // Enum values are bit positions, not masks: the byte 5 is binary 101, so bits 0 and 2 are set,
    // which are A and C.
    EXPECT_TRUE(row->Flags.Has(TestFlag::A));
    EXPECT_TRUE(row->Flags.Has(TestFlag::C));
    EXPECT_TRUE(row->Flags.HasAll({TestFlag::A, TestFlag::C}));
    EXPECT_FALSE(row->Flags.HasAny({TestFlag::B, TestFlag::D}));
    // With no flags asked for, HasAll is true and HasAny is false.
    EXPECT_TRUE(row->Flags.HasAll({}));
    EXPECT_FALSE(row->Flags.HasAny({}));
}

TEST_F(TabHolderTest, EmptyListSourceLeavesNoList) {
    // An entirely empty source gives an empty list, unlike an empty part between bars, which gives
    // a 0.
    ASSERT_TRUE(static_test_rows::LoadBytes(TestRow(1, "", "", 0)));
    EXPECT_TRUE(static_test_rows::Tables.Get(1)->Groups.empty());
    EXPECT_TRUE(static_test_rows::Tables.Get(1)->Parts.empty());
}

TEST_F(TabHolderTest, FirstRowOfADuplicateKeyWinsSilently) {
    static_item_data a, b, c;
    a.OrderId = 5, a.ItemName = "first";
    b.OrderId = 5, b.ItemName = "second";
    c.OrderId = 6;
    LoadRows<static_item_data>({a, b, c});
    // Count() covers the rows kept, not the rows read: three came in and two stay.
    EXPECT_EQ(static_item_data::Tables.Count(), 2);
    EXPECT_EQ(static_item_data::Tables.Get(5)->ItemName, "first");
    EXPECT_EQ(static_item_data::Tables.Keys(), (std::vector<std::int32_t>{5, 6}));
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(TabHolderTest, EnumerationKeepsResourceOrder) {
    std::vector<static_level_director3> rows(3);
    // Neither ascending nor descending, so an enumeration sorted by key would show.
    rows[0].OrderId = 3, rows[1].OrderId = 1, rows[2].OrderId = 2;
    LoadRows(rows);
    std::vector<std::int32_t> seen;
    for (const auto& r : static_level_director3::Tables) seen.push_back(r.OrderId);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{3, 1, 2}));
}

TEST_F(TabHolderTest, StringKeyedTablesUseTheDecimalText) {
    static_config_value v;
    // OrderId is a number in the row, but the table is searched by its decimal text, with the sign
    // kept for negative keys.
    v.OrderId = 21, v.Value = "30";
    static_config_value neg;
    neg.OrderId = -4;
    LoadRows<static_config_value>({v, neg});
    ASSERT_NE(static_config_value::Tables.Find("21"), nullptr);
    EXPECT_EQ(static_config_value::Tables.Find("21")->Value, "30");
    EXPECT_NE(static_config_value::Tables.Find("-4"), nullptr);

    static_six_stars s;
    // This table has Id1 as its key field and is searched by number.
    s.Id1 = 9;
    LoadRows<static_six_stars>({s});
    EXPECT_NE(static_six_stars::Tables.Find(9), nullptr);
}

TEST_F(TabHolderTest, TruncatedRowFailsAndKeepsThePreviousTable) {
    static_item_data a;
    a.OrderId = 1;
    LoadRows<static_item_data>({a});
    auto bytes = PackRows<static_item_data>({a, a});
    // Cuts the last byte of the second row. Rows are counted from 0 in the message, so the error
    // names "row 1".
    bytes.pop_back();
    std::string error;
    EXPECT_FALSE(static_item_data::LoadBytes(bytes, &error));
    EXPECT_NE(error.find("row 1"), std::string::npos) << error;
    EXPECT_EQ(static_item_data::Tables.Count(), 1);
}

TEST_F(TabHolderTest, MissingRowsAndTablesGiveNullWithAnError) {
    // Never loaded: reported, loaded from the resources, still null this time.
    TempTabs tabs;
    static_item_data r;
    r.OrderId = 1;
    tabs.Write("static_item_data", PackRows<static_item_data>({r}));
    // The first request for an unloaded table triggers the load but still returns null; only the
    // next call sees the row, so callers must be ready to ask again.
    EXPECT_EQ(static_item_data::GetTable(1), nullptr);
    EXPECT_TRUE(log_.Contains("Template.static_item_data no tables"));
    EXPECT_NE(static_item_data::GetTable(1), nullptr);

    // Cleared so that lines from the load can't satisfy the checks that follow.
    log_.Clear();
    EXPECT_EQ(static_item_data::GetTable(7), nullptr);
    EXPECT_TRUE(log_.Contains("static_item_data表未包含ID7"));
    log_.Clear();
    // Passing false turns off the message for a missing row; the result is still null.
    EXPECT_EQ(static_item_data::GetTable(7, false), nullptr);
    EXPECT_TRUE(log_.Lines().empty());

    EXPECT_EQ(static_item_data::Tables.Get(8), nullptr);
    EXPECT_TRUE(log_.Contains("[Error]---"));
    EXPECT_TRUE(log_.Contains("static_item_data表未包含ID8"));
}

}  // namespace
