// EquipItem: an equipment cell of the lobby grids, the reward rows and the
// battle's result panels: the slot, the totals the hero reads, and the cell's
// look (quality frame, picture, level), with a "ButtonClick" child that opens
// the item's details. Made from the template "UI/EquipItem".
#pragma once

#include "core/player/EquipType.h"
#include "engine/scene/Object.h"
#include "engine/ui/RecycleCell.h"
#include "lobby/shell/EquipItemData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class SceneObject;
class Image;
class Label;
class Button;
}  // namespace eng

class EquipItem : public eng::RecycleCell<EquipItemData> {
public:
    static constexpr const char* kTemplate = "UI/EquipItem";
    static void Register();
    // A new cell from the template at `path` under `parent`, or null.
    static EquipItem* Make(std::string_view path, eng::SceneObject& parent);

    ::EquipType EquipType = ::EquipType::Weapon;
    int32_t ItemId = 0;
    int32_t Value = 0;
    int32_t ValueType = 0;  // 1 attack, anything else HP
    std::vector<int32_t> weaponSkills;

    std::string WeaponId;
    int32_t Level = 0;
    int32_t QualityType = 0;
    bool isUse = false;
    bool inGameScene = false;
    bool setActive = true;  // the result panels' cells set it false
    eng::Ref<eng::Image> bg;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Label> lvText;
    eng::Ref<eng::SceneObject> useMark;
    eng::Ref<eng::Button> btn;  // on the child "ButtonClick"

    void InitData(int32_t itemId, const std::string& weaponId, bool isUse, int32_t level, int32_t qualityType,
                  bool inGameScene);
    // A grid cell's entry: the record's gear, worn when its status is 2.
    void UpdateContent(const EquipItemData& item) override;
    void setBtnClick(bool enabled);
    // No touch lands on the cell any more (it lies over another tap target).
    void CloseChackInPut();
    // The cell's dots: the equip dot (an empty slot it fits) or the upgrade dot.
    void SetRedDotActive(bool active, bool isEquipDot);
    bool equipDotActive = false;
    bool upDotActive = false;
};
