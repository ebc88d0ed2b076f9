// EquipView: the lobby's equipment tab. The hero in use with its weapon, one
// worn slot per equipment slot, the ATK and HP totals, the blueprint counts
// and the bag grid of every item not worn in one of three orders. It splits
// the player's equipment records into worn and bagged and answers the tab's
// red-dot questions (can wear, can merge, can upgrade) for the hub.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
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
class Button;
class Image;
class Label;
class Tween;
}  // namespace eng

class EquipView : public eng::Component {
public:
    using Record = std::shared_ptr<BackpackItemData>;

    // Lays the view out under `view` (left hidden) and adds the behaviour.
    static EquipView* Build(eng::SceneObject& view);

    eng::Ref<::GridView> gridView;
    eng::Ref<eng::Button> btn_changeRole;
    eng::Ref<eng::SceneObject> btn_changeRoleRedDot;
    eng::Ref<eng::Button> btn_weapon;
    eng::Ref<eng::Button> btn_sort;
    eng::Ref<eng::Button> btn_synthetic;
    eng::Ref<eng::SceneObject> btn_syntheticRedDot;
    // The equipment cell template, also used by other screens for equipment cells.
    std::string equipItemPre = "UI/EquipItem";
    eng::Ref<eng::SceneObject> equipsTra;
    std::vector<eng::Ref<ServiceDeck>> ServiceDecks;
    eng::Ref<eng::SceneObject> rolesShownTra;
    eng::Ref<eng::Image> img_weaponIcon;
    eng::Ref<eng::Label> text_weaponLevel;
    eng::Ref<eng::Label> text_atkValue;
    eng::Ref<eng::Label> text_hpValue;
    eng::Vec3 endPos{0, 0, 0};
    std::vector<Record> InBackEquips;
    int sortIndex = 1;
    int targetAtk = 0;
    int targetHp = 0;
    bool isChange = false;
    bool isFrist = true;

    // At lobby start: the lists, the worn slots, the home view, the bag unsorted.
    void AddEquipItem();
    // Everything again from the records, the bag sorted (0: unEquip stays first).
    void RefreshEquipItems(int sortType, const Record& unEquip);
    static std::vector<Record>& SortEquip(std::vector<Record>& datas, int sortType);
    // The totals: written at once the first time, later counted in 0.25 s.
    void RefreshValue();
    int RefreshCount() const { return refreshCount_; }

    bool CanEquip();
    bool CanSyn() const;
    bool GetCanUp() const;

    void btnChangeRoleEvent();
    void btnSyntheticEvent();
    void btnSortEvent();
    // The sort button's text for a sort order: 731 level, 732 quality, 733 slot.
    static int SortLabelId(int sortType);

protected:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    bool IsHubsView() const;
    void Bind(const Record& record);
    void FillGrid();
    void ShowSortLabel();
    void RefreshRoleDot();

    std::vector<std::shared_ptr<eng::Tween>> counting_;
    int refreshCount_ = 0;
};
