/*
 * Checks the scene registry and the route from the lobby through Loading into the battle and back.
 * Callers put the target's build index in LoadingLevelMap::LoadSceneId and then load Loading,
 * which starts the asynchronous load kept in asyncOperation.
 */
#include "StartupFixture.h"

#include "engine/ui/UiDriver.h"
#include "server/startup/LoadingLevelMap.h"

namespace {

using startuptest::StartupTest;

TEST_F(StartupTest, TheBuildHasFourScenesWithTheBattleAtIndexThree) {
    const std::pair<const char*, int> scenes[] = {{"Start", 0}, {"Lobby", 1}, {"Loading", 2}, {"Game", 3}};
    for (const auto& [name, index] : scenes) {
        eng::Scenes::LoadNow(index);
        EXPECT_EQ(ActiveScene(), name);
        EXPECT_EQ(eng::Scenes::Active()->BuildIndex(), index);
    }
}

TEST_F(StartupTest, ScenesRegisteredBeforeKeepTheirPlace) {
    eng::Scenes::ClearRegistry();
    bool realLobby = false;
    // Registered first, under the same name and index, so the later StartupScenes::Register must
    // leave this builder in place.
    eng::Scenes::Register("Lobby", 1, [&](eng::Scene&) { realLobby = true; });
    StartupScenes::Register();
    eng::Scenes::LoadNow("Lobby");
    EXPECT_TRUE(realLobby);
}

TEST_F(StartupTest, EveryBattleStartGoesThroughLoadingToIndexThree) {
    eng::Scenes::LoadNow("Lobby");
    // The second round runs with the statics left by the first, so a finished asyncOperation must
    // not disturb a new load.
    for (int start = 0; start < 2; ++start) {
        LoadingLevelMap::LoadSceneId = 3;
        eng::Scenes::Load("Loading");
        // Load takes effect with the next frame, unlike LoadNow.
        eng::Loop::RunFrames(1);
        EXPECT_EQ(ActiveScene(), "Loading");
        ASSERT_TRUE(eng::Loop::RunUntil([] { return ActiveScene() == "Game"; }, 60)) << "start " << start;
        ASSERT_TRUE(LoadingLevelMap::asyncOperation);
        EXPECT_TRUE(LoadingLevelMap::asyncOperation->done);
        EXPECT_EQ(eng::UiDriver::TextOf("Canvas/Title"), "Game");

        // The battle placeholder leads back to the lobby.
        ASSERT_TRUE(eng::UiDriver::Tap("Canvas/BtnLobby"));
        eng::Loop::RunFrames(1);
        EXPECT_EQ(ActiveScene(), "Lobby");
        EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/LobbyView"));
    }
}

TEST_F(StartupTest, QuittingInLoadingSendsTheRunTimeOnce) {
    // The fraction is dropped: 2.5 s is reported as "2".
    RunSeconds(2.5);
    eng::Scenes::LoadNow("Loading");
    eng::Loop::NotifyQuit();
    ASSERT_EQ(EventCount("Event_GameRunTime"), 1);
    // Other events may be recorded too, so the value is looked up by name.
    for (const auto& e : eng::Attribution::Recorded()) {
        if (e.name == "Event_GameRunTime") {
            EXPECT_EQ(e.values.at("time"), "2");
        }
    }
}

}  // namespace
