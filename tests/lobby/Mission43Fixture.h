// The missions panel after a real start against the in-process local server,
// both clocks on one fixed Wednesday: progress written into the server's
// store, the panel opened as the home view's button opens it, and a fresh
// launch on the same account.
#pragma once

#include "Tabs38Fixture.h"

#include "app/localserver/PlayerRules.h"
#include "app/localserver/SqliteDb.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Loop.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "lobby/activities/MissionPanel.h"
#include "lobby/shell/LoadingPanel.h"
#include "server/http/AccountManager.h"
#include "server/http/ServerTipPanel.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace missiontest {

constexpr int64_t kWednesday = 1798624800000;  // 2026-12-30 10:00 UTC
constexpr const char* kPanel = "Canvas/MissionPanel/Window/";

// Writes a counter of the logged-in player into the server's store in `dir`.
inline void WriteMark(const std::filesystem::path& dir, const std::string& family, const std::string& key,
                      int64_t value) {
    SqliteDb db;
    std::string error;
    ASSERT_TRUE(db.Open((dir / "server.db").string(), error)) << error;
    db.Exec(fmt::format("INSERT OR REPLACE INTO marks VALUES({}, '{}', '{}', {})",
                        AccountManager::Instance()->GetUid(), family, key, value));
}

class MissionChain : public tabstest::LobbyChain {
protected:
    void SetUp() override {
        // A request an earlier test left on its way must not answer this one.
        eng::HttpClient::Drain(2000);
        LobbyChain::SetUp();
        AccountManager::Clock = [] { return kWednesday; };
        server->SetClock([] { return kWednesday; });
        hub = IntoTheLobby();
        ASSERT_NE(hub, nullptr);
    }
    void TearDown() override {
        AccountManager::Clock = nullptr;
        eng::HttpClient::Drain(2000);
        LobbyChain::TearDown();
    }

    void SetMark(const std::string& family, const std::string& key, int64_t value) {
        WriteMark(dir, family, key, value);
    }
    // Today's count of a mission target (1: battles played).
    void SetToday(int target, int64_t value) {
        SetMark("stat", fmt::format("{}@d{}", target, PlayerRules::DayOf(kWednesday)), value);
    }
    void SetTotal(int target, int64_t value) { SetMark("stat", std::to_string(target), value); }

    // A fresh launch of the game on the same account, into the lobby.
    void Launch() {
        hub = Relaunch();
        ASSERT_NE(hub, nullptr) << "stuck in " << ActiveScene();
    }
    // The panel as the home view's missions button opens it: fresh task data first.
    void Open() {
        bool done = false;
        AccountManager::Instance()->GetTaskData([&done] { done = true; });
        ASSERT_TRUE(RunUntilReal([&done] { return done; }));
        Panel().OpenPanel();
        Settle();
    }
    static void Settle(double seconds = 0.8) {
        RunUntilReal([] { return false; }, seconds);
    }
    static MissionPanel& Panel() { return *MissionPanel::Instance(); }
    bool Idle() const { return !AccountManager::Instance()->Lock && !hub->LoadingPanel->Owner().ActiveSelf(); }
    static std::string Row(const char* section, int index) {
        return fmt::format("{}info1Trans/dailyView/dailyContent/{}/MissionItem{}", kPanel, section, index);
    }
    // Taps Exit on a server tip when one opens, else waits for the reply.
    static void ExitTipIfAny() {
        RunUntilReal([] { return OpenTip() != nullptr; }, 8);
        if (ServerTipPanel* tip = OpenTip(); tip && tip->btn_Exit) tip->btn_Exit->Press();
    }

    LobbyUIController* hub = nullptr;
};

}  // namespace missiontest
