/*
 * Builds, fills and drives an equipment cell. Register describes the cell's parts once, Make
 * creates a cell from them, and InitData turns an item's id, level and quality into pictures, stat
 * value, level cap and skills, keeping copies of the table rows for later calls. UpdateContent
 * feeds InitData from a bag record, then sets dots, marks and locks from the shared Merge
 * selection. Clicks pass through the lobby hub's press animation before they reach the merge view
 * or the info panel. Outside the game scene a per-frame check compares the player's coins and
 * drawings with the upgrade cost and runs the arrow.
 */
#include "lobby/gear/EquipItem.h"

#include "core/player/BackpackItemData.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/services/AnalysisManager.h"
#include "core/services/GameDebug.h"
#include "core/services/UIConst.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_combine_formula.h"
#include "core/tables/Template/static_gear_paper.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/gear/EquipInfoPanel.h"
#include "lobby/gear/EquipView.h"
#include "lobby/gear/ServiceDeck.h"
#include "lobby/shell/LobbyUIController.h"

#include <fmt/format.h>
#include <algorithm>

namespace {

// The template places its parts from this size: the type badge, for example, sits at x = -120 / 2
// + 20 = -40 and y = 120 / 2 - 20 = 40.
constexpr eng::Vec2 kCell{120, 120};
// The record Status that UpdateContent turns into IsUse.
constexpr int kWorn = 2;
// Target height and duration handed to the arrow's bounce tween in ShowUpTip.
constexpr float kArrowY = -37;
constexpr float kArrowLeg = 0.5f;

eng::RectNode* Part(const char* name, eng::SceneObject& parent, eng::Vec2 size, eng::Vec2 at = {0, 0}) {
    eng::RectNode* rect = eng::RectNode::Create(name, &parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

// Pictures take no touches, so a tap on the icon, a badge or a mark is left to Btn_click.
eng::Image* Picture(const char* name, eng::SceneObject& parent, eng::Vec2 size, eng::Vec2 at, eng::Color color) {
    auto* image = Part(name, parent, size, at)->Owner().AddComp<eng::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

void Show(const eng::Ref<eng::Image>& image, bool on) {
    if (image) image->Owner().SetActive(on);
}

void Show(const eng::Ref<eng::SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// A null sprite leaves the present picture in place instead of blanking it.
void SetSprite(const eng::Ref<eng::Image>& image, eng::SpriteRef sprite) {
    if (image && sprite) image->SetSprite(std::move(sprite));
}

// The qualities with a "+1"/"+2" step.
bool SubTier(int quality) { return quality % 10 != 0; }

}  // namespace

void EquipItem::Register() {
    // Make calls Register for every cell, so a template that is already there must end the call
    // early.
    if (eng::Templates::Has(kTemplate)) return;
    eng::Templates::Register(kTemplate, [](eng::SceneObject& root) {
        auto* rect = root.AddComp<eng::RectNode>();
        rect->SetSizeDelta(kCell);
        // The cell's own image: what the dim mask and CloseChackInPut reach besides the children.
        root.AddComp<eng::Image>()->SetColor(eng::kClear);
        EquipItem* cell = root.AddComp<EquipItem>();
        cell->img_equipIconBg = Picture("img_equipIconBg", root, kCell, {0, 0}, eng::kWhite);
        cell->img_equipIcon = Picture("img_equipIcon", root, kCell - eng::Vec2{24, 24}, {0, 0}, eng::kWhite);
        cell->img_equipTypeBg =
            Picture("img_equipTypeBg", root, {36, 36}, {-kCell.x / 2 + 20, kCell.y / 2 - 20}, eng::kWhite);
        cell->img_equipTypeIcon =
            Picture("img_equipTypeIcon", cell->img_equipTypeBg->Owner(), {30, 30}, {0, 0}, eng::kWhite);
        cell->trans_quaImg = Picture("trans_quaImg", root, {34, 34}, {kCell.x / 2 - 20, kCell.y / 2 - 20}, eng::kWhite);
        cell->img_quaUp = Picture("img_quaUp", cell->trans_quaImg->Owner(), {24, 24}, {0, 0}, eng::kWhite);
        auto* lv = Part("text_level", root, {kCell.x, 30}, {0, -kCell.y / 2 + 15})->Owner().AddComp<eng::Label>();
        lv->SetFontSize(22);
        lv->SetAlignment(eng::TextAnchor::MiddleCenter);
        lv->SetRaycastTarget(false);
        cell->text_level = lv;
        eng::Image* use =
            Picture("trans_use", root, {30, 30}, {kCell.x / 2 - 15, -kCell.y / 2 + 15}, {0.3f, 0.9f, 0.3f, 1});
        cell->trans_use = &use->Owner();
        use->Owner().SetActive(false);
        eng::Image* select = Picture("img_select", root, kCell, {0, 0}, {1, 0.85f, 0.2f, 0.45f});
        cell->trans_select = &select->Owner();
        select->Owner().SetActive(false);
        eng::Image* lock = Picture("img_lock", root, {48, 48}, {0, 0}, {0.1f, 0.1f, 0.1f, 0.8f});
        cell->trans_lock = &lock->Owner();
        lock->Owner().SetActive(false);
        // Both dots sit at the same spot (120 / 2 - 8 = 52 on each axis). They stay separate
        // objects because the merge grid drives this one and the bag's empty-slot hint drives
        // img_redDotForEquip.
        cell->img_redDot =
            Picture("img_redDot", root, {24, 24}, {kCell.x / 2 - 8, kCell.y / 2 - 8}, {1, 0.15f, 0.15f, 1});
        cell->img_redDot->Owner().SetActive(false);
        cell->img_redDotForEquip =
            Picture("img_redDotForEquip", root, {24, 24}, {kCell.x / 2 - 8, kCell.y / 2 - 8}, {1, 0.15f, 0.15f, 1});
        cell->img_redDotForEquip->Owner().SetActive(false);
        cell->img_up = Picture("img_up", root, {30, 36}, {kCell.x / 2 - 18, 0}, {0.3f, 1, 0.3f, 1});
        cell->img_up->SetSprite(eng::Sprite::LoadOrPlaceholder("Sprite/img_up", {30, 36}));
        // Starts hidden to agree with isShowUp being false; ShowUpTip starts the bounce on the
        // change from one to the other.
        cell->img_up->Owner().SetActive(false);
        // The tap target over the whole cell: transparent, but it takes touches.
        eng::SceneObject& click = Part("Btn_click", root, kCell)->Owner();
        click.AddComp<eng::Image>()->SetColor(eng::kClear);
        cell->Btn_click = click.AddComp<eng::Button>();
        cell->cellRect = rect;
    });
}

EquipItem* EquipItem::Make(std::string_view path, eng::SceneObject& parent) {
    // Registration comes first so that kTemplate can be instantiated even by the first caller.
    Register();
    eng::SceneObject* cell = eng::Templates::Instantiate(path, &parent);
    return cell ? cell->GetComp<EquipItem>() : nullptr;
}

// --- numbers ---------------------------------------------------------------------------

int32_t EquipItem::ValueOf(int32_t lv, ::EquipType slot, const Template::static_upgrade_data& rules) {
    // BaseHp decides the kind of stat: a nonzero one makes this an HP item, and its attack columns
    // are ignored. With 30 from the level column, BaseHp 100 and EvolveHp 20 the value is 150.
    const int32_t perLevel = PlayerData::GetPropertyEquipValue(lv, static_cast<int>(slot));
    if (rules.BaseHp != 0) return perLevel + rules.BaseHp + rules.EvolveHp;
    return perLevel + rules.BaseAtk + rules.EvolveATK;
}

std::vector<int32_t> EquipItem::SkillsOf(const Template::static_gear_data& gear, int32_t quality) {
    std::vector<int32_t> skills;
    const std::pair<int32_t, int32_t> tiers[] = {
        {20, gear.GreenSkill}, {30, gear.BlueSkill}, {40, gear.PurpleSkill}, {50, gear.GoldSkill}, {60, gear.RedSkill}};
    // Tiers add up, lowest first. Quality 42 passes 20, 30 and 40, so it yields the green, blue
    // and purple skills, less those whose id is not positive.
    for (const auto& [from, id] : tiers)
        if (quality >= from && id > 0) skills.push_back(id);
    return skills;
}

void EquipItem::InitData(int32_t itemId, const std::string& weaponId, bool isUse, int32_t lv, int32_t qualityType,
                         bool inGameScene) {
    WeaponId = weaponId;
    InGameScene = inGameScene;
    ItemId = itemId;
    IsUse = isUse;
    if (IsQualityType(qualityType)) {
        QualityType = static_cast<::QualityType>(qualityType);
    } else {
        // The fill goes on after a bad quality, with the QualityType the cell already had;
        // everything below reads that field and not the argument.
        GameDebug::LogError(fmt::format("equipment cell {}: no quality {}", weaponId, qualityType));
    }
    const int quality = static_cast<int>(QualityType);
    const auto* gear = Template::static_gear_data::Tables.Get(TabGet::Get_static_gear_data_ORDERID(weaponId));
    // The rows are kept as copies for ChangeIcon and Upgrade. A fill without a gear row empties
    // them, so a reused cell doesn't keep the last item's numbers.
    tab_ = gear ? std::optional(*gear) : std::nullopt;
    if (gear) EquipType = static_cast<::EquipType>(gear->Type);
    const auto* rules =
        gear ? Template::static_upgrade_data::Tables.Get(TabGet::Get_static_upgrade_data_ORDERID(gear->Type, quality))
             : nullptr;
    tabUpgrade_ = rules ? std::optional(*rules) : std::nullopt;

    if (img_equipIconBg) {
        if (eng::SpriteRef frame = UIConst::GetQualityTypeSpriteBg(1, quality))
            img_equipIconBg->SetSprite(frame);
        else
            img_equipIconBg->SetColor(UIConst::GetQualityColor(quality));
    }
    if (gear && img_equipIcon)
        img_equipIcon->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/" + gear->ImageId, {96, 96}));
    SetSprite(img_equipTypeBg, UIConst::GetQualityTypeSpriteBg(2, quality));
    if (gear) {
        const auto& icons = UIConst::spriteEquipTypeIcon;
        // Gear types count from 1 and the icon list from 0, so type 1 takes entry 0. A type
        // outside the list leaves the icon alone.
        if (icons && gear->Type >= 1 && std::size_t(gear->Type) <= icons->size())
            SetSprite(img_equipTypeIcon, (*icons)[std::size_t(gear->Type - 1)]);
    }
    SetSprite(trans_quaImg, UIConst::GetQualityTypeSpriteBg(3, quality));
    // The badge shows for stepped qualities only: 42 % 10 = 2 shows it with numeral 2, while 40
    // hides it. img_quaUp is its child and is hidden along with it.
    Show(trans_quaImg, SubTier(quality));
    SetSprite(img_quaUp, UIConst::GetRomanNumeral(quality % 10));

    level = lv;
    if (text_level) text_level->SetText(fmt::format("Lv.{}", level));
    Maxlevel = rules ? rules->LevelCap : 0;
    // Must use the same BaseHp test as ValueOf, or the kind would no longer match the number in
    // Value.
    ValueType = rules && rules->BaseHp != 0 ? 2 : 1;

    if (img_equipIcon && img_equipIcon->GetSprite()) {
        img_equipIcon->SetNativeSize();
        const float width = cellRect ? cellRect->Size().x : kCell.x;
        // The icon takes its sprite's own size and is then scaled to the cell: a width of 120
        // gives 120 / 200 * 0.5 = 0.3.
        img_equipIcon->GetTransform().SetLocalScale(eng::Vec3(width / 200.0f * 0.5f));
    }
    // Needs level and EquipType, both set above, so it can't move ahead of them.
    Value = rules ? ValueOf(level, EquipType, *rules) : 0;
    weaponSkills = gear ? SkillsOf(*gear, quality) : std::vector<int32_t>{};

    if (Btn_click) {
        // Cells are filled again and again; without the removal one tap would fire once per fill.
        // This also drops a listener set by RefreshClickAddListener, so call that after InitData.
        Btn_click->OnClickEvent().RemoveAllListeners();
        Btn_click->OnClickEvent().AddListener([this] { BtnClickEvent(); });
    }
}

void EquipItem::UpdateContent(const EquipItemData& itemData) {
    const BackpackItemData* record = itemData.BackpackItemData.get();
    if (!record) {
        GameDebug::LogError(fmt::format("equipment grid: entry {} has no record", itemData.Index()));
        return;
    }
    InitData(record->ItemId, record->NameId, record->Status == kWorn, record->Level,
             static_cast<int>(record->QualityType), false);
    // A record whose gear has no row (logged) still answers for its slot.
    if (!tab_) EquipType = record->EquipType;
    if (PlayerData* player = GameData::PlayerData.get()) {
        auto& cells = player->AllEquips;
        // A recycled cell passes here on each refill, so it is looked up by address and added to
        // AllEquips once.
        const bool known = std::any_of(cells.begin(), cells.end(), [this](const auto& c) { return c.Get() == this; });
        if (!known) cells.emplace_back(this);
    }
    if (!Merge.Shown) {
        const LobbyUIController* hub = LobbyUIController::Instance();
        // In the bag the equipment dot marks an item whose slot has a deck with nothing bound to
        // it.
        if (hub && hub->EquipView)
            for (const auto& deck : hub->EquipView->ServiceDecks)
                if (deck && deck->EquipType == record->EquipType) SetRedDotActive(!deck->BindEquip, false, true);
        return;
    }
    // The merge grid has no upgrade arrow; ShowUpTip checks this flag each frame.
    setActive = false;
    SetRedDotActive(record->IsCanSyn, true, false);
    // Until a main item is chosen every cell is unmarked, unmasked and open to taps.
    if (!Merge.SynItem) {
        SetSynState(false, false);
        return;
    }
    const auto [selected, locked] = MergeLock(*this, *Merge.SynItem, Merge.materialIds);
    SetSynState(selected, locked);
}

std::pair<bool, bool> EquipItem::MergeLock(const EquipItem& cell, const EquipItem& main,
                                           const std::array<int32_t, 3>& materialIds) {
    const int mainQuality = static_cast<int>(main.QualityType);
    const int quality = static_cast<int>(cell.QualityType);
    const auto* formula =
        Template::static_combine_formula::Tables.Get(TabGet::Get_static_combine_formula_ORDERID(mainQuality));
    // With cost type 1 the material must be the same gear. Otherwise, and also without a formula
    // row, the quality family decides: 40 and 42 both divide to 4 and match, 30 doesn't.
    const bool mismatch =
        formula && formula->CostType == 1 ? cell.WeaponId != main.WeaponId : quality / 10 != mainQuality / 10;
    // The main item returns before the lock rules, so it stays tappable even when worn or of a
    // stepped quality. ItemId is compared, not the cell's address.
    if (cell.ItemId == main.ItemId) return {true, false};
    const bool selected = std::find(materialIds.begin(), materialIds.end(), cell.ItemId) != materialIds.end();
    // For a main item of quality 42 matched by family, a 41 is locked for its step, and a 40 is
    // open unless it is worn.
    const bool locked = mismatch || SubTier(quality) ? true : cell.IsUse;
    return {selected, locked};
}

// --- dots, selection, mask and click -----------------------------------------------------------

void EquipItem::SetRedDotActive(bool active, bool setCanSyn, bool isEquipDot) {
    if (setCanSyn) IsCanSyn = active;
    Show(isEquipDot ? img_redDotForEquip : img_redDot, active);
}

void EquipItem::SetSynState(bool isSelectToSyn, bool islock) {
    IsSelectToSyn = isSelectToSyn;
    Show(trans_select, isSelectToSyn);
    Show(trans_lock, islock);
    Show(trans_use, IsUse);
    // Selected and locked cells are both dimmed, but only a lock blocks the button, so a selected
    // cell can still be tapped.
    SetMaterialMASK(isSelectToSyn || islock);
    setBtnClick(!islock);
}

void EquipItem::SetMaterialMASK(bool isMask) {
    const LobbyUIController* hub = LobbyUIController::Instance();
    // A null material lifts the mask, so the same loop serves both directions.
    eng::MaterialRef mask = isMask && hub ? hub->MASK_material : nullptr;
    for (eng::Image* image : Owner().GetCompsInChildren<eng::Image>()) {
        const std::string& name = image->Owner().Name();
        // The selection and lock marks lie over the dimmed cell and keep their own look.
        if (name == "img_tipBg" || name == "img_select" || name == "img_lock") continue;
        image->SetMaterial(mask);
    }
}

void EquipItem::setBtnClick(bool enabled) {
    if (Btn_click) Btn_click->SetInteractable(enabled);
}

void EquipItem::CloseChackInPut() {
    // This reaches Btn_click's image too, which is what stops the taps. No method of the cell
    // turns the touches back on.
    for (eng::Visual* visual : Owner().GetCompsInChildren<eng::Visual>(true)) visual->SetRaycastTarget(false);
}

void EquipItem::RefreshClickAddListener(std::function<void()> action, bool) {
    if (!Btn_click) return;
    Btn_click->OnClickEvent().RemoveAllListeners();
    if (!action) {
        Btn_click->OnClickEvent().AddListener([this] { BtnClickEventOfSyn(); });
        return;
    }
    Btn_click->OnClickEvent().AddListener([this, action = std::move(action)] {
        // Without a hub there is no press animation, and the action runs at once so that the tap
        // isn't lost.
        if (LobbyUIController* hub = LobbyUIController::Instance())
            hub->ClickAni(GetTransform(), action);
        else
            action();
    });
}

void EquipItem::BtnClickEventOfSyn() {
    if (LobbyUIController* hub = LobbyUIController::Instance()) hub->ClickAni(GetTransform(), nullptr);
}

void EquipItem::BtnClickEvent() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub) return;
    // The callback is handed to the animation and may find the cell gone, so it holds a Ref and
    // tests it instead of using this.
    eng::Ref<EquipItem> self(this);
    hub->ClickAni(GetTransform(), [self] {
        if (!self) return;
        // Read when the callback runs, so the merge view's state at that moment decides where the
        // click goes.
        if (Merge.Shown) {
            if (Merge.Select) Merge.Select(*self);
            return;
        }
        if (auto* panel = LobbyUIController::FieldComp<::EquipInfoPanel>(&LobbyUIController::EquipInfoPanel))
            panel->OpenPanel(*self);
    });
}

void EquipItem::ChangeIcon(eng::SpriteRef sprite) {
    if (!img_equipIcon) return;
    if (sprite) {
        img_equipIcon->SetSprite(std::move(sprite));
    } else if (tab_) {
        img_equipIcon->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/" + tab_->ImageId, {96, 96}));
    }
}

void EquipItem::setLevelTextActive(bool isShow, int32_t lv) {
    if (!text_level) return;
    text_level->SetEnabled(isShow);
    // A level of 0 stands for the cell's own. Another number changes just the text, not level or
    // Value.
    text_level->SetText(fmt::format("Lv.{}", lv == 0 ? level : lv));
}

void EquipItem::Upgrade(int32_t lv) {
    level = lv;
    // Quality stays the same here, so the level cap and skills from InitData remain valid and only
    // the value is worked out again.
    Value = tabUpgrade_ ? ValueOf(level, EquipType, *tabUpgrade_) : 0;
    if (text_level) text_level->SetText(fmt::format("Lv.{}", level));
    PlayerData* player = GameData::PlayerData.get();
    if (auto record = player ? player->GetBackpackItem(ItemId) : nullptr)
        record->Level = lv;
    else
        GameDebug::LogError(fmt::format("equipment upgrade: no record {}", ItemId));
    if (AnalysisManager* analysis = AnalysisManager::Instance())
        analysis->Analysis("equipment_upgrade", {{"equipment_id", WeaponId},
                                                 {"level_int", std::to_string(GameData::level_int)},
                                                 {"upgrade_type", "1"},
                                                 {"after_level", std::to_string(lv)},
                                                 {"after_quality", std::to_string(static_cast<int>(QualityType))},
                                                 {"is_use", IsUse ? "True" : "False"}});
}

// --- the upgrade arrow ------------------------------------------------------------------------

void EquipItem::ShowUpTip() {
    const auto* cost = Template::static_gear_paper::Tables.Find(level);
    const auto& props = PlayerData::PropsData;
    // Exact amounts are enough, but the level must be below the cap: at level 20 with cap 20 the
    // check fails. A level without a cost row fails as well.
    IsCandUp = cost && PlayerData::Coin >= cost->Gold && props && props->GetDrawingsNumber(EquipType) >= cost->Amount &&
               level < Maxlevel;
    const eng::SceneObject* parent = Owner().Parent();
    const bool underRoot = parent && parent->Name() == "Root";
    const bool shown = IsUse && IsCandUp && setActive && !underRoot;
    // This switches the text's object while setLevelTextActive switches its component, so the
    // level is visible only when both are on.
    if (text_level) text_level->Owner().SetActive(!underRoot);
    if (!img_up) return;
    img_up->Owner().SetActive(shown);
    // This runs every frame; isShowUp lets the tween start once when the arrow appears, not anew
    // each frame.
    if (shown && !isShowUp) {
        isShowUp = true;
        bounce_ = eng::TransformTweens::MoveLocalY(img_up->GetTransform(), kArrowY, kArrowLeg);
        bounce_->Looped(-1, eng::LoopMode::Yoyo);
    } else if (!shown && isShowUp) {
        StopBounce();
    }
}

void EquipItem::StopBounce() {
    isShowUp = false;
    // The field is emptied before the stop, so a repeated call, such as the one from OnDestroyed,
    // finds nothing to do.
    if (auto tween = std::exchange(bounce_, nullptr)) tween->Stop();
}

void EquipItem::OnFrame() {
    // Cells drawn inside the game scene skip the check, so their arrow and level text are left as
    // they were set.
    if (!InGameScene) ShowUpTip();
}

// The bounce loops without end and moves a child of this cell, so it has to stop when the cell
// goes.
void EquipItem::OnDestroyed() { StopBounce(); }
