// EquipSyntheticView: the equipment merge screen. The grid of owned
// equipment, the merge area (the main, one or two material slots and the
// result), the main's texts, the tip bubble, the slot filter, the merge and
// the one-key merge buttons. The server merges; the view picks the ids and
// applies the reply. The grid cells read the selection from EquipItem::Merge.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "lobby/gear/GearRecords.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class EquipItem;
struct Backpack;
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
    // A copy of `cell` flown in 0.35 s to `target` (moved by `shift` on x),
    // under the overlay; `landed` runs when it is there.
    void FlyTo(EquipItem& cell, EquipItem& target, float shift, std::function<void()> landed);
    // The tapped grid cell's item in a material slot.
    void FillSlot(EquipItem& slot, EquipItem& cell);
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
    // Flies `copy` (already under `view`) from `from` to `to` (world points,
    // `to` moved by `shift` on x in the view), then destroys it and runs `landed`.
    static void FlyCopy(eng::Component& view, eng::SceneObject& copy, eng::Vec3 from, eng::Vec3 to, float shift,
                        std::function<void()> landed);
    static constexpr float kOneSlotShift = -100, kTwoSlotShift = -184;
    // A merge request (1 the chosen items, 2/3 one-key) with `pressed`
    // disabled under the overlay's spinner: on the reply its events (under
    // `tabId`), then `replied`; a refusal changes nothing and gives `pressed` back.
    static void Request(int complexType, std::optional<std::string> ids, eng::Button* pressed, int tabId,
                        std::function<void()> replied);
    // The last merge reply shown: the reward pop-up with its items and coins,
    // the consumed heroes (`heroes`) or equipment removed; its items back.
    static std::vector<std::shared_ptr<Backpack>> ShowMerged(bool heroes);
    // The merge area slid to make room for one or two slots (`one`) in
    // 0.35 s; `shown` appear when it is there.
    static std::shared_ptr<eng::Tween> SlideArea(eng::Component& view, eng::SceneObject& area, bool one,
                                                 const std::vector<eng::SceneObject*>& shown);
    // The bubble's text: the base quality's name, what the main takes, x1 or x2.
    static std::string TipText(int quality, const std::string& material, bool one);
    // The merge area back at rest: slid home, frames and fixed cells hidden,
    // the slots empty, dimmed and without level.
    template <class Cell>
    static void ResetArea(eng::SceneObject* area, const std::vector<eng::SceneObject*>& frames,
                          const std::vector<Cell*>& fixed, const std::vector<Cell*>& slots);
    // A grid cell's tap, for both merge views (`slots`: the single slot, then the two).
    template <class View, class Cell>
    static void Tap(View& view, Cell& cell, Cell* main, const std::vector<Cell*>& slots);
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
    void SyncSelection();

    Records listed_;
    std::shared_ptr<eng::Tween> slide_;
    int mergeMainId_ = 0;
};

template <class View, class Cell>
void EquipSyntheticView::Tap(View& view, Cell& cell, Cell* main, const std::vector<Cell*>& slots) {
    eng::Ref<View> me(&view);
    eng::Ref<Cell> tapped(&cell);
    if (!view.SynItem) {
        if (!main) return;
        view.SelectSynItem(cell);
        view.FlyTo(cell, *main, view.IsOne ? kOneSlotShift : kTwoSlotShift, [me] {
            if (!me) return;
            me->RefreshEquips(0);
            me->refreTipInfo(me->SynItem.Get());
        });
        return;
    }
    if (cell.ItemId == view.SynItem->ItemId) {
        view.SetDown(main, false);
        return;
    }
    for (Cell* slot : slots)
        if (slot && slot->ItemId != 0 && slot->ItemId == cell.ItemId) {
            view.SetDown(slot, true);
            return;
        }
    Cell* target = nullptr;
    if (view.IsOne)
        target = slots[0] && slots[0]->ItemId == 0 ? slots[0] : nullptr;
    else
        for (std::size_t i = 1; i < slots.size() && !target; ++i)
            if (slots[i] && slots[i]->ItemId == 0) target = slots[i];
    if (!target) return;
    cell.setBtnClick(false);
    eng::Ref<Cell> into(target);
    view.FlyTo(cell, *target, 0, [me, tapped, into] {
        if (!me || !into || !tapped) return;
        tapped->setBtnClick(true);
        me->FillSlot(*into, *tapped);
    });
}

template <class Cell>
void EquipSyntheticView::ResetArea(eng::SceneObject* area, const std::vector<eng::SceneObject*>& frames,
                                   const std::vector<Cell*>& fixed, const std::vector<Cell*>& slots) {
    if (area) {
        const eng::Vec3 at = area->GetTransform().LocalPosition();
        area->GetTransform().SetLocalPosition({0, at.y, at.z});
    }
    for (eng::SceneObject* frame : frames)
        if (frame) frame->SetActive(false);
    for (Cell* cell : fixed) {
        if (!cell) continue;
        cell->Owner().SetActive(false);
        cell->setBtnClick(false);
        cell->IsSelectToMat = false;
    }
    for (Cell* slot : slots) {
        if (!slot) continue;
        slot->SetMaterialMASK(true);
        slot->setLevelTextActive(false, 0);
        slot->UpdataItemId(0);
    }
}
