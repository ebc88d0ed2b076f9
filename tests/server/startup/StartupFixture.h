// A clean run with the build's scenes registered and a 720x1280 screen.
#pragma once

#include "core/player/GameData.h"
#include "core/tables/TabManager.h"
#include "engine/host/Attribution.h"
#include "engine/res/App.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputHub.h"
#include "lobby/shell/LobbyCanvas.h"
#include "server/startup/StartupScenes.h"

#include <gtest/gtest.h>

namespace startuptest {

// Scenes, screen, quit flag, analytics and player data are static, so they outlive a test object;
// each test therefore gets its starting state from SetUp.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Scenes::ResetAll();
        eng::Scenes::ClearRegistry();
        eng::App::SetScreenSize(720, 1280);
        eng::App::ClearQuit();
        eng::Attribution::Reset();
        // Recording is switched on after the reset and before Init and Start; EventCount reads
        // what was recorded.
        eng::Attribution::SetRecording(true);
        eng::Attribution::Init("key", "");
        eng::Attribution::Start();
        // An earlier test's account leaves its analytics level behind.
        GameData::level_int = 0;
        // Registration must follow ClearRegistry above, or the scenes would be dropped again.
        LobbyCanvas::Register();
        StartupScenes::Register();
    }
    // Undoes the shared state for the next test, but the screen size and level_int stay as they
    // are.
    void TearDown() override {
        eng::InputHub::CancelAll();
        eng::Scenes::ResetAll();
        eng::Scenes::ClearRegistry();
        eng::Attribution::Reset();
        eng::App::ClearQuit();
    }
    static std::string ActiveScene() { return eng::Scenes::Active() ? eng::Scenes::Active()->Name() : ""; }
    // Counts exact name matches; each comparison adds 0 or 1, so an event never recorded gives 0.
    static int EventCount(const std::string& name) {
        int n = 0;
        for (const auto& e : eng::Attribution::Recorded()) n += e.name == name;
        return n;
    }
    // Runs frames of 1/60 s for `seconds`.
    static void RunSeconds(double seconds) { eng::Loop::RunFrames(int(seconds * 60 + 0.5)); }
};

}  // namespace startuptest
