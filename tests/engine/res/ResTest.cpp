#include "engine/res/Res.h"
#include "engine/res/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class ResTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("qm_res_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "Tabs");
        std::ofstream(root_ / "Tabs" / "static_item_data", std::ios::binary) << "abc";
        std::ofstream(root_ / "Heroes.json") << "{}";
        eng::Res::SetRoots({root_});
    }
    void TearDown() override {
        eng::Res::ResetRoots();
        std::filesystem::remove_all(root_);
    }
    std::filesystem::path root_;
};

TEST_F(ResTest, FindsByPathWithAndWithoutExtension) {
    auto bytes = eng::Res::Bytes("Tabs/static_item_data");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 3u);
    EXPECT_TRUE(eng::Res::Text("Heroes"));
    EXPECT_FALSE(eng::Res::Bytes("Tabs/missing"));
}

TEST_F(ResTest, RefusesPathsLeavingTheRoot) {
    EXPECT_FALSE(eng::Res::Find("../etc/passwd"));
    EXPECT_FALSE(eng::Res::Find("/etc/passwd"));
    EXPECT_FALSE(eng::Res::Find(""));
}

TEST(SettingsTest, TypedReadsFallBackOnJunk) {
    eng::Settings::Clear();
    eng::Settings::Set("a", "12");
    eng::Settings::Set("b", "x12");
    eng::Settings::Set("c", "true");
    EXPECT_EQ(eng::Settings::GetInt("a", 0), 12);
    EXPECT_EQ(eng::Settings::GetInt("b", 7), 7);
    EXPECT_TRUE(eng::Settings::GetBool("c", false));
    EXPECT_EQ(eng::Settings::Get("missing", "d"), "d");
    eng::Settings::Clear();
}

}  // namespace
