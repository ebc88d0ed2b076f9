/*
 * Checks the loading of the whole table catalogue: order, counters, log lines, the finish callback
 * and the ways it can fail. The tests write resources through TempTabs and then call ThreadLoad,
 * which has run the callback by the time it returns true. One missing resource is only warned
 * about, while a table that can't be parsed stops the load at that point. After a failure the
 * loaded mark stays unset, so a later call tries again.
 */
#include "TabTestUtil.h"

#include "core/tables/Template/static_account_level.h"
#include "core/tables/Template/static_item_data.h"
#include "core/tables/Template/static_level_director.h"
#include "core/tables/Template/static_weapon_attribute.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Template;

class TabManagerTest : public ::testing::Test {
protected:
    TempTabs tabs_;
    eng::LogCapture log_;
    int finished_ = 0;
    // The callback captures the fixture, so it must not be called after the test has ended.
    std::function<void()> Counter() {
        return [this] { ++finished_; };
    }
    std::vector<std::string> Lines() const { return log_.Lines(); }
};

TEST_F(TabManagerTest, LoadsEveryTableInCatalogueOrder) {
    const auto& all = TabCatalogue::All();
    ASSERT_EQ(all.size(), 106u);
    EXPECT_EQ(all.front().name, "static_3mins_director1");
    EXPECT_EQ(all.back().name, "static_weapon_attribute");
    auto pos = [&](std::string_view n) {
        return std::find_if(all.begin(), all.end(), [&](auto& t) { return t.name == n; }) - all.begin();
    };
    // The catalogue is sorted by name as text, so "10" comes before "2" and "39" before "4". This
    // order decides which tables are loaded when a later one fails.
    EXPECT_LT(pos("static_level_director10"), pos("static_level_director2"));
    EXPECT_LT(pos("static_level_director39"), pos("static_level_director4"));
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](auto& t) { return t.stringKey; }), 2);

    tabs_.WriteAllEmpty();
    EXPECT_TRUE(TabManager::ThreadLoad(Counter()));
    EXPECT_EQ(finished_, 1);
    EXPECT_TRUE(TabManager::s_Loaded);
    EXPECT_FALSE(TabManager::LoadFailed());
    EXPECT_EQ(TabManager::totalCount, 106);
    EXPECT_EQ(TabManager::curentCount, 106);
    // Exactly two lines: the number of tables found before loading, then the last table's name
    // with the final count.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"106张表将要加入到内存中", "static_weapon_attribute  106"}));
    // Compares addresses: the manager's entries point into the catalogue itself, so the two lists
    // must run in step.
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(TabManager::tables[i].type, &all[i]);

    // Loaded once: the next callback runs at once and nothing is read again.
    log_.Clear();
    EXPECT_TRUE(TabManager::ThreadLoad(Counter()));
    EXPECT_EQ(finished_, 2);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(TabManagerTest, MissingResourceWarnsAndTheRestLoads) {
    tabs_.WriteAllEmpty();
    tabs_.Remove("static_item_data");
    EXPECT_TRUE(TabManager::ThreadLoad(Counter()));
    EXPECT_EQ(finished_, 1);
    EXPECT_TRUE(log_.Contains("table data: static_item_data not exist"));
    // The missing table is already left out of the announced total, hence 105 of 106, and the load
    // still succeeds.
    EXPECT_TRUE(log_.Contains("105张表将要加入到内存中"));
    EXPECT_FALSE(static_item_data::Tables.Loaded());
    EXPECT_EQ(static_item_data::Tables.Get(1), nullptr);
}

TEST_F(TabManagerTest, TruncatedLastRowStopsTheLoad) {
    tabs_.WriteAllEmpty();
    // A table early in the catalogue gets a real row, so its use after the failed load can be
    // checked below.
    static_account_level lv;
    lv.OrderId = 1, lv.AccountLv = 1;
    tabs_.Write("static_account_level", PackRows<static_account_level>({lv}));
    static_level_director2 a, b;
    a.OrderId = 1, b.OrderId = 2;
    auto bytes = PackRows<static_level_director2>({a, b});
    bytes.pop_back();  // one byte short of the last integer
    tabs_.Write("static_level_director2", bytes);

    EXPECT_FALSE(TabManager::ThreadLoad(Counter()));
    // The callback reports success only; a caller learns of a failure from the return value or
    // LoadFailed().
    EXPECT_EQ(finished_, 0);
    EXPECT_FALSE(TabManager::s_Loaded);
    EXPECT_TRUE(TabManager::LoadFailed());

    const auto all = eng::Log::Captured();
    std::vector<std::string> errors;
    for (const auto& l : all)
        if (l.level == eng::LogLevel::Error) errors.push_back(l.text);
    // Two errors are expected in this order: the row parser's own message, then the manager's
    // line, which contains that message and the size of the resource in bytes.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("static_level_director2 row 1"), std::string::npos) << errors[0];
    // director2 is entry 53 (index 52); the last one parsed completely is index 51.
    const std::string second =
        "解析第51张表[table: static_level_director2 出错" + errors[0] + ",表长度为" + std::to_string(bytes.size());
    EXPECT_EQ(errors[1], second);
    EXPECT_NE(TabManager::LoadError().find(second), std::string::npos);

    // Tables before it are usable; it and the later ones are not.
    EXPECT_NE(static_account_level::Tables.Get(1), nullptr);
    // director19 sorts before director2 and was loaded; the weapon table is last in the catalogue
    // and was never reached.
    EXPECT_TRUE(static_level_director19::Tables.Loaded());
    EXPECT_FALSE(static_level_director2::Tables.Loaded());
    EXPECT_FALSE(static_weapon_attribute::Tables.Loaded());

    // A fixed resource loads on the next call.
    tabs_.Write("static_level_director2", PackRows<static_level_director2>({a, b}));
    // The retry reads the resources again because the failed attempt didn't set s_Loaded.
    EXPECT_TRUE(TabManager::ThreadLoad(Counter()));
    EXPECT_EQ(finished_, 1);
    EXPECT_EQ(static_level_director2::Tables.Count(), 2);
}

TEST_F(TabManagerTest, FirstTableFailingReportsIndexZero) {
    tabs_.WriteAllEmpty();
    // Three bytes are too few for a row, so the very first entry fails.
    tabs_.Write("static_3mins_director1", {1, 0, 0});
    EXPECT_FALSE(TabManager::ThreadLoad(Counter()));
    // The number is the index of the last table parsed completely, as 51 was for the failure at
    // 52; with none parsed it is 0, not -1.
    EXPECT_TRUE(log_.Contains("解析第0张表[table: static_3mins_director1 出错"));
}

TEST_F(TabManagerTest, NoTablesAtAllIsAFailure) {
    // No resource was written at all. Unlike a single missing table, this counts as a failure and
    // the callback isn't run.
    EXPECT_FALSE(TabManager::ThreadLoad(Counter()));
    EXPECT_EQ(finished_, 0);
    EXPECT_TRUE(TabManager::LoadFailed());
    EXPECT_TRUE(log_.Contains("0张表将要加入到内存中"));
}

}  // namespace
