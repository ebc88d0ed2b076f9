// EquipView: the lobby's equipment view. So far its slots in order, the
// refresh of the totals it shows, and the least the hub calls: the records of
// the owned gear with the grid entries of those not worn, the upgrade, merge
// and equip queries and the rebuild with a sort.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "lobby/gear/ServiceDeck.h"
#include "lobby/shell/EquipItemData.h"

#include <memory>
#include <string>
#include <vector>

class BackpackItemData;
class GridView;
namespace eng {
class SceneObject;
}

class EquipView : public eng::Component {
public:
    // Lays a placeholder screen out under `view` and adds the behaviour.
    static EquipView* Build(eng::SceneObject& view);

    std::vector<eng::Ref<ServiceDeck>> ServiceDecks;
    // The equipment cell template.
    std::string equipItemPre = "UI/EquipItem";
    int sortIndex = 0;
    std::vector<std::shared_ptr<BackpackItemData>> InBackEquips;
    std::vector<EquipItemData> entries;
    // The grid that shows `entries`.
    eng::Ref<::GridView> gridView;

    // Shows the player's new HP and attack totals.
    void RefreshValue();
    int RefreshCount() const { return refreshCount_; }

    // The equipment records, then the home view, then the entries of the gear not worn.
    void AddEquipItem();
    // A worn item can be upgraded (not known before the upgrade screen exists).
    bool GetCanUp() const;
    bool CanSyn() const;
    // Some empty slot (2 to 6) has an owned item of that slot; marks the
    // equip dot of every equipment cell: on in an empty slot, off in a filled one.
    bool CanEquip();
    void RefreshEquipItems(int sortType, const std::shared_ptr<BackpackItemData>& unEquip);

private:
    void GatherRecords();
    int refreshCount_ = 0;
};
