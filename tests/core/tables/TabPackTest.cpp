/*
 * Packs CSV text into table bytes and checks the three ways in: one table at a time, a whole
 * folder, and the shipped content. Bad input must come back as a located error with no bytes,
 * while good input must load into the generated table class or match the built resource. The small
 * cases share one table definition from the catalogue. Loaded rows live in static holders, so a
 * test that fills them also has to clear them.
 */
#include "TabTestUtil.h"

#include "core/tables/TabPack.h"
#include "core/tables/Template/static_config_value.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The result of Find is dereferenced unchecked, so the tests that call this rely on the catalogue
// holding that name.
const TabCatalogue::Table& Config() { return *TabCatalogue::Find("static_config_value"); }

TEST(TabPack, BadSourcesNameFileLineAndField) {
    struct Case {
        const char* csv;
        const char* error;
    };
    const Case cases[] = {
        {"OrderId,Id,Value\n",
         "t.csv:1: header does not match Template.static_config_value: column 4 is (nothing), expected DESC"},
        {"OrderId,Id,Value,Desc\n",
         "t.csv:1: header does not match Template.static_config_value: column 4 is Desc, expected DESC"},
        {"OrderId,Id,Value,DESC\n1,1,a,b\n2,x,a,b\n", "t.csv:3: field Id: \"x\" is not a 32-bit integer"},
        {"OrderId,Id,Value,DESC\n2147483648,1,a,b\n", "t.csv:2: field OrderId: \"2147483648\" is not a 32-bit integer"},
        {"OrderId,Id,Value,DESC\n,1,a,b\n", "t.csv:2: field OrderId: \"\" is not a 32-bit integer"},
        {"OrderId,Id,Value,DESC\n5,1,a,b\n\n5,2,c,d\n", "t.csv:4: field OrderId: duplicate key 5 (first on line 2)"},
        {"OrderId,Id,Value,DESC\n1,1,a\n", "t.csv:2: 3 cells, the header has 4"},
        {"OrderId,Id,Value,DESC\n1,1,\"a,b\n", "t.csv:line 2: a quoted cell is not closed"},
        {"OrderId,Id,Value,DESC\n1,1,\xFF,b\n", "t.csv:2: field Value: \"(text)\" is not valid UTF-8"},
        {"", "t.csv:1: no header row"},
    };
    for (const Case& c : cases) {
        auto res = TabPack::PackCsv(Config(), c.csv, "t.csv");
        EXPECT_FALSE(res.ok) << c.csv;
        // rfind with position 0 can match only at the start, so this is a prefix test and the
        // message may go on after the expected text.
        EXPECT_EQ(res.error.rfind(c.error, 0), 0u) << res.error;
        EXPECT_TRUE(res.bytes.empty());
    }
}

TEST(TabPack, QuotedCellsAndHeaderOnlyTables) {
    // A table without rows packs successfully to zero bytes, so callers must look at ok, not at
    // the size, to tell it from a failure. The header here also ends in CRLF.
    auto empty = TabPack::PackCsv(Config(), "OrderId,Id,Value,DESC\r\n", "t.csv");
    ASSERT_TRUE(empty.ok) << empty.error;
    EXPECT_TRUE(empty.bytes.empty());

    // The quoted cell holds a line break, so one record covers two lines of text and rows must
    // still be 1. Commas and bars inside quotes stay plain text, and each doubled quote becomes a
    // single one.
    auto res =
        TabPack::PackCsv(Config(), "OrderId,Id,Value,DESC\n21,21,\"1,2|3\",\"say \"\"hi\"\"\nthere\"\n", "t.csv");
    ASSERT_TRUE(res.ok) << res.error;
    EXPECT_EQ(res.rows, 1);
    ASSERT_TRUE(Template::static_config_value::LoadBytes(res.bytes));
    const auto* row = Template::static_config_value::Tables.Find("21");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Value, "1,2|3");
    EXPECT_EQ(row->DESC, "say \"hi\"\nthere");
    // The holder is static and outlives the test; without the reset, row 21 would still be there
    // for the next user of this table.
    Template::static_config_value::Tables.Reset();
}

TEST(TabPack, AFolderWithOneBadTableWritesTheOthers) {
    // The process id keeps test runs at the same time out of each other's folder, and remove_all
    // clears what an earlier process with the same id may have left.
    const auto root = std::filesystem::temp_directory_path() / ("qm_tabpack_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "in");
    for (const auto& t : TabCatalogue::All()) {
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before PackFolder reads it.
        std::ofstream(root / "in" / (std::string(t.name) + ".csv")) << "x\n";
    }
    // Opening truncates, so this replaces the bad file the loop wrote for the same table and
    // leaves it as the single good one.
    std::ofstream(root / "in" / "static_config_value.csv") << "OrderId,Id,Value,DESC\n1,1,a,b\n";
    std::ofstream(root / "in" / "static_unknown.csv") << "OrderId\n";
    const auto errors = TabPack::PackFolder(root / "in", root / "out");
    // Each table but one fails, and the unknown file adds one error, so the total equals the size
    // of the catalogue. Adding or removing a table changes this number.
    EXPECT_EQ(errors.size(), 106u);  // 105 bad headers and the unknown file
    EXPECT_TRUE(std::filesystem::exists(root / "out" / "static_config_value"));
    EXPECT_FALSE(std::filesystem::exists(root / "out" / "static_item_data"));
    std::filesystem::remove_all(root);
}

// The shipped content: every table packs, the build's copies match a fresh
// pack byte for byte, they all load without an error line, and reading then
// writing every table gives the same bytes.
TEST(TabContent, ShippedTablesPackLoadAndRepackIdentically) {
    const std::filesystem::path src = std::filesystem::path(QM_TESTS_ROOT).parent_path() / "content" / "tabs";
    const std::filesystem::path built = std::filesystem::path(QM_BUILD_RES) / "Tabs";
    for (const auto& t : TabCatalogue::All()) {
        const std::string name(t.name);
        auto text = eng::ReadFileText(src / (name + ".csv"));
        ASSERT_TRUE(text) << name;
        auto packed = TabPack::PackCsv(t, *text, name);
        ASSERT_TRUE(packed.ok) << packed.error;
        auto shipped = eng::ReadFileBytes(built / name);
        ASSERT_TRUE(shipped) << name;
        EXPECT_EQ(packed.bytes, *shipped) << name;
        std::string error;
        auto again = t.repack(*shipped, &error);
        ASSERT_TRUE(again) << name << ": " << error;
        EXPECT_EQ(*again, *shipped) << name;
    }

    // Loaded tables and resource roots are global, so both are put back before loading; otherwise
    // a root set by an earlier test could be read instead of the build's. The log capture has to
    // exist before ThreadLoad for its lines to be seen.
    TabManager::ResetForTests();
    eng::Res::ResetRoots();
    eng::LogCapture log;
    int finished = 0;
    EXPECT_TRUE(TabManager::ThreadLoad([&] { ++finished; }));
    // The counter is read right after ThreadLoad returns, with no wait or lock, so the callback
    // must have run by then, and exactly once.
    EXPECT_EQ(finished, 1);
    for (const auto& line : eng::Log::Captured()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
    for (const auto& line : eng::Log::Captured()) EXPECT_NE(line.level, eng::LogLevel::Warn) << line.text;
    TabManager::ResetForTests();
}

}  // namespace
