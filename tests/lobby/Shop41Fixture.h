// The shop's dialogs against the in-process local server: the top bar's small
// lobby with the reward pop-up, the tip bubble and the icon swarm, a logged-in
// account whose wallet a test can write, and a fresh login that reads back what
// the server kept.
#pragma once

#include "Home37Session.h"
#include "TopbarFixture.h"

#include "app/localserver/SqliteDb.h"
#include "core/services/AdManager.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shell/UIFX_ItemFlock.h"
#include "tests/fixtures/RealTimeFrames.h"

#include <fmt/format.h>

#include <functional>
#include <string>

namespace shoptest {

// The wallet as the server's login reply gives it.
struct Wallet {
    int gold = 0, gems = 0, energy = 0;
    bool operator==(const Wallet&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Wallet& w) {
    return out << "coins " << w.gold << ", gems " << w.gems << ", energy " << w.energy;
}

class ShopServerTest : public topbartest::TopbarTest {
protected:
    void SetUp() override {
        TopbarTest::SetUp();
        eng::SceneObject* canvas = lobby->canvas.Get();
        lobby->RewardOnLobbyPanel =
            &RewardOnLobbyPanel::Build(eng::RectNode::Create("RewardOnLobbyPanel", canvas)->Owner())->Owner();
        lobby->RewardOnLobbyPanel->SetActive(false);
        eng::RectNode* tip = eng::RectNode::Create("SystemLockTip", canvas);
        eng::RectNode::Create("Text", tip)->Owner().AddComp<eng::Label>();
        lobby->SystemLockTip = &tip->Owner();
        tip->Owner().SetActive(false);
        eng::SceneObject* flock = &eng::RectNode::Create("UIFX_ItemFlock", canvas)->Owner();
        UIFX_ItemFlock::Build(*flock);
        lobby->UIFX_ItemFlock = flock;
        eng::Settings::Set("ads.outcome", "reward");
        // Gold packs pay by the highest level; earlier tests leave theirs behind.
        PlayerData::LockLevelCount = 1;
        ASSERT_TRUE(server.Open("shop41", ++serial));
        // A video ready to show, as after the start-up's ad set-up.
        AdManager::Instance()->LoadRewardAd();
        Settle(0.3);
    }
    void TearDown() override {
        eng::Settings::Remove("ads.outcome");
        server.Close();
        TopbarTest::TearDown();
        server.Remove();
    }

    static bool RunUntilReal(const std::function<bool()>& pred, double seconds = 10) {
        return realtime::RunUntilReal(pred, seconds);
    }
    static void Settle(double seconds = 0.5) { realtime::RunUntilReal([] { return false; }, seconds); }
    static bool Idle() { return !AccountManager::Instance()->Lock; }

    // Writes the server's wallet, then logs in again so the client starts from it.
    void SetWallet(const Wallet& w) {
        SqliteDb db;
        std::string error;
        ASSERT_TRUE(db.Open(server.DbFile().string(), error)) << error;
        db.Exec(fmt::format("UPDATE players SET gold = {}, diamond = {}, energy = {}", w.gold, w.gems, w.energy));
        const Wallet got = FreshLogin();
        ASSERT_EQ(got, w);
        PlayerData::Coin = w.gold;
        PlayerData::Gem = w.gems;
        PlayerData::Energy = w.energy;
    }
    // What a fresh login on the same account says the wallet holds.
    static Wallet FreshLogin() {
        bool in = false;
        AccountManager::Instance()->Init([&in] { in = true; });
        if (!RunUntilReal([&in] { return in; })) return {-1, -1, -1};
        const auto& login = AccountManager::Instance()->LoginData;
        if (!login || !login->body || !login->body->wallet) return {-1, -1, -1};
        const auto& w = *login->body->wallet;
        return {w.curGold, w.curDiamond, w.curEnergy};
    }
    // What the client holds now.
    static Wallet Shown() { return {PlayerData::Coin, PlayerData::Gem, PlayerData::Energy}; }

    // Asks the server for the energy purchases left, then opens the energy dialog.
    bool OpenEnergy() {
        bool got = false;
        AccountManager::Instance()->GetPurchaseEnergyData([&got] { got = true; });
        if (!RunUntilReal([&got] { return got; })) return false;
        dialog->OpenPanel(BuyTipPanel::kEnergy);
        Settle(0.3);
        return dialog->Owner().ActiveSelf();
    }
    static bool Usable(const eng::Ref<eng::Button>& b) { return b && b->Interactable(); }
    void Refuse(const std::string& route) {
        server->Faults().Set(route, {.kind = RouteFault::Kind::Refuse, .code = 7, .message = "No", .delayMs = 0, .times = 1});
    }

    hometest::LocalSession server;
    static inline int serial = 0;
};

}  // namespace shoptest
