// The client against the in-process local server on its own database file:
// the shared set-up of the tests that log in and send real requests, with a
// second connection to the database for what a test sets up or reads back.
#pragma once

#include "ClientFixture.h"

#include "app/localserver/LocalServer.h"
#include "app/localserver/PlayerStore.h"
#include "app/localserver/SqliteDb.h"
#include "core/services/AndroidAPI.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

namespace httptest {

inline AccountManager& Account() { return *AccountManager::Instance(); }

class LocalServerClientTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("qm_client_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        local = std::make_unique<LocalServer>(LocalServer::Options{0, DbFile(), 8});
        ASSERT_TRUE(local->Start());
        eng::Settings::Set("server.url", local->BaseUrl());
        bridge = eng::SceneObject::Create(AndroidAPI::kObjectName)->AddComp<AndroidAPI>();
        AndroidAPI::Instance = bridge;
        bridge->UniqueCode = "client-test";
        bridge->Token = "client-token";
    }
    void TearDown() override {
        AndroidAPI::Instance = nullptr;
        ClientTest::TearDown();
        local->Stop();
        local.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    std::string DbFile() const { return (dir / "server.db").string(); }

    // Runs one request and waits for its callback or its failure.
    bool Run(const std::function<void(AccountManager::Action, AccountManager::Failure)>& send) {
        bool done = false, failed = false;
        send([&] { done = true; }, [&] { failed = true; });
        PumpUntil([&] { return done || failed || !OpenTips().empty(); });
        return done;
    }

    // A login as a fresh start of the game would send it; false when it fails.
    bool LogIn() {
        AccountManager::ResetInstance();
        bool loggedIn = false;
        Account().Init([&] { loggedIn = true; });
        return PumpUntil([&] { return loggedIn; });
    }

    // Reads or changes the stored state beside the running server.
    void WithStore(const std::function<void(PlayerStore&)>& use) {
        SqliteDb db;
        std::string error;
        ASSERT_TRUE(db.Open(DbFile(), error)) << error;
        PlayerStore store(db);
        use(store);
    }

    std::filesystem::path dir;
    std::unique_ptr<LocalServer> local;
    AndroidAPI* bridge = nullptr;
};

}  // namespace httptest
