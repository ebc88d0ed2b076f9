// EquipSyntheticView: the equipment merge screen. The grid of owned
// equipment, the merge area (the main, one or two material slots and the
// result), the main's texts, the tip bubble, the slot filter, the merge and
// the one-key merge buttons. The server merges; the view picks the ids and
// applies the reply. The grid cells read the selection from EquipItem::Merge.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "lobby/gear/GearRecords.h"

#include <functional>
#include <memory>
#include <vector>

class EquipItem;
class GridView;
class mergeInfo;
namespace eng {
class SceneObject;
class Button;
class Image;
class Label;
class Tween;
}  // namespace eng

class EquipSyntheticView : public eng::Component {
public:
    using Records = GearRecords::Records;

    // Lays the view out under `view` (left hidden) and adds the behaviour.
    static EquipSyntheticView* Build(eng::SceneObject& view);

    eng::Ref<::GridView> gridView;
    eng::Ref<eng::Label> text_nullSelectTip;
    eng::Ref<eng::SceneObject> trans_SelectTip;
    eng::Ref<eng::Label> text_selectName, text_nowMaxLevel, text_upMaxLevel, text_upValueType, text_nowValue,
        text_upValue, text_upSkillInfo;
    eng::Ref<eng::SceneObject> trans_Selecet;
    eng::Ref<eng::SceneObject> trans_img3, trans_img4;
    eng::Ref<EquipItem> EquipItem_select, EquipItem_1_1, EquipItem_2_1, EquipItem_2_2, EquipItem_upShown;
    eng::Ref<eng::Button> btn_filtrate;
    eng::Ref<eng::SceneObject> trans_btnRoot;
    std::vector<eng::Ref<eng::Button>> btn_sortBtns;
    eng::Ref<eng::SceneObject> trans_all;
    eng::Ref<eng::Image> img_selectIcon, img_arrow;
    eng::Ref<eng::Button> btn_exit, btn_comp, btn_syn;
    eng::Ref<eng::SceneObject> obj_comp;
    eng::Ref<::mergeInfo> MergeInfo;
    bool isShowBtns = false;
    bool IsOne = false;
    eng::Ref<EquipItem> SynItem;

    void SetSynRedDot();
    bool canOnceSyn() const;
    // -1 all, 0 the main's slot in merge order, 1..5 slots 2..6; never quality 62.
    void RefreshEquips(int refreshType);
    static Records ListSort(const Records& records, const BackpackItemData& main);
    void SelectSynItem(EquipItem& cell);
    // A grid cell's tap while the view is shown.
    void OnCellTap(EquipItem& cell);
    void SetDown(EquipItem* slotCell, bool isMat);
    void refreTipInfo(EquipItem* cell);
    void reductionView();
    void compBtnEvent();
    void ShowReward();
    void synBtnEvent();
    void CloseView();
    void btnFiltrateEvent();
    void refreshBtnsBG(int button);
    void FilterBy(int button);
    // Shared with the hero merge view: the blocking overlay (spinner with
    // `fx`), a button greyed with the lobby's lock material while disabled,
    // a click through the press animation, and the events of the last merge
    // reply (its coins and its items under `tabId`).
    static void Overlay(bool open, bool fx);
    static void LockButton(eng::Button* button, bool enabled);
    static void WireClick(eng::Button* button, std::function<void()> action);
    static void ReportReply(int tabId);
    // What both merge views lay out alike, under `view`: the top panel with
    // the merge area `areaName` and its two frames, the hint, the group of
    // the main's texts with its name, level caps and skill line, the exit,
    // merge and one-key buttons, the merge effect, the tip bubble and the grid.
    struct Frame {
        eng::SceneObject* area;
        eng::SceneObject* img3;
        eng::SceneObject* img4;
        eng::Label* nullSelectTip;
        eng::SceneObject* selectTip;
        eng::Label* selectName;
        eng::Label* nowMaxLevel;
        eng::Label* upMaxLevel;
        eng::Label* upSkillInfo;
        eng::Button* exit;
        eng::Button* comp;
        eng::Button* syn;
        eng::SceneObject* effect;
        ::mergeInfo* bubble;
        ::GridView* grid;
    };
    static Frame LayFrame(eng::SceneObject& view, const char* areaName, bool equipment);
    // Where the fixed cells lie in the merge area: the main, the single
    // slot, the two slots, the result.
    static constexpr float kCellX[] = {0, 200, 200, 368, 560};
    // The grid's records as last handed to it.
    const Records& Listed() const { return listed_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    std::vector<EquipItem*> Slots() const;
    EquipItem* FreeSlotFor() const;
    void FlyTo(EquipItem& cell, EquipItem& target, float shift, std::function<void()> landed);
    void FillSlot(EquipItem& slot, EquipItem& cell);
    void SyncSelection();

    Records listed_;
    std::shared_ptr<eng::Tween> slide_;
    int mergeMainId_ = 0;
};
