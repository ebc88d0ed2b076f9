// The lobby scene headless with the level map built over the shipped level
// rows: the login reply's level records are set per test, then the map is
// built as the lobby entry builds it. MapServerTest does the same after a
// login to the in-process local server, for the battle start.
#pragma once

#include "HubFixture.h"

#include "app/localserver/LocalServer.h"
#include "core/player/GlabolData.h"
#include "core/records/ReplyCommon.h"
#include "core/services/AndroidAPI.h"
#include "core/tables/Template/static_level_info.h"
#include "engine/net/HttpClient.h"
#include "engine/res/Settings.h"
#include "engine/scene/Loop.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Scroller.h"
#include "lobby/shell/Cell.h"
#include "lobby/shell/ItemData.h"
#include "lobby/shell/LobbyView.h"
#include "lobby/shell/ScrollView.h"
#include "server/http/HttpServerManager.h"
#include "tests/fixtures/FreshDir.h"
#include "tests/fixtures/RealTimeFrames.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace map37test {

class MapTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        levels_ = Template::static_level_info::Tables;
        PlayerData::LockLevelCount = 1;
        PlayerData::NowSelectLevel = 1;
        PlayerData::IsUnlockNewMap = false;
        PlayerData::Energy = 30;
    }
    void TearDown() override {
        eng::Tweens::Clear();
        HubTest::TearDown();
        Template::static_level_info::Tables = levels_;
        PlayerData::AllLevelMap.clear();
        PlayerData::LockLevelCount = PlayerData::NowSelectLevel = 1;
        PlayerData::IsUnlockNewMap = false;
        PlayerData::TryRoleItem = nullptr;
    }

    // The login reply's level records: level -> box text, with a record time.
    static void Records(const std::map<int, std::string>& boxes, int survival = 0) {
        AccountManager* account = AccountManager::Instance();
        if (!account->LoginData) Unlocks({});
        auto& game = account->LoginData->body->gameData;
        game->levelData = std::make_shared<std::vector<std::shared_ptr<LevelData>>>();
        for (const auto& [level, box] : boxes) {
            auto record = std::make_shared<LevelData>();
            record->level = level;
            record->box = box;
            record->survivalTime = survival;
            record->gameResult = 1;
            game->levelData->push_back(record);
        }
    }
    // A level row changed for one test (the shipped table comes back afterwards).
    static void ChangeLevel(int level, const std::function<void(Template::static_level_info&)>& change) {
        auto table = Template::static_level_info::Tables;
        decltype(table) changed;
        for (const auto& key : table.Keys()) {
            Template::static_level_info row = *table.Find(key);
            if (key == level) change(row);
            changed.Add(key, row);
        }
        changed.MarkLoaded();
        Template::static_level_info::Tables = changed;
    }

    // The lobby, with the map built as the lobby entry builds it.
    LobbyView* Map(int lockLevelCount, int nowSelectLevel) {
        PlayerData::LockLevelCount = lockLevelCount;
        PlayerData::NowSelectLevel = nowSelectLevel;
        hub = Load();
        if (!hub || !hub->LobbyView) return nullptr;
        hub->OpenView(ViewType::Battle);
        hub->LobbyView->InitLevelMap();
        return hub->LobbyView.Get();
    }
    static void RunSeconds(double seconds) { eng::Loop::RunFrames(int(seconds * 60 + 0.5)); }
    // The visible cells by the level they show.
    static std::map<int, Cell*> Cells(const LobbyView& view) {
        std::map<int, Cell*> out;
        for (eng::SceneObject* o : view.scrollView->Owner().Children())
            if (Cell* cell = o->GetComp<Cell>(); cell && o->ActiveSelf() && cell->ThisItemData)
                out[cell->ThisItemData->LevelId] = cell;
        return out;
    }

    LobbyUIController* hub = nullptr;

private:
    decltype(Template::static_level_info::Tables) levels_;
};

// Logged in to a fresh account of the local server before the lobby loads.
class MapServerTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        dir = testdirs::Fresh("qm_map37_", ++serial);
        server = std::make_unique<LocalServer>(LocalServer::Options{.port = 0, .dbFile = (dir / "server.db").string()});
        ASSERT_TRUE(server->Start());
        eng::Settings::Set("server.url", server->BaseUrl());
        HttpServerManager::Uid.clear();
        bridge = eng::SceneObject::Create(AndroidAPI::kObjectName)->AddComp<AndroidAPI>();
        bridge->Owner().KeepAcrossLoads();
        AndroidAPI::Instance = bridge;
        bridge->UniqueCode = "map37-test-" + std::to_string(serial);
        bridge->Token = "map37-token";
        bool loggedIn = false;
        AccountManager::Instance()->Init([&loggedIn] { loggedIn = true; });
        ASSERT_TRUE(RunUntilReal([&loggedIn] { return loggedIn; }));
        PlayerData::Energy = 30;  // a new account's
    }
    void TearDown() override {
        AndroidAPI::Instance = nullptr;
        eng::HttpClient::Drain(2000);
        server->Stop();
        eng::Settings::Remove("server.url");
        HttpServerManager::Uid.clear();
        MapTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    static bool RunUntilReal(const std::function<bool()>& pred) { return realtime::RunUntilReal(pred, 10); }

    std::filesystem::path dir;
    std::unique_ptr<LocalServer> server;
    AndroidAPI* bridge = nullptr;
    static inline int serial = 0;
};

}  // namespace map37test
