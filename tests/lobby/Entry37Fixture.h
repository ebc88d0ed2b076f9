// The lobby entry against the in-process local server: a fresh preferences
// store, a new account logged in (the server's clock starts at kCreated, so
// the account, its patrol and its seven-day tasks begin then), its patrol
// data fetched, and the client's clock set per test. Load() starts the lobby
// scene; the patrol button's widgets, which the home view lays out itself,
// stand in here as plain objects the entry finds in its fields.
#pragma once

#include "HubFixture.h"

#include "app/localserver/LocalServer.h"
#include "battle/flow/ReconnectionData.h"
#include "core/services/AndroidAPI.h"
#include "engine/anim2d/UiSkeleton.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/Prefs.h"
#include "engine/res/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyView.h"
#include "server/http/HttpServerManager.h"
#include "tests/fixtures/FreshDir.h"
#include "tests/fixtures/RealTimeFrames.h"

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace entry37test {

class EntryTest : public hubtest::HubTest {
protected:
    static constexpr int64_t kCreated = 1798000000000;

    void SetUp() override {
        HubTest::SetUp();
        dir = testdirs::Fresh("qm_entry37_", ++serial);
        ASSERT_TRUE(eng::Prefs::Open(dir / "prefs.db"));
        server = std::make_unique<LocalServer>(LocalServer::Options{.port = 0, .dbFile = DbFile()});
        server->SetClock([] { return kCreated; });
        ASSERT_TRUE(server->Start());
        eng::Settings::Set("server.url", server->BaseUrl());
        HttpServerManager::Uid.clear();
        HttpServerManager::AppId = "";  // no pop-up packs: they are another screen's
        bridge = eng::SceneObject::Create(AndroidAPI::kObjectName)->AddComp<AndroidAPI>();
        AndroidAPI::Instance = bridge;
        bridge->UniqueCode = "entry37-test-" + std::to_string(serial);
        bridge->Token = "entry37-token";
        bool loggedIn = false;
        AccountManager::Instance()->Init([&loggedIn] { loggedIn = true; });
        ASSERT_TRUE(Until([&loggedIn] { return loggedIn; }));
        bool patrol = false;
        AccountManager::Instance()->GetPatrolData([&patrol] { patrol = true; });
        ASSERT_TRUE(Until([&patrol] { return patrol && !AccountManager::Instance()->Lock; }));
        SetClientClock(0);
        PlayerData::IsFristOpenPatrol = PlayerData::IsFirstOpenNoviceTask = true;
        PlayerData::IsUnlockNewMap = PlayerData::IsElite = PlayerData::IsDoubleGet = false;
        PlayerData::LockLevelCount = PlayerData::NowSelectLevel = 1;
        PlayerData::AllLevelMap.clear();
        guides_ = PlayerData::NoviceGuide;
        for (const char* key : PlayerData::NoviceGuideKeys) PlayerData::NoviceGuide[key] = 0;
    }
    void TearDown() override {
        PlayerData::NoviceGuide = guides_;
        AndroidAPI::Instance = nullptr;
        eng::HttpClient::Drain(2000);
        server->Stop();
        eng::Settings::Remove("server.url");
        HttpServerManager::Uid.clear();
        AccountManager::Clock = nullptr;
        PlayerData::AllLevelMap.clear();
        HubTest::TearDown();
        eng::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    std::string DbFile() const { return (dir / "server.db").string(); }

    // The client reads `seconds` after the account was made.
    static void SetClientClock(int64_t seconds) {
        AccountManager::Clock = [seconds] { return kCreated + seconds * 1000; };
    }
    static bool Until(const std::function<bool()>& pred) { return realtime::RunUntilReal(pred, 10); }

    // The lobby with the entry run (0.1 s after the start) and the patrol
    // widgets in place before it runs.
    LobbyUIController* LoadAndEnter() {
        LobbyUIController* hub = Load();
        LobbyView& home = *hub->LobbyView;
        eng::SceneObject& view = home.Owner();
        auto* patrol = eng::SceneObject::Create("Btn_Patrol", &view);
        patrol->AddComp<eng::Image>();
        home.Btn_Patrol = patrol->AddComp<eng::Button>();
        home.Btn_PatrolRedDot = eng::SceneObject::Create("Btn_PatrolRedDot", patrol);
        home.Btn_PatrolSkeleton =
            eng::SceneObject::Create("Btn_PatrolSkeleton", patrol)->AddComp<eng::UiSkeleton>("PatrolButton");
        RunSeconds(0.2);
        return hub;
    }

    // Runs SQL on the server's store (the server reads it on each request).
    void Sql(const std::string& text) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(DbFile().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, text.c_str(), nullptr, nullptr, &error);
        const std::string why = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << why;
    }

    std::filesystem::path dir;
    std::unique_ptr<LocalServer> server;
    AndroidAPI* bridge = nullptr;
    std::map<std::string, int32_t> guides_;
    static inline int serial = 0;
};

}  // namespace entry37test
