#include "lobby/shell/LobbyUIController.h"

#include "core/player/BackpackItemData.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/services/UIConst.h"
#include "engine/ui/Label.h"

#include <utility>

void LobbyUIController::OnCreate() {
    instance_ = this;
    RegisterMethod("HideOtherTip", [this] {
        otherTipShowing_ = false;
        if (OtherTip) OtherTip->SetActive(false);
        auto action = std::move(otherTipAction_);
        otherTipAction_ = nullptr;
        if (action) action();
    });
}

void LobbyUIController::OnFirstFrame() {
    if (arrivalTip_.empty()) return;
    OpenOtherTip(std::exchange(arrivalTip_, std::string()), nullptr);
}

void LobbyUIController::OpenOtherTip(const std::string& info, std::function<void()> action) {
    if (otherTipShowing_) return;
    otherTipShowing_ = true;
    lastOtherTip_ = info;
    otherTipAction_ = std::move(action);
    if (OtherTipText) OtherTipText->SetText(info);
    if (OtherTip) {
        OtherTip->SetActive(true);
        UIConst::PopupAni(OtherTip->GetTransform(), nullptr);
    }
    CallLater("HideOtherTip", 1.25f);
}

void LobbyUIController::CreateItem(const BackpackItemData& data) {
    PlayerData* player = GameData::PlayerData.get();
    if (!player) return;
    const bool role = data.EquipType == ::EquipType::Weapon;
    auto& list = role ? player->AllRoleItemDatas : player->AllEquipItemDatas;
    list.clear();
    for (const auto& item : player->backpackItemDatas) {
        if (item && (item->EquipType == ::EquipType::Weapon) == role) list.push_back(item);
    }
}
