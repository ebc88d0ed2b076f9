/*
 * Tests the preference store against real SQLite files: typed values, deletes, batches, and
 * recovery from files it cannot read. The store is static and shared by the whole process, so each
 * test works in a folder of its own and teardown closes the store before deleting that folder.
 * Restart closes and reopens it, so later checks see what reached the disk.
 */
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace {

namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test processes running side by side out of each
        // other's files.
        dir_ = fs::temp_directory_path() / ("qm_prefs_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "prefs.db";
    }
    void TearDown() override {
        eng::Prefs::Close();
        fs::remove_all(dir_);
    }
    void Restart() {
        eng::Prefs::Close();
        // A failed ASSERT here returns from this helper only; the calling test is marked as failed
        // but carries on.
        ASSERT_TRUE(eng::Prefs::Open(file_));
    }
    fs::path dir_, file_;
};

TEST_F(PrefsTest, ValuesKeepTheirTypeAndFallbacks) {
    ASSERT_TRUE(eng::Prefs::Open(file_));
    eng::Prefs::SetInt("HERO", 18);
    eng::Prefs::SetFloat("Volume", 0.25f);
    eng::Prefs::SetString("Name", "Quill 墨");
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // Reading a key as another type gives the fallback, not a conversion: HERO holds 18, yet
    // GetFloat returns -1. The value 0.25 is exact in binary, so comparing floats for equality
    // works.
    const Case cases[] = {
        {"HERO", 18, -1.0f, "none"},
        {"Volume", -1, 0.25f, "none"},
        {"Name", -1, -1.0f, "Quill 墨"},
        {"Missing", -1, -1.0f, "none"},
    };
    for (int pass = 0; pass < 2; ++pass) {  // before and after a restart
        for (const auto& c : cases) {
            EXPECT_EQ(eng::Prefs::GetInt(c.key, -1), c.asInt) << c.key;
            EXPECT_EQ(eng::Prefs::GetFloat(c.key, -1.0f), c.asFloat) << c.key;
            EXPECT_EQ(eng::Prefs::GetString(c.key, "none"), c.asString) << c.key;
        }
        // Also runs after the second pass, so the HasKey checks below read a reopened store.
        Restart();
    }
    EXPECT_TRUE(eng::Prefs::HasKey("HERO"));
    EXPECT_FALSE(eng::Prefs::HasKey("Missing"));
}

TEST_F(PrefsTest, DeletesSurviveARestart) {
    ASSERT_TRUE(eng::Prefs::Open(file_));
    eng::Prefs::SetInt("A", 1);
    eng::Prefs::SetInt("B", 2);
    eng::Prefs::SetInt("A", 3);
    eng::Prefs::DeleteKey("B");
    eng::Prefs::Save();
    Restart();
    EXPECT_EQ(eng::Prefs::GetInt("A"), 3);
    EXPECT_FALSE(eng::Prefs::HasKey("B"));
    // No Save follows, so closing the store has to be enough to keep the deletion.
    eng::Prefs::DeleteAll();
    Restart();
    EXPECT_FALSE(eng::Prefs::HasKey("A"));
}

TEST_F(PrefsTest, CorruptFileIsMovedAsideAndStartIsClean) {
    {
        // The inner block closes the stream, so all the bytes are in the file before Open reads
        // it. A run of x lacks the header every SQLite database starts with.
        std::ofstream out(file_, std::ios::binary);
        out << std::string(4096, 'x');
    }
    eng::LogCapture log;
    // False means the old content could not be loaded, not that the store is unusable: the write
    // below works and survives a restart.
    EXPECT_FALSE(eng::Prefs::Open(file_));
    EXPECT_FALSE(eng::Prefs::HasKey("anything"));
    bool movedAside = false;
    for (const auto& entry : fs::directory_iterator(dir_))
        if (entry.path().filename().string().rfind("prefs.db.bad-", 0) == 0) movedAside = true;
    EXPECT_TRUE(movedAside);
    EXPECT_FALSE(log.Lines().empty());
    eng::Prefs::SetInt("HERO", 5);
    Restart();
    EXPECT_EQ(eng::Prefs::GetInt("HERO"), 5);
}

TEST_F(PrefsTest, EveryUnreadableStoreKeepsItsOwnCopy) {
    // Three bad starts in a row, well within one second.
    for (const char fill : {'a', 'b', 'c'}) {
        // Releases the new store made in the previous pass, whose file is then overwritten with
        // the next filler.
        eng::Prefs::Close();
        {
            std::ofstream out(file_, std::ios::binary | std::ios::trunc);
            out << std::string(4096, fill);
        }
        eng::LogCapture log;
        EXPECT_FALSE(eng::Prefs::Open(file_));
    }
    eng::Prefs::Close();
    // A multiset also exposes a copy kept twice, which a plain set would hide. The first letter is
    // enough to tell which start a copy came from.
    std::multiset<std::string> kept;
    for (const auto& entry : fs::directory_iterator(dir_)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("prefs.db.bad-", 0) != 0) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        kept.insert(content.substr(0, 1));
    }
    EXPECT_EQ(kept, (std::multiset<std::string>{"a", "b", "c"}));
}

TEST_F(PrefsTest, UnusablePathStillGivesAStoreForTheRun) {
    eng::LogCapture log;
    EXPECT_FALSE(eng::Prefs::Open(dir_));  // a folder, not a file
    // Although Open returned false, values can be set and read back, and the folder at that path
    // must remain a folder.
    eng::Prefs::SetInt("HERO", 7);
    EXPECT_EQ(eng::Prefs::GetInt("HERO"), 7);
    EXPECT_TRUE(fs::is_directory(dir_));
}

TEST_F(PrefsTest, BatchCommitsAllOrNothing) {
    ASSERT_TRUE(eng::Prefs::Open(file_));
    eng::Prefs::SetInt("ReLevel", 1);
    // Mixes an overwrite, new keys and the delete of a key that was never set, which must not make
    // the commit fail.
    eng::Prefs::Batch batch;
    batch.SetInt("ReLevel", 4);
    batch.SetString("ReCards", "W001,W002");
    batch.DeleteKey("Old");
    batch.SetInt("ReValid", 1);

    // Another writer holds the file: the batch cannot commit and leaves no trace.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    // Takes SQLite's write lock at once without changing anything, so any other connection's write
    // is refused until the rollback.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        eng::LogCapture log;
        EXPECT_FALSE(eng::Prefs::Commit(batch));
        EXPECT_FALSE(log.Lines().empty());
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Reopening makes the checks read the file itself, where even the overwrite of ReLevel must
    // not show.
    Restart();
    EXPECT_EQ(eng::Prefs::GetInt("ReLevel"), 1);
    EXPECT_FALSE(eng::Prefs::HasKey("ReCards"));
    EXPECT_FALSE(eng::Prefs::HasKey("ReValid"));

    // Commits the same batch again: the failed attempt must have left its entries in place for a
    // retry.
    EXPECT_TRUE(eng::Prefs::Commit(batch));
    Restart();
    EXPECT_EQ(eng::Prefs::GetInt("ReLevel"), 4);
    EXPECT_EQ(eng::Prefs::GetString("ReCards"), "W001,W002");
    EXPECT_EQ(eng::Prefs::GetInt("ReValid"), 1);
}

}  // namespace
