#include "lobby/gear/EquipView.h"

#include "core/player/BackpackItemData.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/gear/GearRecords.h"
#include "lobby/shell/GridView.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/PlaceholderScreen.h"

#include <array>

namespace {

constexpr int kWorn = 2;

bool Worn(const BackpackItemData& record) { return record.Status == kWorn; }

}  // namespace

EquipView* EquipView::Build(eng::SceneObject& view) {
    PlaceholderScreen::Build(view, "sys_9", true);
    auto* self = view.AddComp<EquipView>();
    self->gridView = GridView::Build(view, true);
    return self;
}

// The view's texts come with the lobby screens; until then it only counts.
void EquipView::RefreshValue() { ++refreshCount_; }

void EquipView::GatherRecords() {
    PlayerData* player = GameData::PlayerData.get();
    InBackEquips.clear();
    entries.clear();
    if (!player) return;
    player->AllEquipItemDatas = GearRecords::Gather(*player, false);
    for (const auto& record : player->AllEquipItemDatas)
        if (!Worn(*record)) InBackEquips.push_back(record);
    for (const auto& record : InBackEquips) entries.emplace_back(int(entries.size()), record);
    if (gridView) gridView->UpdateContents(entries);
}

void EquipView::AddEquipItem() {
    GatherRecords();
    if (LobbyUIController* hub = LobbyUIController::Instance()) hub->OpenView(ViewType::Battle);
}

bool EquipView::GetCanUp() const { return false; }

bool EquipView::CanSyn() const {
    PlayerData* player = GameData::PlayerData.get();
    return player && GearRecords::HasMerge(player->AllEquipItemDatas);
}

bool EquipView::CanEquip() {
    PlayerData* player = GameData::PlayerData.get();
    if (!player) return false;
    std::array<bool, 7> filled{};  // by slot 1..6
    auto slotOf = [](::EquipType type) {
        const int slot = static_cast<int>(type);
        return slot >= 1 && slot <= 6 ? slot : 0;
    };
    for (const auto& record : player->AllEquipItemDatas)
        if (record && Worn(*record)) filled[slotOf(record->EquipType)] = true;
    bool can = false;
    for (const auto& record : player->AllEquipItemDatas) {
        const int slot = record ? slotOf(record->EquipType) : 0;
        if (slot >= 2 && !filled[slot] && !Worn(*record)) can = true;
    }
    for (const auto& cell : player->AllEquips) {
        if (!cell) continue;
        const int slot = slotOf(cell->EquipType);
        cell->SetRedDotActive(slot >= 2 && !filled[slot], true);
    }
    return can;
}

void EquipView::RefreshEquipItems(int sortType, const std::shared_ptr<BackpackItemData>&) {
    sortIndex = sortType;
    GatherRecords();
}
