// The patrol and quick patrol panels against the in-process local server
// after a real start-up, both clocks on one settable time (SignMailChain);
// the server's player edited where a test needs another level.
#pragma once

#include "SignMail43Fixture.h"

#include "app/localserver/PlayerStore.h"
#include "app/localserver/SqliteDb.h"
#include "core/player/PlayerData.h"
#include "core/records/PatrolRecords.h"
#include "engine/res/Settings.h"
#include "lobby/activities/PatrolPanel.h"
#include "lobby/activities/QuickPatrolPanel.h"
#include "lobby/shell/LoadingPanel.h"
#include "server/http/HttpServerManager.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

inline std::ostream& operator<<(std::ostream& out, const PatrolPanel::Cell& c) {
    return out << "{" << c.itemId << " x" << c.amount << "}";
}

namespace patroltest {

using signmailtest::Shown;

inline constexpr int64_t kHourMs = 3600LL * 1000;
inline constexpr const char* kGet = "Canvas/PatrolPanel/Body/btn_get";
inline constexpr const char* kQuick = "Canvas/PatrolPanel/Body/btn_quickPatrol";
inline constexpr const char* kQuickGet = "Canvas/QuickPatrolPanel/Body/btn_get";
inline constexpr const char* kQuickEnergy = "Canvas/QuickPatrolPanel/Body/btn_getOfEnengy";

inline PatrolPanel* PatrolScreen() {
    return LobbyUIController::FieldComp<PatrolPanel>(&LobbyUIController::PatrolPanel);
}
inline QuickPatrolPanel* QuickScreen() {
    return LobbyUIController::FieldComp<QuickPatrolPanel>(&LobbyUIController::QuickPatrolPanel);
}

// The reward cells shown under `parent`, in order.
inline std::vector<PatrolPanel::Cell> CellsUnder(const eng::SceneObject* parent) {
    std::vector<PatrolPanel::Cell> cells;
    if (!parent) return cells;
    for (const eng::SceneObject* child : parent->Children())
        if (const auto* cell = child->GetComp<RwardItem>(); cell && child->ActiveSelf())
            cells.push_back({cell->ItemId, cell->Number});
    return cells;
}

// What the player holds that a patrol pays or costs. (Exp is left out: the
// client adds it without the level-ups the server counts.)
struct Held {
    int coins = 0, energy = 0;
    bool operator==(const Held&) const = default;
    static Held Now() { return {PlayerData::Coin, PlayerData::Energy}; }
};
inline std::ostream& operator<<(std::ostream& out, const Held& h) {
    return out << "coins " << h.coins << ", energy " << h.energy;
}

class PatrolChain : public signmailtest::SignMailChain {
protected:
    void SetUp() override {
        SignMailChain::SetUp();
        eng::Settings::Set("ads.outcome", "reward");
    }
    void TearDown() override {
        eng::Settings::Remove("ads.outcome");
        SignMailChain::TearDown();
    }
    // Into the lobby as a new player at level 1.
    void Enter() {
        Lobby();
        PutAwayPopUps();
    }
    // As on the first visit, before a login lists the patrol as unlocked
    // (which marks its tutorial done): the tutorial still to do.
    static void TutorialToDo() { PlayerData::NoviceGuide[PatrolPanel::kGuide] = 0; }
    // The server's player changed, then a fresh start reads it.
    void EditServer(const std::function<void(PlayerProfile&)>& edit) {
        {
            SqliteDb db;
            std::string error;
            ASSERT_TRUE(db.Open((dir / "server.db").string(), error)) << error;
            PlayerStore store(db);
            std::optional<PlayerProfile> player = store.LoadProfile(std::stoll(HttpServerManager::Uid));
            ASSERT_TRUE(player);
            edit(*player);
            store.SaveProfile(*player);
        }
        Restart();
        PutAwayPopUps();
    }
    // The patrol tutorial done on both sides, as after its first claim.
    void FinishTutorial() {
        bool done = false;
        AccountManager::Instance()->NoviceGuide(PatrolPanel::kGuide, [&] { done = true; });
        ASSERT_TRUE(RunUntilReal([&] { return done; }, 20));
        PlayerData::NoviceGuide[PatrolPanel::kGuide] = 1;
        PutAwayRewards();
    }
    // The home view's patrol button, as a tap runs it: the panel and its data.
    bool OpenPatrol() {
        hub->LobbyView->Btn_Patrol->Owner().SetActive(true);
        hub->LobbyView->Btn_Patrol->OnClickEvent().Invoke();
        if (!RunUntilReal([] { return Shown(PatrolScreen()); }, 20)) return false;
        RunGame(0.6);  // the pop-up and the tutorial mask's hole
        return Settle(0.1) && !hub->LoadingPanel->Owner().ActiveSelf();
    }
    bool OpenQuick() {
        if (!eng::UiDriver::Tap(kQuick)) return false;
        return Settle(0.6) && Shown(QuickScreen());
    }
    // Pop-ups a new start may put up over the patrol (tips, offers, the seven-day tasks).
    void PutAwayPopUps() {
        hubtest::PutAwayUnlockTip(*hub);
        hub->CloseUnLockTip();
        for (auto field : {&LobbyUIController::NoviceTaskPanel, &LobbyUIController::FirstPurchasePanel,
                           &LobbyUIController::RookiePanel, &LobbyUIController::DailyRewardPanel})
            if (hub->*field && (hub->*field)->ActiveSelf()) (hub->*field)->SetActive(false);
        PutAwayRewards();
        RunGame(0.1);
    }
    static const QuickPatrol& Counts() {
        static const QuickPatrol none{-1, -1, -1};
        const QuickPatrol* q = QuickPatrolPanel::Counts();
        return q ? *q : none;
    }
    static std::vector<int32_t> CountsList() { return {Counts().free, Counts().watchAds, Counts().energy}; }
};

}  // namespace patroltest
