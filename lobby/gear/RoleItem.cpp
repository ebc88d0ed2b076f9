/*
 * Builds and drives one hero cell: frame, portrait, level text, badges and a tap target. Make
 * instantiates a template that Register adds on first use, and UpdateContent then fills the cell
 * from a backpack record through Init, which sets the look first and reads stats, skills and cost
 * from the tables after it. While the merge view is showing, UpdateContent also marks the cell as
 * main, chosen or locked by comparing it with SynMain. A tap plays the hub's click animation and
 * ends in the merge view or the detail panel. UpGradeLevel changes the level in both the cell and
 * the backpack record.
 */
#include "lobby/gear/RoleItem.h"

#include "core/player/BackpackItemData.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/services/AnalysisManager.h"
#include "core/services/GameDebug.h"
#include "core/services/UIConst.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_character_attribute.h"
#include "core/tables/Template/static_character_upgrade.h"
#include "core/tables/Template/static_combine_formula.h"
#include "core/tables/Template/static_upgrade_data.h"
#include "core/tables/Template/static_weapon_attribute.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/gear/GearRecords.h"
#include "lobby/gear/RoleInfoPanel.h"
#include "lobby/gear/RoleSyntheticView.h"
#include "lobby/shell/LobbyUIController.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr eng::Vec2 kCell{120, 120};
constexpr int kTopTier = 3;
constexpr float kIconScale = 0.6f;
constexpr float kIconBase = 200;

eng::RectNode* Child(const char* name, eng::SceneObject& parent, eng::Vec2 size, eng::Vec2 at = {0, 0}) {
    eng::RectNode* rect = eng::RectNode::Create(name, &parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

// Marks start hidden and let touches through, so showing one over the cell does not block the tap
// target.
eng::Image* Mark(const char* name, eng::SceneObject& parent, eng::Vec2 size, eng::Vec2 at, eng::Color color) {
    auto* image = Child(name, parent, size, at)->Owner().AddComp<eng::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    image->Owner().SetActive(false);
    return image;
}

// Tests the whole parent chain, so a view that is active itself but sits under a hidden parent
// does not count as showing.
bool MergeViewShowing() {
    const LobbyUIController* hub = LobbyUIController::Instance();
    return hub && hub->RoleSyntheticView && hub->RoleSyntheticView->ActiveInHierarchy();
}

// Every picture of the cell takes `material` (inactive ones and the merge marks' own excepted).
void Tint(eng::SceneObject& root, const eng::MaterialRef& material) {
    for (eng::Image* image : root.GetCompsInChildren<eng::Image>(false)) {
        // The skipped names must match the ones given in Register; a mark renamed there would
        // start taking the mask material.
        const std::string& name = image->Owner().Name();
        if (name == "img_tipBg" || name == "img_select" || name == "img_lock") continue;
        image->SetMaterial(material);
    }
}

}  // namespace

// Creates the four basic parts without adding a RoleItem, which is left to Register.
RoleItem::Look RoleItem::LayOutCell(eng::SceneObject& root) {
    root.AddComp<eng::RectNode>()->SetSizeDelta(kCell);
    auto* bg = Child("Bg", root, kCell)->Owner().AddComp<eng::Image>();
    bg->SetRaycastTarget(false);
    auto* icon = Child("Icon", root, kCell - eng::Vec2{24, 24})->Owner().AddComp<eng::Image>();
    icon->SetRaycastTarget(false);
    // The 30-high strip is centred at -60 + 15 = -45, so its outer edge lies on the cell's edge at
    // -60.
    auto* lv = Child("Lv", root, {kCell.x, 30}, {0, -kCell.y * 0.5f + 15})->Owner().AddComp<eng::Label>();
    lv->SetFontSize(22);
    lv->SetAlignment(eng::TextAnchor::MiddleCenter);
    lv->SetRaycastTarget(false);
    // The tap target over the whole cell: transparent, but it takes touches.
    eng::SceneObject& click = Child("ButtonClick", root, kCell)->Owner();
    click.AddComp<eng::Image>()->SetColor(eng::kClear);
    // The values are positional and must stay in the order of Look's members.
    return {bg, icon, lv, click.AddComp<eng::Button>()};
}

// Safe to repeat: Make calls it each time, and the Has test turns later calls into no-ops.
void RoleItem::Register() {
    if (eng::Templates::Has(kTemplate)) return;
    eng::Templates::Register(kTemplate, [](eng::SceneObject& root) {
        const Look look = LayOutCell(root);
        RoleItem* cell = root.AddComp<RoleItem>();
        cell->bg = look.bg;
        cell->icon = look.icon;
        cell->lvText = look.lv;
        cell->buttonClick = look.button;
        const float half = kCell.x * 0.5f;
        cell->fx = &Mark("fx_S", root, kCell + eng::Vec2{16, 16}, {0, 0}, {1, 0.85f, 0.3f, 0.5f})->Owner();
        // First sibling puts the glow behind the frame. It is 136 wide against the cell's 120, so
        // a rim of 8 shows on each side.
        cell->fx->SetAsFirstSibling();
        cell->trans_quaImg = Mark("trans_quaImg", root, {34, 34}, {-half + 20, half - 20}, {0.95f, 0.75f, 0.2f, 1});
        cell->img_quaUp = Mark("img_quaUp", cell->trans_quaImg->Owner(), {24, 24}, {0, 0}, eng::kWhite);
        // Mark hides what it creates, but this numeral is a child of trans_quaImg and is shown or
        // hidden with it, so its own object stays active.
        cell->img_quaUp->Owner().SetActive(true);
        cell->img_S = Mark("img_S", root, {34, 34}, {half - 20, half - 20}, {1, 0.35f, 0.2f, 1});
        cell->img_S->SetSprite(eng::Sprite::LoadOrPlaceholder("Sprite/icon_S", {34, 34}));
        cell->img_redDot = Mark("img_redDot", root, {22, 22}, {half - 8, half - 8}, {0.95f, 0.15f, 0.1f, 1});
        cell->trans_use = &Mark("trans_use", root, {40, 24}, {-half + 24, -half + 36}, {0.2f, 0.8f, 0.3f, 1})->Owner();
        cell->trans_select = &Mark("img_select", root, kCell, {0, 0}, {0.3f, 0.9f, 1, 0.35f})->Owner();
        cell->trans_lock = &Mark("img_lock", root, {44, 44}, {0, 0}, {0.1f, 0.1f, 0.1f, 0.8f})->Owner();
        // The tap target stays on top.
        cell->buttonClick->Owner().SetAsLastSibling();
    });
}

// Null when the path instantiates nothing or the new object carries no RoleItem, so callers must
// test the result.
RoleItem* RoleItem::Make(std::string_view path, eng::SceneObject& parent) {
    Register();
    eng::SceneObject* cell = eng::Templates::Instantiate(path, &parent);
    return cell ? cell->GetComp<RoleItem>() : nullptr;
}

// The cell keeps the row id rather than a pointer and looks it up on each call; 0 means Init found
// no row.
const Template::static_character_attribute* RoleItem::Tab() const {
    return tabId_ ? Template::static_character_attribute::Tables.Find(tabId_) : nullptr;
}

const Template::static_upgrade_data* RoleItem::TabUpgrade() const {
    return tabUpgradeId_ ? Template::static_upgrade_data::Tables.Find(tabUpgradeId_) : nullptr;
}

// Adds hero base, quality bonus and level bonus; the weapon adds to Dph but not to HP. All three
// rows are checked before `out` is written, so a false return leaves it untouched.
bool RoleItem::ComputeStats(const std::string& charId, int32_t level, int32_t qualityType, Stats& out) {
    const auto* tab =
        Template::static_character_attribute::Tables.Find(TabGet::Get_static_character_attribute_ORDERID(charId));
    const auto* up =
        Template::static_upgrade_data::Tables.Find(TabGet::Get_static_upgrade_data_ORDERID(1, qualityType));
    const auto* weapon = tab ? Template::static_weapon_attribute::Tables.Find(tab->Weapon) : nullptr;
    if (!tab || !up || !weapon) return false;
    out.HP = tab->Hp + up->EvolveHp;
    out.Dph = tab->Dph + weapon->Dph + up->EvolveATK;
    // The callback holds `out` by reference, and ReadStats uses the sums right after the return,
    // so it has to run within this call.
    PlayerData::GetPropertyRoleValue(level, [&out](int atk, int hp) {
        out.HP += hp;
        out.Dph += atk;
    });
    return true;
}

// Works on a local copy, so a missing row leaves the previous HP and Dph in place.
bool RoleItem::ReadStats() {
    Stats stats;
    if (!ComputeStats(CharId, Level, static_cast<int>(QualityType), stats)) {
        GameDebug::LogError(fmt::format("hero cell {}: no weapon row", CharId));
        return false;
    }
    HP = stats.HP;
    Dph = stats.Dph;
    return true;
}

// The row is keyed by the current Level, so this must run after Level changes. Zeroing first keeps
// the previous level's price from surviving when there is no row.
void RoleItem::ReadCost() {
    needCoin = needExpBottle = 0;
    // The highest level has no next step: nothing to pay, and the panel hides the cost.
    const auto* cost = Template::static_character_upgrade::Tables.Find(Level);
    if (!cost) return;
    needCoin = cost->Gold;
    needExpBottle = cost->Amount;
}

void RoleItem::ShowLevel() {
    if (lvText) lvText->SetText(fmt::format("Lv.{}", Level));
}

// Can run repeatedly on one cell, since UpdateContent calls it for each record it is given. The
// level, quality and id fields come first because the look, ReadStats and ReadCost read them.
void RoleItem::Init(int32_t itemId, const std::string& charId, int32_t level, int32_t qualityType) {
    ItemId = itemId;
    CharId = charId;
    OrderId = TabGet::Get_static_character_attribute_ORDERID(charId);
    Level = level;
    if (IsQualityType(qualityType)) {
        QualityType = static_cast<::QualityType>(qualityType);
    } else {
        // An unknown quality is logged and the cell carries on with the QualityType it already
        // had.
        GameDebug::LogError(fmt::format("hero cell {}: no quality {}", charId, qualityType));
    }
    const int quality = static_cast<int>(QualityType);
    // The look first: a display cell shows its hero even when a stat row is missing.
    if (fx) fx->SetActive(false);
    if (bg) {
        if (eng::SpriteRef frame = UIConst::GetQualityTypeSpriteBg(1, quality))
            bg->SetSprite(frame);
        else
            bg->SetColor(UIConst::GetQualityColor(quality));
    }
    if (icon) {
        icon->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/" + charId, {100, 100}));
        icon->SetNativeSize();
        const eng::RectNode* parent = icon->Owner().GetComp<eng::RectNode>()->ParentRect();
        // In a 120-wide parent the scale is 120 / 200 * 0.6 = 0.36, applied on top of the sprite's
        // native size set above.
        const float scale = (parent ? parent->SizeDelta().x : kIconBase) / kIconBase * kIconScale;
        icon->GetTransform().SetLocalScale(eng::Vec3(scale, scale, 1));
    }
    ShowLevel();
    // The last digit is the plus step and the rest is the tier: 41 shows the badge with numeral I,
    // while 40 hides the badge and the numeral inside it.
    const bool plus = quality % 10 != 0;
    if (trans_quaImg) {
        trans_quaImg->Owner().SetActive(plus);
        if (plus)
            if (eng::SpriteRef badge = UIConst::GetQualityTypeSpriteBg(3, quality)) trans_quaImg->SetSprite(badge);
    }
    if (img_quaUp) img_quaUp->SetSprite(UIConst::GetRomanNumeral(quality % 10));
    if (buttonClick) {
        // Without the removal, a second Init would leave two listeners and one tap would be
        // handled twice.
        buttonClick->OnClickEvent().RemoveAllListeners();
        buttonClick->OnClickEvent().AddListener([this] { BtnClickEvent(); });
    }

    // Cleared before the lookups, so after an early return Tab and TabUpgrade give null for the
    // row that was not reached instead of the last hero's row.
    tabId_ = tabUpgradeId_ = 0;
    const auto* tab = Template::static_character_attribute::Tables.Get(OrderId);
    if (!tab) return;
    tabId_ = OrderId;
    if (img_S) img_S->Owner().SetActive(tab->Tier == kTopTier);
    const int upgradeRow = TabGet::Get_static_upgrade_data_ORDERID(1, quality);
    const auto* up = Template::static_upgrade_data::Tables.Get(upgradeRow);
    if (!up) return;
    tabUpgradeId_ = upgradeRow;
    MaxLevel = up->LevelCap;
    // Needs CharId, Level and QualityType from above; the weapon, skill and cost fields below are
    // refreshed only when it succeeds.
    if (!ReadStats()) return;
    WeaponId = tab->Weapon;
    SkillId = tab->Skill;
    GreenSkillId = tab->GreenSkill;
    BlueSkillId = tab->BlueSkill;
    PurpleSkillId = tab->PurpleSkill;
    GoldSkillId = tab->GoldSkill;
    RedSkillId = tab->RedSkill;
    CNname = tab->ChineseName;
    ReadCost();
    weaponSkills.clear();
    // Order matters: entry i unlocks at quality 20 + 10 * i. Quality 41 passes 20, 30 and 40, so
    // the green, blue and purple skills are added, less those whose id is not positive.
    const int32_t byTier[] = {GreenSkillId, BlueSkillId, PurpleSkillId, GoldSkillId, RedSkillId};
    for (int i = 0; i < 5; ++i)
        if (quality >= 20 + 10 * i && byTier[i] > 0) weaponSkills.push_back(byTier[i]);
}

// An entry without a record is logged and the cell keeps what it showed. The merge marks are
// worked out after Init because they compare the new ItemId, CharId and quality.
void RoleItem::UpdateContent(const EquipItemData& item) {
    const BackpackItemData* record = item.BackpackItemData.get();
    if (!record) {
        GameDebug::LogError(fmt::format("hero grid: entry {} has no record", item.Index()));
        return;
    }
    Init(record->ItemId, record->NameId, record->Level, static_cast<int>(record->QualityType));
    if (PlayerData* player = GameData::PlayerData.get()) {
        auto& cells = player->AllRoles;
        // A cell filled again is already in AllRoles; the search keeps it from being listed twice.
        if (std::find(cells.begin(), cells.end(), eng::Ref<RoleItem>(this)) == cells.end()) cells.emplace_back(this);
    }
    if (!MergeViewShowing()) return;
    setActive = false;
    SetRedDotActive(record->IsCanSyn);
    // With no main chosen yet, cells are neither selected nor locked.
    if (!SynMain) {
        SetSynState(false, false);
        return;
    }
    // Compared by ItemId, so a second copy of the same hero is not taken for the main and goes on
    // to the material tests.
    if (ItemId == SynMain->ItemId) {
        SetSynState(true, false);
        return;
    }
    const int mainQuality = static_cast<int>(SynMain->QualityType);
    const int quality = static_cast<int>(QualityType);
    const auto* formula = GearRecords::Formula(mainQuality);
    // A material must share the main's tier and not be a plus quality; with CostType 1 it must
    // also be the same hero. For a main of 40, a cell of 30 is locked because 3 differs from 4.
    // Without a formula the hero test is skipped.
    const bool mismatch = (formula && formula->CostType == 1 && CharId != SynMain->CharId) ||
                          quality / 10 != mainQuality / 10 || GearRecords::IsPlusQuality(quality);
    const auto* view = LobbyUIController::FieldComp<RoleSyntheticView>(&LobbyUIController::RoleSyntheticView);
    const auto ids = view ? view->MaterialIds() : std::array<int, 3>{};
    const bool selected = std::find(ids.begin(), ids.end(), ItemId) != ids.end();
    SetSynState(selected, mismatch || ItemId == PlayerData::NowUseRoleItemId);
}

// The level is capped first, so with MaxLevel 30 a request for 31 stores 30 in the cell, the
// record and the report. Writing the record matters because the next UpdateContent reads the level
// from there.
void RoleItem::UpGradeLevel(int32_t level) {
    Level = std::min(level, MaxLevel);
    if (PlayerData* player = GameData::PlayerData.get())
        if (auto record = player->GetBackpackItem(ItemId)) record->Level = Level;
    // Cost and stats derive from Level and must follow its change.
    ReadCost();
    ReadStats();
    ShowLevel();
    AnalysisManager::Instance()->Analysis("character_upgrade",
                                          {{"character_id", CharId},
                                           {"level_int", std::to_string(GameData::level_int)},
                                           {"upgrade_type", "1"},
                                           {"after_level", std::to_string(Level)},
                                           {"after_quality", std::to_string(static_cast<int>(QualityType))},
                                           {"is_use", PlayerData::NowUseRoleCharId == CharId ? "1" : "0"}});
}

// Holding exactly the cost is enough, and the hero guide must be at 1. The lookup uses find, so a
// missing guide entry means false and is not inserted. MaxLevel is not consulted here.
bool RoleItem::CanUpgrade() const {
    const auto* props = PlayerData::PropsData.get();
    const auto guide = PlayerData::NoviceGuide.find("guide_character");
    return props && PlayerData::Coin >= needCoin && props->ExpBottle >= needExpBottle &&
           guide != PlayerData::NoviceGuide.end() && guide->second == 1;
}

// A selected cell is masked but still takes taps; a locked one is masked and does not.
void RoleItem::SetSynState(bool isSelectToSyn, bool islock) {
    IsSelectToSyn = isSelectToSyn;
    if (trans_select) trans_select->SetActive(isSelectToSyn);
    if (trans_lock) trans_lock->SetActive(islock);
    const bool inUse = ItemId == PlayerData::NowUseRoleItemId;
    if (trans_use) trans_use->SetActive(inUse);
    bool mask = isSelectToSyn || islock;
    bool enabled = !islock;
    // The hero in use is never another main's material.
    if (inUse && SynMain && SynMain->ItemId != ItemId) {
        mask = true;
        enabled = false;
    }
    // Comes after the SetActive calls because Tint skips inactive pictures: the in-use mark has to
    // be on already to take the material.
    SetMaterialMASK(mask);
    setBtnClick(enabled);
}

void RoleItem::SetMaterialMASK(bool isMask) {
    const LobbyUIController* hub = LobbyUIController::Instance();
    // A null material takes the mask off; that also happens when there is no hub to supply one.
    Tint(Owner(), isMask && hub ? hub->MASK_material : nullptr);
}

// Replaces the tap handler set by Init, so call it after Init or UpdateContent, which would put
// BtnClickEvent back. An empty action leaves a tap that only plays the animation.
void RoleItem::RefreshClickAddListener(std::function<void()> action, bool) {
    if (!buttonClick) return;
    buttonClick->OnClickEvent().RemoveAllListeners();
    if (!action) {
        buttonClick->OnClickEvent().AddListener([this] { BtnClickEventOfSyn(); });
        return;
    }
    buttonClick->OnClickEvent().AddListener([this, action = std::move(action)] {
        if (LobbyUIController* hub = LobbyUIController::Instance())
            hub->ClickAni(GetTransform(), action);
        else
            action();
    });
}

// The target is chosen when the animation's callback runs, not at the tap, so a merge view opened
// or closed in between counts. While that view is showing, the detail panel is not opened.
void RoleItem::BtnClickEvent() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub) return;
    eng::Ref<RoleItem> self(this);
    hub->ClickAni(GetTransform(), [self] {
        // The cell may be gone by the time the callback runs.
        if (!self) return;
        if (MergeViewShowing()) {
            if (auto* view = LobbyUIController::FieldComp<RoleSyntheticView>(&LobbyUIController::RoleSyntheticView))
                view->OnCellTap(*self);
            return;
        }
        if (auto* panel = LobbyUIController::FieldComp<RoleInfoPanel>(&LobbyUIController::RoleInfoPanel))
            panel->OpenPanel(*self);
    });
}

void RoleItem::BtnClickEventOfSyn() {
    if (LobbyUIController* hub = LobbyUIController::Instance()) hub->ClickAni(GetTransform(), nullptr);
}

void RoleItem::SetRedDotActive(bool active) {
    if (img_redDot) img_redDot->Owner().SetActive(active);
}

void RoleItem::setBtnClick(bool enabled) {
    if (buttonClick) buttonClick->SetInteractable(enabled);
}

// Includes inactive visuals, so marks shown later stay untouchable too. The tap target's own image
// is among them, so the cell stops taking taps.
void RoleItem::CloseChackInPut() {
    for (eng::Visual* visual : Owner().GetCompsInChildren<eng::Visual>(true)) visual->SetRaycastTarget(false);
}

void RoleItem::SetFx(bool on) {
    if (fx) fx->SetActive(on);
}

// A null sprite brings back the hero's own icon, provided Init found its row; otherwise the
// picture stays. Size and scale remain as Init set them.
void RoleItem::ChangeIcon(eng::SpriteRef sprite) {
    if (!icon) return;
    if (sprite)
        icon->SetSprite(std::move(sprite));
    else if (Tab())
        icon->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/" + CharId, {100, 100}));
}

void RoleItem::setLevelTextActive(bool isShow, int32_t level) {
    if (!lvText) return;
    lvText->Owner().SetActive(isShow);
    lvText->SetText(fmt::format("Lv.{}", level == 0 ? Level : level));
}
