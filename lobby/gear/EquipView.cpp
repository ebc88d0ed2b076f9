/*
 * Turns the player's equipment records into worn slots and a bag grid, and keeps the totals, red
 * dots and button texts in step with them. Build creates the node tree once; after that OnEnabled
 * redoes the lists each time the hub's own view is shown. Both list methods take records from
 * GearRecords::Gather, send worn ones through Bind and the others through InBackEquips and
 * FillGrid. They also refill the player's AllEquipItemDatas, which CanSyn reads, and Bind sets the
 * BindEquip that CanEquip reads, so both questions must follow a refresh. The buttons either leave
 * through LeaveFor or step sortIndex and refresh.
 */
#include "lobby/gear/EquipView.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/BackpackItemData.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/services/AnalysisManager.h"
#include "core/services/DeviceInfo.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_character_attribute.h"
#include "core/tables/Template/static_weapon_attribute.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/gear/DrawingItem.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/gear/GearRecords.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/gear/RoleMapView.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/GridView.h"
#include "lobby/shell/GuideManager.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/TopInfo.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>

namespace {

// The Status value of a worn item; a record with another value goes to the bag.
constexpr int kWorn = 2;
// Seconds for one count of the totals. ATK and HP share it, so the end of the HP count can stand
// for both.
constexpr float kCount = 0.25f;
// Height of the moved anchors on notched screens as a share of the parent: 3 percent stays free
// above.
constexpr float kNotchAnchor = 0.97f;
constexpr eng::Vec2 kDeck{150, 150};
constexpr eng::Color kPanel{0.12f, 0.15f, 0.22f, 0.9f};
constexpr eng::Color kDot{1, 0.15f, 0.15f, 1};
constexpr eng::Color kSlot{0.2f, 0.24f, 0.32f, 1};

bool Worn(const BackpackItemData& record) { return record.Status == kWorn; }

// Reads back the number a label is showing, the start for the next count. The whole text must be a
// number that fits an int: "120" gives 120, while "", "12a" or a missing label gives 0.
int Shown(const eng::Ref<eng::Label>& text) {
    if (!text) return 0;
    const std::string& s = text->Text();
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    return error == std::errc() && end == s.data() + s.size() ? value : 0;
}

// Adds a hidden dot 10 units in from the corner on both axes: a 300 x 80 button gets it at (140,
// 30). The refresh methods switch the returned object on and off.
eng::SceneObject* RedDot(eng::SceneObject& on, eng::Vec2 size) {
    eng::Image* dot = HudWidgets::Picture("RedDot", &on, {size.x / 2 - 10, size.y / 2 - 10}, {24, 24}, kDot);
    // Without this the dot would take the taps meant for the button under it.
    dot->SetRaycastTarget(false);
    dot->Owner().SetActive(false);
    return &dot->Owner();
}

// One worn slot with its wear effect (first child) and its own cell, hidden until worn.
ServiceDeck* Deck(eng::SceneObject& parent, ::EquipType slot, eng::Vec2 at) {
    // The slot's number goes into both the node name and the icon path, so renumbering EquipType
    // would also need renamed sprites.
    const int n = static_cast<int>(slot);
    eng::RectNode* rect = HudWidgets::Node(fmt::format("ServiceDeck{}", n), &parent, at, kDeck);
    rect->Owner().AddComp<eng::Image>()->SetColor(kSlot);
    eng::Image* effect =
        HudWidgets::Picture("Line", &rect->Owner(), {0, 0}, kDeck + eng::Vec2{16, 16}, {0.5f, 0.9f, 1, 0.8f});
    // A new material for each slot, so that changing one slot's speed leaves the others as they
    // are.
    effect->SetMaterial(std::make_shared<eng::Material>("RotateLine"));
    effect->GetMaterial()->SetFloat("_RotateSpeed", 0);
    effect->SetRaycastTarget(false);
    effect->Owner().SetActive(false);
    // The slot's icon, faint, where nothing is worn.
    eng::Image* icon = HudWidgets::Picture("SlotIcon", &rect->Owner(), {0, 0}, kDeck * 0.7f, {1, 1, 1, 0.35f});
    icon->SetSprite(eng::Sprite::LoadOrPlaceholder(fmt::format("Sprite/equip{}", n), kDeck * 0.7f));
    icon->SetRaycastTarget(false);
    auto* deck = rect->Owner().AddComp<ServiceDeck>();
    deck->EquipType = slot;
    EquipItem* cell = EquipItem::Make(EquipItem::kTemplate, rect->Owner());
    // Without a cell ObjEquip stays unset, and Bind then passes the slot over and logs the item as
    // having no slot.
    if (cell) {
        cell->Owner().SetName("ObjEquip");
        // The scale follows the slot's width: 150 / 120 = 1.25. Changing kDeck resizes the cell
        // with it.
        cell->GetTransform().SetLocalScale(eng::Vec3(kDeck.x / 120.0f));
        cell->Owner().SetActive(false);
        deck->ObjEquip = cell;
    }
    return deck;
}

}  // namespace

// --- layout -------------------------------------------------------------------------------

EquipView* EquipView::Build(eng::SceneObject& view) {
    // Laid out hidden: its shown and hidden steps belong to the lobby, not to the build.
    view.SetActive(false);
    // A rect the view already has is kept as it is; only a bare object is stretched.
    if (!view.GetComp<eng::RectNode>()) view.AddComp<eng::RectNode>()->Stretch();
    auto* self = view.AddComp<EquipView>();

    // The hero stage: the model of the hero in use between the worn slots.
    eng::SceneObject* stage = &HudWidgets::Node("equipsTra", &view, {0, 520}, {1080, 640})->Owner();
    stage->AddComp<eng::Image>()->SetColor(kPanel);
    self->equipsTra = stage;
    eng::SceneObject* roles = &HudWidgets::Node("rolesShownTra", stage, {0, 40}, {360, 420})->Owner();
    self->rolesShownTra = roles;
    for (const auto& row : Template::static_character_attribute::Tables.Rows()) {
        // The id becomes the child's name, by which OnEnabled picks the model to show. Names must
        // therefore be present and unique, and a repeated table row adds no second model.
        if (row.CharacterId.empty() || roles->ChildByName(row.CharacterId)) continue;
        eng::Image* model = HudWidgets::Picture(row.CharacterId, roles, {0, 0}, {300, 300});
        model->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/" + row.CharacterId, {300, 300}));
        model->SetPreserveAspect(true);
        model->SetRaycastTarget(false);
        model->Owner().SetActive(false);
    }
    // At the view's origin, so a slot's local position is one in the view (where taken-off items fly).
    eng::SceneObject* decks = &HudWidgets::Node("ServiceDecks", &view, {0, 0}, {1080, 1920})->Owner();
    // The order matters: OnFirstFrame takes the second entry, Gloves, as the base for endPos.
    const std::pair<::EquipType, eng::Vec2> slots[] = {{::EquipType::Necklace, {-390, 720}},
                                                       {::EquipType::Gloves, {-390, 540}},
                                                       {::EquipType::Cuirass, {-390, 360}},
                                                       {::EquipType::Belt, {390, 720}},
                                                       {::EquipType::Shoes, {390, 540}}};
    for (const auto& [slot, at] : slots) self->ServiceDecks.emplace_back(Deck(*decks, slot, at));

    self->btn_weapon = HudWidgets::Button("btn_weapon", stage, {390, -160}, kDeck, "", kSlot);
    self->img_weaponIcon = HudWidgets::Picture("img_weaponIcon", &self->btn_weapon->Owner(), {0, 10}, {110, 110});
    self->img_weaponIcon->SetRaycastTarget(false);
    self->text_weaponLevel =
        HudWidgets::Text("text_weaponLevel", &self->btn_weapon->Owner(), {0, -55}, {150, 36}, 26, "Lv.1");
    self->btn_changeRole = HudWidgets::Button("btn_changeRole", stage, {0, -260}, {300, 80}, "");
    // The button is made with an empty caption, so its text child is looked up by name and filled
    // from the language table.
    if (eng::SceneObject* caption = self->btn_changeRole->Owner().ChildByName("Text"))
        caption->GetComp<eng::Label>()->SetText(
            MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID("sys_10")));
    self->btn_changeRoleRedDot = RedDot(self->btn_changeRole->Owner(), {300, 80});

    // The totals.
    eng::SceneObject* totals = &HudWidgets::Node("Totals", &view, {0, 145}, {1080, 90})->Owner();
    HudWidgets::Text("AtkTitle", totals, {-330, 0}, {160, 60}, 32, "ATK");
    self->text_atkValue = HudWidgets::Text("text_atkValue", totals, {-160, 0}, {220, 60}, 40, "0");
    HudWidgets::Text("HpTitle", totals, {170, 0}, {160, 60}, 32, "HP");
    self->text_hpValue = HudWidgets::Text("text_hpValue", totals, {340, 0}, {220, 60}, 40, "0");

    // The blueprints of each slot.
    eng::SceneObject* drawings = &HudWidgets::Node("Drawings", &view, {0, 55}, {1080, 80})->Owner();
    // Five cells centred on slot 4, 200 apart: slot 2 lands at x = -400, slot 4 at 0 and slot 6 at
    // 400. The number also selects the sprite and is cast to the cell's EquipType.
    for (int slot = 2; slot <= 6; ++slot) {
        eng::RectNode* cell =
            HudWidgets::Node(fmt::format("DrawingItem{}", slot), drawings, {float(slot - 4) * 200, 0}, {180, 70});
        eng::Image* icon = HudWidgets::Picture("icon", &cell->Owner(), {-55, 0}, {60, 60});
        icon->SetSprite(eng::Sprite::LoadOrPlaceholder(fmt::format("Sprite/bp{}", slot), {60, 60}));
        icon->SetRaycastTarget(false);
        HudWidgets::Text("number", &cell->Owner(), {30, 0}, {110, 60}, 30, "x 0");
        cell->Owner().AddComp<DrawingItem>()->EquipType = static_cast<::EquipType>(slot);
    }

    self->btn_sort = HudWidgets::Button("btn_sort", &view, {-330, -35}, {260, 80}, "");
    self->btn_synthetic = HudWidgets::Button("btn_synthetic", &view, {330, -35}, {260, 80}, "");
    if (eng::SceneObject* caption = self->btn_synthetic->Owner().ChildByName("Text"))
        caption->GetComp<eng::Label>()->SetText(MultilingualManager::GetValue(356));
    self->btn_syntheticRedDot = RedDot(self->btn_synthetic->Owner(), {260, 80});

    // The bag, between the buttons and the tab bar.
    self->gridView = GridView::Build(view, true);
    if (eng::RectNode* grid = self->gridView->GetComp<eng::RectNode>()) {
        grid->SetAnchoredPosition({0, -395});
        grid->SetSizeDelta({1000, 610});
    }
    // Takes over the grid's own template in place of the default path, so cells made from either
    // name look alike.
    self->equipItemPre = self->gridView->equipItemTemplate;
    return self;
}

// --- lists ------------------------------------------------------------------------------

bool EquipView::IsHubsView() const {
    // False until the hub holds this very view. OnEnabled and OnDisabled test it first, so another
    // instance, or one not yet registered, leaves the shared player lists and the hub's dots
    // alone.
    const LobbyUIController* hub = LobbyUIController::Instance();
    return hub && hub->EquipView.Get() == this;
}

// Shows a worn record in the slot of its EquipType. The record must not be null, which Gather
// ensures. If two worn records share a slot, the later one replaces the earlier. It only fills
// slots and never empties one.
void EquipView::Bind(const Record& record) {
    bool bound = false;
    for (const auto& deck : ServiceDecks) {
        if (!deck || deck->EquipType != record->EquipType || !deck->ObjEquip) continue;
        EquipItem& cell = *deck->ObjEquip;
        cell.InitData(record->ItemId, record->NameId, true, record->Level, static_cast<int>(record->QualityType),
                      false);
        // Marks the slot as taken: CanEquip treats a slot without BindEquip as empty, even though
        // its hidden cell exists from the start.
        deck->BindEquip = deck->ObjEquip;
        cell.Owner().SetActive(true);
        bound = true;
        // Runs for each slot filled, so a refresh with five worn items calls it five times.
        if (PlayerData* player = GameData::PlayerData.get()) player->UpdataAttributeData();
    }
    if (!bound) GameDebug::LogError(fmt::format("equipment view: no worn slot for item {}", record->ItemId));
}

// Hands the bag to the grid in its present order, so sorting has to be done before this. An empty
// bag is passed on too, which replaces the earlier contents.
void EquipView::FillGrid() {
    PlayerData* player = GameData::PlayerData.get();
    eng::Log::Info(fmt::format("InBackEquips:{}", InBackEquips.size()));
    eng::Log::Info(
        fmt::format("GameData.PlayerData.AllEquipItemDatas:{}", player ? player->AllEquipItemDatas.size() : 0));
    std::vector<EquipItemData> entries;
    entries.reserve(InBackEquips.size());
    // The size before the insert is the entry's index, so entries are numbered 0, 1, 2 in bag
    // order.
    for (const auto& record : InBackEquips) entries.emplace_back(int(entries.size()), record);
    if (gridView) gridView->UpdateContents(std::move(entries));
}

// Builds both lists in backpack order, without applying sortIndex. The sort comes with the first
// OnEnabled, through RefreshEquipItems.
void EquipView::AddEquipItem() {
    PlayerData* player = GameData::PlayerData.get();
    InBackEquips.clear();
    if (player) {
        player->AllEquipItemDatas.clear();
        for (const auto& record : GearRecords::Gather(*player, false)) {
            auto& all = player->AllEquipItemDatas;
            // Compares the pointers, not the ItemIds: this keeps one shared record from being
            // entered twice, while two records with equal contents both stay.
            if (std::find(all.begin(), all.end(), record) == all.end()) all.push_back(record);
            if (!Worn(*record))
                InBackEquips.push_back(record);
            else
                Bind(record);
        }
    }
    // Done even without player data, so the lobby still gets its first view; the grid is then
    // filled with an empty list.
    if (LobbyUIController* hub = LobbyUIController::Instance()) hub->OpenView(ViewType::Battle);
    FillGrid();
}

// Rebuilds the lists from the backpack, optionally led by an item just taken off. With sortType 0,
// unEquip 7 and unworn items 5, 7, 9 the bag becomes 7, 5, 9. With sortType 1 to 3 the leading
// item is sorted in among the rest.
void EquipView::RefreshEquipItems(int sortType, const Record& unEquip) {
    PlayerData* player = GameData::PlayerData.get();
    InBackEquips.clear();
    if (unEquip) InBackEquips.push_back(unEquip);
    if (player) {
        player->AllEquipItemDatas.clear();
        for (const auto& record : GearRecords::Gather(*player, false)) {
            player->AllEquipItemDatas.push_back(record);
            if (Worn(*record))
                Bind(record);
            else if (!unEquip || record->ItemId != unEquip->ItemId)
                InBackEquips.push_back(record);
        }
    }
    if (sortType != 0) SortEquip(InBackEquips, sortType);
    FillGrid();
}

// Sorts in place and returns the same vector. 1 puts the highest level first, 2 the highest
// quality, 3 goes by rising slot number; another value leaves the order alone. std::sort is not
// stable, so records with equal keys may change places between refreshes.
std::vector<EquipView::Record>& EquipView::SortEquip(std::vector<Record>& datas, int sortType) {
    auto by = [&datas](auto key) {
        std::sort(datas.begin(), datas.end(), [&key](const Record& a, const Record& b) {
            // Must come before the key, which dereferences both records. Two nulls compare as
            // equal, as the strict ordering of std::sort requires.
            if (!a || !b) return bool(a) && !b;  // no record sorts last
            return key(*a, *b);
        });
    };
    if (sortType == 1) by([](const BackpackItemData& a, const BackpackItemData& b) { return a.Level > b.Level; });
    if (sortType == 2)
        by([](const BackpackItemData& a, const BackpackItemData& b) { return a.QualityType > b.QualityType; });
    if (sortType == 3)
        by([](const BackpackItemData& a, const BackpackItemData& b) { return a.EquipType < b.EquipType; });
    return datas;
}

// --- totals ---------------------------------------------------------------------------------

void EquipView::RefreshValue() {
    // Counts the first, immediate write as well as the animated ones.
    ++refreshCount_;
    if (isFrist) {
        isFrist = false;
        if (text_atkValue) text_atkValue->SetText(std::to_string(PlayerData::ATK));
        if (text_hpValue) text_hpValue->SetText(std::to_string(PlayerData::HP));
        return;
    }
    // An unfinished count would go on writing targetAtk and targetHp against the new one.
    for (auto& tween : counting_)
        if (tween) tween->Stop();
    // Starts from the number on screen, not from the last goal. If a count from 100 to 150 is
    // interrupted while showing 120, the next one runs on from 120 without a jump.
    targetAtk = Shown(text_atkValue);
    targetHp = Shown(text_hpValue);
    isChange = true;
    // The callbacks hold this reference and test it before use, since they may run when the view
    // is gone.
    eng::Ref<EquipView> self(this);
    auto atk = eng::Tweens::Count(targetAtk, PlayerData::ATK, kCount, [self](int v) {
        if (self) self->targetAtk = v;
    });
    auto hp = eng::Tweens::Count(targetHp, PlayerData::HP, kCount, [self](int v) {
        if (self) self->targetHp = v;
    });
    atk->LiveWith(Owner());
    // The per-frame step runs before the tweens: the last count is written here,
    // or the texts would stop one step short of the totals.
    hp->LiveWith(Owner()).WhenDone([self] {
        if (!self) return;
        // Stops OnFrame from writing the targets again. The totals are read anew here, so a change
        // made during the count still ends up in the texts.
        self->isChange = false;
        if (self->text_atkValue) self->text_atkValue->SetText(std::to_string(PlayerData::ATK));
        if (self->text_hpValue) self->text_hpValue->SetText(std::to_string(PlayerData::HP));
    });
    counting_ = {atk, hp};
}

void EquipView::OnFrame() {
    // Outside a count the texts are left alone; otherwise the stale targets would overwrite them
    // every frame.
    if (!isChange) return;
    if (text_atkValue) text_atkValue->SetText(std::to_string(targetAtk));
    if (text_hpValue) text_hpValue->SetText(std::to_string(targetHp));
}

// --- red dots -------------------------------------------------------------------------------

bool EquipView::CanEquip() {
    // Does two jobs: it sets the dot on the item cells of each slot and reports whether an empty
    // slot has a cell to fill it. OnEnabled and OnDisabled call it for the dots alone and drop the
    // result.
    bool can = false;
    PlayerData* player = GameData::PlayerData.get();
    for (const auto& deck : ServiceDecks) {
        if (!deck) continue;
        const bool empty = !deck->BindEquip;
        if (!player) continue;
        for (const auto& cell : player->AllEquips) {
            if (!cell || cell->EquipType != deck->EquipType) continue;
            // Also called for taken slots, where it passes false and so clears a dot left from
            // when the slot was empty.
            cell->SetRedDotActive(empty, false, true);
            if (empty) can = true;
        }
    }
    return can;
}

// Looks at worn and bagged items alike, as AllEquipItemDatas holds both. Without player data the
// answer is no.
bool EquipView::CanSyn() const {
    PlayerData* player = GameData::PlayerData.get();
    return player && GearRecords::HasMerge(player->AllEquipItemDatas);
}

// An ItemId of 0 means the cell has not been given an item, so its IsCandUp is not asked.
bool EquipView::GetCanUp() const {
    return std::any_of(ServiceDecks.begin(), ServiceDecks.end(), [](const eng::Ref<ServiceDeck>& deck) {
        return deck && deck->ObjEquip && deck->ObjEquip->ItemId != 0 && deck->ObjEquip->IsCandUp;
    });
}

// Lit by either of two reasons: the hero in use can be upgraded, or the role map has something to
// collect. A missing hero, hub or map simply counts as no.
void EquipView::RefreshRoleDot() {
    if (!btn_changeRoleRedDot) return;
    const RoleItem* hero = PlayerData::NowUseRoleItem.Get();
    const LobbyUIController* hub = LobbyUIController::Instance();
    const bool codex = hub && hub->RoleMapView && hub->RoleMapView->IsHaveLockGet();
    btn_changeRoleRedDot->SetActive((hero && hero->CanUpgrade()) || codex);
}

// --- shown, hidden and the buttons --------------------------------------------------------

int EquipView::SortLabelId(int sortType) {
    if (sortType == 1) return 731;
    if (sortType == 2) return 732;
    return 733;
}

// Writes to the button's first child, whatever its name, so a node placed before the caption would
// leave the text unchanged.
void EquipView::ShowSortLabel() {
    eng::SceneObject* first = btn_sort ? btn_sort->Owner().Child(0) : nullptr;
    if (eng::Label* label = first ? first->GetComp<eng::Label>() : nullptr)
        label->SetText(MultilingualManager::GetValue(SortLabelId(sortIndex)));
}

void EquipView::OnFirstFrame() {
    if (btn_changeRole) btn_changeRole->OnClickEvent().AddListener([this] { btnChangeRoleEvent(); });
    // The weapon opens the same hero view as the change button.
    if (btn_weapon) btn_weapon->OnClickEvent().AddListener([this] { btnChangeRoleEvent(); });
    if (btn_sort) btn_sort->OnClickEvent().AddListener([this] { btnSortEvent(); });
    if (btn_synthetic) btn_synthetic->OnClickEvent().AddListener([this] { btnSyntheticEvent(); });
    // Checked after the listeners are attached, so the buttons work even if the slots are missing;
    // endPos then stays at zero.
    if (ServiceDecks.size() < 2 || !ServiceDecks[1]) {
        GameDebug::LogError("equipment view: fewer than two worn slots, no place for taken-off items");
        return;
    }
    // With the layout from Build the second slot is at (-390, 540), which gives (-380, 140).
    endPos = ServiceDecks[1]->GetTransform().LocalPosition() + eng::Vec3{10, -400, 0};
}

void EquipView::OnEnabled() {
    if (!IsHubsView()) return;
    // Needs no null test: IsHubsView is true only when the hub exists.
    LobbyUIController* hub = LobbyUIController::Instance();
    // The merge views' tips close with the merge views, which come later.
    const bool heroesDone = PlayerData::NoviceGuide["guide_character"] == 1;
    if (btn_changeRole) btn_changeRole->Owner().SetActive(heroesDone);
    if (btn_weapon) btn_weapon->SetInteractable(heroesDone);
    if (DeviceInfo::IsNotch())
        if (eng::RectNode* rect = GetComp<eng::RectNode>()) {
            eng::Vec2 lo = rect->AnchorMin();
            eng::Vec2 hi = rect->AnchorMax();
            // An anchor at 0 stays on the bottom edge, so a view spanning 0 to 1 becomes 0 to
            // 0.97. Fixed values are set, so showing the view again does not shrink it further.
            if (hi.y != 0) hi.y = kNotchAnchor;
            if (lo.y != 0) lo.y = kNotchAnchor;
            rect->SetAnchors(lo, hi);
        }
    if (rolesShownTra)
        for (eng::SceneObject* model : rolesShownTra->Children())
            model->SetActive(model->Name() == PlayerData::NowUseRoleCharId);
    // Has to come before the dots and totals below: it refills the slots and AllEquipItemDatas
    // that they are worked out from.
    RefreshEquipItems(sortIndex, nullptr);
    hub->RefreshEquipRedDot();
    CanEquip();
    RefreshRoleDot();
    if (btn_syntheticRedDot) btn_syntheticRedDot->SetActive(CanSyn());
    // Goes from the hero's id to its table row and on to the weapon. If either is not found the
    // icon keeps its last sprite.
    if (const auto* hero = Template::static_character_attribute::Tables.Find(
            TabGet::Get_static_character_attribute_ORDERID(PlayerData::NowUseRoleCharId))) {
        if (const auto* weapon = Template::static_weapon_attribute::Tables.Get(hero->Weapon); weapon && img_weaponIcon)
            img_weaponIcon->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/" + weapon->WeaponId + "A", {110, 110}));
    }
    if (text_weaponLevel) {
        const RoleItem* inUse = PlayerData::NowUseRoleItem.Get();
        text_weaponLevel->SetText(fmt::format("Lv.{}", inUse ? inUse->Level : 1));
    }
    RefreshValue();
    GuideManager::GuideStepAction("guide_equipment", 1);
    ShowSortLabel();
}

// Brings the dots up to date on leaving, from the lists as they stand; nothing is gathered again
// here.
void EquipView::OnDisabled() {
    if (!IsHubsView()) return;
    if (LobbyUIController* hub = LobbyUIController::Instance()) hub->RefreshEquipRedDot();
    CanEquip();
    if (btn_syntheticRedDot) btn_syntheticRedDot->SetActive(CanSyn());
    RefreshRoleDot();
}

namespace {

// Leaves the tab for `view` without the tab bar (and the top bar) and says which button did.
void LeaveFor(ViewType view, bool hideTopBar, const char* buttonName) {
    // Without a hub nothing happens, and no click is reported either.
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub) return;
    if (hub->DownBtns) hub->DownBtns->Owner().SetActive(false);
    if (hideTopBar && hub->TopInfos) hub->TopInfos->Owner().SetActive(false);
    hub->OpenView(view);
    if (AnalysisManager* analysis = AnalysisManager::Instance())
        analysis->Analysis("gt_all_button_click",
                           {{"level_int", std::to_string(GameData::level_int)}, {"button_name", buttonName}});
}

}  // namespace

void EquipView::btnChangeRoleEvent() { LeaveFor(ViewType::Role, false, "4"); }

void EquipView::btnSyntheticEvent() { LeaveFor(ViewType::EquipSyn, true, "24"); }

// Steps through the orders 1, 2, 3 and back to 1 (3 % 3 + 1 = 1). The choice is kept in sortIndex,
// so it still applies when the tab is next opened.
void EquipView::btnSortEvent() {
    if (LobbyUIController* hub = LobbyUIController::Instance(); hub && btn_sort)
        hub->ClickAni(btn_sort->GetTransform(), nullptr);
    if (sortIndex >= 1 && sortIndex <= 3) sortIndex = sortIndex % 3 + 1;
    RefreshEquipItems(sortIndex, nullptr);
    ShowSortLabel();
}
