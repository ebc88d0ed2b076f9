#include "lobby/gear/RoleMapView.h"

#include "engine/scene/SceneObject.h"
#include "lobby/shell/PlaceholderScreen.h"
#include "server/http/AccountManager.h"

RoleMapView* RoleMapView::Build(eng::SceneObject& view) {
    PlaceholderScreen::Build(view, "sys_10", true);
    return view.AddComp<RoleMapView>();
}

void RoleMapView::UpdataNewRole(const std::string& charId) {
    auto it = CellStatus.find(charId);
    if (it != CellStatus.end() && it->second == 0) it->second = 1;
}

void RoleMapView::InitMapRoleData() {
    if (built_) return;
    built_ = true;
    const auto& map = AccountManager::Instance()->CharacterMapData;
    if (!map || !map->body || !map->body->characterMap) return;
    for (const auto& entry : *map->body->characterMap)
        if (entry) CellStatus[entry->itemId] = entry->status;
}

bool RoleMapView::IsHaveLockGet() const {
    for (const auto& [id, status] : CellStatus)
        if (status == 1) return true;
    return false;
}
