// The sign-in, novice sign-in and mail screens against the in-process local
// server after a real start-up. Both clocks (the client's and the server's)
// read one settable time, so a test can move to the next day.
#pragma once

#include "EquipInfoFixture.h"

#include "engine/ui/UiDriver.h"
#include "lobby/activities/DailyRewardPanel.h"
#include "lobby/activities/MailPanel.h"
#include "lobby/activities/RookiePanel.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "server/http/AccountManager.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace signmailtest {

inline constexpr int64_t kDayMs = 24LL * 3600 * 1000;
// 2026-12-29 10:00 UTC: mid-day, whatever the zone of the test machine.
inline constexpr int64_t kStartMs = 1798538400000LL;

inline RouteFault Refused() { return {.kind = RouteFault::Kind::Refuse, .code = 2, .message = "refused by the test"}; }

inline RewardOnLobbyPanel* Rewards() {
    return LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel);
}
inline DailyRewardPanel* Daily() {
    return LobbyUIController::FieldComp<DailyRewardPanel>(&LobbyUIController::DailyRewardPanel);
}
inline bool Shown(const eng::Component* c) { return c && c->Owner().ActiveInHierarchy(); }
inline bool Shown(const eng::SceneObject* o) { return o && o->ActiveInHierarchy(); }

class SignMailChain : public equipinfotest::EquipInfoChain {
protected:
    void SetUp() override {
        EquipInfoChain::SetUp();
        now = kStartMs;
        server->SetClock([this] { return now.load(); });
        AccountManager::Clock = [this] { return now.load(); };
    }
    void TearDown() override {
        AccountManager::Clock = nullptr;
        EquipInfoChain::TearDown();
    }
    void Lobby() {
        hub = IntoTheLobby();
        ASSERT_TRUE(hub && Daily());
        hub->CloseUnLockTip();
    }
    void NextDay() { now += kDayMs; }
    // A fresh start on the same database into the lobby, its overlay and tip put away.
    void Restart() {
        Relogin();
        hub = LobbyUIController::Instance();
        ASSERT_TRUE(hub);
        ASSERT_TRUE(RunUntilReal([this] { return !hub->LoadingPanel->Owner().ActiveSelf(); }));
        eng::Loop::RunFrames(1);
        hubtest::PutAwayUnlockTip(*hub);
        hub->CloseUnLockTip();
        ASSERT_TRUE(Settle(0.2));
    }
    // `n` days signed, one a day, then a fresh start: day cells are built
    // once per lobby scene, from the state of its start.
    void SignInDays(int n) {
        for (int d = 0; d < n; ++d) {
            bool done = false;
            AccountManager::Instance()->ReceiveOfSignInData([&] { done = true; });
            ASSERT_TRUE(RunUntilReal([&] { return done; }, 20)) << "day " << d;
            NextDay();
        }
        Restart();
    }
    // The home view's sign-in button, pressed as a tap would: the data request, then the panel.
    bool OpenDaily() {
        hub->LobbyView->Btn_Daily->Owner().SetActive(true);
        hub->LobbyView->Btn_Daily->Press();
        if (!RunUntilReal([] { return Shown(Daily()); }, 20)) return false;
        RunGame(0.6);  // the pop-up
        return Settle(0.1);
    }
    static std::string DayPath(int day) {
        return "Canvas/DailyRewardPanel/Body/Days/Day" + std::to_string(day) + "/Visual/btn_click";
    }
    static std::string BoxPath(int box) {
        return "Canvas/DailyRewardPanel/Body/Cumulative/Box" + std::to_string(box) + "/btn_click";
    }
    // Closes the reward pop-up when one is up.
    static void PutAwayRewards() {
        if (RewardOnLobbyPanel* pop = Rewards(); pop && Shown(pop)) pop->Owner().SetActive(false);
    }

    std::atomic<int64_t> now{kStartMs};
};

}  // namespace signmailtest
