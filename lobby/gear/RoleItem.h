// RoleItem: a hero cell of the lobby's hero grid and of the reward rows: the
// hero's picture on its quality frame with its level, the +1/+2 badge, the S
// badge of the top tier and a "ButtonClick" child that opens the hero's
// details. It carries the values the player state reads (base HP and attack
// at its level, the quality skills) and the cost of the next level. Made from
// "UI/RoleItem"; other templates (the chest's) fill only some of the parts,
// so every part may be absent.
#pragma once

#include "core/player/EquipType.h"
#include "core/player/QualityType.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/RecycleCell.h"
#include "lobby/shell/EquipItemData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class SceneObject;
class Image;
class Label;
class Button;
}  // namespace eng
namespace Template {
class static_character_attribute;
class static_upgrade_data;
}  // namespace Template

class RoleItem : public eng::RecycleCell<EquipItemData> {
public:
    static constexpr const char* kTemplate = "UI/RoleItem";
    static void Register();
    // A new cell from the template at `path` under `parent`, or null.
    static RoleItem* Make(std::string_view path, eng::SceneObject& parent);
    // The look hero and equipment cells share, laid under a template's root:
    // the quality frame, the picture, the level and the "ButtonClick" target.
    struct Look {
        eng::Image* bg;
        eng::Image* icon;
        eng::Label* lv;
        eng::Button* button;
    };
    static Look LayOutCell(eng::SceneObject& root);

    // The merge view's main hero while one is chosen (its SynItem); the merge
    // view sets and clears it.
    static inline eng::Ref<RoleItem> SynMain;

    int32_t HP = 0;
    int32_t Dph = 0;
    std::vector<int32_t> weaponSkills;
    std::string CharId;
    ::QualityType QualityType = ::QualityType::Common;
    int32_t Level = 0;
    int32_t ItemId = 0;
    int32_t OrderId = 0;                      // the hero's row of the hero table, 0 when it has none
    bool setActive = true;                    // while false the cell never shows its upgrade arrow
    eng::Ref<eng::Image> bg;                  // the quality frame
    eng::Ref<eng::Image> icon;                // the hero's picture
    eng::Ref<eng::Label> lvText;              // "Lv." and the level
    eng::Ref<eng::Button> buttonClick;        // the whole tile
    eng::Ref<eng::SceneObject> fx;            // the highlight, on templates that have one
    eng::Ref<eng::SceneObject> trans_select;  // selected in the merge view
    eng::Ref<eng::SceneObject> trans_lock;    // locked in the merge view
    eng::Ref<eng::SceneObject> trans_use;     // the hero in use
    eng::Ref<eng::Image> trans_quaImg;        // +1/+2 badge background
    eng::Ref<eng::Image> img_quaUp;           // its numeral
    eng::Ref<eng::Image> img_redDot;
    eng::Ref<eng::Image> img_S;  // heroes of tier 3

    ::EquipType EquipType = ::EquipType::Weapon;  // always the hero slot
    int32_t MaxLevel = 0;
    int32_t WeaponId = 0;
    int32_t SkillId = 0;
    int32_t GreenSkillId = 0, BlueSkillId = 0, PurpleSkillId = 0, GoldSkillId = 0, RedSkillId = 0;
    std::string CNname;
    bool IsSelectToSyn = false;
    bool IsSelectToMat = false;
    int32_t needCoin = 0;
    int32_t needExpBottle = 0;

    // The hero's rows; null before a successful Init.
    const Template::static_character_attribute* Tab() const;
    const Template::static_upgrade_data* TabUpgrade() const;

    // Fills the cell for that hero, level and quality. A missing row stops
    // the fill there with an error on the log (what was set keeps its value).
    void Init(int32_t itemId, const std::string& charId, int32_t level, int32_t qualityType);
    void Initialize() override {}
    // A grid cell's entry: the record's hero; the cell joins PlayerData's AllRoles once.
    void UpdateContent(const EquipItemData& item) override;
    // The level after an upgrade, never above MaxLevel; the owned record
    // follows, and the numbers and cost are read again.
    void UpGradeLevel(int32_t level);
    // The coins and exp bottles cover the next level and the hero tutorial is
    // done. The level cap is not asked: the buttons test it.
    bool CanUpgrade() const;
    // Merge-view marks; the hero in use stays locked while another hero is the main.
    void SetSynState(bool isSelectToSyn, bool islock);
    // Greys every active picture of the cell, or gives them their look back.
    void SetMaterialMASK(bool isMask);
    // The tap becomes the press animation and then `action` (the press alone without one).
    void RefreshClickAddListener(std::function<void()> action, bool isSetDown);
    // The default tap: the hero's detail panel.
    void BtnClickEvent();
    void BtnClickEventOfSyn();

    void SetRedDotActive(bool active);
    void setBtnClick(bool enabled);
    // No touch lands on the cell any more (it lies over another tap target).
    void CloseChackInPut();
    // The cell's highlight on or off; nothing on a cell without one.
    void SetFx(bool on);
    void SetFx() { SetFx(true); }
    void UpdataItemId(int32_t id) { ItemId = id; }
    // A sprite for the picture; without one the hero's own again.
    void ChangeIcon(eng::SpriteRef sprite);
    // The level text shown or hidden; it reads `level`, or the cell's own at 0.
    void setLevelTextActive(bool isShow, int32_t level);

    // The combined values of a hero at a level and quality (Init's numbers),
    // for panels that preview another level. False when a row is missing.
    struct Stats {
        int32_t HP = 0;
        int32_t Dph = 0;
    };
    static bool ComputeStats(const std::string& charId, int32_t level, int32_t qualityType, Stats& out);

private:
    void ReadCost();
    bool ReadStats();
    void ShowLevel();
    int32_t tabId_ = 0;
    int32_t tabUpgradeId_ = 0;
};
