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

// --- reward rows ----------------------------------------------------------------------

#include "core/player/QualityType.h"
#include "core/player/SaturatingAdd.h"
#include "core/services/GameDebug.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_award_level.h"
#include "core/tables/Template/static_reward_data.h"
#include "engine/ui/Button.h"
#include "lobby/gear/EquipInfoPanel.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/gear/RoleInfoPanel.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/shell/RwardItem.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>

namespace {

// The cell templates of the reward rows.
// wired with PatrolPanel::rewardIremPre, RoleView::roleItemPre and EquipView::equipItemPre when they land
constexpr const char* kIconTemplate = RwardItem::kTemplate;
constexpr const char* kHeroTemplate = RoleItem::kTemplate;
constexpr const char* kEquipTemplate = EquipItem::kTemplate;

void Icon(eng::SceneObject& trans, int itemId, int number, bool click) {
    if (RwardItem* cell = RwardItem::Make(kIconTemplate, trans)) cell->initData(itemId, number, click);
}

bool IsSlot(int slot, int first) { return slot >= first && slot <= 6; }

// An entry's slot (heroes sit in slot 1) and quality index the cell's art:
// a value that names none is a bad reply, and the entry is skipped.
bool Usable(const Backpack& entry) {
    if (entry.type == 1 || entry.type == 2) {
        if (!IsQualityType(entry.quality) || (entry.type == 2 && !IsSlot(entry.subtype, 1))) {
            GameDebug::LogError(fmt::format("reward row: entry {} has slot {} and quality {}", entry.itemId,
                                            entry.subtype, entry.quality));
            return false;
        }
    }
    return true;
}

// Blueprints name their item by slot (2 to 6: items 6 to 10).
bool BlueprintSlot(const Backpack& entry) {
    if (IsSlot(entry.subtype, 2)) return true;
    GameDebug::LogError(fmt::format("reward row: a blueprint of slot {}", entry.subtype));
    return false;
}

// The detail panel opens from the cell's "ButtonClick", which stays disabled until it closes.
template <class Panel, class Cell>
void OpenOnClick(Cell& cell, const eng::Ref<eng::Button>& button) {
    if (!button) return;
    button->OnClickEvent().RemoveAllListeners();
    button->OnClickEvent().AddListener([self = eng::Ref<Cell>(&cell), button] { Panel::OpenFrom(self, button); });
}

RoleItem* HeroCell(eng::SceneObject& trans, const Backpack& entry) {
    RoleItem* cell = RoleItem::Make(kHeroTemplate, trans);
    if (cell) cell->Init(entry.id, entry.itemId, entry.lv, entry.quality);
    return cell;
}

EquipItem* EquipCell(eng::SceneObject& trans, const Backpack& entry) {
    EquipItem* cell = EquipItem::Make(kEquipTemplate, trans);
    if (!cell) return nullptr;
    // Status 1: a reward is never worn yet.
    cell->EquipType = static_cast<::EquipType>(entry.subtype);
    cell->InitData(entry.id, entry.itemId, false, entry.lv, entry.quality, false);
    return cell;
}

// A blueprint or exp-bottle entry: the icon of the change, and the local count
// set to the entry's total. False for any other entry.
bool ShowNewTotal(eng::SceneObject& trans, const Backpack& entry, bool click) {
    if (entry.type != 3 && entry.type != 4) return false;
    ::PropsData* props = PlayerData::PropsData.get();
    if (!props) {
        GameDebug::LogError("reward row: no consumables to count a blueprint or bottle into");
        return true;
    }
    if (entry.type == 3) {
        if (!BlueprintSlot(entry)) return true;
        const auto slot = static_cast<::EquipType>(entry.subtype);
        const int current = props->GetDrawingsNumber(slot);
        Icon(trans, entry.subtype + 4, std::abs(entry.amount - current), click);
        props->changeDrawings(slot, entry.amount - current);
    } else {
        const int current = props->ExpBottle;
        Icon(trans, 5, std::abs(entry.amount - current), click);
        props->changeExpBottle(entry.amount - current);
    }
    return true;
}

template <class Each>
void ForEntries(const std::vector<eng::Shared<Backpack>>& backpack, Each each) {
    for (const auto& entry : backpack)
        if (entry && Usable(*entry)) each(*entry);
}

const std::vector<eng::Shared<Backpack>>& EntriesOf(const Reward& reward) {
    static const std::vector<eng::Shared<Backpack>> none;
    return reward.backpack ? *reward.backpack : none;
}

}  // namespace

void LobbyUIController::ShowRewardItem(const Reward& reward, eng::SceneObject& trans) {
    const std::pair<int, int> currencies[] = {
        {3, reward.gold},          {2, reward.diamond}, {15, reward.energy},        {14, reward.exp},
        {11, reward.resurrection}, {4, reward.gene},    {12, reward.whiteSheepKey}, {13, reward.blackSheepKey}};
    for (const auto& [itemId, number] : currencies)
        if (number != 0) Icon(trans, itemId, number, true);
    ForEntries(EntriesOf(reward), [&trans](const Backpack& entry) {
        if (ShowNewTotal(trans, entry, true)) return;
        if (entry.type == 1) {
            if (RoleItem* cell = HeroCell(trans, entry)) OpenOnClick<RoleInfoPanel>(*cell, cell->buttonClick);
        } else if (entry.type == 2) {
            if (EquipItem* cell = EquipCell(trans, entry)) OpenOnClick<EquipInfoPanel>(*cell, cell->btn);
        }
    });
}

void LobbyUIController::ShowRewardItem(const std::vector<eng::Shared<Backpack>>& backpack, eng::SceneObject& trans,
                                       int gold) {
    ForEntries(backpack, [&trans](const Backpack& entry) {
        if (ShowNewTotal(trans, entry, false)) return;
        if (entry.type == 1) {
            if (RoleItem* cell = HeroCell(trans, entry)) cell->setBtnClick(false);
        } else if (entry.type == 2) {
            if (EquipItem* cell = EquipCell(trans, entry)) cell->setBtnClick(false);
        }
    });
    if (gold != 0) Icon(trans, 3, gold, false);
}

void LobbyUIController::ShowRewardItem(const Reward& reward, eng::SceneObject& trans, bool inGift, bool inRedom) {
    const std::pair<int, int> currencies[] = {
        {3, reward.gold},          {2, reward.diamond}, {12, reward.whiteSheepKey}, {13, reward.blackSheepKey},
        {11, reward.resurrection}, {4, reward.gene},    {15, reward.energy}};
    for (const auto& [itemId, number] : currencies)
        if (number != 0) Icon(trans, itemId, number, true);
    const auto& entries = EntriesOf(reward);
    if (inGift) {
        ForEntries(entries, [&trans](const Backpack& entry) {
            if (entry.type == 1) {
                if (RoleItem* cell = HeroCell(trans, entry)) OpenOnClick<RoleInfoPanel>(*cell, cell->buttonClick);
            } else if (entry.type == 2) {
                Icon(trans, entry.id, entry.amount, true);
            } else if (entry.type == 3) {
                if (entry.id == 16)
                    Icon(trans, 16, entry.amount, true);
                else if (BlueprintSlot(entry))
                    Icon(trans, entry.subtype + 4, entry.amount, false);
            } else if (entry.type == 4) {
                Icon(trans, 5, entry.amount, true);
            }
        });
    }
    if (inRedom) {
        ForEntries(entries, [&trans](const Backpack& entry) {
            if (entry.type == 1) {
                if (RoleItem* cell = HeroCell(trans, entry)) {
                    cell->setBtnClick(false);
                    cell->CloseChackInPut();
                }
            } else if (entry.type == 2) {
                if (EquipItem* cell = EquipCell(trans, entry)) {
                    cell->setBtnClick(false);
                    cell->CloseChackInPut();
                }
            } else if (entry.type == 3 || entry.type == 4) {
                int itemId = 0;
                const auto [end, ec] =
                    std::from_chars(entry.itemId.data(), entry.itemId.data() + entry.itemId.size(), itemId);
                if (ec != std::errc() || end != entry.itemId.data() + entry.itemId.size()) {
                    GameDebug::LogError(fmt::format("reward row: goods entry names item \"{}\"", entry.itemId));
                    return;
                }
                Icon(trans, itemId, entry.amount, true);
            }
        });
    }
}

eng::Shared<Reward> LobbyUIController::GetItemToReward(const std::vector<int>& RewardIds) {
    auto reward = std::make_shared<Reward>();
    reward->backpack = std::make_shared<std::vector<eng::Shared<Backpack>>>();
    const auto entry = [&reward](int id, std::string itemId, int type, int subtype, int quality, int lv, int amount) {
        auto b = std::make_shared<Backpack>();
        b->id = id;
        b->itemId = std::move(itemId);
        b->type = type;
        b->subtype = subtype;
        b->quality = quality;
        b->lv = lv;
        b->amount = amount;
        reward->backpack->push_back(std::move(b));
    };
    for (int rowId : RewardIds) {
        const auto* row = Template::static_reward_data::Tables.Get(rowId);
        if (!row) continue;
        const int n = row->ItemMinNum;
        const std::string& text = row->ItemId;
        if (!text.empty() && text[0] == 'C') {
            entry(0, text, 1, 0, row->ItemQuality, 1, n);
            continue;
        }
        int item = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), item);
        if (ec != std::errc() || end != text.data() + text.size()) continue;
        if (item == 2)
            reward->diamond = SaturatingAdd(reward->diamond, n);
        else if (item == 3)
            reward->gold = SaturatingAdd(reward->gold, n);
        else if (item == 4)
            reward->gene = SaturatingAdd(reward->gene, n);
        else if (item == 5)
            entry(0, "", 4, 0, 0, 0, n);
        else if (item >= 6 && item <= 10)
            entry(0, "", 3, item - 4, 0, 0, n);
        else if (item == 11)
            reward->resurrection = SaturatingAdd(reward->resurrection, n);
        else if (item == 12)
            reward->whiteSheepKey = SaturatingAdd(reward->whiteSheepKey, n);
        else if (item == 13)
            reward->blackSheepKey = SaturatingAdd(reward->blackSheepKey, n);
        else if (item == 14)
            reward->exp = SaturatingAdd(reward->exp, n);
        else if (item == 15)
            reward->energy = SaturatingAdd(reward->energy, n);
        else if (item == 16)
            entry(16, "", 3, 0, 0, 0, n);
        else if (item >= 17 && item <= 22) {
            entry(item, "", 2, 0, 0, 0, n);
            GameDebug::LogShowy("进来了", LogKind::MainThread);
        } else if (item == 23 || item == 24) {
            // n hours of patrol income at the rates of the highest playable level.
            const auto* award = Template::static_award_level::Tables.Get(
                TabGet::Get_static_award_level_ORDERID(PlayerData::LockLevelCount));
            if (!award) continue;
            const int64_t income = int64_t(item == 23 ? award->GoldPerMin : award->ExpPerMin) * n * 60;
            int32_t& total = item == 23 ? reward->gold : reward->exp;
            total = SaturatingAdd(total, income);
        }
    }
    return reward;
}
