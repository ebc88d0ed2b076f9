#include "lobby/shop/DrawCardItem.h"

#include "core/player/PlayerData.h"
#include "core/player/PropsData.h"
#include "core/services/GameDebug.h"
#include "engine/scene/SceneObject.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/OpenBoxPanel.h"
#include "lobby/shell/TopInfo.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

#include <algorithm>

DrawCardItem* DrawCardItem::Build(eng::SceneObject& cell) { return cell.AddComp<DrawCardItem>(); }

void DrawCardItem::InitData(int32_t id, bool) { orderId = id; }

void DrawCardItem::RefreshView() {}

bool DrawCardItem::hasFree() const { return false; }

void DrawCardItem::OnClickBtnDraw(int payType) {
    AccountManager& account = *AccountManager::Instance();
    LobbyUIController* lobby = LobbyUIController::Instance();
    ::PropsData* props = PlayerData::PropsData.get();
    if (payType == 3 && props) {
        int32_t& keys = orderId == 1 ? props->AriesChestKey : props->BlackChestKey;
        keys = std::max(0, keys - 1);
    } else if (payType == 4) {
        PlayerData::Gem = std::max(0, PlayerData::Gem - price);
        if (lobby && lobby->TopInfos) lobby->TopInfos->RefreshTextInfo();
        // wired with ShopView when it lands: the shop refreshes its boxes
    }
    // The box's entry in the cached store: its purchase counters.
    Store* store = account.StoreData && account.StoreData->body ? account.StoreData->body->store.get() : nullptr;
    SupplyCrate* crate = nullptr;
    if (store && store->supplyCrate && orderId >= 1 && std::size_t(orderId) <= store->supplyCrate->size())
        crate = (*store->supplyCrate)[std::size_t(orderId - 1)].get();
    if (!crate) GameDebug::LogError(fmt::format("draw box {}: not in the cached store", orderId));
    if (crate && (payType == 1 || payType == 2)) {
        (payType == 1 ? crate->totallyFree : crate->watchAds) = 0;
        account.GetStoreData(nullptr);
    }
    if (crate) crate->currencyPay = std::max(0, crate->currencyPay - 1);
    // The box's press animation, then the chest with the reply as it stands then.
    const auto open = [self = eng::Ref<DrawCardItem>(this), payType] {
        if (!self) return;
        AccountManager& account = *AccountManager::Instance();
        LobbyUIController* hub = LobbyUIController::Instance();
        if (hub && hub->LoadingPanel) hub->LoadingPanel->ClosePanel();
        OpenBoxPanel* box = OpenBoxPanel::Instance.Get();
        const auto& reply = account.SupplyData;
        const Reward* reward = reply && reply->body && reply->body->reward ? reply->body->reward.get() : nullptr;
        if (!box || !reward) {
            GameDebug::LogError("draw box: no chest panel or no draw reply to show");
            return;
        }
        box->OpenPanel(*self, reward->backpack, payType, nullptr);
    };
    if (lobby)
        lobby->ClickAni(GetTransform(), open);
    else
        open();
}
