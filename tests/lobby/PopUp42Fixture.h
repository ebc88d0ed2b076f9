// The pop-up packs against the in-process local server: the lobby scene with
// its home view and a logged-in account, the client's and the server's clocks
// fixed to one moment (tests move both), the packs' state fetched into the
// cache, and the way back from a battle that makes the lobby decide which
// packs start.
#pragma once

#include "Home37Fixture.h"
#include "Home37Session.h"

#include "core/records/LevelRecords.h"
#include "core/records/OfferRecords.h"
#include "engine/res/Settings.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shop/PopUpGiftBagPanel.h"
#include "tests/fixtures/RealTimeFrames.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace popuptest {

inline constexpr int64_t kNow = 1798000000000;
inline constexpr int64_t kDayMs = 86400000;

class PopUpServer : public hometest::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        ASSERT_TRUE(server.Open("popup42", ++serial));
        now = kNow;
        AccountManager::Clock = [this] { return now; };
        server->SetClock([this] { return now; });
        PlayerData::Energy = 10;
        ASSERT_TRUE(FetchPacks());
    }
    void TearDown() override {
        eng::Settings::Remove("pay.result");
        server.Close();
        AccountManager::Clock = nullptr;
        HomeTest::TearDown();
        server.Remove();
    }

    static bool RunUntilReal(const std::function<bool()>& pred, double seconds = 10) {
        return realtime::RunUntilReal(pred, seconds);
    }
    static void Settle(double seconds = 0.3) { realtime::RunUntilReal([] { return false; }, seconds); }
    static bool Idle() { return !AccountManager::Instance()->Lock; }

    // The packs' state from the server into the cache; false when it did not come.
    static bool FetchPacks() {
        bool done = false;
        AccountManager::Instance()->GetPopupGiftPack([&done] { done = true; });
        return realtime::RunUntilReal([&done] { return done; }, 10);
    }
    static PopupGiftPack& Cached() { return *AccountManager::Instance()->PopupGiftPackData->body->popupGiftPack; }
    // Moves both clocks on.
    void Later(int64_t ms) { now += ms; }

    // The lobby's entry right after a battle of level `played` (its replay
    // counter goes up by one when it is not the highest playable level).
    static void AfterBattle(int played) {
        PlayerData::NowSelectLevel = played;
        auto clearing = std::make_shared<LevelClearingData>();
        clearing->body = std::make_shared<LevelClearingBody>();
        AccountManager::Instance()->LevelClearingData = clearing;
    }
    static PopUpGiftBagPanel* Panel() { return PopUpGiftBagPanel::Live(); }
    static bool PanelShown() { return Panel() && Panel()->Owner().ActiveSelf(); }
    // The decision of the lobby, its starts answered one after the other.
    static void DecideAndWait() {
        PopUpGiftBagPanel::OpenCountAndType();
        Settle(0.2);
        realtime::RunUntilReal([] { return Idle(); }, 10);
        Settle(0.3);
    }

    hometest::LocalSession server;
    int64_t now = kNow;
    static inline int serial = 0;
};

}  // namespace popuptest
