/*
 * Checks how resources and settings are found and read, and above all what happens when they are
 * not. Resource lookups go through global roots that the fixture points at a temporary folder, and
 * failures come back as empty results. Settings live in a global table, which the tests clear
 * around their work. The last test scans the source tree to compare the keys in use with the known
 * list.
 */
#include "engine/log/Log.h"
#include "engine/res/Res.h"
#include "engine/res/SettingKeys.h"
#include "engine/res/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

class ResTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test programs apart.
        root_ = std::filesystem::temp_directory_path() / ("qm_res_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "Tabs");
        std::ofstream(root_ / "Tabs" / "static_item_data", std::ios::binary) << "abc";
        std::ofstream(root_ / "Heroes.json") << "{}";
        eng::Res::SetRoots({root_});
    }
    void TearDown() override {
        // The roots are restored first, so they never point at a deleted folder.
        eng::Res::ResetRoots();
        std::filesystem::remove_all(root_);
    }
    std::filesystem::path root_;
};

TEST_F(ResTest, FindsByPathWithAndWithoutExtension) {
    auto bytes = eng::Res::Bytes("Tabs/static_item_data");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 3u);
    // The file on disk is Heroes.json; the lookup supplies the extension.
    EXPECT_TRUE(eng::Res::Text("Heroes"));
    EXPECT_FALSE(eng::Res::Bytes("Tabs/missing"));
}

// Covers the three shapes refused: climbing out with "..", an absolute path, and an empty path.
TEST_F(ResTest, RefusesPathsLeavingTheRoot) {
    EXPECT_FALSE(eng::Res::Find("../etc/passwd"));
    EXPECT_FALSE(eng::Res::Find("/etc/passwd"));
    EXPECT_FALSE(eng::Res::Find(""));
}

TEST_F(ResTest, AFolderReadsAsAbsentNotAsAFailedRun) {
    std::filesystem::create_directories(root_ / "Tabs" / "static_level_info");
    EXPECT_FALSE(eng::ReadFileText(root_ / "Tabs"));
    EXPECT_FALSE(eng::ReadFileBytes(root_ / "Tabs"));
    EXPECT_FALSE(eng::Res::Bytes("Tabs/static_level_info"));
}

// An unreadable settings file is logged and the run goes on with what it had.
TEST_F(ResTest, SettingsFileThatCannotBeReadLeavesTheValuesAlone) {
    // This makes a folder with the name of a settings file, so the path exists but holds no text.
    std::filesystem::create_directories(root_ / "folder" / "settings.json");
    std::ofstream(root_ / "junk.json") << "{ not json";
    // Valid JSON, but a list has no keys to take settings from.
    std::ofstream(root_ / "list.json") << "[1, 2]";
    for (const char* name : {"folder/settings.json", "junk.json", "list.json"}) {
        eng::Settings::Clear();
        eng::Settings::Set("server.url", "http://127.0.0.1:9");
        eng::LogCapture log;
        EXPECT_FALSE(eng::Settings::LoadFile(root_ / name)) << name;
        EXPECT_TRUE(log.Contains("settings:")) << name;
        EXPECT_EQ(eng::Settings::Get("server.url", ""), "http://127.0.0.1:9") << name;
    }
    // A file that does not exist counts as success, unlike one that exists and cannot be used.
    EXPECT_TRUE(eng::Settings::LoadFile(root_ / "missing.json"));
    eng::Settings::Clear();
}

TEST(SettingsTest, TypedReadsFallBackOnJunk) {
    eng::Settings::Clear();
    eng::Settings::Set("a", "12");
    eng::Settings::Set("b", "x12");
    eng::Settings::Set("c", "true");
    EXPECT_EQ(eng::Settings::GetInt("a", 0), 12);
    // A value that is not a number gives the caller's fallback: "x12" yields 7, not 12 or 0.
    EXPECT_EQ(eng::Settings::GetInt("b", 7), 7);
    EXPECT_TRUE(eng::Settings::GetBool("c", false));
    EXPECT_EQ(eng::Settings::Get("missing", "d"), "d");
    eng::Settings::Clear();
}

// `--set` warns about keys outside the known list: every key the game's code
// reads must be on it, or a player's correct setting would be called a typo.
TEST(SettingsTest, EveryKeyTheCodeReadsIsKnown) {
    const std::filesystem::path root = std::filesystem::path(QM_TESTS_ROOT).parent_path();
    // Captures the key only where it is a literal directly after the opening bracket. A key passed
    // through a variable or split onto the next line is not seen by this scan.
    const std::regex read(R"re(Settings::(?:Get|GetInt|GetFloat|GetBool|Has)\("([^"]+)")re");
    std::set<std::string> keys;
    for (const char* folder : {"app", "battle", "core", "engine", "lobby", "server"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::stringstream text;
            text << std::ifstream(entry.path()).rdbuf();
            const std::string body = text.str();
            for (std::sregex_iterator m(body.begin(), body.end(), read), end; m != end; ++m) keys.insert((*m)[1]);
        }
    // Without this, a pattern that matched nothing would let the loop below pass with no keys
    // checked.
    EXPECT_GT(keys.size(), 10u);  // the scan found the code
    for (const std::string& key : keys) EXPECT_TRUE(eng::SettingKeys::IsKnown(key)) << key;
    for (const char* key : {"random.seed", "ui.font", "ui.font.face", "server.url"})
        EXPECT_TRUE(eng::SettingKeys::IsKnown(key)) << key;
    // Near misses: neither the start of a known key, nor a known key with more added, nor a
    // different separator is accepted.
    for (const char* key : {"", "server", "server.url.x", "ui.fonts", "random_seed"})
        EXPECT_FALSE(eng::SettingKeys::IsKnown(key)) << key;
}

}  // namespace
