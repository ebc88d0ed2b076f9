/*
 * Plays reward ads against the engine's ad SDK and checks two results: which of the caller's
 * actions ran, and which events the attribution SDK recorded. A test picks the ad outcome through
 * the settings, starts both SDKs, then asks for an ad with a position and a reward action, and
 * runs frames until the callbacks have come. The failure action has to be registered before the ad
 * is asked for, since it can run inside that very call. Settings, SDK state and player data are
 * static, so they are reset around each test.
 */
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/services/AdManager.h"
#include "engine/host/AdSdk.h"
#include "engine/host/Attribution.h"
#include "engine/res/Settings.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

class AdTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Scenes::ResetAll();
        eng::Settings::Clear();
        // Must follow Clear, which would drop it again. The tests count on ad callbacks arriving
        // within a handful of frames.
        eng::Settings::Set("ads.delay", "0");
        eng::AdSdk::Reset();
        eng::Attribution::Reset();
        eng::Attribution::SetRecording(true);
        PlayerData::MonthCardPro = 0;
        // The event check below expects this level back as the text "7".
        GameData::level_int = 7;
    }
    void TearDown() override {
        eng::Scenes::ResetAll();
        eng::Settings::Clear();
        eng::AdSdk::Reset();
        eng::Attribution::Reset();
        eng::Attribution::SetRecording(false);
        PlayerData::MonthCardPro = 0;
        GameData::level_int = 0;
    }
    // Events with their ad position.
    static std::vector<std::string> Events() {
        // Keeps only names that start with "ad_" and joins each to its position, so ad_play at
        // position 0 becomes "ad_play@0". The lookup throws if such an event has no ad_position.
        std::vector<std::string> out;
        for (const auto& e : eng::Attribution::Recorded())
            if (e.name.rfind("ad_", 0) == 0) out.push_back(e.name + "@" + e.values.at("ad_position"));
        return out;
    }
    static void StartAds() {
        AdManager::Instance()->InitializeSDK();
        eng::Loop::RunFrames(3);  // the SDK starts, the first ad loads, the attribution SDK starts
    }
};

// No SDK is started and no frame is run: with the card the reward must come inside the call, and
// no ad may be loaded for it.
TEST_F(AdTest, ProCardGrantsAtOnceWithoutEvents) {
    PlayerData::MonthCardPro = 1;
    int rewards = 0;
    AdManager::IsVip(3, [&] { ++rewards; });
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(eng::AdSdk::LoadsRequested(), 0);
}

TEST_F(AdTest, RewardFlowSendsItsEventsInOrder) {
    StartAds();
    EXPECT_EQ(Events(), (std::vector<std::string>{"ad_play@0"}));  // the preload
    int rewards = 0;
    AdManager::IsVip(3, [&] { ++rewards; });
    eng::Loop::RunFrames(4);
    EXPECT_EQ(rewards, 1);
    // The completion and the close each load a fresh ad; their events carry the last position.
    EXPECT_EQ(Events(), (std::vector<std::string>{"ad_play@0", "ad_button_click@3", "ad_succes@3", "ad_play@3",
                                                  "ad_play@3"}));
    // Goes over every recorded event, not just the filtered ones, so each of them has to carry the
    // level and the ad type.
    for (const auto& e : eng::Attribution::Recorded()) {
        EXPECT_EQ(e.values.at("level_int"), "7");
        EXPECT_EQ(e.values.at("ad_type"), "rv");
    }
}

TEST_F(AdTest, NoAdReadyRunsTheFailureAction) {
    // Set before the start so that the first load already comes back without an ad.
    eng::Settings::Set("ads.outcome", "nofill");
    StartAds();
    int rewards = 0, fails = 0;
    AdManager::FailAction([&] { ++fails; });
    AdManager::IsVip(5, [&] { ++rewards; });
    EXPECT_EQ(fails, 1);  // at once: nobody waits for an ad that is not there
    eng::Loop::RunFrames(5);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(fails, 1);  // later load errors do not run it again
}

// Here the test looks only after six frames, so it fixes how often the failure action runs but not
// the moment.
TEST_F(AdTest, VideoErrorRunsTheFailureOnceAndGrantsNothing) {
    eng::Settings::Set("ads.outcome", "fail");
    StartAds();
    int rewards = 0, fails = 0;
    AdManager::FailAction([&] { ++fails; });
    AdManager::IsVip(8, [&] { ++rewards; });
    eng::Loop::RunFrames(6);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(fails, 1);
}

// The settings are read on each call: the second request picks up "42" without any restart.
TEST_F(AdTest, RequestSettingsKeepTheirDefaults) {
    eng::AdRequest r = AdManager::BuildRequest();
    EXPECT_EQ(r.codeId, "286553035");
    EXPECT_EQ(r.userId, "user123");
    EXPECT_EQ(r.imageWidth, 1080);
    EXPECT_EQ(r.imageHeight, 1920);
    eng::Settings::Set("ads.code_id", "42");
    EXPECT_EQ(AdManager::BuildRequest().codeId, "42");
}

}  // namespace
