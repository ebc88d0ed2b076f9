// RoleItem: a hero cell of the lobby's hero grid and of the reward rows: the
// hero's picture on its quality frame with its level, a "ButtonClick" child
// that opens the hero's details, and the values the player state reads (base
// HP and attack at its level, weapon skills). Made from "UI/RoleItem".
#pragma once

#include "core/player/QualityType.h"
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

    int32_t HP = 0;
    int32_t Dph = 0;
    std::vector<int32_t> weaponSkills;
    std::string CharId;
    ::QualityType QualityType = ::QualityType::Common;
    int32_t Level = 0;
    int32_t ItemId = 0;
    int32_t OrderId = 0;    // the hero's row of the hero table, 0 when it has none
    bool setActive = true;  // while false the cell never shows its upgrade arrow
    eng::Ref<eng::Image> bg;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Label> lvText;
    eng::Ref<eng::Button> buttonClick;
    eng::Ref<eng::SceneObject> fx;  // the highlight, on templates that have one

    // Fills the cell for that hero, level and quality. A quality that names no
    // tier is logged and the cell keeps its frame.
    void Init(int32_t itemId, const std::string& charId, int32_t level, int32_t qualityType);
    // A grid cell's entry: the record's hero.
    void UpdateContent(const EquipItemData& item) override;
    void setBtnClick(bool enabled);
    // No touch lands on the cell any more (it lies over another tap target).
    void CloseChackInPut();
    // The cell's highlight on or off; nothing on a cell without one.
    void SetFx(bool on);

    // The coins and exp bottles cover the next level and the hero tutorial is
    // done; the upgrade costs come with the hero screen, so not yet.
    bool CanUpgrade() const { return false; }
};
