// The deals, month-card and growth-fund views, two ways: headless on the
// lobby scene with the cached replies written by the test (DealsHub), and
// against the in-process local server after a real start-up (DealsChain), both
// clocks on one fixed Wednesday and the payment answered by setting pay.result.
#pragma once

#include "HubFixture.h"
#include "Tabs38Fixture.h"

#include "app/localserver/SqliteDb.h"
#include "core/records/OfferRecords.h"
#include "core/services/AdManager.h"
#include "engine/net/HttpClient.h"
#include "engine/res/Settings.h"
#include "engine/scene/Loop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollTrack.h"
#include "engine/ui/UiDriver.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/LobbyView.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shop/DailyDealView.h"
#include "lobby/shop/GrowthFundView.h"
#include "lobby/shop/MonthlyCardsView.h"
#include "lobby/shop/OrderFlow.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dealstest {

constexpr int64_t kWednesday = 1798624800000;  // 2026-12-30 10:00 UTC

inline DailyDealView* Deals() { return DailyDealView::Instance(); }
inline MonthlyCardsView* Cards() {
    return LobbyUIController::FieldComp<MonthlyCardsView>(&LobbyUIController::MonthlyCardsView);
}
inline GrowthFundView* Fund() { return GrowthFundView::Instance(); }
inline RewardOnLobbyPanel* Rewards() {
    return LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel);
}
inline bool Shown(const eng::Component* c) { return c && c->Owner().ActiveInHierarchy(); }
inline bool Shown(const eng::SceneObject* o) { return o && o->ActiveInHierarchy(); }
// The patrol panel the lobby opens by itself once patrol time has run up.
inline void PutAwayPatrol(LobbyUIController& hub) {
    if (hub.PatrolPanel && hub.PatrolPanel->ActiveSelf()) hub.PatrolPanel->SetActive(false);
}
inline bool Usable(const eng::Button* b) { return b && b->Interactable(); }
inline std::string TextOf(const eng::Label* l) { return l ? l->Text() : std::string("<none>"); }

// Deal counters as the server sends them: (free, ads, paid) per pack.
struct Pack {
    int32_t free = 0, ads = 0, paid = 0;
};
template <class T>
eng::List<eng::Shared<T>> PackList(const std::vector<Pack>& packs) {
    auto list = std::make_shared<std::vector<eng::Shared<T>>>();
    for (const Pack& p : packs) {
        auto e = std::make_shared<T>();
        e->totallyFree = p.free, e->watchAds = p.ads, e->currencyPay = p.paid;
        list->push_back(e);
    }
    return list;
}
// The cached deals reply.
inline void CacheDeals(const std::vector<Pack>& daily, const std::vector<Pack>& weekly,
                       const std::vector<Pack>& monthly, int32_t days, std::vector<int32_t> steps) {
    auto deals = std::make_shared<DiscountsGiftPackage>();
    deals->dailyGiftPackage = PackList<DailyGiftPackage>(daily);
    deals->weeklyGiftPackage = PackList<WeeklyGiftPackage>(weekly);
    deals->monthlyGiftPackage = PackList<MonthlyGiftPackage>(monthly);
    deals->totalRechargeDay = std::make_shared<TotalRechargeDay>();
    deals->totalRechargeDay->active = days;
    deals->totalRechargeDay->activeReward = std::make_shared<std::vector<int32_t>>(std::move(steps));
    auto data = std::make_shared<DailyDealData>();
    data->body = std::make_shared<DailyDealBody>();
    data->body->DiscountsGiftPackage = deals;
    AccountManager::Instance()->DailyDealData = data;
}
inline void CacheCard(int32_t litter, int32_t litterGot, int32_t litterDays, int32_t pro, int32_t proGot,
                      int32_t proDays) {
    auto card = std::make_shared<MonthCard>();
    card->monthCardLitter = litter, card->litterDailyAward = litterGot, card->litterDaysLeft = litterDays;
    card->monthCardPro = pro, card->proDailyAward = proGot, card->proDaysLeft = proDays;
    auto data = std::make_shared<MonthCardData>();
    data->body = std::make_shared<MonthCardBody>();
    data->body->monthCard = card;
    AccountManager::Instance()->MonthCardData = data;
}
inline eng::List<int32_t> States(std::vector<int32_t> v) {
    return std::make_shared<std::vector<int32_t>>(std::move(v));
}
inline void CacheFund(eng::List<int32_t> first, eng::List<int32_t> second, eng::List<int32_t> third) {
    auto fund = std::make_shared<GrowthFund>();
    fund->firstAward = std::move(first), fund->secondAward = std::move(second), fund->thirdAward = std::move(third);
    auto data = std::make_shared<GrowthFundData>();
    data->body = std::make_shared<GrowthFundBody>();
    data->body->growthFund = fund;
    AccountManager::Instance()->GrowthFundData = data;
    PlayerData::IsLockGrowthFund2 = bool(fund->secondAward);
    PlayerData::IsLockGrowthFund3 = bool(fund->thirdAward);
}

class DealsHub : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        Unlocks({});
        PlayerData::PlayerLevel = 4;  // past the first visit's patrol tip
        hub = Load();
        ASSERT_TRUE(hub && Deals() && Cards() && Fund());
        eng::Loop::RunFrames(2);
        hubtest::PutAwayUnlockTip(*hub);
    }
    void TearDown() override {
        AccountManager::Clock = nullptr;
        PlayerData::IsLockGrowthFund2 = PlayerData::IsLockGrowthFund3 = false;
        HubTest::TearDown();
    }
    LobbyUIController* hub = nullptr;
};

class DealsChain : public tabstest::LobbyChain {
protected:
    void SetUp() override {
        eng::HttpClient::Drain(2000);
        LobbyChain::SetUp();
        AccountManager::Clock = [] { return kWednesday; };
        server->SetClock([] { return kWednesday; });
        eng::Settings::Set("ads.outcome", "reward");
        PlayerData::IsLockGrowthFund2 = PlayerData::IsLockGrowthFund3 = false;
        hub = IntoTheLobby();
        ASSERT_NE(hub, nullptr);
        hub->CloseUnLockTip();
    }
    void TearDown() override {
        eng::Settings::Remove("pay.result");
        eng::Settings::Remove("ads.outcome");
        AccountManager::Clock = nullptr;
        eng::HttpClient::Drain(2000);
        LobbyChain::TearDown();
        PlayerData::IsLockGrowthFund2 = PlayerData::IsLockGrowthFund3 = false;
    }
    void Sql(const std::string& sql) {
        SqliteDb db;
        std::string error;
        ASSERT_TRUE(db.Open((dir / "server.db").string(), error)) << error;
        db.Exec(sql);
    }
    // A fresh launch of the game on the same account, into the lobby.
    void Launch() {
        hub = Relaunch();
        ASSERT_NE(hub, nullptr) << "stuck in " << ActiveScene();
        hub->CloseUnLockTip();
    }
    static bool Settle(double seconds = 0.4) {
        RunUntilReal([] { return false; }, seconds);
        return true;
    }
    static bool Idle() { return !AccountManager::Instance()->Lock; }
    // Taps `path` and lets the press animation and any requests end.
    static bool TapAndWait(const std::string& path, double seconds = 0.8) {
        if (!eng::UiDriver::Tap(path)) return false;
        Settle(seconds);
        return RunUntilReal(Idle, 5);
    }
    // Waits for the reward pop-up and closes it as a tap would once its reveal ended.
    static bool CloseRewards() {
        RewardOnLobbyPanel* pop = Rewards();
        if (!pop || !RunUntilReal([pop] { return Shown(pop) && pop->Finish; }, 5)) return false;
        pop->ClosePanel();
        Settle(0.3);
        return !Shown(pop);
    }
    // Opens a view as its home-view button does (the bars go as the button hides them).
    bool OpenWith(void (LobbyView::*event)(), const eng::Component* view) {
        PutAwayPatrol(*hub);
        (hub->LobbyView.Get()->*event)();
        if (!RunUntilReal([view] { return Shown(view); }, 20)) return false;
        return Settle(0.4);
    }
    bool OpenDeals() { return OpenWith(&LobbyView::OnClickBtnDailyDeal, Deals()); }
    bool OpenCards() { return OpenWith(&LobbyView::btnMonthCardEvent, Cards()); }
    bool OpenFund() { return OpenWith(&LobbyView::btnGrowthFundEvent, Fund()); }

    // Whether the order road runs a seller's failure path for a payment that is
    // not "1" (it comes with the order road's failure action).
    bool RoadReportsUnpaid() {
        eng::Settings::Set("pay.result", "0");
        bool failed = false, delivered = false;
        OrderFlow::Start(
            14 + 1, [&] { delivered = true; }, [&] { failed = true; });
        RunUntilReal([&] { return failed || delivered; }, 3);
        Settle(0.2);
        return failed && !delivered;
    }

    LobbyUIController* hub = nullptr;
};

}  // namespace dealstest
