// The real lobby scene for a player logged in to the in-process local server:
// a fresh user folder and preferences store, the server on a free port, the
// login and the hero codex fetched as the start-up fetches them, then the
// scene "Lobby" loaded. Frames run on real time while the server answers.
#pragma once

#include "tests/fixtures/FreshDir.h"
#include "tests/fixtures/RealTimeFrames.h"
#include "HubFixture.h"
#include "tests/server/startup/StartupFixture.h"

#include "app/localserver/LocalServer.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/player/PropsData.h"
#include "core/services/AndroidAPI.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/Prefs.h"
#include "engine/res/Settings.h"
#include "engine/scene/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiDriver.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/TopInfo.h"
#include "server/http/AccountManager.h"
#include "server/http/HttpServerManager.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace info38test {

class InfoTest : public startuptest::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        hubtest::FreshRunState();
        dir = testdirs::Fresh("qm_info38_", ++serial);
        eng::App::SetUserDataFolder(dir);
        ASSERT_TRUE(eng::Prefs::Open(dir / "prefs.db"));
        ASSERT_TRUE(TabManager::ThreadLoad([] {}));
        AccountManager::ResetInstance();
        AccountManager::Clock = nullptr;
        HttpServerManager::Uid.clear();
        GameData::PlayerData = std::make_shared<PlayerData>();
        PlayerData::PropsData = std::make_shared<PropsData>();
        PlayerData::NowUseRoleItem = nullptr;
        for (const char* key : PlayerData::NoviceGuideKeys) PlayerData::NoviceGuide[key] = 0;
        server = std::make_unique<LocalServer>(LocalServer::Options{.port = 0, .dbFile = (dir / "server.db").string()});
        ASSERT_TRUE(server->Start());
        eng::Settings::Set("server.url", server->BaseUrl());
    }
    void TearDown() override {
        AndroidAPI::Instance = nullptr;
        eng::HttpClient::Drain(2000);
        server->Stop();
        eng::Settings::Clear();
        StartupTest::TearDown();
        eng::Tweens::Clear();
        AccountManager::ResetInstance();
        HttpServerManager::Uid.clear();
        GameData::PlayerData.reset();
        PlayerData::PropsData.reset();
        PlayerData::Gem = 0;
        eng::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Logs a new account in, fetches its codex and loads the lobby; null when stuck.
    LobbyUIController* IntoTheLobby() {
        eng::SceneObject* holder = eng::SceneObject::Create(AndroidAPI::kObjectName);
        holder->KeepAcrossLoads();
        AndroidAPI* bridge = holder->AddComp<AndroidAPI>();
        AndroidAPI::Instance = bridge;
        bridge->UniqueCode = "info-test-" + std::to_string(serial);
        bridge->Token = "info-token";
        bool loggedIn = false, codex = false;
        AccountManager::Instance()->Init([&loggedIn] { loggedIn = true; });
        if (!RunUntilReal([&loggedIn] { return loggedIn; })) return nullptr;
        AccountManager::Instance()->GetCharacterMapData([&codex] { codex = true; });
        if (!RunUntilReal([&codex] { return codex; })) return nullptr;
        eng::Scenes::LoadNow("Lobby");
        LobbyUIController* hub = LobbyUIController::Instance();
        if (!hub || !RunUntilReal([hub] { return !hub->LoadingPanel->Owner().ActiveSelf(); })) return nullptr;
        eng::Loop::RunFrames(2);
        // A new account's first visit announces the patrol; these tests are
        // about the dialogs, so the tip is put away before its flight.
        hubtest::PutAwayUnlockTip(*hub);
        return hub;
    }

    static bool RunUntilReal(const std::function<bool()>& pred, double seconds = 10) {
        return realtime::RunUntilReal(pred, seconds);
    }
    // Frames of 1/60 s for `seconds` of game time.
    static void Frames(float seconds) { eng::Loop::RunFrames(int(seconds * 60 + 0.5f)); }
    static bool Shown(std::string_view path) { return eng::UiDriver::IsActive(path); }

    std::filesystem::path dir;
    std::unique_ptr<LocalServer> server;
    static inline int serial = 0;
};

}  // namespace info38test
