// The shop tab two ways: headless on the lobby scene with a store reply each
// test writes (ShopHub), and against the in-process local server with a
// seeded player reached by a real start-up (ShopChain): level 1 survived for
// three minutes, the tutorials done (or all but the shop's), gems to spend.
#pragma once

#include "Tabs38Fixture.h"

#include "app/localserver/SqliteDb.h"
#include "core/records/StoreRecords.h"
#include "engine/res/Settings.h"
#include "engine/scene/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiDriver.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shop/ShopItem3.h"
#include "lobby/shop/ShopView.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace shopviewtest {

inline constexpr const char* kContent = "Canvas/ShopView/Scroll View/Content";

inline std::string CellPath(const std::string& section, const std::string& root, const std::string& cell) {
    return std::string(kContent) + "/" + section + "/" + root + "/" + cell;
}
inline std::string GoldPackButton(int id) {
    return CellPath("shopCoin", "item3Root", fmt::format("shopItem3_{}", id)) + "/button_select";
}

// A store reply with the gold packs' free and ad uses, the bought gift bags and
// the three boxes.
struct StoreShape {
    std::vector<std::pair<int, int>> goldPacks = {{0, 0}, {0, 0}, {0, 0}};  // totallyFree, watchAds
    std::vector<int32_t> spree;
};

inline void PutStore(const StoreShape& shape) {
    auto reply = std::make_shared<StoreData>();
    reply->body = std::make_shared<StoreBody>();
    auto store = std::make_shared<Store>();
    store->goldPurchase = std::make_shared<std::vector<eng::Shared<GoldPurchase>>>();
    for (const auto& [free, ads] : shape.goldPacks) {
        auto entry = std::make_shared<GoldPurchase>();
        entry->totallyFree = free;
        entry->watchAds = ads;
        store->goldPurchase->push_back(entry);
    }
    store->supplyCrate = std::make_shared<std::vector<eng::Shared<SupplyCrate>>>();
    for (int i = 0; i < 3; ++i) store->supplyCrate->push_back(std::make_shared<SupplyCrate>());
    store->dailyGoods = std::make_shared<std::vector<eng::Shared<DailyGoods>>>();
    store->spree = std::make_shared<std::vector<int32_t>>(shape.spree);
    reply->body->store = store;
    AccountManager::Instance()->StoreData = reply;
}

class ShopHub : public tabstest::TabsHub {
protected:
    void SetUp() override {
        TabsHub::SetUp();
        for (auto& [key, done] : PlayerData::NoviceGuide) done = 1;
        ShopView::SecondDrawType = 0;
        eng::WallClock::Reset();
    }
    void TearDown() override {
        eng::WallClock::Reset();
        TabsHub::TearDown();
    }
    // The lobby with the store reply `shape`, the shop shown once (built and on its chest page).
    ShopView* OpenShop(const StoreShape& shape = {}) {
        PutStore(shape);
        LobbyUIController* hub = Load();
        hub->OpenView(ViewType::Shop);
        RunSeconds(0.4);
        return Shop();
    }
    static ShopView* Shop() { return LobbyUIController::Instance()->ShopView->GetComp<ShopView>(); }
};

class ShopChain : public tabstest::LobbyChain {
protected:
    void SetUp() override {
        LobbyChain::SetUp();
        eng::Settings::Set("ads.outcome", "reward");
    }
    void TearDown() override {
        eng::Settings::Remove("ads.outcome");
        LobbyChain::TearDown();
    }
    void Sql(const std::string& sql) {
        SqliteDb db;
        std::string error;
        ASSERT_TRUE(db.Open((dir / "server.db").string(), error)) << error;
        db.Exec(sql);
    }
    // A player past the movement tutorial whose level 1 lasted `record` s, with
    // every tutorial done but the shop's when `shopGuideOpen`, and `gems`;
    // started again into the lobby.
    LobbyUIController* Seeded(bool shopGuideOpen, int gems = 1000, int record = 200) {
        if (!IntoTheLobby()) return nullptr;
        eng::HttpClient::Drain(2000);
        Sql(fmt::format("UPDATE players SET diamond = {}", gems));
        Sql(fmt::format("INSERT OR REPLACE INTO levels(uid, kind, level, game_result, survival_time, box) "
                        "SELECT uid, 1, 1, 0, {}, '' FROM accounts",
                        record));
        for (const char* key : PlayerData::NoviceGuideKeys)
            if (!shopGuideOpen || std::string(key) != "guide_shop")
                Sql(fmt::format("INSERT OR REPLACE INTO marks(uid, family, key, value) "
                                "SELECT uid, 'guide', '{}', 1 FROM accounts",
                                key));
        return Relaunch();
    }
    // The shop through the top bar's coin "+": its primary page at the bottom, the gold packs in view.
    bool OpenGoldPacks() {
        if (!eng::UiDriver::Tap("Canvas/TopInfos/Coin/Add")) return false;
        LobbyUIController* hub = LobbyUIController::Instance();
        if (!RunUntilReal([hub] { return hub->ShopView->ActiveSelf(); }, 20)) return false;
        if (!SettlesOn(ClickBtnType::Shop)) return false;
        return RunUntilReal([] { return eng::UiDriver::IsActive(GoldPackButton(1)); }, 3) && Idle(1);
    }
    static bool Idle(double seconds = 5) {
        return RunUntilReal([] { return !AccountManager::Instance()->Lock; }, seconds);
    }
    static ShopItem3* Pack(int id) {
        ShopView* shop = LobbyUIController::Instance()->ShopView->GetComp<ShopView>();
        return std::size_t(id) <= shop->AllGoldItem.size() ? shop->AllGoldItem[std::size_t(id - 1)].Get() : nullptr;
    }
    static bool PopupShown() {
        LobbyUIController* hub = LobbyUIController::Instance();
        return hub->RewardOnLobbyPanel && hub->RewardOnLobbyPanel->ActiveSelf();
    }
    // Closes the reward pop-up the way a player does: taps until it is gone.
    static bool ClosePopup() {
        return RunUntilReal(
            [] {
                if (!PopupShown()) return true;
                eng::UiDriver::Tap("Canvas/RewardOnLobbyPanel/Btn_close");
                return false;
            },
            8);
    }
    void Refuse(const std::string& route) {
        server->Faults().Set(route,
                             {.kind = RouteFault::Kind::Refuse, .code = 7, .message = "No", .delayMs = 0, .times = 1});
    }
};

}  // namespace shopviewtest
