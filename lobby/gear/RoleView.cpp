#include "lobby/gear/RoleView.h"

#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "lobby/gear/GearRecords.h"
#include "lobby/shell/GridView.h"
#include "lobby/shell/PlaceholderScreen.h"

RoleView* RoleView::Build(eng::SceneObject& view) {
    PlaceholderScreen::Build(view, "sys_10", true);
    auto* self = view.AddComp<RoleView>();
    self->gridView = GridView::Build(view, false);
    return self;
}

void RoleView::AddRoleItem() {
    PlayerData* player = GameData::PlayerData.get();
    if (!player) return;
    player->AllRoleItemDatas = GearRecords::Gather(*player, true);
    entries.clear();
    for (const auto& record : player->AllRoleItemDatas) entries.emplace_back(int(entries.size()), record);
    if (gridView) gridView->UpdateContents(entries);
}

bool RoleView::CanSyn() const {
    PlayerData* player = GameData::PlayerData.get();
    return player && GearRecords::HasMerge(player->AllRoleItemDatas);
}

void RoleView::RefreshRoleItems(int sortType, const std::shared_ptr<BackpackItemData>&) {
    sortIndex = sortType;
    AddRoleItem();
}
