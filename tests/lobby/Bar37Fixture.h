// The record bar's small lobby: "Canvas" at the 1080x1920 reference with
// "EventSystem", the hub with its overlay, the top bar, the reward pop-up,
// the box tooltip, a bar under "Canvas/MoveBar" and the box preview under
// "Canvas/ChapterPanel", over the shipped tables. A test that claims logs in
// to the in-process local server first (`LogIn`) and earns its boxes there
// by a battle start and end whose length the server's clock decides.
#pragma once

#include "tests/fixtures/FreshDir.h"
#include "tests/fixtures/RealTimeFrames.h"

#include "app/localserver/LocalServer.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/player/PropsData.h"
#include "core/records/LoginRecords.h"
#include "core/services/AndroidAPI.h"
#include "core/tables/TabManager.h"
#include "engine/host/Attribution.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/Prefs.h"
#include "engine/res/App.h"
#include "engine/res/Settings.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputHub.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/ChapterPanel.h"
#include "lobby/shell/ItemData.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/MoveBar.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shell/RwardItem.h"
#include "lobby/shell/TipRwardFrame.h"
#include "lobby/shell/TopInfo.h"
#include "server/http/AccountManager.h"
#include "server/http/HttpServerManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bar37test {

// Builds a small lobby before each test and takes it down afterwards, resetting the process-wide
// state that would otherwise leak from one test to the next. A test fills the level map in one of
// two ways: Levels writes a login reply by hand, while LogIn starts the local server and Play then
// earns results on it, after which FillMap rebuilds the map from the reply. LogIn must come before
// Play, since Play moves the clock that LogIn hands to the server. The raw pointers to hub, bar
// and panels refer to scene objects and are valid only until TearDown resets the scenes.
class BarTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Scenes::ResetAll();
        eng::Tweens::Clear();
        eng::Time::SetScale(1);
        eng::App::SetScreenSize(1080, 1920);
        eng::Attribution::Reset();
        eng::Attribution::SetRecording(true);
        eng::Attribution::Init("key", "");
        eng::Attribution::Start();
        // A fatal failure here ends SetUp and skips the test body, but TearDown still runs, so it
        // has to cope with a lobby that was never built.
        ASSERT_TRUE(TabManager::ThreadLoad([] {}));
        dir = testdirs::Fresh("qm_bar37_", ++serial);
        // The folder is set before the preferences open, and both lie in the test's own directory,
        // so nothing saved by an earlier test is read.
        eng::App::SetUserDataFolder(dir);
        ASSERT_TRUE(eng::Prefs::Open(dir / "prefs.db"));
        AccountManager::ResetInstance();
        AccountManager::Clock = nullptr;
        HttpServerManager::Uid.clear();
        GameData::PlayerData = std::make_shared<PlayerData>();
        PlayerData::PropsData = std::make_shared<PropsData>();
        PlayerData::AllLevelMap.clear();
        PlayerData::NowSelectLevel = 1;
        PlayerData::LockLevelCount = 3;
        // Every guide starts at 0; a test that needs one finished sets its key itself.
        for (const char* key : PlayerData::NoviceGuideKeys) PlayerData::NoviceGuide[key] = 0;
        RwardItem::Register();
        BuildLobby();
    }
    void TearDown() override {
        eng::InputHub::CancelAll();
        // The bridge is a component in the scene, so the static pointer is cleared before the
        // scenes are reset.
        AndroidAPI::Instance = nullptr;
        // The server exists only if the test called LogIn. Requests are drained while it can still
        // answer, and the address setting goes last so that the next test does not inherit the
        // address of a stopped server.
        if (server) {
            eng::HttpClient::Drain(2000);
            server->Stop();
            eng::Settings::Remove("server.url");
        }
        eng::Tweens::Clear();
        eng::Scenes::ResetAll();
        PlayerData::AllLevelMap.clear();
        PlayerData::NowSelectLevel = 1;
        PlayerData::LockLevelCount = 1;
        AccountManager::ResetInstance();
        HttpServerManager::Uid.clear();
        eng::Attribution::Reset();
        // The preferences database lies in the directory removed below, so it is closed first. The
        // error_code overload reports a failed removal without throwing, and the result is
        // ignored.
        eng::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Wires the hub by hand: each object it refers to is created first and assigned to its field,
    // and the single frame at the end runs only when all the fields are set.
    void BuildLobby() {
        eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
        canvas->AddComp<eng::Canvas>()->SetReferenceResolution({1080, 1920});
        eng::SceneObject* events = eng::SceneObject::Create("EventSystem");
        events->AddComp<eng::InputHub>();
        hub = eng::SceneObject::Create("LobbyUIController")->AddComp<LobbyUIController>();
        hub->canvas = canvas;
        hub->EventSystem = events;
        hub->TopInfos = TopInfo::Build(eng::RectNode::Create("TopInfos", canvas)->Owner());
        eng::RectNode* barRect = eng::RectNode::Create("MoveBar", canvas);
        barRect->SetSizeDelta({900, 260});
        barRect->SetAnchoredPosition({0, -500});
        bar = MoveBar::Build(barRect->Owner());
        preview = Panel<ChapterPanel>("ChapterPanel", canvas);
        hub->ChapterPanel = &preview->Owner();
        popup = Panel<RewardOnLobbyPanel>("RewardOnLobbyPanel", canvas);
        hub->RewardOnLobbyPanel = &popup->Owner();
        hub->TipRwardFrame = &Panel<TipRwardFrame>("TipRwardFrame", canvas)->Owner();
        eng::RectNode* overlay = eng::RectNode::Create("LoadingPanel", canvas);
        overlay->Stretch();
        overlay->Owner().AddComp<eng::Image>()->SetColor({0, 0, 0, 0.3f});
        eng::RectNode::Create("Spinner", overlay);
        hub->LoadingPanel = overlay->Owner().AddComp<LoadingPanel>();
        // Switched off only after the image, the spinner and the component are in place, so the
        // lobby starts with no overlay showing.
        overlay->Owner().SetActive(false);
        eng::Loop::RunFrames(1);
    }
    // Makes a full-canvas panel that starts hidden. T needs a static Build that takes the scene
    // object and returns a T pointer; callers keep that pointer to reach the inactive panel.
    template <class T>
    static T* Panel(const char* name, eng::SceneObject* canvas) {
        eng::RectNode* rect = eng::RectNode::Create(name, canvas);
        rect->Stretch();
        T* panel = T::Build(rect->Owner());
        rect->Owner().SetActive(false);
        return panel;
    }

    // A login reply holding these level records ("[a,b,c]" box texts), and
    // the level map built from it for levels 1..count.
    static void Levels(const std::vector<std::pair<int, std::string>>& records, int record, int count = 3) {
        // Each record gets the same survival time and a gameResult of 1. For example, one record
        // for level 1 with record 600 and the default count gives a reply with a single entry, but
        // a map of levels 1, 2 and 3.
        auto login = std::make_shared<LoginData>();
        login->body = std::make_shared<LoginBody>();
        login->body->gameData = std::make_shared<LoginGameData>();
        auto list = std::make_shared<std::vector<eng::Shared<LevelData>>>();
        for (const auto& [level, box] : records) {
            auto l = std::make_shared<LevelData>();
            l->level = level;
            l->box = box;
            l->survivalTime = record;
            l->gameResult = 1;
            list->push_back(l);
        }
        login->body->gameData->levelData = list;
        // The reply must be in place before the map is filled, because the map's items are built
        // from it.
        AccountManager::Instance()->LoginData = login;
        FillMap(count);
    }
    // The level map from the login reply as it stands.
    static void FillMap(int count) {
        // Cleared first so that a second call replaces the map; the item of level n ends up at
        // index n - 1.
        PlayerData::AllLevelMap.clear();
        for (int id = 1; id <= count; ++id) PlayerData::AllLevelMap.push_back(std::make_shared<ItemData>(id));
    }

    // A fresh account on the in-process local server, logged in.
    void LogIn() {
        // The address is read back after the start because port 0 leaves the choice of a free port
        // to the system.
        server = std::make_unique<LocalServer>(LocalServer::Options{.port = 0, .dbFile = (dir / "server.db").string()});
        ASSERT_TRUE(server->Start());
        // The server's time starts at the real time in milliseconds and then stands still until
        // Play moves it on.
        serverNow =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        server->SetClock([this] { return serverNow.load(); });
        eng::Settings::Set("server.url", server->BaseUrl());
        bridge = eng::SceneObject::Create(AndroidAPI::kObjectName)->AddComp<AndroidAPI>();
        AndroidAPI::Instance = bridge;
        // The identity is set before Init, which begins the login.
        bridge->UniqueCode = "bar37-test";
        bridge->Token = "bar37-token";
        bool loggedIn = false;
        AccountManager::Instance()->Init([&loggedIn] { loggedIn = true; });
        ASSERT_TRUE(RunUntilReal([&loggedIn] { return loggedIn; }));
    }
    // A won battle of `level` that the player survived `seconds` in (the
    // server's clock runs as long as a win of the level takes at least).
    void Play(int level, int seconds) {
        bool started = false, cleared = false;
        AccountManager::Instance()->StartGame(1, level, [&started] { started = true; });
        ASSERT_TRUE(RunUntilReal([&started] { return started; }));
        // Moved on only after the start has been answered, so that start and end lie far enough
        // apart. Surviving 300 seconds still advances the clock by 1200 * 1000 = 1200000 ms, and
        // 1500 seconds by 1500000 ms; the end request reports the unraised seconds. The cast makes
        // the product 64-bit.
        serverNow += int64_t(std::max(seconds, 1200)) * 1000;
        AccountManager::Instance()->LevelClearing(1, level, 1, seconds, 0, 3, 0, [&cleared] { cleared = true; });
        ASSERT_TRUE(RunUntilReal([&cleared] { return cleared; }));
    }

    // Taps the pop-up's close until it has closed (the first tap may only skip the reveal).
    bool ClosePopup() {
        for (int i = 0; i < 10 && popup->Owner().ActiveSelf(); ++i) {
            // The result is ignored: if Finish has not come within 5 seconds the close is pressed
            // anyway, and the ten rounds bound the loop.
            RunUntilReal([this] { return popup->Finish; }, 5);
            popup->Btn_close->Press();
            eng::Loop::RunFrames(2);
        }
        return !popup->Owner().ActiveSelf();
    }

    static bool RunUntilReal(const std::function<bool()>& pred, double seconds = 10) {
        return realtime::RunUntilReal(pred, seconds);
    }
    // Unlike a check of the object's own flag, this is false when any parent is inactive, and also
    // for an empty reference.
    static bool Shown(const eng::Ref<eng::SceneObject>& o) { return o && o->ActiveInHierarchy(); }

    std::filesystem::path dir;
    std::unique_ptr<LocalServer> server;
    // Atomic because the server's clock callback reads it while the test may be moving it on.
    std::atomic<int64_t> serverNow{0};
    AndroidAPI* bridge = nullptr;
    LobbyUIController* hub = nullptr;
    MoveBar* bar = nullptr;
    ChapterPanel* preview = nullptr;
    RewardOnLobbyPanel* popup = nullptr;
    // Static because the framework makes a new fixture object for each test; a plain member would
    // give every test the same directory number.
    static inline int serial = 0;
};

}  // namespace bar37test
