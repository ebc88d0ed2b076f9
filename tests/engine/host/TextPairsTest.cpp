#include "engine/host/Attribution.h"
#include "engine/host/TextPairs.h"
#include "engine/res/Res.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace {

using Keys = std::vector<std::string>;

TEST(TextPairs, KeepTheCallersOrderAndReplaceARepeatedKeyInPlace) {
    eng::TextPairs pairs{{"zeta", "1"}, {"alpha", "2"}, {"mid", "3"}, {"alpha", "4"}};
    EXPECT_EQ(pairs.Keys(), (Keys{"zeta", "alpha", "mid"}));
    EXPECT_EQ(pairs.at("alpha"), "4");
    EXPECT_FALSE(pairs.contains("beta"));
    EXPECT_THROW(pairs.at("beta"), std::out_of_range);
}

TEST(TextPairs, TheJsonLineKeepsTheOrderSent) {
    const auto dir = std::filesystem::temp_directory_path() / ("textpairs_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "analytics.jsonl";
    eng::Attribution::Reset();
    eng::Attribution::SetRecording(false);
    eng::Attribution::SetOutputFile(file);
    eng::Attribution::Init("key", "");
    eng::Attribution::Start();
    eng::Attribution::SendEvent("gt_get_res", {{"level_int", "3"}, {"res_type", "coin"}, {"method", "4901"}});
    const auto text = eng::ReadFileText(file);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find(R"("values":{"level_int":"3","res_type":"coin","method":"4901"})"), std::string::npos) << *text;
    eng::Attribution::Reset();
    eng::Attribution::SetOutputFile({});
    std::filesystem::remove_all(dir);
}

}  // namespace
