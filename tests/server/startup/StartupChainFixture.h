// The whole start against the local server stand-in, in process: a fresh
// user folder and account, the server on a free port, the tables loaded.
// Frames run on real time while the server answers.
#pragma once

#include "StartupFixture.h"
#include "tests/fixtures/FreshDir.h"
#include "tests/fixtures/RealTimeFrames.h"

#include "app/localserver/LocalServer.h"
#include "core/player/PlayerData.h"
#include "engine/host/DeviceLogin.h"
#include "engine/host/JavaBridge.h"
#include "engine/log/Log.h"
#include "engine/res/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "server/http/AccountManager.h"
#include "server/http/HttpServerManager.h"
#include "server/http/ServerTipPanel.h"

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace startuptest {

class StartupChain : public startuptest::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        dir = testdirs::Fresh("qm_startup_chain_", ++serial);
        eng::App::SetUserDataFolder(dir);
        eng::App::SetVersion(QM_APP_VERSION);
        eng::DeviceLogin::Forget();
        eng::JavaBridge::Reset();
        AccountManager::ResetInstance();
        HttpServerManager::Uid.clear();
        for (const char* key : PlayerData::NoviceGuideKeys) PlayerData::NoviceGuide[key] = 0;
        server = std::make_unique<LocalServer>(LocalServer::Options{.port = 0, .dbFile = (dir / "server.db").string()});
        ASSERT_TRUE(server->Start());
        eng::Settings::Set("server.url", server->BaseUrl());
        ASSERT_TRUE(TabManager::ThreadLoad([] {}));
    }
    void TearDown() override {
        server->Stop();
        eng::Settings::Clear();
        StartupTest::TearDown();
        AccountManager::ResetInstance();
        eng::DeviceLogin::Forget();
        std::filesystem::remove_all(dir);
    }
    // A player who has started a battle before (the start-up walks its unlocks
    // only then): one start-up into the first battle, then a fresh launch.
    void StartUpOnce() {
        eng::Scenes::LoadNow("Start");
        ASSERT_TRUE(RunUntilReal([] { return SceneIs("Game"); })) << "stuck in " << ActiveScene();
        eng::Scenes::ResetAll();
        eng::JavaBridge::Reset();
        AccountManager::ResetInstance();
    }
    // Frames of 1/60 s with the server answering in real time.
    static bool RunUntilReal(const std::function<bool()>& pred, double seconds = 20) {
        return realtime::RunUntilReal(pred, seconds);
    }
    // The request paths in the order the Network channel logged them.
    static std::vector<std::string> Requests(const eng::LogCapture& log) {
        std::vector<std::string> out;
        const std::string mark = "请求BASEURL----   ";
        for (const std::string& line : log.Lines()) {
            const auto at = line.find(mark);
            if (at == std::string::npos) continue;
            std::string url = line.substr(at + mark.size());
            url = url.substr(0, url.find('<'));
            const auto path = url.find('/', url.find("//") + 2);
            out.push_back(url.substr(path));
        }
        return out;
    }
    static ServerTipPanel* OpenTip() {
        for (ServerTipPanel* tip : eng::SceneObject::FindAll<ServerTipPanel>()) return tip;
        return nullptr;
    }
    static void PressRetry(ServerTipPanel* tip) {
        ASSERT_TRUE(tip->btn_Retry);
        tip->btn_Retry->Press();
    }
    static bool SceneIs(const char* name) { return ActiveScene() == name; }

    std::filesystem::path dir;
    std::unique_ptr<LocalServer> server;
    static inline int serial = 0;
};

}  // namespace startuptest
