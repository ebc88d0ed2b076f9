// RoleView: the lobby's hero view. So far the least the hub calls: the grid
// entries of the owned heroes, the merge query and the rebuild with a sort.
#pragma once

#include "engine/scene/Component.h"
#include "lobby/shell/EquipItemData.h"

#include <memory>
#include <string>
#include <vector>

class BackpackItemData;
class GridView;
namespace eng {
class SceneObject;
}

class RoleView : public eng::Component {
public:
    // Lays a placeholder screen out under `view` and adds the behaviour.
    static RoleView* Build(eng::SceneObject& view);

    // The hero cell template.
    std::string roleItemPre = "UI/RoleItem";
    int sortIndex = 0;
    std::vector<EquipItemData> entries;
    // The grid that shows `entries`.
    eng::Ref<::GridView> gridView;

    // The player's hero records and one grid entry each, numbered from 0.
    void AddRoleItem();
    // Some owned hero has the merge partners its quality's formula asks.
    bool CanSyn() const;
    void RefreshRoleItems(int sortType, const std::shared_ptr<BackpackItemData>& unEquip);
};
