// RoleView: the lobby's hero view. It shows the hero in use (its model,
// name, level, attack, HP, quality, weapon and skill) over the bag grid of the
// other owned heroes, with the sort, upgrade, merge, codex and exit buttons.
// It splits the owned hero records into the one in use (the fixed cell
// EquipeRole, which PlayerData::NowUseRoleItem points to) and the bag, and
// answers whether some hero can be merged, for the equipment tab's red dot.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "lobby/shell/EquipItemData.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class BackpackItemData;
class GridView;
class RoleItem;
namespace eng {
class SceneObject;
class Button;
class Image;
class Label;
class ParticleSystem;
}  // namespace eng

class RoleView : public eng::Component {
public:
    using Records = std::vector<std::shared_ptr<BackpackItemData>>;
    using Effects = std::vector<eng::Ref<eng::ParticleSystem>>;

    static constexpr int kLevelSortText = 731;
    static constexpr int kQualitySortText = 732;

    // Lays the view out under `view` (a 1080-wide canvas) and adds the behaviour.
    static RoleView* Build(eng::SceneObject& view);

    // The first-purchase offer the exit of the hero tutorial opens (the
    // placeholder panel until the paid offers replace it).
    static inline std::function<void()> OpenFirstPurchase;

    eng::Ref<::GridView> gridView;
    eng::Ref<eng::Button> btn_Exit;
    eng::Ref<eng::Button> btn_sort;
    eng::Ref<eng::Button> btn_synthetic;
    eng::Ref<eng::Button> btn_roles;
    eng::Ref<eng::SceneObject> btn_rolesRedDot;
    eng::Ref<eng::SceneObject> btn_syntheticRedDot;
    eng::Ref<eng::Button> btn_upgrade;
    eng::Ref<eng::SceneObject> btn_upgradeRedDot;
    // The hero cell template.
    std::string roleItemPre = "UI/RoleItem";
    // One model per hero, named by its hero id.
    eng::Ref<eng::SceneObject> rolesShownTra;
    std::array<eng::Ref<eng::Image>, 2> img_weaponIcon;  // [0] the skill, [1] the weapon
    eng::Ref<eng::Label> text_name, text_level, text_atk, text_hp;
    eng::Ref<eng::Label> text_weaponSkillInfo, text_weaponName;
    eng::Ref<eng::Label> text_roleSkillInfo, text_SkillName;
    eng::Ref<eng::Label> text_quality;
    Effects Fxs;
    eng::Ref<RoleItem> EquipeRole;
    Records InBackRoles;
    // 1 by level, 2 by quality.
    int sortIndex = 1;
    std::vector<EquipItemData> entries;

    // Lobby start: the split and the grid, unsorted.
    void AddRoleItem();
    // The split again, the bag sorted by sortType (0 keeps the record order);
    // unEquip, when given, heads the bag.
    void RefreshRoleItems(int sortType, const std::shared_ptr<BackpackItemData>& unEquip);
    // Sorts in place, highest first: 1 by level, 2 by quality; other types keep the order.
    static Records& SortRole(Records& datas, int sortType);
    void RefreshRoleInfos();
    void RefreshShowRole();
    void PlayFxs();
    void StopFxs();
    // Shows and plays the effects from the start / hides them (the hero panel's too).
    static void PlayEffects(const Effects& effects);
    static void StopEffects(const Effects& effects);
    // Some owned hero has the materials its quality's merge formula asks.
    bool CanSyn() const;

    void btnExitEvent();
    void btnSortEvent();
    void btnUpgradeEvent();
    void btnSyntheticEvent();
    void btnRolesEvent();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void Split(bool distinct, const std::shared_ptr<BackpackItemData>& unEquip, int sortType);
    void ShowSortLabel();
    void ShowDots();
    bool IsLobbyView() const;
};
