// EquipItem: the cell of one piece of equipment wherever the game draws one
// (the bag grid, the worn slots, the merge view, reward rows, the battle's
// result panels). Besides its look it carries the item's derived numbers:
// the stat value and its kind, the level cap and the gear skills the quality
// unlocks, which the player's totals read from the worn slots' cells.
// Made from the template "UI/EquipItem".
#pragma once

#include "core/player/EquipType.h"
#include "core/player/QualityType.h"
#include "core/tables/Template/static_gear_data.h"
#include "core/tables/Template/static_upgrade_data.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/RecycleCell.h"
#include "lobby/shell/EquipItemData.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class SceneObject;
class Image;
class Label;
class Button;
class RectNode;
class Tween;
}  // namespace eng

class EquipItem;

// What the grid cells read of the equipment merge view's selection. The
// merge view fills it while it is shown; until it exists nothing does, so
// `Shown` stays false and every cell acts as in the bag.
struct EquipMergeSelection {
    bool Shown = false;
    eng::Ref<EquipItem> SynItem;
    // The ItemId in EquipItem_1_1, EquipItem_2_1 and EquipItem_2_2 (0 empty).
    std::array<int32_t, 3> materialIds{};
    // A click while the merge view is shown: the selection and its flights.
    std::function<void(EquipItem&)> Select;
};

class EquipItem : public eng::RecycleCell<EquipItemData> {
public:
    static constexpr const char* kTemplate = "UI/EquipItem";
    static void Register();
    // A new cell from the template at `path` under `parent`, or null.
    static EquipItem* Make(std::string_view path, eng::SceneObject& parent);

    static inline EquipMergeSelection Merge;

    ::EquipType EquipType = ::EquipType::Weapon;
    ::QualityType QualityType = ::QualityType::Common;
    eng::Ref<eng::Image> img_equipIconBg;
    eng::Ref<eng::Image> img_equipIcon;
    eng::Ref<eng::Image> img_equipTypeIcon;
    eng::Ref<eng::Image> img_equipTypeBg;
    eng::Ref<eng::Image> img_up;
    eng::Ref<eng::Label> text_level;
    eng::Ref<eng::Button> Btn_click;
    eng::Ref<eng::SceneObject> trans_select;
    eng::Ref<eng::SceneObject> trans_lock;
    eng::Ref<eng::SceneObject> trans_use;
    eng::Ref<eng::Image> trans_quaImg;
    eng::Ref<eng::Image> img_quaUp;
    eng::Ref<eng::Image> img_redDot;
    eng::Ref<eng::Image> img_redDotForEquip;
    int32_t ItemId = 0;
    int32_t level = 1;
    int32_t Maxlevel = 0;
    std::string WeaponId;
    bool IsUse = false;
    eng::Ref<eng::RectNode> cellRect;
    int32_t Value = 0;
    int32_t ValueType = 0;  // 1 ATK, 2 HP
    bool InGameScene = false;
    bool IsCanSyn = false;
    std::vector<int32_t> weaponSkills;
    bool IsSelectToSyn = false;
    bool IsSelectToMat = false;
    bool setActive = true;  // the upgrade arrow may show
    bool isShowUp = false;  // the arrow's bounce runs
    bool IsCandUp = false;  // the last per-frame upgrade check

    int32_t Level() const { return level; }
    // The gear's row and the stat rules of its slot and quality; absent
    // before a fill, or when the fill named no row.
    const std::optional<Template::static_gear_data>& Tab() const { return tab_; }
    const std::optional<Template::static_upgrade_data>& TabUpgrade() const { return tabUpgrade_; }

    // Fills the cell and binds its click to BtnClickEvent. A gear id, slot or
    // quality without its table row is logged and leaves the numbers at 0.
    void InitData(int32_t itemId, const std::string& weaponId, bool isUse, int32_t level, int32_t qualityType,
                  bool inGameScene);
    // A grid cell's entry; also registers the cell in the player's AllEquips.
    void UpdateContent(const EquipItemData& itemData) override;
    void Initialize() override {}

    void SetRedDotActive(bool active, bool setCanSyn, bool isEquipDot);
    void SetSynState(bool isSelectToSyn, bool islock);
    void SetMaterialMASK(bool isMask);
    void setBtnClick(bool enabled);
    // No touch lands on the cell any more (display only).
    void CloseChackInPut();
    // With an action a click presses the cell and runs it; without, it only presses.
    void RefreshClickAddListener(std::function<void()> action, bool isSetDown);
    void BtnClickEvent();
    void BtnClickEventOfSyn();
    void UpdataItemId(int32_t id) { ItemId = id; }
    // Without a sprite the icon is reloaded from the gear row.
    void ChangeIcon(eng::SpriteRef sprite);
    void setLevelTextActive(bool isShow, int32_t level);
    void setImgUpActive(bool isShow) { setActive = isShow; }
    // A new level after an upgrade reply: value, text, the player's record, the event.
    void Upgrade(int32_t level);
    // The per-frame upgrade check and its arrow.
    void ShowUpTip();

    // The merge grid's rule for a cell while `main` is the chosen main item:
    // {selected, locked}. `materialIds` are the material slots' item ids.
    static std::pair<bool, bool> MergeLock(const EquipItem& cell, const EquipItem& main,
                                           const std::array<int32_t, 3>& materialIds);
    // The stat value of an item of that slot's per-level column and upgrade row.
    static int32_t ValueOf(int32_t level, ::EquipType slot, const Template::static_upgrade_data& rules);
    // The gear skills of `gear` unlocked at `quality`, ids of 0 left out.
    static std::vector<int32_t> SkillsOf(const Template::static_gear_data& gear, int32_t quality);

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void StopBounce();
    std::optional<Template::static_gear_data> tab_;
    std::optional<Template::static_upgrade_data> tabUpgrade_;
    std::shared_ptr<eng::Tween> bounce_;
};
