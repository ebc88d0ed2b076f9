// RoleSyntheticView: the hero merge screen, the equipment merge screen's twin
// on hero cells: the grid of owned heroes, the main with one or two material
// slots and the result, the attack and HP previews, the tip bubble and the
// merge and one-key buttons (no slot filter). The hero in use can be the main
// but is never consumed.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "lobby/gear/GearRecords.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class GridView;
class RoleItem;
class mergeInfo;
namespace eng {
class SceneObject;
class Button;
class Label;
class Tween;
}  // namespace eng

class RoleSyntheticView : public eng::Component {
public:
    using Records = GearRecords::Records;

    static RoleSyntheticView* Build(eng::SceneObject& view);

    eng::Ref<::GridView> gridView;
    eng::Ref<eng::Label> text_nullSelectTip;
    eng::Ref<eng::SceneObject> trans_SelectTip;
    eng::Ref<eng::Label> text_selectName, text_nowMaxLevel, text_upMaxLevel, text_nowAtkValue, text_upAtkValue,
        text_nowHpValue, text_upHpValue, text_upSkillInfo;
    eng::Ref<eng::SceneObject> trans_Select;
    eng::Ref<eng::SceneObject> trans_img3, trans_img4;
    eng::Ref<RoleItem> RoleItem_select, RoleItem_1_1, RoleItem_2_1, RoleItem_2_2, RoleItem_upShown;
    eng::Ref<eng::Button> btn_exit, btn_comp, btn_syn;
    eng::Ref<eng::SceneObject> obj_comp;
    eng::Ref<::mergeInfo> MergeInfo;
    bool IsOne = false;
    eng::Ref<RoleItem> SynItem;

    void SetSynRedDot();
    bool canOnceSyn() const;
    // -1 all, 0 every hero in merge order; other values list nothing.
    void RefreshEquips(int refreshType);
    void SelectSynItem(RoleItem& cell);
    void OnCellTap(RoleItem& cell);
    void FlyTo(RoleItem& cell, RoleItem& target, float shift, std::function<void()> landed);
    void FillSlot(RoleItem& slot, RoleItem& cell);
    void SetDown(RoleItem* slotCell, bool isMat);
    void refreTipInfo(RoleItem* cell);
    void reductionView();
    void compBtnEvent();
    void ShowReward();
    void synBtnEvent();
    void CloseView();
    // The material slots' item ids (0 empty), for the grid cells' marks.
    std::array<int, 3> MaterialIds() const;
    const Records& Listed() const { return listed_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    std::vector<RoleItem*> Slots() const;

    Records listed_;
    std::shared_ptr<eng::Tween> slide_;
    int mergeMainId_ = 0;
};
