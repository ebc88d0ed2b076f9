// A session with the in-process local server: a fresh folder for its data,
// the client pointed at it and an account logged in.
#pragma once

#include "app/localserver/LocalServer.h"
#include "core/services/AndroidAPI.h"
#include "engine/net/HttpClient.h"
#include "engine/res/Settings.h"
#include "engine/scene/SceneObject.h"
#include "server/http/AccountManager.h"
#include "server/http/HttpServerManager.h"
#include "tests/fixtures/FreshDir.h"
#include "tests/fixtures/RealTimeFrames.h"

#include <filesystem>
#include <memory>
#include <string>

namespace hometest {

// The in-process local server in a fresh folder, the client pointed at it and
// an account logged in on the server's own clock, as in play.
class LocalSession {
public:
    // False when the server did not start or the login did not come back.
    bool Open(const std::string& name, int serial) {
        AccountManager::Clock = nullptr;
        dir_ = testdirs::Fresh("qm_" + name + "_", serial);
        server_ =
            std::make_unique<LocalServer>(LocalServer::Options{.port = 0, .dbFile = (dir_ / "server.db").string()});
        if (!server_->Start()) return false;
        eng::Settings::Set("server.url", server_->BaseUrl());
        HttpServerManager::Uid.clear();
        AndroidAPI* bridge = eng::SceneObject::Create(AndroidAPI::kObjectName)->AddComp<AndroidAPI>();
        AndroidAPI::Instance = bridge;
        bridge->UniqueCode = name + "-test";
        bridge->Token = name + "-token";
        bool loggedIn = false;
        AccountManager::Instance()->Init([&loggedIn] { loggedIn = true; });
        return realtime::RunUntilReal([&loggedIn] { return loggedIn; }, 10);
    }
    // Before the fixture's own tear-down.
    void Close() {
        AndroidAPI::Instance = nullptr;
        eng::HttpClient::Drain(2000);
        if (server_) server_->Stop();
        eng::Settings::Remove("server.url");
        HttpServerManager::Uid.clear();
    }
    // After it: the folder goes.
    void Remove() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    LocalServer* operator->() const { return server_.get(); }
    // The server's database file.
    std::filesystem::path DbFile() const { return dir_ / "server.db"; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<LocalServer> server_;
};

}  // namespace hometest
