// The shop's real-money sellers against the in-process local server: a gift
// bag and a gem pack laid under "Canvas", the payment stand-in answering
// setting pay.result, and what the server's database says was ordered and
// delivered.
#pragma once

#include "Shop41Fixture.h"

#include "app/localserver/SqlStatement.h"
#include "app/localserver/SqliteDb.h"
#include "engine/host/JavaBridge.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiDriver.h"
#include "lobby/shop/OrderFlow.h"
#include "lobby/shop/ShopGiftBagItem.h"
#include "lobby/shop/ShopItem2.h"
#include "server/http/ServerTipPanel.h"

#include <string>
#include <vector>

namespace ordertest {

inline constexpr const char* kGiftBuy = "Canvas/GiftBag/button_select";
inline constexpr const char* kGemBuy = "Canvas/GemPack/button_select";
inline constexpr int kGiftRow = 13;  // static_product_data: the first gift bag (ProductId 1013)
inline constexpr int kGemRow = 1;    // static_diamond_data: the first gem pack

class OrderTest : public shoptest::ShopServerTest {
protected:
    void SetUp() override {
        ShopServerTest::SetUp();
        eng::Prefs::DeleteKey(OrderFlow::kPendingKey);
        eng::JavaBridge::ClearCalls();
        SetWallet({0, 0, 30});
        bool got = false;
        AccountManager::Instance()->GetStoreData([&got] { got = true; });
        ASSERT_TRUE(RunUntilReal([&got] { return got; }));
        got = false;
        AccountManager::Instance()->GetMonthCardData([&got] { got = true; });
        ASSERT_TRUE(RunUntilReal([&got] { return got; }));
        gift = ShopGiftBagItem::Build(eng::RectNode::Create("GiftBag", lobby->canvas.Get())->Owner());
        gift->InitData(kGiftRow);
        gem = ShopItem2::Build(eng::RectNode::Create("GemPack", lobby->canvas.Get())->Owner());
        gem->Owner().GetComp<eng::RectNode>()->SetAnchoredPosition({0, -600});
        gem->InitData(kGemRow);
        Settle(0.2);
    }
    void TearDown() override {
        eng::Settings::Remove("pay.result");
        eng::Settings::Remove("pay.answer");
        eng::Prefs::DeleteKey(OrderFlow::kPendingKey);
        ShopServerTest::TearDown();
    }

    // Taps `path` and waits until the service is idle and the payment answered.
    void Buy(const char* path) {
        ASSERT_TRUE(eng::UiDriver::Tap(path));
        Settle(0.3);
        ASSERT_TRUE(RunUntilReal([] { return Idle(); }));
        Settle(0.3);
    }
    bool Popped() const { return lobby->RewardOnLobbyPanel->ActiveSelf(); }
    void ClosePopUp() {
        auto* pop = lobby->RewardOnLobbyPanel->GetComp<RewardOnLobbyPanel>();
        for (int i = 0; i < 20 && Popped(); ++i) {
            pop->ClosePanel();
            Settle(0.3);
        }
    }
    // The four texts of each platform payment launched, in order.
    static std::vector<std::vector<std::string>> Launches() {
        std::vector<std::vector<std::string>> out;
        for (const eng::JavaCall& call : eng::JavaBridge::Calls()) {
            if (call.method != "PayLaunch_FromPelko") continue;
            std::vector<std::string> texts;
            for (const auto& arg : call.args)
                if (const auto* text = std::get_if<std::string>(&arg)) texts.push_back(*text);
            out.push_back(texts);
        }
        return out;
    }
    // How many marks of `family` the server holds for the player (orders opened: "order", delivered: "orderDone").
    int64_t Marks(const std::string& family) const {
        SqliteDb db;
        std::string error;
        if (!db.Open(server.DbFile().string(), error, true)) return -1;
        SqlStatement count = db.Prepare("SELECT COUNT(*) FROM marks WHERE family = ?");
        count.Bind(family);
        return count.Step() ? count.Int(0) : -1;
    }
    static int FirstRecharge() {
        const auto& login = AccountManager::Instance()->LoginData;
        return login && login->body && login->body->user ? login->body->user->firstRecharge : -1;
    }
    static ServerTipPanel* OpenTip() {
        for (ServerTipPanel* tip : eng::SceneObject::FindAll<ServerTipPanel>())
            if (tip->Owner().ActiveInHierarchy()) return tip;
        return nullptr;
    }
    // A new lobby hub, as a new lobby scene makes: the old one is gone.
    void NewLobbyScene() {
        const auto eventSystem = lobby->EventSystem;
        const auto canvas = lobby->canvas;
        const auto overlay = lobby->LoadingPanel;
        const auto pop = lobby->RewardOnLobbyPanel;
        const auto tip = lobby->SystemLockTip;
        const auto top = lobby->TopInfos;
        const auto dialog = lobby->BuyTipPanel;
        const auto flock = lobby->UIFX_ItemFlock;
        eng::SceneObject::DestroyNow(&lobby->Owner());
        lobby = eng::SceneObject::Create("Lobby")->AddComp<LobbyUIController>();
        lobby->EventSystem = eventSystem;
        lobby->canvas = canvas;
        lobby->LoadingPanel = overlay;
        lobby->RewardOnLobbyPanel = pop;
        lobby->SystemLockTip = tip;
        lobby->TopInfos = top;
        lobby->BuyTipPanel = dialog;
        lobby->UIFX_ItemFlock = flock;
        Settle(0.1);
    }

    ShopGiftBagItem* gift = nullptr;
    ShopItem2* gem = nullptr;
};

}  // namespace ordertest
