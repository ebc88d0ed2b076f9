/*
 * Builds the hero view in code, keeps its labels, model and bag grid in step with the player's
 * records, and reacts to its buttons. Split is the centre: it gathers the owned records, binds the
 * one in use to the fixed cell and feeds the rest to the grid. The labels are then read from the
 * cell that PlayerData::NowUseRoleItem points to, and the merge dot from the list that Split
 * refills, so a split has to come before that dot is asked for. Moves to other views go through
 * LobbyUIController, and the exit also ends the hero tutorial.
 */
#include "lobby/gear/RoleView.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/BackpackItemData.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/services/AnalysisManager.h"
#include "core/services/DeviceInfo.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/UIConst.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_character_attribute.h"
#include "core/tables/Template/static_upgrade_data.h"
#include "core/tables/Template/static_weapon_attribute.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/gear/GearRecords.h"
#include "lobby/gear/RoleInfoPanel.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/GridView.h"
#include "lobby/shell/GuideManager.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shell/UnLockTipPanel.h"
#include "lobby/shop/FirstPurchasePanel.h"
#include "lobby/shop/ShopView.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using W = HudWidgets;

// The id that btnExitEvent adds to the account's unlocked systems once the hero tutorial
// completes.
constexpr int kHeroesSystem = 10;
constexpr int kEquipmentUnlockIcon = 9;
// Anchor height used on notched screens: the view then ends at 97% of its parent's height.
constexpr float kNotchTop = 0.97f;
constexpr eng::Color kPanel{0.12f, 0.14f, 0.22f, 0.92f};
constexpr eng::Color kCaption{0.7f, 0.75f, 0.85f, 1};
constexpr eng::Color kDot{0.95f, 0.15f, 0.1f, 1};

// Two lookups: the key gives the row's order id in the language table, and that id gives the text
// in the current language.
std::string TextOfKey(const std::string& key) {
    return MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(key));
}

// The dot sits 12 units in from the button's upper right corner: a 230 x 96 button puts it at
// (103, 36) from the centre. It starts hidden, and the object is returned so that the caller can
// switch it.
eng::SceneObject* RedDot(eng::Button& button) {
    const eng::Vec2 size = button.Owner().GetComp<eng::RectNode>()->SizeDelta();
    eng::Image* dot = W::Picture("redDot", &button.Owner(), {size.x * 0.5f - 12, size.y * 0.5f - 12}, {26, 26}, kDot);
    dot->Owner().SetActive(false);
    return &dot->Owner();
}

eng::Label* Caption(std::string_view name, eng::SceneObject* parent, eng::Vec2 at, eng::Vec2 size, int font,
                    eng::TextAnchor align = eng::TextAnchor::MiddleLeft) {
    eng::Label* label = W::Text(name, parent, at, size, font);
    label->SetAlignment(align);
    return label;
}

// Changes the login data held in memory and sends nothing itself. It gives up if any link down to
// the game data is missing, creates the list on first use, and adds an id once only, so repeated
// exits leave no duplicates.
void AddSystem(int id) {
    const auto& login = AccountManager::Instance()->LoginData;
    if (!login || !login->body || !login->body->gameData) return;
    auto& systems = login->body->gameData->systemUnlock;
    if (!systems) systems = std::make_shared<std::vector<int32_t>>();
    if (std::find(systems->begin(), systems->end(), id) == systems->end()) systems->push_back(id);
}

void SetBarShown(bool shown) {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && hub->DownBtns) hub->DownBtns->Owner().SetActive(shown);
}

}  // namespace

// The view comes back without heroes in it: the grid and the hero cell are filled by the first
// AddRoleItem or RefreshRoleItems.
RoleView* RoleView::Build(eng::SceneObject& view) {
    // Only a newly added rect is stretched; one that the object already has keeps its layout.
    if (!view.GetComp<eng::RectNode>()) view.AddComp<eng::RectNode>()->Stretch();
    W::Picture("Bg", &view, {0, 0}, {1080, 1920}, {0.09f, 0.1f, 0.17f, 1});
    auto* self = view.AddComp<RoleView>();
    W::Text("Title", &view, {0, 760}, {600, 80}, 48, TextOfKey("sys_10"))->SetAlignment(eng::TextAnchor::MiddleCenter);
    self->btn_Exit = W::Button("btn_Exit", &view, {-440, 760}, {160, 90}, "<", {0.3f, 0.32f, 0.4f, 1});

    // The hero in use: its model, its cell, name, level and quality.
    eng::SceneObject* stage = &W::Node("rolesShownTra", &view, {0, 360}, {460, 460})->Owner();
    self->rolesShownTra = stage;
    // One hidden model for each row of the character table. The object is named by CharacterId
    // because RefreshShowRole picks the model to show by comparing that name.
    for (const auto& row : Template::static_character_attribute::Tables) {
        eng::Image* model = W::Picture(row.CharacterId, stage, {0, 0}, {420, 420});
        model->SetSprite(eng::Sprite::LoadOrPlaceholder(fmt::format("Figures/Hero{}", row.OrderId), {420, 420}));
        model->SetPreserveAspect(true);
        model->Owner().SetActive(false);
    }
    // If the template can't be made, EquipeRole stays empty and Split then binds no hero. The cell
    // only displays, so its click is turned off.
    if (RoleItem* cell = RoleItem::Make(RoleItem::kTemplate, view)) {
        cell->Owner().SetName("EquipeRole");
        cell->GetComp<eng::RectNode>()->SetAnchoredPosition({-400, 560});
        cell->setBtnClick(false);
        self->EquipeRole = cell;
    }
    self->text_name = Caption("text_name", &view, {0, 680}, {600, 64}, 44, eng::TextAnchor::MiddleCenter);
    self->text_level = Caption("text_level", &view, {0, 625}, {300, 44}, 32, eng::TextAnchor::MiddleCenter);
    self->text_quality = Caption("text_quality", &view, {400, 560}, {240, 44}, 32, eng::TextAnchor::MiddleCenter);
    for (int i = 0; i < 3; ++i) {
        // The effects stand at x = -140, 0 and 140 and share the stage with the models, which is
        // why RefreshShowRole has to tell the two apart.
        eng::ParticleSystem* fx = W::Node("Fx" + std::to_string(i), stage, {float(i - 1) * 140, -160}, {10, 10})
                                      ->Owner()
                                      .AddComp<eng::ParticleSystem>();
        fx->SetColor({1, 0.85f, 0.3f, 1});
        fx->SetDuration(0.8f);
        fx->Owner().SetActive(false);
        self->Fxs.emplace_back(fx);
    }

    // Attack and HP, then the weapon and the skill.
    eng::SceneObject* info = &W::Picture("Info", &view, {0, 0}, {1000, 300}, kPanel)->Owner();
    W::Text("AtkName", info, {-380, 105}, {120, 50}, 30, "ATK")->SetColor(kCaption);
    self->text_atk = Caption("text_atk", info, {-200, 105}, {220, 50}, 34);
    W::Text("HpName", info, {120, 105}, {120, 50}, 30, "HP")->SetColor(kCaption);
    self->text_hp = Caption("text_hp", info, {300, 105}, {220, 50}, 34);
    for (int i = 0; i < 2; ++i) {
        // Index 1, the weapon, goes to the left at -420 and index 0, the skill, to the right at
        // 80; RefreshRoleInfos relies on the same two indices.
        const float x = i == 1 ? -420.f : 80.f;
        self->img_weaponIcon[i] = W::Picture(i == 1 ? "img_weaponIcon" : "img_skillIcon", info, {x, -40}, {110, 110});
    }
    self->text_weaponName = Caption("text_weaponName", info, {-180, 0}, {340, 44}, 30);
    self->text_weaponSkillInfo = Caption("text_weaponSkillInfo", info, {-180, -80}, {340, 90}, 22);
    self->text_weaponSkillInfo->SetWrap(true);
    self->text_SkillName = Caption("text_SkillName", info, {320, 0}, {340, 44}, 30);
    self->text_roleSkillInfo = Caption("text_roleSkillInfo", info, {320, -80}, {340, 90}, 22);
    self->text_roleSkillInfo->SetWrap(true);

    // The buttons over the bag.
    constexpr eng::Vec2 kBtn{230, 96};
    self->btn_sort = W::Button("btn_sort", &view, {-375, -230}, kBtn, "");
    // The level text matches the initial sortIndex of 1. The label is the button's first child,
    // where ShowSortLabel looks for it too.
    self->btn_sort->Owner().Child(0)->GetComp<eng::Label>()->SetText(MultilingualManager::GetValue(kLevelSortText));
    self->btn_upgrade = W::Button("btn_upgrade", &view, {-125, -230}, kBtn, "Upgrade", {0.25f, 0.7f, 0.35f, 1});
    self->btn_upgradeRedDot = RedDot(*self->btn_upgrade);
    self->btn_synthetic = W::Button("btn_synthetic", &view, {125, -230}, kBtn, "Merge", {0.75f, 0.45f, 0.2f, 1});
    self->btn_syntheticRedDot = RedDot(*self->btn_synthetic);
    self->btn_roles = W::Button("btn_roles", &view, {375, -230}, kBtn, "Codex", {0.5f, 0.35f, 0.8f, 1});
    self->btn_rolesRedDot = RedDot(*self->btn_roles);

    // The bag below them.
    self->gridView = GridView::Build(view, false);
    // With a centred pivot the grid spans y from -300 down to -940, which leaves it just under the
    // button row, whose lower edge is at -278.
    if (auto* rect = self->gridView->Owner().GetComp<eng::RectNode>()) {
        rect->SetAnchoredPosition({0, -620});
        rect->SetSizeDelta({1000, 640});
    }

    // The listeners hold a plain pointer to the view. That relies on the buttons being children of
    // the object that carries it.
    self->btn_Exit->OnClickEvent().AddListener([self] { self->btnExitEvent(); });
    self->btn_sort->OnClickEvent().AddListener([self] { self->btnSortEvent(); });
    self->btn_upgrade->OnClickEvent().AddListener([self] { self->btnUpgradeEvent(); });
    self->btn_synthetic->OnClickEvent().AddListener([self] { self->btnSyntheticEvent(); });
    self->btn_roles->OnClickEvent().AddListener([self] { self->btnRolesEvent(); });
    return self;
}

// --- the split ---------------------------------------------------------------------------

void RoleView::Split(bool distinct, const std::shared_ptr<BackpackItemData>& unEquip, int sortType) {
    // Rebuilds three lists in one pass: AllRoleItemDatas with the owned heroes, InBackRoles with
    // those not in use, and entries with what the grid draws. Without a player only InBackRoles is
    // emptied, and the grid keeps its contents.
    PlayerData* player = GameData::PlayerData.get();
    InBackRoles.clear();
    if (!player) return;
    player->AllRoleItemDatas.clear();
    // Put in first, so it leads the bag when sortType is 0; with a sort it takes the place its
    // level or quality gives it.
    if (unEquip) InBackRoles.push_back(unEquip);
    for (const auto& record : GearRecords::Gather(*player, true)) {
        auto& all = player->AllRoleItemDatas;
        // The comparison is between pointers, so two separate records with equal contents both
        // stay. The check covers this list only, not the bag.
        if (!distinct || std::find(all.begin(), all.end(), record) == all.end()) all.push_back(record);
        // Already at the head of the bag, so it must not be added twice. The skip also keeps it
        // from being bound as the hero in use when its id still matches.
        if (record == unEquip) continue;
        if (record->ItemId == PlayerData::NowUseRoleItemId) {
            // The hero in use stays out of the bag even when there is no cell to show it;
            // NowUseRoleItem then keeps its former value.
            if (EquipeRole) {
                EquipeRole->Init(record->ItemId, record->NameId, record->Level, static_cast<int>(record->QualityType));
                PlayerData::NowUseRoleItem = EquipeRole;
            }
        } else {
            InBackRoles.push_back(record);
        }
    }
    GameDebug::LogShowy(fmt::format("InBackRoles:{}", InBackRoles.size()));
    GameDebug::LogShowy(fmt::format("GameData.PlayerData.AllRoleItemDatas:{}", player->AllRoleItemDatas.size()));
    // Sorting must come before the entries are made, because each entry stores its position in the
    // bag.
    if (sortType != 0) SortRole(InBackRoles, sortType);
    entries.clear();
    // The size is read before the new entry is added, so the positions run 0, 1, 2 and so on.
    for (const auto& record : InBackRoles) entries.emplace_back(int(entries.size()), record);
    if (gridView) gridView->UpdateContents(entries);
}

// Passing true drops repeated pointers from AllRoleItemDatas, which RefreshRoleItems does not do.
void RoleView::AddRoleItem() { Split(true, nullptr, 0); }

void RoleView::RefreshRoleItems(int sortType, const std::shared_ptr<BackpackItemData>& unEquip) {
    Split(false, unEquip, sortType);
}

// Levels 3, 7, 5 become 7, 5, 3. The sort is not stable, so heroes with equal keys may change
// places between calls. The records are dereferenced and must not be null. The result is the list
// passed in, not a copy.
RoleView::Records& RoleView::SortRole(Records& datas, int sortType) {
    if (sortType == 1)
        std::sort(datas.begin(), datas.end(), [](const auto& a, const auto& b) { return a->Level > b->Level; });
    if (sortType == 2)
        std::sort(datas.begin(), datas.end(), [](const auto& a, const auto& b) {
            return static_cast<int>(a->QualityType) > static_cast<int>(b->QualityType);
        });
    return datas;
}

// Answers from the list the last Split left, so a change in the owned heroes shows only after
// another split. Without a player the answer is false.
bool RoleView::CanSyn() const {
    PlayerData* player = GameData::PlayerData.get();
    return player && GearRecords::HasMerge(player->AllRoleItemDatas);
}

// --- the hero in use ------------------------------------------------------------------------

void RoleView::RefreshRoleInfos() {
    const RoleItem* hero = PlayerData::NowUseRoleItem.Get();
    // All rows are checked before the first label is touched, so a missing one leaves the old text
    // whole rather than mixing two heroes.
    if (!hero || !hero->Tab() || !hero->TabUpgrade()) return;
    // The skill is a row of the weapon table as well, so both ids are looked up in the same place
    // and both give a name, a description and an icon.
    const auto* weapon = Template::static_weapon_attribute::Tables.Get(hero->WeaponId);
    const auto* skill = Template::static_weapon_attribute::Tables.Get(hero->SkillId);
    if (!weapon || !skill) return;
    if (img_weaponIcon[0])
        img_weaponIcon[0]->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/" + skill->WeaponId, {110, 110}));
    if (img_weaponIcon[1])
        img_weaponIcon[1]->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/" + weapon->WeaponId + "A", {110, 110}));
    if (text_name) text_name->SetText(TextOfKey(hero->Tab()->Name));
    if (text_level) text_level->SetText(fmt::format("Lv.{}", hero->Level));
    if (text_atk) text_atk->SetText(std::to_string(hero->Dph));
    if (text_hp) text_hp->SetText(std::to_string(hero->HP));
    if (text_weaponSkillInfo) text_weaponSkillInfo->SetText(TextOfKey(weapon->Desc));
    if (text_weaponName) text_weaponName->SetText(TextOfKey(weapon->Name));
    if (text_roleSkillInfo) text_roleSkillInfo->SetText(TextOfKey(skill->Desc));
    if (text_SkillName) text_SkillName->SetText(TextOfKey(skill->Name));
    if (text_quality) {
        text_quality->SetText(TextOfKey(hero->TabUpgrade()->QualityDesc));
        text_quality->SetColor(UIConst::GetQualityColor(static_cast<int>(hero->QualityType)));
    }
}

// Shows the child whose name equals NowUseRoleCharId and hides the other models; if no name
// matches, no model is shown.
void RoleView::RefreshShowRole() {
    if (!rolesShownTra) return;
    for (int i = 0; i < rolesShownTra->ChildCount(); ++i) {
        eng::SceneObject* model = rolesShownTra->Child(i);
        if (model->GetComp<eng::ParticleSystem>()) continue;  // the effects are not models
        model->SetActive(model->Name() == PlayerData::NowUseRoleCharId);
    }
}

void RoleView::PlayEffects(const Effects& effects) {
    for (const auto& fx : effects) {
        if (!fx) continue;
        // The object is switched on before Play, since Build and StopEffects leave it inactive.
        fx->Owner().SetActive(true);
        fx->Play();
    }
}

// Hides the owning objects; PlayEffects switches them on again.
void RoleView::StopEffects(const Effects& effects) {
    for (const auto& fx : effects)
        if (fx) fx->Owner().SetActive(false);
}

void RoleView::PlayFxs() { PlayEffects(Fxs); }

void RoleView::StopFxs() { StopEffects(Fxs); }

// --- shown and hidden ------------------------------------------------------------------------

bool RoleView::IsLobbyView() const {
    // False as well when there is no hub, so a true answer also tells the caller that the hub
    // exists.
    const LobbyUIController* hub = LobbyUIController::Instance();
    return hub && hub->RoleView.Get() == this;
}

// The label names the order now in use, not the one the next tap would bring, so sortIndex has to
// be changed before this is called.
void RoleView::ShowSortLabel() {
    eng::SceneObject* holder = btn_sort ? btn_sort->Owner().Child(0) : nullptr;
    if (eng::Label* label = holder ? holder->GetComp<eng::Label>() : nullptr)
        label->SetText(MultilingualManager::GetValue(sortIndex == 1 ? kLevelSortText : kQualitySortText));
}

// The codex dot needs the hub and its role map view; without either it is hidden.
void RoleView::ShowDots() {
    if (btn_syntheticRedDot) btn_syntheticRedDot->SetActive(CanSyn());
    const LobbyUIController* hub = LobbyUIController::Instance();
    if (btn_rolesRedDot) btn_rolesRedDot->SetActive(hub && hub->RoleMapView && hub->RoleMapView->IsHaveLockGet());
}

void RoleView::OnEnabled() {
    // The hub's own view only: the scene builds it hidden before the hub knows it.
    if (!IsLobbyView()) return;
    if (DeviceInfo::IsNotch())
        if (auto* rect = Owner().GetComp<eng::RectNode>()) {
            // An anchor at 0 is left alone. A view stretched from 0 to 1 thus gets its top lowered
            // to 0.97 while its bottom stays, and a view anchored to the top moves down whole.
            // Fixed values are written, so showing the view again does not move it further.
            if (rect->AnchorMax().y != 0) rect->SetAnchorMax({rect->AnchorMax().x, kNotchTop});
            if (rect->AnchorMin().y != 0) rect->SetAnchorMin({rect->AnchorMin().x, kNotchTop});
        }
    RefreshRoleInfos();
    RefreshShowRole();
    // Effects left active by an earlier visit are hidden, so that they don't appear again with the
    // view.
    StopFxs();
    // Keeps the order the player last chose. It has to run before ShowDots, which looks for merges
    // in the list refilled here.
    RefreshRoleItems(sortIndex, nullptr);
    GuideManager::GuideStepAction("guide_character", 2);
    ShowDots();
    ShowSortLabel();
}

void RoleView::OnDisabled() {
    if (!IsLobbyView()) return;
    ShowDots();
    // The hub needs no check here, because IsLobbyView has just found it.
    LobbyUIController::Instance()->RefreshEquipRedDot();
}

// Checked every frame, so the dot follows changes made elsewhere without being told of them. The
// button is also switched on each time, which undoes any hiding on the next frame.
void RoleView::OnFrame() {
    if (!btn_upgrade) return;
    btn_upgrade->Owner().SetActive(true);
    const RoleItem* hero = PlayerData::NowUseRoleItem.Get();
    if (btn_upgradeRedDot) btn_upgradeRedDot->SetActive(hero && hero->CanUpgrade());
}

// --- buttons ------------------------------------------------------------------------------

void RoleView::btnSortEvent() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && btn_sort) hub->ClickAni(btn_sort->GetTransform(), nullptr);
    // Switches between 1 and 2 only, so the unsorted order 0 can't be reached by the button. The
    // split and the label below both read the new value.
    sortIndex = sortIndex == 1 ? 2 : 1;
    RefreshRoleItems(sortIndex, nullptr);
    ShowSortLabel();
}

void RoleView::btnUpgradeEvent() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub || !btn_upgrade) return;
    // The hero is looked up when the callback runs, not when the button is pressed, so the panel
    // opens for whoever is in use by then, or not at all if there is none.
    hub->ClickAni(btn_upgrade->GetTransform(), [] {
        RoleItem* hero = PlayerData::NowUseRoleItem.Get();
        auto* panel = LobbyUIController::FieldComp<RoleInfoPanel>(&LobbyUIController::RoleInfoPanel);
        if (hero && panel) panel->OpenPanel(*hero);
    });
}

// Hides the top info as well as the bottom bar, whereas the codex button hides the bar alone.
void RoleView::btnSyntheticEvent() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub) return;
    SetBarShown(false);
    if (hub->TopInfos) hub->TopInfos->Owner().SetActive(false);
    hub->OpenView(ViewType::RoleSyn);
    AnalysisManager::Instance()->Analysis("gt_all_button_click",
                                          {{"level_int", std::to_string(GameData::level_int)}, {"button_name", "25"}});
}

void RoleView::btnRolesEvent() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub) return;
    SetBarShown(false);
    hub->OpenView(ViewType::RoleMap);
}

// Leads to one of two views, depending on the button last chosen in the bottom bar: the battle
// view if that was the battle button, otherwise the equipment view.
void RoleView::btnExitEvent() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub) return;
    if (btn_Exit) hub->ClickAni(btn_Exit->GetTransform(), nullptr);
    const DownBtns* bar = hub->DownBtns.Get();
    // Compares the objects themselves. A missing bar or battle button counts as not coming from
    // home, so the exit goes to the equipment view.
    const bool fromHome = bar && bar->battleBtn && bar->nowClickBtnTra.Get() == &bar->battleBtn->Owner();
    if (!fromHome) {
        hub->OpenView(ViewType::Equip);
        SetBarShown(true);
        return;
    }
    GuideManager::CompleteGuide("guide_character", [] {
        // Fetched again rather than captured, since the hub may be gone when the guide calls back.
        LobbyUIController* hub = LobbyUIController::Instance();
        if (!hub) return;
        // Read before the battle view opens, so the choice below rests on the value from before
        // that switch.
        const int equipmentGuide = PlayerData::NoviceGuide["guide_equipment"];
        AddSystem(kHeroesSystem);
        hub->OpenView(ViewType::Battle);
        // At most one popup follows, and only while guide_equipment is 0: the unlock tip at a
        // LockLevelCount of 2, the purchase offer at 1. A count of 3, for instance, shows neither.
        if (PlayerData::LockLevelCount == 2 && equipmentGuide == 0 && ShopView::GuideDrawType == 1) {
            auto* tip = LobbyUIController::FieldComp<UnLockTipPanel>(&LobbyUIController::UnLockTipPanel);
            if (tip && hub->DownBtns)
                tip->SpecialOpenPanel(kEquipmentUnlockIcon, 9, hub->DownBtns->equipBtn, false, nullptr);
        } else if (PlayerData::LockLevelCount == 1 && equipmentGuide == 0 &&
                   PlayerData::IsFirstOpenFirstPurchase() == 0) {
            // Set in memory and in the preferences before the offer opens, so the next exit finds
            // 1 and doesn't offer again.
            PlayerData::IsFirstOpenFirstPurchase() = 1;
            eng::Prefs::SetInt("IsFirstOpenFirstPurchase", 1);
            // The hook, when set, takes the place of the built-in panel; the two never open
            // together.
            if (OpenFirstPurchase) {
                OpenFirstPurchase();
            } else if (auto* offer =
                           LobbyUIController::FieldComp<FirstPurchasePanel>(&LobbyUIController::FirstPurchasePanel)) {
                offer->OpenPanel();
            }
        }
    });
    // Not part of the callback: the bar is shown whether or not the guide has called back yet.
    SetBarShown(true);
}
