// Shared set-up of the server client tests: a clean scene with "Canvas" and
// "EventSystem", a fake server behind the "server.url" setting, a fresh
// AccountManager and player state, and a pump that runs frames in real time
// until a condition holds.
#pragma once

#include "FakeServer.h"
#include "tests/fixtures/RealTimePump.h"

#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/player/PropsData.h"
#include "engine/net/HttpClient.h"
#include "engine/res/Settings.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputHub.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/TopInfo.h"
#include "server/http/AccountManager.h"
#include "server/http/HttpServerManager.h"
#include "server/http/ServerTipPanel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace httptest {

class ClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Scenes::ResetAll();
        eng::Templates::Clear();
        eng::Time::SetScale(1);
        server = std::make_unique<FakeServer>();
        eng::Settings::Set("server.url", server->Url());
        canvasObject = eng::SceneObject::Create("Canvas");
        canvasObject->AddComp<eng::Canvas>();
        eventSystem = eng::SceneObject::Create("EventSystem");
        eventSystem->AddComp<eng::InputHub>();
        HttpServerManager::Uid.clear();
        AccountManager::ResetInstance();
        PlayerData::Coin = PlayerData::Gem = PlayerData::Energy = PlayerData::curExp = 0;
        GameData::PlayerData = std::make_shared<PlayerData>();
        PlayerData::PropsData = std::make_shared<PropsData>();
    }
    void TearDown() override {
        eng::HttpClient::Drain(2000);
        eng::Settings::Remove("server.url");
        eng::Settings::Remove("http.timeout_ms");
        eng::Scenes::ResetAll();
        eng::Templates::Clear();
        eng::Time::SetScale(1);
        server.reset();
    }

    // Frames in real time until `done` holds or `ms` passed.
    static bool PumpUntil(const std::function<bool()>& done, int ms = 4000) { return testtime::PumpUntil(done, ms); }
    // Frames until nothing is pending at the HTTP client.
    static void PumpIdle() {
        PumpUntil([] { return eng::HttpClient::Pending() == 0; });
        eng::Loop::Step(1.0f / 60.0f);
    }

    void Answer(const std::string& path, const std::string& body, int times = -1) {
        CannedReply reply;
        reply.body = body;
        reply.times = times;
        server->Answer(path, reply);
    }

    // The lobby hub with its overlay (spinner first), top bar and tip bubble.
    LobbyUIController* MakeLobby() {
        eng::SceneObject* hub = eng::SceneObject::Create("Lobby");
        auto* lobby = hub->AddComp<LobbyUIController>();
        lobby->EventSystem = eventSystem;
        lobby->canvas = canvasObject;
        eng::SceneObject* overlay = eng::SceneObject::Create("LoadingPanel", hub);
        eng::SceneObject::Create("Spinner", overlay);
        lobby->LoadingPanel = overlay->AddComp<LoadingPanel>();
        overlay->SetActive(false);
        lobby->TopInfos = hub->AddComp<TopInfo>();
        eng::RectNode* tip = eng::RectNode::Create("SystemLockTip", canvasObject);
        lobby->SystemLockTip = &tip->Owner();
        eng::RectNode::Create("Text", tip)->Owner().AddComp<eng::Label>();
        tip->Owner().SetActive(false);
        return lobby;
    }

    // The server tips now showing.
    static std::vector<ServerTipPanel*> OpenTips() {
        std::vector<ServerTipPanel*> open;
        for (ServerTipPanel* tip : eng::SceneObject::FindAll<ServerTipPanel>())
            if (tip->Owner().ActiveInHierarchy()) open.push_back(tip);
        return open;
    }

    std::unique_ptr<FakeServer> server;
    eng::SceneObject* canvasObject = nullptr;
    eng::SceneObject* eventSystem = nullptr;
};

inline std::string Envelope(const std::string& body, int code = 0, const std::string& msg = "") {
    return R"({"header":{"code":)" + std::to_string(code) + R"(,"msg":")" + msg + R"(","time":"1"},"body":)" + body +
           "}";
}

}  // namespace httptest
