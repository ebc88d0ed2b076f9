/*
 * Runs the equipment merge from picked cells to shown reward. Build lays out the hidden screen and
 * wires its buttons; showing it installs a tap handler in the static EquipItem::Merge and fills
 * the grid through RefreshEquips. The first tap makes SelectSynItem copy the item into the main
 * cell and open one or two slots, and later taps fill them through FlyTo and FillSlot.
 * SyncSelection must follow each change of main or slots, since the grid cells read only
 * EquipItem::Merge. compBtnEvent sends the ids, and after a delay ShowReward applies the reply and
 * clears the selection through SetDown.
 */
#include "lobby/gear/EquipSyntheticView.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/BackpackItemData.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/services/AnalysisManager.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "core/services/UIConst.h"
#include "core/services/ZarnAlgo.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_combine_formula.h"
#include "core/tables/Template/static_gearskill_data.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/gear/AniSyntheticView.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/gear/mergeInfo.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/GridView.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shell/TopInfo.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>
#include <algorithm>
#include <utility>

namespace {

// The status value of a reply's item that ShowReward turns into the main's IsUse flag.
constexpr int kWorn = 2;
// Seconds for both the area's slide and a copy's flight. Sharing one value lets the flown main
// land just as the area comes to rest under it.
constexpr float kFlight = 0.35f;
// Seconds the merge effect stays up between the server's reply and ShowReward.
constexpr float kRewardDelay = 1.7f;
constexpr eng::Vec2 kFlyingCell{168.3f, 168.3f};
constexpr int kFlightOrder = 60;  // over the grid's mask and the overlay while it flies
constexpr const char* kShowReward = "ShowReward";
constexpr eng::Color kPanel{0.12f, 0.15f, 0.22f, 0.9f};
// Filter buttons 0..5 and the records each keeps.
constexpr int kFilterTypes[] = {-1, 2, 3, 5, 1, 4};

// Null while there is no player data, so the callers test it before use.
PlayerData* Player() { return GameData::PlayerData.get(); }
int Quality(const EquipItem& cell) { return static_cast<int>(cell.QualityType); }

void Show(const eng::Ref<eng::SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}
// Switches the whole object that carries the component, children included, not just the component.
template <class T>
void Show(const eng::Ref<T>& part, bool on) {
    if (part) part->Owner().SetActive(on);
}
void SetText(const eng::Ref<eng::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Goes from the weapon id to a table key and then to the row. The result can be null, and callers
// must test it.
const Template::static_gear_data* GearRow(const std::string& weaponId) {
    return Template::static_gear_data::Tables.Get(TabGet::Get_static_gear_data_ORDERID(weaponId));
}

// Falls back to the raw weapon id when the gear table has no row, so a label still gets some text.
std::string GearName(const std::string& weaponId) {
    const auto* gear = GearRow(weaponId);
    return gear ? MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(gear->Name)) : weaponId;
}

// Returns null if the cell can't be made, which is why the fixed cells are tested before use
// throughout. A new cell starts hidden and is shown by SlideArea once a main is chosen.
EquipItem* FixedCell(const char* name, eng::SceneObject& parent, eng::Vec2 at) {
    EquipItem* cell = EquipItem::Make(EquipItem::kTemplate, parent);
    if (!cell) return nullptr;
    cell->Owner().SetName(name);
    if (auto* rect = cell->Owner().GetComp<eng::RectNode>()) rect->SetAnchoredPosition(at);
    cell->GetTransform().SetLocalScale(eng::Vec3(1.4f));
    cell->Owner().SetActive(false);
    return cell;
}

}  // namespace

// --- layout -------------------------------------------------------------------------------

EquipSyntheticView::Frame EquipSyntheticView::LayFrame(eng::SceneObject& view, const char* areaName, bool equipment) {
    // Hidden before anything is added, so a half-built screen is not seen. Build leaves it hidden
    // for whoever opens it.
    view.SetActive(false);
    if (!view.GetComp<eng::RectNode>()) view.AddComp<eng::RectNode>()->Stretch();
    view.AddComp<eng::Image>()->SetColor({0.16f, 0.13f, 0.26f, 1});
    Frame f{};
    eng::SceneObject* top = &HudWidgets::Node("trans_top", &view, {0, 520}, {1080, 640})->Owner();
    top->AddComp<eng::Image>()->SetColor(kPanel);
    f.area = &HudWidgets::Node(areaName, top, {0, 80}, {1080, 300})->Owner();
    f.img3 = &HudWidgets::Picture("trans_img3", f.area, {0, 0}, {760, 220}, {1, 1, 1, 0.15f})->Owner();
    f.img4 = &HudWidgets::Picture("trans_img4", f.area, {0, 0}, {600, 220}, {1, 1, 1, 0.15f})->Owner();
    // Both frames start hidden. SelectSynItem later shows one of them: img4 for a single slot,
    // img3 for two.
    f.img3->SetActive(false);
    f.img4->SetActive(false);
    f.nullSelectTip = HudWidgets::Text("text_nullSelectTip", top, {0, -200}, {900, 60}, 32, "");
    f.nullSelectTip->SetText(MultilingualManager::GetValue(357));
    f.selectTip = &HudWidgets::Node("trans_SelectTip", top, {0, -180}, {1000, 240})->Owner();
    f.selectName = HudWidgets::Text("text_selectName", f.selectTip, {0, 90}, {900, 50}, 34, "");
    f.nowMaxLevel = HudWidgets::Text("text_nowMaxLevel", f.selectTip, {-200, 45}, {300, 40}, 28, "");
    f.upMaxLevel = HudWidgets::Text("text_upMaxLevel", f.selectTip, {200, 45}, {300, 40}, 28, "");
    f.upSkillInfo = HudWidgets::Text("text_upSkillInfo", f.selectTip, {0, -95}, {950, 70}, 26, "");
    f.selectTip->SetActive(false);
    f.upSkillInfo->Owner().SetActive(false);

    f.exit = HudWidgets::Button("btn_exit", &view, {-440, 880}, {140, 100}, "X");
    f.comp = HudWidgets::Button("btn_comp", &view, {180, 110}, {300, 90}, "");
    if (eng::SceneObject* caption = f.comp->Owner().ChildByName("Text"))
        caption->GetComp<eng::Label>()->SetText(MultilingualManager::GetValue(356));
    f.comp->Owner().SetActive(false);
    f.syn = HudWidgets::Button("btn_syn", &view, {-180, 110}, {300, 90}, "");
    if (eng::SceneObject* caption = f.syn->Owner().ChildByName("Text"))
        caption->GetComp<eng::Label>()->SetText(MultilingualManager::GetValue(358));
    // A child of the merge area, so the effect moves with it when the area slides.
    f.effect = &HudWidgets::Picture("obj_comp", f.area, {0, 0}, {300, 300}, {1, 0.9f, 0.4f, 0.6f})->Owner();
    f.effect->SetActive(false);
    f.bubble = mergeInfo::Build(HudWidgets::Node("MergeInfo", top, {0, 260}, {640, 90})->Owner());
    f.grid = GridView::Build(view, equipment);
    if (eng::RectNode* grid = f.grid->GetComp<eng::RectNode>()) {
        grid->SetAnchoredPosition({0, -420});
        grid->SetSizeDelta({1000, 900});
    }
    return f;
}

EquipSyntheticView* EquipSyntheticView::Build(eng::SceneObject& view) {
    const Frame f = LayFrame(view, "trans_Selecet", true);
    auto* self = view.AddComp<EquipSyntheticView>();
    self->trans_Selecet = f.area;
    self->trans_img3 = f.img3;
    self->trans_img4 = f.img4;
    const char* cells[] = {"EquipItem_select", "EquipItem_1_1", "EquipItem_2_1", "EquipItem_2_2", "EquipItem_upShown"};
    eng::Ref<EquipItem>* fields[] = {&self->EquipItem_select, &self->EquipItem_1_1, &self->EquipItem_2_1,
                                     &self->EquipItem_2_2, &self->EquipItem_upShown};
    // The names, the fields and kCellX are matched by index, so all three must keep the same
    // order. Index 3, for example, is EquipItem_2_2 at x 368. The single slot and the first of the
    // pair share x 200, which works because only one of them is shown for a given main.
    for (std::size_t i = 0; i < 5; ++i) *fields[i] = FixedCell(cells[i], *f.area, {kCellX[i], 0});
    self->text_nullSelectTip = f.nullSelectTip;
    self->trans_SelectTip = f.selectTip;
    self->text_selectName = f.selectName;
    self->text_nowMaxLevel = f.nowMaxLevel;
    self->text_upMaxLevel = f.upMaxLevel;
    self->text_upSkillInfo = f.upSkillInfo;
    // These three texts exist only in this view and not in the shared frame. As children of
    // selectTip they appear and vanish with it.
    self->text_upValueType = HudWidgets::Text("text_upValueType", f.selectTip, {-400, -10}, {200, 44}, 28, "");
    self->text_nowValue = HudWidgets::Text("text_nowValue", f.selectTip, {-200, -10}, {300, 44}, 28, "");
    self->text_upValue = HudWidgets::Text("text_upValue", f.selectTip, {200, -10}, {300, 44}, 28, "");
    self->btn_exit = f.exit;
    self->btn_comp = f.comp;
    self->btn_syn = f.syn;
    self->obj_comp = f.effect;
    self->MergeInfo = f.bubble;
    self->gridView = f.grid;

    // The slot filter.
    self->btn_filtrate = HudWidgets::Button("btn_filtrate", &view, {400, 30}, {200, 70}, "");
    self->trans_all = &HudWidgets::Text("trans_all", &self->btn_filtrate->Owner(), {-20, 0}, {140, 60}, 26, "")
                           ->Owner();
    self->trans_all->GetComp<eng::Label>()->SetText(MultilingualManager::GetValue(359));
    self->img_selectIcon = HudWidgets::Picture("img_selectIcon", &self->btn_filtrate->Owner(), {-20, 0}, {50, 50});
    self->img_selectIcon->Owner().SetActive(false);
    self->img_arrow = HudWidgets::Picture("img_arrow", &self->btn_filtrate->Owner(), {70, 0}, {30, 30});
    self->trans_btnRoot = &HudWidgets::Node("trans_btnRoot", &view, {400, -210}, {200, 420})->Owner();
    self->trans_btnRoot->SetActive(false);
    // Six rows of 70 units fill the 420-unit root: button 0 sits at y 175 and button 5 at 175 -
    // 350 = -175.
    for (int i = 0; i < 6; ++i) {
        eng::Button* button =
            HudWidgets::Button(fmt::format("btn_sortBtn{}", i), self->trans_btnRoot.Get(), {0, 175 - i * 70.0f},
                               {200, 66}, i == 0 ? MultilingualManager::GetValue(359) : "");
        if (i > 0) {
            eng::Image* icon = HudWidgets::Picture("icon", &button->Owner(), {0, 0}, {50, 50});
            // A filter type is one less than its slot number, the same offset RefreshEquips uses.
            // Button 1 has type 2 and so shows the icon of slot 3.
            icon->SetSprite(UIConst::GetEquipTypeIconSprite(kFilterTypes[i] + 1));
            // The icon must not catch the pointer, or it would cover part of the button beneath
            // it.
            icon->SetRaycastTarget(false);
            icon->Owner().SetAsFirstSibling();
        }
        self->btn_sortBtns.emplace_back(button);
    }

    // Wiring (Start).
    eng::Ref<EquipSyntheticView> me(self);
    // The listeners hold a reference that is tested on each call, so a click or a delayed call
    // that outlives the view does nothing.
    WireClick(self->btn_exit.Get(), [me] { if (me) me->CloseView(); });
    WireClick(self->btn_comp.Get(), [me] { if (me) me->compBtnEvent(); });
    WireClick(self->btn_syn.Get(), [me] { if (me) me->synBtnEvent(); });
    self->btn_filtrate->OnClickEvent().AddListener([me] { if (me) me->btnFiltrateEvent(); });
    // Wired without WireClick because FilterBy plays the press animation itself, with closing the
    // list as its follow-up.
    for (int i = 0; i < 6; ++i)
        self->btn_sortBtns[std::size_t(i)]->OnClickEvent().AddListener([me, i] { if (me) me->FilterBy(i); });
    // Registered by name so that CallLater in compBtnEvent can find it after the delay.
    self->RegisterMethod(kShowReward, [me] { if (me) me->ShowReward(); });
    return self;
}

// --- shown and hidden -------------------------------------------------------------------------

void EquipSyntheticView::OnEnabled() {
    if (PlayerData* player = Player()) player->AllEquips.clear();
    // The shared selection is set up before RefreshEquips below, because the cells filled there
    // read it.
    EquipItem::Merge.Shown = true;
    EquipItem::Merge.Select = [me = eng::Ref<EquipSyntheticView>(this)](EquipItem& cell) {
        if (me) me->OnCellTap(cell);
    };
    SyncSelection();
    SetSynRedDot();
    RefreshEquips(-1);
    LockButton(btn_syn.Get(), canOnceSyn());
}

// Puts everything back to rest, so the next showing starts with no main, no filter and a closed
// list.
void EquipSyntheticView::OnDisabled() {
    if (PlayerData* player = Player()) {
        player->AllEquips.clear();
        // IsCanSyn lives on the player's records, which outlast this view, so the marks are taken
        // off here.
        for (const auto& record : player->AllEquipItemDatas)
            if (record) record->IsCanSyn = false;
    }
    refreshBtnsBG(0);
    isShowBtns = false;
    Show(trans_btnRoot, false);
    if (img_arrow) img_arrow->GetTransform().SetLocalScale({1, 1, 1});
    reductionView();
    refreTipInfo(nullptr);
    // Has to come last: reductionView above calls SyncSelection, which writes into Merge again.
    // This also drops the tap handler.
    EquipItem::Merge = EquipMergeSelection{};
}

void EquipSyntheticView::OnFrame() {
    // A slot counts as full when its ItemId is not 0. IsOne decides which slots matter, so with a
    // two-slot main, EquipItem_1_1 is ignored and both others must be filled.
    const bool full = IsOne ? EquipItem_1_1 && EquipItem_1_1->ItemId != 0
                            : EquipItem_2_1 && EquipItem_2_1->ItemId != 0 && EquipItem_2_2 &&
                                  EquipItem_2_2->ItemId != 0;
    // Only visibility is decided here. Whether the button reacts is left to Request, which
    // disables it, and to ShowReward, which gives it back.
    if (btn_comp) btn_comp->Owner().SetActive(SynItem && full);
    // While a main is chosen the grid shows only what fits its slot, so a filter must not replace
    // that list.
    LockButton(btn_filtrate.Get(), !SynItem);
}

// --- rule --------------------------------------------------------------------------------------

void EquipSyntheticView::SetSynRedDot() {
    if (PlayerData* player = Player()) GearRecords::SetSynRedDot(player->AllEquipItemDatas);
}

bool EquipSyntheticView::canOnceSyn() const {
    const PlayerData* player = Player();
    return player && GearRecords::CanOnceSyn(player->AllEquipItemDatas, false);
}

EquipSyntheticView::Records EquipSyntheticView::ListSort(const Records& records, const BackpackItemData& main) {
    return GearRecords::ListSort(records, main);
}

void EquipSyntheticView::RefreshEquips(int refreshType) {
    const PlayerData* player = Player();
    Records records;
    if (player) {
        for (const auto& record : player->AllEquipItemDatas) {
            // Dropped ahead of the filters, so no refreshType can bring these records into the
            // list.
            if (!record || static_cast<int>(record->QualityType) == 62) continue;
            const int slot = static_cast<int>(record->EquipType);
            bool keep = refreshType == -1;
            // Without a main, type 0 keeps nothing and the grid goes empty.
            if (refreshType == 0) keep = SynItem && record->EquipType == SynItem->EquipType;
            // Type 1 keeps slot 2 and type 5 keeps slot 6. A type outside -1 to 5 keeps nothing.
            if (refreshType >= 1 && refreshType <= 5) keep = slot == refreshType + 1;
            if (keep) records.push_back(record);
        }
    }
    // Highest quality first. std::sort is not stable, so records of equal quality may come out in
    // any order.
    std::sort(records.begin(), records.end(),
              [](const auto& a, const auto& b) { return a->QualityType > b->QualityType; });
    // Merge order replaces the quality order, but only if the main's record is still in the
    // backpack; otherwise the quality order stands.
    if (refreshType == 0 && SynItem && player) {
        if (auto main = player->GetBackpackItem(SynItem->ItemId)) records = ListSort(records, *main);
    }
    listed_ = records;
    std::vector<EquipItemData> entries;
    entries.reserve(records.size());
    // The size before each insertion serves as the entry's index, so the entries are numbered from
    // 0 in display order.
    for (const auto& record : records) entries.emplace_back(int(entries.size()), record);
    // The cells read the selection while they are refilled, so it has to be current before the
    // grid is updated.
    SyncSelection();
    if (gridView) gridView->UpdateContents(std::move(entries));
}

// --- the merge area ---------------------------------------------------------------------------

std::vector<EquipItem*> EquipSyntheticView::Slots() const {
    // The order is a contract: index 0 is the single slot, 1 and 2 are the pair. Tap and
    // SyncSelection rely on it, and entries may be null.
    return {EquipItem_1_1.Get(), EquipItem_2_1.Get(), EquipItem_2_2.Get()};
}

// Publishes the main and the slots' ids to the grid cells. An empty or missing slot is written as
// 0: a two-slot main with item 17 in its first slot gives 0, 17, 0.
void EquipSyntheticView::SyncSelection() {
    EquipItem::Merge.SynItem = SynItem;
    const auto slots = Slots();
    for (std::size_t i = 0; i < 3; ++i) EquipItem::Merge.materialIds[i] = slots[i] ? slots[i]->ItemId : 0;
}

std::shared_ptr<eng::Tween> EquipSyntheticView::SlideArea(eng::Component& view, eng::SceneObject& area, bool one,
                                                       const std::vector<eng::SceneObject*>& shown) {
    // Null entries in shown are allowed. The parts are held as references and tested again at the
    // end of the slide, since one may be gone by then.
    std::vector<eng::Ref<eng::SceneObject>> parts(shown.begin(), shown.end());
    // The target x is absolute, not a step, so it assumes the area's resting x of 0 that ResetArea
    // restores.
    auto tween = eng::TransformTweens::MoveLocalX(area.GetTransform(), one ? kOneSlotShift : kTwoSlotShift, kFlight);
    tween->LiveWith(view).WhenDone([parts] {
        for (const auto& part : parts)
            if (part) part->SetActive(true);
    });
    return tween;
}

std::string EquipSyntheticView::TipText(int quality, const std::string& material, bool one) {
    // The integer division cuts the units off to get the base quality: 42 / 10 * 10 gives 40.
    return UIConst::GetRichTextForQua(quality / 10 * 10) + " " + material +
           (one ? "<color=#F9E039> x1</color>" : "<color=#F9E039> x2</color>");
}

void EquipSyntheticView::reductionView() {
    // The slide is stopped before the area is reset; a tween still running would pull the area
    // away from home again.
    if (auto tween = std::exchange(slide_, nullptr)) tween->Stop();
    ResetArea<EquipItem>(trans_Selecet.Get(), {trans_img3.Get(), trans_img4.Get()},
                         {EquipItem_select.Get(), EquipItem_1_1.Get(), EquipItem_2_1.Get(), EquipItem_2_2.Get(),
                          EquipItem_upShown.Get()},
                         Slots());
    // The main cell keeps its old item data, as ResetArea clears ids only in the slots. A null
    // SynItem is what says that nothing is chosen.
    SynItem = nullptr;
    IsOne = false;
    // Comes after the slots were emptied and SynItem cleared, so the grid cells see an empty
    // selection.
    SyncSelection();
    if (MergeInfo) MergeInfo->Close();
}

void EquipSyntheticView::SelectSynItem(EquipItem& cell) {
    // Starts from a clean area, so no slot content or slide from an earlier main is left over.
    reductionView();
    if (!EquipItem_select) return;
    EquipItem& main = *EquipItem_select;
    main.InitData(cell.ItemId, cell.WeaponId, cell.IsUse, cell.Level(), Quality(cell), false);
    // The selection points to the fixed main cell and not to the tapped grid cell, so refilling
    // the grid does not disturb it.
    SynItem = &main;
    const int quality = Quality(main);
    const auto* formula = GearRecords::Formula(quality);
    // Must be settled before this method returns, because Tap reads it right after to choose the
    // flight's shift. Without a formula the two-slot layout is used.
    IsOne = formula && formula->CostNum == 1;
    if (trans_Selecet) {
        auto* shown = IsOne ? EquipItem_1_1.Get() : EquipItem_2_1.Get();
        // The main cell itself stays hidden until the slide ends. Until then the flown copy stands
        // in for it.
        slide_ = SlideArea(*this, *trans_Selecet, IsOne,
                           {(IsOne ? trans_img4 : trans_img3).Get(), shown ? &shown->Owner() : nullptr,
                            !IsOne && EquipItem_2_2 ? &EquipItem_2_2->Owner() : nullptr,
                            EquipItem_select ? &EquipItem_select->Owner() : nullptr,
                            EquipItem_upShown ? &EquipItem_upShown->Owner() : nullptr});
    }
    // Decides how the material is described: type 1 names the main's own weapon, and other values
    // name its equipment slot.
    const int costType = formula ? formula->CostType : 0;
    if (MergeInfo)
        MergeInfo->Open(TipText(quality,
                                costType == 1 ? GearName(main.WeaponId)
                                              : UIConst::GetEquipTypeName(static_cast<int>(main.EquipType)).value_or(""),
                                IsOne));

    for (EquipItem* slot : Slots()) {
        if (!slot) continue;
        // Id 0 marks the slot as empty, while the rest is copied from the main. The quality is cut
        // to its base, so a main of 52 gives slots of 50.
        slot->InitData(0, main.WeaponId, main.IsUse, main.Level(), quality / 10 * 10, false);
        if (costType == 2) slot->ChangeIcon(UIConst::GetEquipTypeIconSprite(static_cast<int>(main.EquipType)));
        slot->SetMaterialMASK(true);
        slot->setLevelTextActive(false, 0);
        slot->setBtnClick(false);
    }
    // The result cell is a preview: the main's own id, weapon and level, at the next quality up.
    if (EquipItem_upShown && GearRecords::NextQuality(quality) != 0)
        EquipItem_upShown->InitData(main.ItemId, main.WeaponId, main.IsUse, main.Level(),
                                    GearRecords::NextQuality(quality), false);
    eng::Ref<EquipSyntheticView> me(this);
    for (EquipItem* fixed : {EquipItem_select.Get(), EquipItem_1_1.Get(), EquipItem_2_1.Get(), EquipItem_2_2.Get(),
                             EquipItem_upShown.Get()})
        if (fixed) fixed->setImgUpActive(false);
    for (EquipItem* slot : Slots()) {
        eng::Ref<EquipItem> s(slot);
        // Tapping a filled slot takes its item out again. The click is off for now, as an empty
        // slot has nothing to return.
        if (slot) slot->RefreshClickAddListener([me, s] { if (me && s) me->SetDown(s.Get(), true); }, false);
    }
    // Tapping the main drops the whole selection, materials included. ResetArea turned its click
    // off, so it is turned on again below.
    main.RefreshClickAddListener([me] { if (me) me->SetDown(me->EquipItem_select.Get(), false); }, false);
    main.setBtnClick(true);
    SyncSelection();
}

void EquipSyntheticView::LockButton(eng::Button* button, bool enabled) {
    if (!button) return;
    button->SetInteractable(enabled);
    // Without the lobby controller there is no lock material. The button is still disabled then,
    // only not greyed.
    const LobbyUIController* hub = LobbyUIController::Instance();
    if (auto* image = button->Owner().GetComp<eng::Image>())
        image->SetMaterial(enabled || !hub ? nullptr : hub->LOCK_material);
}

void EquipSyntheticView::WireClick(eng::Button* button, std::function<void()> action) {
    if (!button) return;
    // The raw button pointer is fine to capture because the listener belongs to that button's own
    // event. Without a lobby controller the action runs at once, with no animation.
    button->OnClickEvent().AddListener([button, action = std::move(action)] {
        if (LobbyUIController* hub = LobbyUIController::Instance())
            hub->ClickAni(button->GetTransform(), action);
        else
            action();
    });
}

void EquipSyntheticView::ReportReply(int tabId) {
    const auto& reply = AccountManager::Instance()->ComplexData;
    // The reply, its body and its content can each be null, and then nothing is reported.
    const auto complex = reply && reply->body ? reply->body->complex : nullptr;
    if (complex && complex->gold > 0)
        PlayerData::UseGetGameCoin("gt_get_res", "coin", "10033", "3", std::to_string(complex->gold),
                                   std::to_string(PlayerData::Coin));
    if (complex && complex->backpack) PlayerData::AnalysisGet(complex->backpack, tabId);
}

// Each opening needs its closing: FlyTo's is done in FlyCopy or on its own failure path, Request's
// in both of its reply callbacks.
void EquipSyntheticView::Overlay(bool open, bool fx) {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub || !hub->LoadingPanel) return;
    if (open)
        hub->LoadingPanel->OpenPanel(fx);
    else
        hub->LoadingPanel->ClosePanel();
}

void EquipSyntheticView::FlyCopy(eng::Component& view, eng::SceneObject& copy, eng::Vec3 from, eng::Vec3 to,
                                 float shift, std::function<void()> landed) {
    copy.SetName("insNewItem");
    if (auto* rect = copy.GetComp<eng::RectNode>()) rect->SetSizeDelta(kFlyingCell);
    eng::Canvas* canvas = copy.GetComp<eng::Canvas>();
    if (!canvas) canvas = copy.AddComp<eng::Canvas>();
    // The copy gets its own sorting so that it is drawn outside the grid's order.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kFlightOrder);
    copy.GetTransform().SetPosition(from);
    // The tween works in local space, so the world target is converted into the view's
    // coordinates. The copy must therefore be a direct child of the view.
    eng::Vec3 end = view.GetTransform().InverseTransformPoint(to);
    // The target's position is read as the area starts to slide, so the shift adds the way still
    // to go. A main at x 0 is met at -100 with one slot or at -184 with two. Flights to a material
    // slot pass 0.
    end.x += shift;
    eng::SceneObject* flying = &copy;
    auto tween = eng::TransformTweens::MoveLocal(copy.GetTransform(), end, kFlight);
    tween->LiveWith(view).WhenDone([flying, landed = std::move(landed)] {
        // The overlay is closed and the copy destroyed before landed runs, so the follow-up finds
        // the screen free for input. The copy belongs to this flight, and callers must not destroy
        // it.
        Overlay(false, false);
        eng::SceneObject::Destroy(flying);
        landed();
    });
}

void EquipSyntheticView::FlyTo(EquipItem& cell, EquipItem& target, float shift, std::function<void()> landed) {
    // Opened before the copy is made, so that no second tap gets in while the item is on its way.
    Overlay(true, false);
    EquipItem* copy = EquipItem::Make(EquipItem::kTemplate, Owner());
    if (!copy) {
        // Without a copy only the animation is lost. The follow-up still runs, so the selection
        // goes on as usual.
        Overlay(false, false);
        landed();
        return;
    }
    copy->InitData(cell.ItemId, cell.WeaponId, cell.IsUse, cell.Level(), Quality(cell), false);
    copy->CloseChackInPut();
    FlyCopy(*this, copy->Owner(), cell.GetTransform().Position(), target.GetTransform().Position(), shift,
            std::move(landed));
}

// Tap picks one of four outcomes. With no main, the item becomes the main; a tap on the main's
// item drops the selection; a tap on an item already in a slot takes it out; otherwise it flies to
// the first empty slot that counts for IsOne. With no empty slot left the tap does nothing.
void EquipSyntheticView::OnCellTap(EquipItem& cell) { Tap(*this, cell, EquipItem_select.Get(), Slots()); }

void EquipSyntheticView::FillSlot(EquipItem& slot, EquipItem& cell) {
    slot.SetMaterialMASK(false);
    if (const auto* gear = GearRow(cell.WeaponId))
        slot.ChangeIcon(eng::Sprite::LoadOrPlaceholder("Icons/" + gear->ImageId, {96, 96}));
    slot.setBtnClick(true);
    // The id is what makes the slot count as full, both for the merge button in OnFrame and for
    // the next tap.
    slot.UpdataItemId(cell.ItemId);
    slot.setLevelTextActive(true, cell.Level());
    eng::Ref<EquipSyntheticView> me(this);
    eng::Ref<EquipItem> s(&slot);
    slot.RefreshClickAddListener([me, s] { if (me && s) me->SetDown(s.Get(), true); }, false);
    // Marks the grid cell as used. SetDown finds the cell by its item id and takes both marks
    // back.
    cell.SetSynState(true, false);
    cell.IsSelectToMat = true;
    SyncSelection();
}

// With isMat false the main is given up and slotCell is not read, so null may be passed. With
// isMat true only that one slot is emptied and the main stays.
void EquipSyntheticView::SetDown(EquipItem* slotCell, bool isMat) {
    if (!isMat) {
        if (MergeInfo) MergeInfo->Close();
        // Comes before RefreshEquips, which publishes the selection to the grid and would
        // otherwise still publish the old main.
        reductionView();
        refreTipInfo(nullptr);
        RefreshEquips(-1);
        return;
    }
    if (!slotCell) return;
    slotCell->setBtnClick(false);
    slotCell->SetMaterialMASK(true);
    const auto* formula = GearRecords::Formula(Quality(*slotCell));
    if (formula && formula->CostType == 2)
        slotCell->ChangeIcon(UIConst::GetEquipTypeIconSprite(static_cast<int>(slotCell->EquipType)));
    else
        slotCell->ChangeIcon(nullptr);
    slotCell->setLevelTextActive(false, 0);
    if (PlayerData* player = Player())
        for (const auto& cell : player->AllEquips)
            if (cell && cell->ItemId == slotCell->ItemId) {
                cell->SetSynState(false, false);
                cell->IsSelectToMat = false;
            }
    // Cleared only after the loop above, which needs the slot's old id to find the grid cell.
    slotCell->UpdataItemId(0);
    SyncSelection();
}

void EquipSyntheticView::refreTipInfo(EquipItem* cell) {
    // Null means no main: the hint takes the place of the texts.
    if (!cell) {
        Show(text_nullSelectTip, true);
        Show(trans_SelectTip, false);
        Show(text_upSkillInfo, false);
        return;
    }
    Show(text_nullSelectTip, false);
    Show(trans_SelectTip, true);
    // Off by default, because only some qualities unlock a skill. It is shown again below when one
    // is found.
    Show(text_upSkillInfo, false);
    SetText(text_selectName, GearName(cell->WeaponId));
    SetText(text_nowMaxLevel, std::to_string(cell->Maxlevel));
    const int quality = Quality(*cell);
    // NextQuality gives 0 when there is no step up. The current quality is used then, so the
    // lookup below still has a key.
    const int next = GearRecords::NextQuality(quality) != 0 ? GearRecords::NextQuality(quality) : quality;
    if (const auto* gear = GearRow(cell->WeaponId)) {
        // -1 stands for no skill, and 0 counts as a real id. Qualities other than the four below
        // leave it at -1.
        int skill = -1;
        if (quality == 20) skill = gear->BlueSkill;
        if (quality == 30) skill = gear->PurpleSkill;
        if (quality == 42) skill = gear->GoldSkill;
        if (quality == 52) skill = gear->RedSkill;
        if (skill >= 0) {
            Show(text_upSkillInfo, true);
            if (const auto* row = Template::static_gearskill_data::Tables.Get(skill))
                SetText(text_upSkillInfo,
                        ZarnAlgo::RemoveRichTextColor(
                            MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(row->SkillDesc)),
                            true));
        }
    }
    const auto* up = Template::static_upgrade_data::Tables.Get(
        TabGet::Get_static_upgrade_data_ORDERID(static_cast<int>(cell->EquipType), next));
    if (!up) {
        // The name, the current level cap and the skill line are already set at this point; the
        // lines that need the upgrade row are skipped.
        GameDebug::LogError(fmt::format("merge view: no upgrade row for slot {} quality {}",
                                        static_cast<int>(cell->EquipType), next));
        return;
    }
    SetText(text_upMaxLevel, std::to_string(up->LevelCap));
    SetText(text_upValueType, MultilingualManager::GetValue(cell->ValueType == 1 ? 788 : 789));
    SetText(text_nowValue, std::to_string(cell->Value));
    // Level 1 is the base, so it adds no upgrade step. With base 100, evolve 50 and 10 per
    // upgrade, level 5 has 4 steps and shows 100 + 50 + 40 = 190.
    const int steps = cell->Level() - 1;
    const int value = cell->ValueType == 1 ? up->BaseAtk + up->EvolveATK + up->UpgradeATK * steps
                                           : up->BaseHp + up->EvolveHp + up->UpgradeHp * steps;
    SetText(text_upValue, std::to_string(value));
}

// --- requests ------------------------------------------------------------------------------

void EquipSyntheticView::Request(int complexType, std::optional<std::string> ids, eng::Button* pressed, int tabId,
                                 std::function<void()> replied) {
    // Held as a reference because the button may be destroyed before the server answers.
    eng::Ref<eng::Button> button(pressed);
    // Keeps a second press from sending the request twice. Only a refusal gives the button back
    // here; after a success the replied callback has to see to it.
    if (button) button->SetInteractable(false);
    Overlay(true, true);
    AccountManager::Instance()->Complex(
        complexType, ids,
        [tabId, replied = std::move(replied)] {
            Overlay(false, false);
            // Reported before replied runs. Neither call is handed the reply: it is read from
            // AccountManager's ComplexData.
            ReportReply(tabId);
            replied();
        },
        // A refusal: the selection, the records and the cells stay as they were.
        [button] {
            Overlay(false, false);
            if (button) button->SetInteractable(true);
        });
}

void EquipSyntheticView::compBtnEvent() {
    if (!SynItem) return;
    // The main's id always comes first, then the materials: main 12 with 34 and 56 gives
    // "[12,34,56]". A missing slot cell is written as 0.
    const std::string ids =
        IsOne ? fmt::format("[{},{}]", SynItem->ItemId, EquipItem_1_1 ? EquipItem_1_1->ItemId : 0)
              : fmt::format("[{},{},{}]", SynItem->ItemId, EquipItem_2_1 ? EquipItem_2_1->ItemId : 0,
                            EquipItem_2_2 ? EquipItem_2_2->ItemId : 0);
    // Remembered so that ShowReward can tell the upgraded main from other items in the reply.
    mergeMainId_ = SynItem->ItemId;
    eng::Ref<EquipSyntheticView> me(this);
    Request(1, ids, btn_comp.Get(), 33, [me] {
        if (!me) return;
        // The merge button stays disabled while the effect plays, until ShowReward gives it back.
        Show(me->obj_comp, true);
        me->CallLater(kShowReward, kRewardDelay);
    });
}

std::vector<std::shared_ptr<Backpack>> EquipSyntheticView::ShowMerged(bool heroes) {
    const auto& reply = AccountManager::Instance()->ComplexData;
    const auto complex = reply && reply->body ? reply->body->complex : nullptr;
    std::vector<eng::Shared<Backpack>> backpack;
    // The list is copied, so the caller can go through it without depending on the stored reply.
    // With no items in the reply it stays empty, and the pop-up opens with an empty list.
    if (complex && complex->backpack) backpack = *complex->backpack;
    if (auto* panel = LobbyUIController::FieldComp<::RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel))
        panel->OpenPanel(backpack, complex ? complex->gold : 0, std::function<void()>());
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && complex && complex->consumeItem) {
        if (heroes)
            hub->RemoveRoles(*complex->consumeItem);
        else
            hub->RemoveEquips(*complex->consumeItem);
    }
    return backpack;
}

void EquipSyntheticView::ShowReward() {
    // Runs before the refresh below, so the consumed equipment is already removed when the grid is
    // listed again.
    const auto backpack = ShowMerged(false);
    RefreshEquips(-1);
    for (const auto& entry : backpack) {
        if (!entry || !EquipItem_select) continue;
        EquipItem& main = *EquipItem_select;
        // Only the entry with the remembered id updates the main cell. This has to happen before
        // the event below, which takes its level and quality from that cell.
        if (entry->id == mergeMainId_)
            main.InitData(entry->id, entry->itemId, entry->status == kWorn, entry->lv, entry->quality, false);
        if (AnalysisManager* analysis = AnalysisManager::Instance())
            analysis->Analysis("equipment_upgrade",
                               {{"equipment_id", main.WeaponId},
                                {"level_int", std::to_string(GameData::level_int)},
                                {"upgrade_type", "2"},
                                {"after_level", std::to_string(main.Level())},
                                {"after_quality", std::to_string(Quality(main))},
                                {"is_use", main.IsUse ? "True" : "False"}});
    }
    // Clears the selection only after the loop, which still works on the main cell. It also lists
    // all the equipment again.
    SetDown(nullptr, false);
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(44);
    Show(obj_comp, false);
    if (btn_comp) btn_comp->SetInteractable(true);
}

void EquipSyntheticView::synBtnEvent() {
    eng::Ref<EquipSyntheticView> me(this);
    // No ids are sent for the one-key merge. The button is given back first, and the result view
    // opens even if this view is gone by then.
    Request(3, std::nullopt, btn_syn.Get(), 33, [me] {
        if (me && me->btn_syn) me->btn_syn->SetInteractable(true);
        LobbyUIController* hub = LobbyUIController::Instance();
        if (!hub) return;
        hub->OpenView(ViewType::AniSyn);
        if (auto* ani = LobbyUIController::FieldComp<::AniSyntheticView>(&LobbyUIController::AniSyntheticView))
            ani->SetItemType(2);
    });
}

void EquipSyntheticView::CloseView() {
    LobbyUIController* hub = LobbyUIController::Instance();
    // Hiding the view needs no lobby controller, so it is done before the test. Bringing back the
    // bars and the equipment view does need one.
    Owner().SetActive(false);
    if (!hub) return;
    if (hub->DownBtns) hub->DownBtns->Owner().SetActive(true);
    if (hub->TopInfos) hub->TopInfos->Owner().SetActive(true);
    hub->OpenView(ViewType::Equip);
}

// --- filter -------------------------------------------------------------------------------

void EquipSyntheticView::btnFiltrateEvent() {
    // The flag, the list's visibility and the arrow's direction must change together; FilterBy and
    // OnDisabled set the same three.
    isShowBtns = !isShowBtns;
    Show(trans_btnRoot, isShowBtns);
    // A y scale of -1 flips the arrow upside down while the list is open.
    if (img_arrow) img_arrow->GetTransform().SetLocalScale({1, isShowBtns ? -1.0f : 1.0f, 1});
}

void EquipSyntheticView::refreshBtnsBG(int button) {
    // Static, so both backgrounds are loaded on the first call only and kept from then on.
    static const eng::SpriteRef bg1 = eng::Sprite::LoadOrPlaceholder("Sprite/Filter_bg1", {200, 66});
    static const eng::SpriteRef bg2 = eng::Sprite::LoadOrPlaceholder("Sprite/Filter_bg2", {200, 66});
    // Button 0 stands for no filter and shows the caption; the others show the chosen slot's icon
    // in its place.
    Show(trans_all, button == 0);
    Show(img_selectIcon, button != 0);
    for (std::size_t i = 0; i < btn_sortBtns.size(); ++i) {
        eng::Button* b = btn_sortBtns[i].Get();
        if (!b) continue;
        if (auto* image = b->Owner().GetComp<eng::Image>()) image->SetSprite(int(i) == button ? bg2 : bg1);
        // The chosen button's own icon is reused, so the filter button needs no second lookup by
        // slot type.
        if (int(i) == button && button != 0 && img_selectIcon)
            if (auto* icon = b->Owner().GetCompInChildren<eng::Image>(); icon && b->Owner().ChildByName("icon"))
                img_selectIcon->SetSprite(b->Owner().ChildByName("icon")->GetComp<eng::Image>()->GetSprite());
    }
}

void EquipSyntheticView::FilterBy(int button) {
    // Both kFilterTypes and btn_sortBtns are indexed with this value, and each has six entries.
    if (button < 0 || button > 5) return;
    // The button's place in the list is not its filter type: button 4 maps to type 1, which keeps
    // slot 2.
    RefreshEquips(kFilterTypes[button]);
    refreshBtnsBG(button);
    eng::Ref<EquipSyntheticView> me(this);
    eng::Button* pressed = btn_sortBtns[std::size_t(button)].Get();
    // Kept apart from the filtering, which has already happened: only the closing of the list
    // waits for the press animation. Without a lobby controller or a button it runs at once.
    auto close = [me] {
        if (!me) return;
        me->isShowBtns = false;
        Show(me->trans_btnRoot, false);
        if (me->img_arrow) me->img_arrow->GetTransform().SetLocalScale({1, 1, 1});
    };
    if (LobbyUIController* hub = LobbyUIController::Instance(); hub && pressed)
        hub->ClickAni(pressed->GetTransform(), close);
    else
        close();
}
