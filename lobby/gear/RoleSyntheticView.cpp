/*
 * Runs the hero merge screen on top of the layout and helpers it shares with EquipSyntheticView. A
 * tapped grid cell is copied into the main cell by SelectSynItem, further taps fill the material
 * slots, and OnFrame offers the merge button once the needed slots hold an item id. The merge
 * request then leads, after a delay, to ShowReward, which refreshes the grid and empties the area.
 * SynItem, IsOne and the slots' item ids are the shared state: an id of 0 means an empty slot, and
 * reductionView must run before another main is set up.
 */
#include "lobby/gear/RoleSyntheticView.h"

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
#include "core/tables/Template/static_character_attribute.h"
#include "core/tables/Template/static_combine_formula.h"
#include "core/tables/Template/static_gearskill_data.h"
#include "core/tables/Template/static_upgrade_data.h"
#include "core/tables/Template/static_weapon_attribute.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/gear/AniSyntheticView.h"
#include "lobby/gear/EquipSyntheticView.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/gear/mergeInfo.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/GridView.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shell/TopInfo.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>
#include <algorithm>
#include <utility>

namespace {

// Seconds between the merge reply, when the effect appears, and the reward.
constexpr float kRewardDelay = 1.7f;
using Merge = EquipSyntheticView;
constexpr const char* kShowReward = "ShowReward";
constexpr const char* kGenericIcon = "Icons/GenRoleIcon";
// Heroes use this slot number both for the type name in the tip and for the key into the upgrade
// table.
constexpr int kHeroSlot = 1;

PlayerData* Player() { return GameData::PlayerData.get(); }
int Quality(const RoleItem& cell) { return static_cast<int>(cell.QualityType); }

// Takes either a scene object or a component, whose owner is then switched. A null part is
// ignored, so callers need not check.
template <class T>
void Show(const eng::Ref<T>& part, bool on) {
    if (!part) return;
    if constexpr (std::is_same_v<T, eng::SceneObject>)
        part->SetActive(on);
    else
        part->Owner().SetActive(on);
}
void SetText(const eng::Ref<eng::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Searches the table row by row and returns null for an unknown id, which callers must handle.
const Template::static_character_attribute* HeroRow(const std::string& charId) {
    for (const auto& row : Template::static_character_attribute::Tables)
        if (row.CharacterId == charId) return &row;
    return nullptr;
}

// An id without a row is shown as it is, so the label is never left without a name to show.
std::string HeroName(const std::string& charId) {
    const auto* hero = HeroRow(charId);
    return hero ? MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(hero->Name)) : charId;
}

// Makes one of the cells that stay in the merge area for the life of the view. It starts hidden,
// since no main is chosen yet.
RoleItem* FixedCell(const char* name, eng::SceneObject& parent, eng::Vec2 at) {
    RoleItem* cell = RoleItem::Make(RoleItem::kTemplate, parent);
    if (!cell) return nullptr;
    cell->Owner().SetName(name);
    if (auto* rect = cell->Owner().GetComp<eng::RectNode>()) rect->SetAnchoredPosition(at);
    cell->GetTransform().SetLocalScale(eng::Vec3(1.4f));
    cell->setActive = false;
    cell->Owner().SetActive(false);
    return cell;
}

}  // namespace

RoleSyntheticView* RoleSyntheticView::Build(eng::SceneObject& view) {
    const Merge::Frame f = Merge::LayFrame(view, "trans_Select", false);
    auto* self = view.AddComp<RoleSyntheticView>();
    self->trans_Select = f.area;
    self->trans_img3 = f.img3;
    self->trans_img4 = f.img4;
    // These names, the fields below and Merge::kCellX are matched by index, so a change in the
    // order of one needs the same change in the others.
    const char* cells[] = {"RoleItem_select", "RoleItem_1_1", "RoleItem_2_1", "RoleItem_2_2", "RoleItem_upShown"};
    eng::Ref<RoleItem>* fields[] = {&self->RoleItem_select, &self->RoleItem_1_1, &self->RoleItem_2_1,
                                    &self->RoleItem_2_2, &self->RoleItem_upShown};
    for (std::size_t i = 0; i < 5; ++i) *fields[i] = FixedCell(cells[i], *f.area, {Merge::kCellX[i], 0});
    self->text_nullSelectTip = f.nullSelectTip;
    self->trans_SelectTip = f.selectTip;
    self->text_selectName = f.selectName;
    self->text_nowMaxLevel = f.nowMaxLevel;
    self->text_upMaxLevel = f.upMaxLevel;
    self->text_upSkillInfo = f.upSkillInfo;
    eng::SceneObject* tip = f.selectTip;
    HudWidgets::Text("AtkTitle", tip, {-400, 5}, {200, 40}, 28, MultilingualManager::GetValue(788));
    self->text_nowAtkValue = HudWidgets::Text("text_nowAtkValue", tip, {-200, 5}, {300, 40}, 28, "");
    self->text_upAtkValue = HudWidgets::Text("text_upAtkValue", tip, {200, 5}, {300, 40}, 28, "");
    HudWidgets::Text("HpTitle", tip, {-400, -35}, {200, 40}, 28, MultilingualManager::GetValue(789));
    self->text_nowHpValue = HudWidgets::Text("text_nowHpValue", tip, {-200, -35}, {300, 40}, 28, "");
    self->text_upHpValue = HudWidgets::Text("text_upHpValue", tip, {200, -35}, {300, 40}, 28, "");
    self->btn_exit = f.exit;
    self->btn_comp = f.comp;
    self->btn_syn = f.syn;
    self->obj_comp = f.effect;
    self->MergeInfo = f.bubble;
    self->gridView = f.grid;

    // The callbacks hold a checked reference instead of a bare pointer, because they may fire
    // after the view is gone.
    eng::Ref<RoleSyntheticView> me(self);
    Merge::WireClick(self->btn_exit.Get(), [me] { if (me) me->CloseView(); });
    Merge::WireClick(self->btn_comp.Get(), [me] { if (me) me->compBtnEvent(); });
    Merge::WireClick(self->btn_syn.Get(), [me] { if (me) me->synBtnEvent(); });
    // compBtnEvent schedules ShowReward by this name, so it has to be registered before any merge.
    self->RegisterMethod(kShowReward, [me] { if (me) me->ShowReward(); });
    return self;
}

void RoleSyntheticView::OnEnabled() {
    // AllRoles holds the grid cells that SetDown searches; entries from an earlier showing must
    // not be found again.
    if (PlayerData* player = Player()) player->AllRoles.clear();
    SetSynRedDot();
    RefreshEquips(-1);
    Merge::LockButton(btn_syn.Get(), canOnceSyn());
}

// The records belong to the player's data and outlive this view, so their IsCanSyn marks are taken
// off here. The area and the tip go back to their empty state for the next showing.
void RoleSyntheticView::OnDisabled() {
    if (PlayerData* player = Player()) {
        player->AllRoles.clear();
        for (const auto& record : player->AllRoleItemDatas)
            if (record) record->IsCanSyn = false;
    }
    reductionView();
    refreTipInfo(nullptr);
}

// Checks every frame whether the merge can be requested, so the code that fills or empties a slot
// need not touch the button. With IsOne only RoleItem_1_1 counts; otherwise both RoleItem_2_1 and
// RoleItem_2_2 must hold an item.
void RoleSyntheticView::OnFrame() {
    const bool full = IsOne ? RoleItem_1_1 && RoleItem_1_1->ItemId != 0
                            : RoleItem_2_1 && RoleItem_2_1->ItemId != 0 && RoleItem_2_2 && RoleItem_2_2->ItemId != 0;
    if (btn_comp) btn_comp->Owner().SetActive(SynItem && full);
}

void RoleSyntheticView::SetSynRedDot() {
    if (PlayerData* player = Player()) GearRecords::SetSynRedDot(player->AllRoleItemDatas);
}

bool RoleSyntheticView::canOnceSyn() const {
    const PlayerData* player = Player();
    return player && GearRecords::CanOnceSyn(player->AllRoleItemDatas, true);
}

// The order follows Slots(): index 0 is the single slot, 1 and 2 are the pair. compBtnEvent relies
// on these positions. A missing cell reads as 0, like an empty one.
std::array<int, 3> RoleSyntheticView::MaterialIds() const {
    const auto slots = Slots();
    return {slots[0] ? slots[0]->ItemId : 0, slots[1] ? slots[1]->ItemId : 0, slots[2] ? slots[2]->ItemId : 0};
}

// Rebuilds the grid from the player's records, leaving out quality 62. A refreshType other than -1
// or 0 collects nothing and so empties the grid.
void RoleSyntheticView::RefreshEquips(int refreshType) {
    const PlayerData* player = Player();
    Records records;
    if (player && (refreshType == -1 || refreshType == 0))
        for (const auto& record : player->AllRoleItemDatas)
            if (record && static_cast<int>(record->QualityType) != 62) records.push_back(record);
    // Highest quality first. The sort is not stable, so heroes of equal quality have no fixed
    // order among themselves.
    std::sort(records.begin(), records.end(),
              [](const auto& a, const auto& b) { return a->QualityType > b->QualityType; });
    // With a main chosen, the merge order replaces the quality order. If the main's record is not
    // found in the backpack, the quality order stays.
    if (refreshType == 0 && SynItem && player)
        if (auto main = player->GetBackpackItem(SynItem->ItemId)) records = GearRecords::ListSort(records, *main);
    listed_ = records;
    std::vector<EquipItemData> entries;
    entries.reserve(records.size());
    // The size before the insertion serves as the index, so entry 0 is listed_[0] and so on.
    for (const auto& record : records) entries.emplace_back(int(entries.size()), record);
    if (gridView) gridView->UpdateContents(std::move(entries));
}

// The result may hold null pointers, so each user has to test the entries.
std::vector<RoleItem*> RoleSyntheticView::Slots() const {
    return {RoleItem_1_1.Get(), RoleItem_2_1.Get(), RoleItem_2_2.Get()};
}

// Returns the merge area to having no main and no materials. The slide is stopped first, because a
// running tween would go on moving the parts that ResetArea puts back.
void RoleSyntheticView::reductionView() {
    if (auto tween = std::exchange(slide_, nullptr)) tween->Stop();
    Merge::ResetArea<RoleItem>(trans_Select.Get(), {trans_img3.Get(), trans_img4.Get()},
                               {RoleItem_select.Get(), RoleItem_1_1.Get(), RoleItem_2_1.Get(), RoleItem_2_2.Get(),
                                RoleItem_upShown.Get()},
                               Slots());
    SynItem = nullptr;
    // SynMain is static and points at this view's main cell, so it must be cleared together with
    // SynItem.
    RoleItem::SynMain = nullptr;
    IsOne = false;
    if (MergeInfo) MergeInfo->Close();
}

// Makes the tapped hero the main and prepares the material slots for its quality. The hero is
// copied into RoleItem_select, so the main does not depend on the grid cell, which may be reused
// for another hero.
void RoleSyntheticView::SelectSynItem(RoleItem& cell) {
    reductionView();
    if (!RoleItem_select) return;
    RoleItem& main = *RoleItem_select;
    main.Init(cell.ItemId, cell.CharId, cell.Level, Quality(cell));
    SynItem = &main;
    RoleItem::SynMain = &main;
    const int quality = Quality(main);
    const auto* formula = GearRecords::Formula(quality);
    // No formula counts as not one, so the layout with two slots is used then.
    IsOne = formula && formula->CostNum == 1;
    if (trans_Select) {
        auto* shown = IsOne ? RoleItem_1_1.Get() : RoleItem_2_1.Get();
        // Only the parts of the chosen layout are handed over: img4 with RoleItem_1_1 for one
        // material, img3 with RoleItem_2_1 and RoleItem_2_2 for two.
        slide_ = Merge::SlideArea(*this, *trans_Select, IsOne,
                                  {(IsOne ? trans_img4 : trans_img3).Get(), shown ? &shown->Owner() : nullptr,
                                   !IsOne && RoleItem_2_2 ? &RoleItem_2_2->Owner() : nullptr,
                                   RoleItem_select ? &RoleItem_select->Owner() : nullptr,
                                   RoleItem_upShown ? &RoleItem_upShown->Owner() : nullptr});
    }
    const int costType = formula ? formula->CostType : 0;
    // Cost type 1 names the main's own hero in the tip; other types use the general name of the
    // hero slot.
    if (MergeInfo)
        MergeInfo->Open(Merge::TipText(
            quality, costType == 1 ? HeroName(main.CharId) : UIConst::GetEquipTypeName(kHeroSlot).value_or(""), IsOne));

    eng::Ref<RoleSyntheticView> me(this);
    for (RoleItem* slot : Slots()) {
        if (!slot) continue;
        // Id 0 marks the slot as empty. The integer division drops the step within a tier: a main
        // of quality 42 gives 40, one of 30 stays 30.
        slot->Init(0, main.CharId, main.Level, quality / 10 * 10);
        slot->setActive = false;
        if (costType == 2) slot->ChangeIcon(eng::Sprite::LoadOrPlaceholder(kGenericIcon, {100, 100}));
        // Masked, without a level and not clickable is the look of an empty slot. FillSlot
        // reverses all three, and SetDown restores them.
        slot->SetMaterialMASK(true);
        slot->setLevelTextActive(false, 0);
        slot->setBtnClick(false);
        eng::Ref<RoleItem> s(slot);
        // Tapping a filled slot gives back that material only; the main and the other slot stay.
        slot->RefreshClickAddListener([me, s] { if (me && s) me->SetDown(s.Get(), true); }, false);
    }
    // The result cell previews the same hero one step up. A next quality of 0 means there is no
    // further step, and the cell is not filled.
    if (RoleItem_upShown && GearRecords::NextQuality(quality) != 0)
        RoleItem_upShown->Init(main.ItemId, main.CharId, main.Level, GearRecords::NextQuality(quality));
    // Tapping the main passes isMat as false, which gives up the whole selection.
    main.RefreshClickAddListener([me] { if (me) me->SetDown(me->RoleItem_select.Get(), false); }, false);
    main.setBtnClick(true);
}

// Animates a copy from the grid cell to its target, so the real cell stays in the grid. The landed
// callback carries the rest of the selection and is handed to FlyCopy.
void RoleSyntheticView::FlyTo(RoleItem& cell, RoleItem& target, float shift, std::function<void()> landed) {
    Merge::Overlay(true, false);
    RoleItem* copy = RoleItem::Make(RoleItem::kTemplate, Owner());
    if (!copy) {
        // Without a copy there is no flight: the overlay is taken down again and landed runs at
        // once, so the selection still goes through.
        Merge::Overlay(false, false);
        landed();
        return;
    }
    copy->Init(cell.ItemId, cell.CharId, cell.Level, Quality(cell));
    copy->CloseChackInPut();
    Merge::FlyCopy(*this, copy->Owner(), cell.GetTransform().Position(), target.GetTransform().Position(), shift,
                   std::move(landed));
}

void RoleSyntheticView::OnCellTap(RoleItem& cell) {
    // The top bar is hidden while heroes are being picked; CloseView brings it back.
    if (LobbyUIController* hub = LobbyUIController::Instance(); hub && hub->TopInfos)
        hub->TopInfos->Owner().SetActive(false);
    Merge::Tap(*this, cell, RoleItem_select.Get(), Slots());
}

// Puts a grid hero into a material slot. The new item id is what OnFrame and MaterialIds read as
// filled, and the two marks on the grid cell show that it is taken until SetDown lifts them.
void RoleSyntheticView::FillSlot(RoleItem& slot, RoleItem& cell) {
    slot.SetMaterialMASK(false);
    slot.ChangeIcon(eng::Sprite::LoadOrPlaceholder("Icons/" + cell.CharId, {100, 100}));
    slot.setBtnClick(true);
    slot.UpdataItemId(cell.ItemId);
    slot.setLevelTextActive(true, cell.Level);
    cell.SetSynState(true, false);
    cell.IsSelectToMat = true;
}

// Takes back one material when isMat is true, or the whole selection when it is false. In the
// second case slotCell is not read, so ShowReward can pass null.
void RoleSyntheticView::SetDown(RoleItem* slotCell, bool isMat) {
    if (!isMat) {
        if (MergeInfo) MergeInfo->Close();
        reductionView();
        refreTipInfo(nullptr);
        RefreshEquips(-1);
        return;
    }
    if (!slotCell) return;
    slotCell->setBtnClick(false);
    slotCell->SetMaterialMASK(true);
    const auto* formula = GearRecords::Formula(Quality(*slotCell));
    // The empty slot gets back the icon of what it asks for: the generic one for cost type 2,
    // otherwise the hero's own.
    slotCell->ChangeIcon(eng::Sprite::LoadOrPlaceholder(
        formula && formula->CostType == 2 ? std::string(kGenericIcon) : "Icons/" + slotCell->CharId, {100, 100}));
    slotCell->setLevelTextActive(false, 0);
    // The grid cell is found through the slot's item id, so the id may only be set to 0 after this
    // loop.
    if (PlayerData* player = Player())
        for (const auto& cell : player->AllRoles)
            if (cell && cell->ItemId == slotCell->ItemId) {
                cell->SetSynState(false, false);
                cell->IsSelectToMat = false;
            }
    slotCell->UpdataItemId(0);
}

// Fills the panel that compares the main now with the main after the merge. Null shows the prompt
// to select a hero instead.
void RoleSyntheticView::refreTipInfo(RoleItem* cell) {
    Show(text_upSkillInfo, false);
    if (!cell) {
        Show(text_nullSelectTip, true);
        Show(trans_SelectTip, false);
        return;
    }
    Show(text_nullSelectTip, false);
    Show(trans_SelectTip, true);
    SetText(text_selectName, HeroName(cell->CharId));
    SetText(text_nowMaxLevel, std::to_string(cell->MaxLevel));
    const int quality = Quality(*cell);
    // At the last quality the hero is compared with its own quality, since there is no next one.
    const int next = GearRecords::NextQuality(quality) != 0 ? GearRecords::NextQuality(quality) : quality;
    const auto* hero = HeroRow(cell->CharId);
    if (hero) {
        // The skill belongs to the step out of the current quality: 20 leads to the blue skill, 42
        // to the gold one. Qualities not listed here, such as 41, leave -1 and the skill text
        // stays hidden.
        int skill = -1;
        if (quality == 20) skill = hero->BlueSkill;
        if (quality == 30) skill = hero->PurpleSkill;
        if (quality == 42) skill = hero->GoldSkill;
        if (quality == 52) skill = hero->RedSkill;
        // A step without a skill id shows no skill (not the last main's text).
        const auto* row = skill > 0 ? Template::static_gearskill_data::Tables.Get(skill) : nullptr;
        if (row) {
            Show(text_upSkillInfo, true);
            SetText(text_upSkillInfo,
                    ZarnAlgo::RemoveRichTextColor(
                        MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(row->SkillDesc)), true));
        }
    }
    const auto* up = Template::static_upgrade_data::Tables.Get(TabGet::Get_static_upgrade_data_ORDERID(kHeroSlot, next));
    SetText(text_nowAtkValue, std::to_string(cell->Dph));
    SetText(text_nowHpValue, std::to_string(cell->HP));
    // The current attack and HP are already written at this point, because they come from the cell
    // and need no table row.
    if (!up || !hero) {
        GameDebug::LogError(fmt::format("hero merge view: no rows for {} at quality {}", cell->CharId, next));
        return;
    }
    const auto* weapon = Template::static_weapon_attribute::Tables.Get(hero->Weapon);
    // Level 1 is the starting point and earns no upgrade, so level 11 counts 10 steps.
    const int steps = cell->Level - 1;
    SetText(text_upMaxLevel, std::to_string(up->LevelCap));
    // Base, level steps, weapon and evolution bonus are added up. With invented figures: base 100,
    // 5 per step at level 11, weapon 20 and bonus 30 give 100 + 50 + 20 + 30 = 200. A hero without
    // a weapon row adds 0 for it.
    SetText(text_upAtkValue,
            std::to_string(hero->Dph + up->UpgradeATK * steps + (weapon ? weapon->Dph : 0) + up->EvolveATK));
    // HP is built the same way but has no weapon share.
    SetText(text_upHpValue, std::to_string(hero->Hp + up->UpgradeHp * steps + up->EvolveHp));
}

void RoleSyntheticView::compBtnEvent() {
    if (!SynItem) return;
    // The main's id goes first, then the materials. Main 7 with materials 8 and 9 is sent as
    // "[7,8,9]", and with the single material 8 as "[7,8]".
    const auto ids = MaterialIds();
    const std::string list = IsOne ? fmt::format("[{},{}]", SynItem->ItemId, ids[0])
                                   : fmt::format("[{},{},{}]", SynItem->ItemId, ids[1], ids[2]);
    // Remembered apart from SynItem, which may have been cleared by the time ShowReward runs.
    mergeMainId_ = SynItem->ItemId;
    eng::Ref<RoleSyntheticView> me(this);
    Merge::Request(1, list, btn_comp.Get(), 27, [me] {
        if (!me) return;
        Show(me->obj_comp, true);
        me->CallLater(kShowReward, kRewardDelay);
    });
}

// Ends a merge: shows the reward, lists the changed heroes, reports the upgrade and returns the
// screen to its empty state.
void RoleSyntheticView::ShowReward() {
    const auto backpack = Merge::ShowMerged(true);
    RefreshEquips(-1);
    for (const auto& entry : backpack) {
        if (!entry || !RoleItem_select) continue;
        RoleItem& main = *RoleItem_select;
        // The main takes on its merged level and quality first, so that the event below reports
        // the values after the merge.
        if (entry->id == mergeMainId_) main.Init(entry->id, entry->itemId, entry->lv, entry->quality);
        if (AnalysisManager* analysis = AnalysisManager::Instance())
            analysis->Analysis("character_upgrade",
                               {{"character_id", main.CharId},
                                {"level_int", std::to_string(GameData::level_int)},
                                {"upgrade_type", "2"},
                                {"after_level", std::to_string(main.Level)},
                                {"after_quality", std::to_string(Quality(main))},
                                {"is_use", PlayerData::NowUseRoleCharId == main.CharId ? "1" : "0"}});
    }
    // This comes after the loop because it resets the main cell from which the events are read.
    SetDown(nullptr, false);
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(44);
    Show(obj_comp, false);
    if (btn_comp) btn_comp->SetInteractable(true);
}

// Merges in one go without a list of ids, unlike compBtnEvent. The result is shown in the AniSyn
// view instead of here.
void RoleSyntheticView::synBtnEvent() {
    eng::Ref<RoleSyntheticView> me(this);
    Merge::Request(2, std::nullopt, btn_syn.Get(), 27, [me] {
        // The button is released before the hub is looked up, so it becomes usable again even when
        // there is no hub.
        if (me && me->btn_syn) me->btn_syn->SetInteractable(true);
        LobbyUIController* hub = LobbyUIController::Instance();
        if (!hub) return;
        hub->OpenView(ViewType::AniSyn);
        // The item type is set after the view has been opened; 1 is also what the merge helpers
        // above are given for heroes.
        if (auto* ani = LobbyUIController::FieldComp<::AniSyntheticView>(&LobbyUIController::AniSyntheticView))
            ani->SetItemType(1);
    });
}

void RoleSyntheticView::CloseView() {
    // The screen hides itself before the hero view opens, and this happens even when there is no
    // hub to open it.
    Owner().SetActive(false);
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub) return;
    if (hub->DownBtns) hub->DownBtns->Owner().SetActive(false);
    hub->OpenView(ViewType::Role);
    if (hub->TopInfos) hub->TopInfos->Owner().SetActive(true);
}
