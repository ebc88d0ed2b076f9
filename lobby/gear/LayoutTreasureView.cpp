/*
 * Builds the artifact loadout page in code and runs the swap of one worn artifact for a free one.
 * OnEnabled calls Init, which fills the worn cells from PlayerData::NowUseTreasure and the free
 * cells from the account's artifact records, then opens the weapon tab. A swap goes from
 * CellClicked on a free cell through the select panel and OnClickBtnUse to CellClicked on a worn
 * cell, which sends the request; the reply plays ChangeItemAnimation and ends in Swapped and Back.
 * nowSelectItem carries the chosen cell through these steps, and isSelect blocks a second request
 * meanwhile. Types are 1 for weapons and 2 for passives, while kPlaces and the build loop count
 * the same kinds from 0.
 */
#include "lobby/gear/LayoutTreasureView.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/PlayerData.h"
#include "core/records/ArtifactRecords.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_artifact_data.h"
#include "core/tables/Template/static_buff_data.h"
#include "core/tables/Template/static_character_attribute.h"
#include "core/tables/Template/static_gearskill_data.h"
#include "core/tables/Template/static_weapon_attribute.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/gear/MuseumView.h"
#include "lobby/gear/RoleSkeletonAni.h"
#include "lobby/gear/Treasure.h"
#include "lobby/gear/TreasureItem.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/GuideManager.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/TopInfo.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

namespace {

using W = HudWidgets;

constexpr eng::Color kShade{0.1f, 0.12f, 0.2f, 1};
constexpr eng::Color kPanel{0.16f, 0.19f, 0.3f, 1};
constexpr eng::Color kTabText{0.1058824f, 0.3882353f, 0.6470588f, 1};
constexpr float kSlotPitch = 160;
constexpr float kSlotScale = 0.7f;
// Start points of the flying copy for a weapon and for a passive, in the view's own coordinates,
// because the copies are built directly under the view and not inside a group.
constexpr eng::Vec2 kWeaponFrom{337, -604};
constexpr eng::Vec2 kBuffFrom{236, -476};
constexpr int kTabSound = 32;
const std::string kGuide = "guide_artifact";

// Anchored position and uniform scale of a worn group. The first index of kPlaces is the kind
// (type - 1), the second is 0 for the swap position and 1 for the resting place, so kPlaces[1][0]
// is where the passives go during a swap.
struct GroupPlace {
    eng::Vec2 at;
    float scale;
};
// Swap position, resting place; by kind.
constexpr GroupPlace kPlaces[2][2] = {{{{-540, -511}, 1.1f}, {{-426, -246}, 0.92f}},
                                      {{{-540, -550}, 1.2f}, {{-273, -658}, 1.0f}}};

std::string Localised(const std::string& key) {
    return MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(key));
}

void Listen(eng::Button* btn, std::function<void()> fn) {
    if (btn) btn->OnClickEvent().AddListener(std::move(fn));
}

// Starts the group at its resting place, the same entry UseAnimation returns it to when isback is
// true, so the page looks alike before and after a swap.
eng::SceneObject* Group(const char* name, eng::SceneObject* view, int kind) {
    const GroupPlace& rest = kPlaces[kind][1];
    eng::RectNode* group = W::Node(name, view, rest.at, {kSlotPitch * 2, kSlotPitch * 2});
    group->GetTransform().SetLocalScale({rest.scale, rest.scale, 1});
    return &group->Owner();
}

// Walks the path and creates the nodes that are missing, so calls that share a prefix share its
// nodes. "UpgradeinfoBG/ValueBg/LevelInfo" reuses the UpgradeinfoBG made by the call before it,
// adds ValueBg at `at` relative to that node, and puts the label at 0,0 inside ValueBg. `at` has
// no effect on nodes that already exist.
eng::SceneObject* Labelled(const char* path, eng::SceneObject* panel, eng::Vec2 at, eng::Vec2 size, int font) {
    // "a/b": the label b under a node a.
    std::string p(path);
    eng::SceneObject* parent = panel;
    std::size_t from = 0, slash;
    while ((slash = p.find('/', from)) != std::string::npos) {
        const std::string part = p.substr(from, slash - from);
        eng::SceneObject* found = parent->FindChild(part);
        parent = found ? found : &W::Node(part, parent, at, size)->Owner();
        from = slash + 1;
    }
    return &W::Text(p.substr(from), parent, {0, 0}, size, font)->Owner();
}

// Takes the same slash paths that Labelled was given, so the two must be changed together: a null
// panel, an unknown path or a node without a Label is passed over silently.
void SetText(eng::SceneObject* panel, const char* path, const std::string& text) {
    if (eng::SceneObject* o = panel ? panel->FindChild(path) : nullptr)
        if (auto* label = o->GetComp<eng::Label>()) label->SetText(text);
}

eng::Vec2 Anchored(eng::SceneObject& o) {
    auto* rect = o.GetComp<eng::RectNode>();
    return rect ? rect->AnchoredPosition() : eng::Vec2{0, 0};
}

}  // namespace

LayoutTreasureView* LayoutTreasureView::Build(eng::SceneObject& view) {
    view.AddComp<eng::Image>()->SetColor(kShade);
    auto* v = view.AddComp<LayoutTreasureView>();
    const eng::Ref<LayoutTreasureView> self(v);
    v->btn_Exit = W::Button("btn_Exit", &view, {-450, 850}, {130, 100}, "<", {0.35f, 0.4f, 0.55f, 1});
    v->btn_Collection = W::Button("btn_Collection", &view, {400, 850}, {220, 100}, "Museum", {0.55f, 0.4f, 0.2f, 1});
    eng::Image* dot = W::Picture("RedPoint", &v->btn_Collection->Owner(), {100, 40}, {30, 30}, {0.9f, 0.15f, 0.15f, 1});
    // The dot overlaps the Museum button, so it must not catch the clicks meant for it. It stays
    // hidden until OnEnabled asks the museum whether there is something to show.
    dot->SetRaycastTarget(false);
    dot->Owner().SetActive(false);

    // The hero in use, with its own weapon and the card that pairs with it.
    v->rolesShownTra = &W::Node("rolesShownTra", &view, {0, 480}, {360, 360})->Owner();
    // One model per character row is made up front; Init then switches on the child whose node
    // name equals the id of the hero in use, so changing hero needs no rebuild.
    for (const auto& row : Template::static_character_attribute::Tables)
        RoleSkeletonAni::MakeModel(*v->rolesShownTra, row.CharacterId, {360, 360});
    v->img_RoleWeapon = W::Picture("img_RoleWeapon", &view, {-300, 480}, {140, 140});
    v->img_RoleWeaponbody = W::Picture("img_RoleWeaponbody", &view, {300, 480}, {140, 140});

    // Copies Pool and Content into the cell at the moment of the call, so both nodes must exist
    // before the first cell is made. Worn cells, free cells and the two flying copies all come
    // from here and share CellClicked as their click handler.
    auto cell = [&](eng::SceneObject& parent, int type) {
        TreasureItem* c = TreasureItem::Build(parent);
        c->Pool = v->Pool;
        c->Content = v->Content;
        c->ItemBG = type == 1 ? v->itemBG1 : v->itemBG2;
        c->ItemLvPos = v->itemLvPos;
        c->OnSelected = [self](TreasureItem& item) { self ? self->CellClicked(item) : void(); };
        return c;
    };

    // Worn slots: two rows of two, to the right of the group's place (it sits near the left edge).
    v->useWeapon = Group("useWeapon", &view, 0);
    v->useBuff = Group("useBuff", &view, 1);

    v->Content = MuseumView::MakeGrid(view, {270, -420}, {520, 900}, 2);
    v->Pool = &W::Node("Pool", &view, {0, 0}, {0, 0})->Owner();
    v->Pool->SetActive(false);
    v->btn_Weapon = MuseumView::MakeTab("btn_Weapon", view, {140, 100}, {260, 90}, "Weapons");
    v->btn_Buff = MuseumView::MakeTab("btn_Buff", view, {410, 100}, {260, 90}, "Passives");

    for (int kind = 0; kind < 2; ++kind) {
        eng::SceneObject* group = kind == 0 ? v->useWeapon.Get() : v->useBuff.Get();
        auto& slots = kind == 0 ? v->nowUseWeapon : v->nowUseBuff;
        for (int i = 0; i < kSlots; ++i) {
            TreasureItem* c = cell(*group, kind + 1);
            c->Owner().GetTransform().SetLocalScale({kSlotScale, kSlotScale, 1});
            // Slots fill left to right, then down. With a pitch of 160, slots 0 to 3 land at (0,
            // 80), (160, 80), (0, -80) and (160, -80) inside the group, before the group's own
            // scale.
            c->Owner().GetComp<eng::RectNode>()->SetAnchoredPosition(
                {float(i % 2) * kSlotPitch, (0.5f - float(i / 2)) * kSlotPitch});
            slots.emplace_back(c);
        }
    }
    for (const auto& row : Template::static_artifact_data::Tables) {
        // Rows of higher levels are skipped, so an artifact with many level rows still gets a
        // single cell. The empty check has to come before Id[0] is read. The first letter picks
        // the list: W for Weapons, F for Buffs.
        if (row.Level != 1 || row.Id.empty() || (row.Id[0] != 'W' && row.Id[0] != 'F')) continue;
        const bool weapon = row.Id[0] == 'W';
        (weapon ? v->Weapons : v->Buffs).emplace_back(cell(*v->Pool, weapon ? 1 : 2));
    }
    v->changeWeaponItem = cell(view, 1);
    v->changeBuffItem = cell(view, 2);

    eng::SceneObject* panel = &W::Picture("SelectPanel", &view, {0, 150}, {820, 640}, kPanel)->Owner();
    Labelled("nameBG/Name", panel, {0, 260}, {600, 60}, 44);
    W::Picture("Icon", panel, {-250, 100}, {200, 200});
    Labelled("LvBG/Lv", panel, {-250, -30}, {120, 50}, 32);
    Labelled("UpgradeinfoBG/NextLevelInfo", panel, {120, 120}, {500, 120}, 28);
    Labelled("UpgradeinfoBG/ValueBg/LevelInfo", panel, {120, -40}, {500, 80}, 28);
    v->btn_Use = W::Button("btn_Use", panel, {0, -240}, {300, 90}, "Use", {0.2f, 0.7f, 0.35f, 1});
    panel->SetActive(false);
    v->SelectPanel = panel;
    v->btn_CloseSelect = W::Button("btn_CloseSelect", &view, {360, 430}, {90, 90}, "X", {0.6f, 0.25f, 0.25f, 1});
    v->btn_CloseSelect->Owner().SetActive(false);
    v->btn_Cancel = W::Button("btn_Cancel", &view, {0, -860}, {300, 90}, "Cancel", {0.6f, 0.25f, 0.25f, 1});
    v->btn_Cancel->Owner().SetActive(false);

    Listen(v->btn_Exit.Get(), [self] { self ? self->CloseView() : void(); });
    Listen(v->btn_Weapon.Get(), [self] { self ? self->OnClickBtnWeapon() : void(); });
    Listen(v->btn_Buff.Get(), [self] { self ? self->OnClickBtnBuff() : void(); });
    Listen(v->btn_Collection.Get(), [self] { self ? self->OnClickBtnCollection() : void(); });
    Listen(v->btn_Use.Get(), [self] { self ? self->OnClickBtnUse() : void(); });
    Listen(v->btn_Cancel.Get(), [self] { self ? self->OnClickBtnCancel() : void(); });
    Listen(v->btn_CloseSelect.Get(), [self] { self ? self->OnClickBtnCloseSelect() : void(); });
    // CallLater finds its callback by this name, and the binding is fixed to step 6; OnEnabled
    // relies on that when it resumes the guide there.
    v->RegisterMethod("Guide", [self] { self ? self->Guide(6) : void(); });
    return v;
}

// Marks a swap as running and passes the opposite flag to the worn cells' CloseBtnEnabled.
// CellClicked turns it on before the request; Back, or a refusal by the server, turns it off
// again.
void LayoutTreasureView::SetIsSelect(bool on) {
    isSelect = on;
    for (const auto* list : {&nowUseWeapon, &nowUseBuff})
        for (const auto& cell : *list)
            if (cell) cell->CloseBtnEnabled(!on);
}

void LayoutTreasureView::Init() {
    const std::string& c = PlayerData::NowUseRoleCharId;
    // The hero's own weapon is found through the last two characters of the hero id: an id ending
    // in 03 gives the icon J003A and the weapon row J003. An id shorter than two characters is
    // used whole.
    const std::string tail = c.size() >= 2 ? c.substr(c.size() - 2) : c;
    if (img_RoleWeapon) img_RoleWeapon->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/J0" + tail + "A", {140, 140}));
    if (img_RoleWeaponbody) {
        const auto* weapon = Template::static_weapon_attribute::GetTable(
            TabGet::Get_static_Weapon_attribute_ORDERID("J0" + tail), false);
        // The weapon row's Formula names the icon of the paired card. The row may be missing, so
        // the name falls back to an empty string instead of reading through null.
        img_RoleWeaponbody->SetSprite(
            eng::Sprite::LoadOrPlaceholder("Icons/" + (weapon ? weapon->Formula : std::string()), {140, 140}));
    }
    if (rolesShownTra)
        for (eng::SceneObject* hero : rolesShownTra->Children()) hero->SetActive(hero->Name() == c);

    RefreshUsing(1);
    RefreshUsing(2);
    const auto& data = AccountManager::Instance()->ArtifactData;
    std::size_t w = 0, f = 0;
    if (data && data->body && data->body->artifact) {
        for (const auto& record : *data->body->artifact) {
            // Status 1 marks a worn artifact, which RefreshUsing has already shown in the slots;
            // letting it through would list it a second time among the free ones.
            if (!record || record->id.empty() || record->level <= 0 || record->status == 1) continue;
            const bool weapon = record->id[0] != 'F';
            // w and f count the cells handed out per kind, so cells are filled from the front in
            // record order and records beyond the last cell are dropped. An id starting with
            // neither W nor F matches neither branch.
            if (weapon && record->id[0] == 'W' && w < Weapons.size())
                Weapons[w++]->InitData(TabGet::Get_static_artifact_data_ORDERID(record->id, record->level), 0, 1);
            else if (!weapon && f < Buffs.size())
                Buffs[f++]->InitData(TabGet::Get_static_artifact_data_ORDERID(record->id, record->level), 0, 2);
        }
    }
    // The page opens on the weapon tab by the same path as a press, so the grid, the tab animation
    // and the tab sound all follow from this call.
    OnClickBtnWeapon();
}

// Rewrites the worn cells of one type from PlayerData::NowUseTreasure, so that list has to be
// updated before this is called. Slot order is list order within the type: with weapons A and B
// and passive C worn, type 1 fills slots 0 and 1 and hides slots 2 and 3.
void LayoutTreasureView::RefreshUsing(int32_t type) {
    if (type != 1 && type != 2) return;
    auto& slots = type == 1 ? nowUseWeapon : nowUseBuff;
    std::size_t next = 0;
    for (const Treasure& worn : PlayerData::NowUseTreasure) {
        if (worn.Type == (type == 1 ? 2 : 1)) continue;
        // More worn artifacts than slots is logged and the rest are left out, which keeps
        // slots[next] within the vector.
        if (next >= slots.size()) {
            GameDebug::LogError(fmt::format("artifact loadout: no slot for worn {}", worn.CharId));
            break;
        }
        TreasureItem& cell = *slots[next++];
        cell.InitData(worn.Id, 0, type);
        // Status 1 makes CellClicked treat this cell as the target of a swap; with 0 a click would
        // choose it as a free artifact.
        cell.status = 1;
        cell.Owner().SetActive(true);
    }
    for (; next < slots.size(); ++next) slots[next]->Owner().SetActive(false);
}

void LayoutTreasureView::OnClickBtnWeapon() {
    if (!btn_Weapon || !btn_Buff) return;
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(kTabSound);
    // The pressed tab stays disabled until its own animation ends, so a quick second press cannot
    // start the animation again. The callbacks hold references to the buttons, not the view, and
    // test them when they run.
    btn_Weapon->SetInteractable(false);
    HideAndShow(1);
    const eng::Ref<eng::Button> a(btn_Weapon.Get()), b(btn_Buff.Get());
    MuseumView::BtnAnimation(*btn_Weapon, 50, {315, 7}, {1, 1, 1}, eng::kWhite, [a] { a ? a->SetInteractable(true) : void(); });
    MuseumView::BtnAnimation(*btn_Buff, 0, {0, 7}, {0, 0, 0}, kTabText, [b] { b ? b->SetInteractable(true) : void(); });
}

void LayoutTreasureView::OnClickBtnBuff() {
    if (!btn_Weapon || !btn_Buff) return;
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(kTabSound);
    btn_Buff->SetInteractable(false);
    HideAndShow(2);
    const eng::Ref<eng::Button> a(btn_Buff.Get()), b(btn_Weapon.Get());
    MuseumView::BtnAnimation(*btn_Buff, 40, {315, 7}, {1, 1, 1}, eng::kWhite, [a] { a ? a->SetInteractable(true) : void(); });
    MuseumView::BtnAnimation(*btn_Weapon, 0, {0, 7}, {0, 0, 0}, kTabText, [b] { b ? b->SetInteractable(true) : void(); });
}

// Sends the free cells of the chosen type through Move(2) and every cell of the other type through
// Move(1), the same pair used when a cell returns to the grid or leaves it. Cells without a level
// or with a status other than 0 are left alone. Any other type only lays the grid out again.
void LayoutTreasureView::HideAndShow(int32_t type) {
    if (type == 1 || type == 2) {
        for (const auto& cell : type == 1 ? Weapons : Buffs) {
            if (!cell || cell->Level <= 0 || cell->status != 0) continue;
            if (type == 1) cell->Owner().SetName("CanUseTreasureItem");
            cell->Move(2);
        }
        for (const auto& cell : type == 1 ? Buffs : Weapons)
            if (cell) cell->Move(1);
    }
    RefreshFrome();
}

void LayoutTreasureView::RefreshFrome() {
    if (Content) MuseumView::FitGrid(*Content);
}

void LayoutTreasureView::OpenSelectPanel(TreasureItem& selectItem) {
    nowSelectItem = &selectItem;
    eng::SceneObject* panel = SelectPanel.Get();
    if (!panel) return;
    // The scale is set to zero before the panel is activated, so it grows from nothing. Guide step
    // 7 waits for the end of the tween, when the panel stands at full size.
    panel->GetTransform().SetLocalScale({0, 0, 1});
    panel->SetActive(true);
    const eng::Ref<LayoutTreasureView> self(this);
    eng::TransformTweens::Scale(panel->GetTransform(), 1.0f, kPanelTime)
        ->Eased(eng::Ease::OutBack)
        .WhenDone([self] { self ? self->Guide(7) : void(); });
    // Two keys with nearly the same name are in use: OrderID looks up the weapon or buff row that
    // gives name and description, while OrderId is the row in static_artifact_data that stands for
    // this artifact at this level.
    const bool weapon = selectItem.Type == 1;
    std::string name, desc;
    if (weapon) {
        if (const auto* w = Template::static_weapon_attribute::GetTable(selectItem.OrderID)) name = w->Name, desc = w->Desc;
    } else if (const auto* b = Template::static_buff_data::GetTable(selectItem.OrderID)) {
        name = b->Name, desc = b->Desc;
    }
    SetText(panel, "nameBG/Name", Localised(name));
    if (eng::SceneObject* icon = panel->FindChild("Icon"))
        icon->GetComp<eng::Image>()->SetSprite(
            eng::Sprite::LoadOrPlaceholder("Icons/" + selectItem.charId + (weapon ? "A" : ""), {200, 200}));
    SetText(panel, "LvBG/Lv", std::to_string(selectItem.Level));
    SetText(panel, "UpgradeinfoBG/NextLevelInfo", Localised(desc));
    std::string levelInfo;
    // The text for the next level comes from row OrderId + 1, so the table must keep an artifact's
    // levels on consecutive ids. At kMaxLevel the lookup is skipped, since the following id would
    // no longer be this artifact, and the label is cleared.
    const auto* row = Template::static_artifact_data::GetTable(selectItem.OrderId);
    if (row && row->Level != TreasureItem::kMaxLevel)
        if (const auto* next = Template::static_artifact_data::GetTable(selectItem.OrderId + 1))
            if (const auto* skill = Template::static_gearskill_data::GetTable(next->EffectType))
                levelInfo = Localised(skill->SkillDesc);
    SetText(panel, "UpgradeinfoBG/ValueBg/LevelInfo", levelInfo);
    if (btn_CloseSelect) btn_CloseSelect->Owner().SetActive(true);
}

// Does two jobs, chosen by the cell's status: a free cell (0) becomes the selection and opens the
// panel, a worn one becomes the slot to replace. The second needs a selection, so clicking a worn
// cell first does nothing.
void LayoutTreasureView::CellClicked(TreasureItem& cell) {
    if (cell.status == 0) {
        if (nowSelectItem) return;  // one chosen at a time
        cell.isSelect = 1;
        cell.Move(1);
        OpenSelectPanel(cell);
        return;
    }
    TreasureItem* chosen = nowSelectItem.Get();
    // Ignores the click when nothing is chosen, when the same artifact would replace itself, or
    // while an earlier swap is still running.
    if (!chosen || chosen->charId == cell.charId || isSelect) return;
    LobbyUIController* hub = LobbyUIController::Instance();
    // Input for the whole lobby is switched off while the request and the flight run. Swapped
    // switches it on again after success and the refusal callback does so after a failure, so a
    // new way out of this sequence must also call OpenEventSystem.
    if (hub && hub->EventSystem) hub->EventSystem->SetActive(false);
    SetIsSelect(true);
    const eng::Ref<LayoutTreasureView> self(this);
    const eng::Ref<TreasureItem> worn(&cell);
    // The artifact coming off is passed first, the one going on second. The worn list is left
    // untouched until the success callback, so a refusal has nothing to undo there.
    AccountManager::Instance()->updateArtifactStatus(
        cell.charId, chosen->charId,
        [self, worn] {
            if (!self || !worn) return;
            const eng::Ref<TreasureItem> w = worn;
            self->ChangeItemAnimation(w->Type, Anchored(w->Owner()), [self, w] { self ? self->Swapped(w) : void(); });
        },
        // Refused or left with Exit: the worn list and records stay, the lobby is usable again.
        [self] {
            if (self) self->SetIsSelect(false);
            if (LobbyUIController* lobby = LobbyUIController::Instance()) lobby->OpenEventSystem();
        });
}

// Flies a copy of the chosen artifact to the worn cell and runs `act` on landing. If a needed
// object is gone, `act` runs at once without the flight, because it is what completes the swap.
void LayoutTreasureView::ChangeItemAnimation(int32_t type, eng::Vec2 endVector2, std::function<void()> act) {
    TreasureItem* copy = type == 1 ? changeWeaponItem.Get() : changeBuffItem.Get();
    TreasureItem* chosen = nowSelectItem.Get();
    eng::SceneObject* group = type == 1 ? useWeapon.Get() : useBuff.Get();
    if (!copy || !chosen || !group) {
        if (act) act();
        return;
    }
    copy->InitData(chosen->OrderId, 0, chosen->Type);
    copy->CloseBtnEnabled(false);
    auto* rect = copy->Owner().GetComp<eng::RectNode>();
    rect->SetAnchoredPosition(type == 1 ? kWeaponFrom : kBuffFrom);
    copy->Owner().SetAsLastSibling();
    copy->Owner().SetActive(true);
    // The worn cell sits in its group: its place on the view.
    const float scale = group->GetTransform().LocalScale().x;
    // endVector2 is relative to the group, so it is scaled and added to the group's position. For
    // weapons in the swap position (-540, -511, scale 1.1), slot 3 at (160, -80) becomes (-540 +
    // 176, -511 - 88) = (-364, -599).
    const eng::Vec2 end = Anchored(*group) + endVector2 * scale;
    eng::UiTweens::MoveAnchored(*rect, end, kFlyTime)->Eased(eng::Ease::InBack).WhenDone([act = std::move(act)] {
        if (act) act();
    });
}

void LayoutTreasureView::Swapped(const eng::Ref<TreasureItem>& worn) {
    TreasureItem* chosen = nowSelectItem.Get();
    if (!worn || !chosen) return;
    worn->OpenChangeFx();
    TreasureItem* copy = worn->Type == 1 ? changeWeaponItem.Get() : changeBuffItem.Get();
    if (copy) copy->Owner().SetActive(false);
    // Taken before RefreshCanUse, which reloads the chosen cell with the artifact coming off;
    // built later, this would put the old artifact back into the worn list.
    const Treasure made(chosen->OrderId, chosen->Level, chosen->Type, chosen->charId);
    const std::string removed = worn->charId;
    worn->status = 0;
    RefreshCanUse(worn->Type, *worn);
    // The entry is overwritten in place, so the order of the worn list holds: swapping E in for C
    // turns A, B, C, D into A, B, E, D, and RefreshUsing shows E in the slot C had.
    for (Treasure& entry : PlayerData::NowUseTreasure)
        if (entry.CharId == removed) {
            entry = made;
            break;
        }
    RefreshUsing(made.Type);
    // nowSelectItem now points to the reloaded cell, so when Back finishes it sends the removed
    // artifact to the grid and clears the selection. RefreshUsing has to come first, while the
    // group is still in view at the swap position.
    Back();
    if (PlayerData::NoviceGuide[kGuide] == 0) GuideManager::CompleteGuide(kGuide, nullptr);
    if (LobbyUIController* hub = LobbyUIController::Instance()) hub->OpenEventSystem();
}

// Reuses the free cell of the artifact just put on for the one just taken off, so the number of
// cells stays the same. It finds the cell by the chosen charId and must therefore run while the
// selection still stands.
void LayoutTreasureView::RefreshCanUse(int32_t Type, TreasureItem& temp) {
    TreasureItem* chosen = nowSelectItem.Get();
    if (!chosen) return;
    if (Type == 2) GameDebug::LogShowy("tempcharId : " + temp.charId, LogKind::MainThread);
    for (const auto& cell : Type == 1 ? Weapons : Buffs) {
        if (!cell || cell->charId != chosen->charId) continue;
        const int32_t row = temp.OrderId, kind = temp.Type;
        cell->InitData(row, 0, kind);
        // The record the reply changed is not re-read: this cell is free now.
        cell->status = 0;
        nowSelectItem = cell;
        break;
    }
    RefreshFrome();
}

// Drops the choice without a swap: the cell goes back to the grid with its marks cleared, and a
// null nowSelectItem lets CellClicked accept a new choice.
void LayoutTreasureView::OnClickBtnCloseSelect() {
    if (SelectPanel) {
        const eng::Ref<eng::SceneObject> panel(SelectPanel.Get());
        eng::TransformTweens::Scale(SelectPanel->GetTransform(), 0.0f, kPanelTime)->WhenDone([panel] {
            if (panel) panel->SetActive(false);
        });
    }
    if (TreasureItem* chosen = nowSelectItem.Get()) {
        chosen->status = 0;
        chosen->isSelect = 0;
        chosen->Move(2);
    }
    nowSelectItem = nullptr;
    RefreshFrome();
    if (btn_CloseSelect) btn_CloseSelect->Owner().SetActive(false);
}

// Closes the panel but keeps the selection, then brings the matching worn group forward so that a
// slot can be picked. The button stays disabled until the group has arrived, which stops a second
// press from starting the sequence twice.
void LayoutTreasureView::OnClickBtnUse() {
    TreasureItem* chosen = nowSelectItem.Get();
    if (!chosen || !btn_Use) return;
    btn_Use->SetInteractable(false);
    if (btn_CloseSelect) btn_CloseSelect->Owner().SetActive(false);
    const eng::Ref<LayoutTreasureView> self(this);
    // The type is copied now because the callbacks run after animations and should not depend on
    // what is selected by then.
    const int32_t type = chosen->Type;
    auto then = [self, type] {
        if (!self) return;
        if (self->SelectPanel) {
            const eng::Ref<eng::SceneObject> panel(self->SelectPanel.Get());
            eng::TransformTweens::Scale(panel->GetTransform(), 0.0f, kPanelTime)->WhenDone([panel] {
                if (panel) panel->SetActive(false);
            });
        }
        eng::SceneObject* other = type == 1 ? self->useBuff.Get() : self->useWeapon.Get();
        eng::SceneObject* group = type == 1 ? self->useWeapon.Get() : self->useBuff.Get();
        // Hiding the other kind leaves just the slots of the chosen type to click, so a weapon
        // cannot be aimed at a passive slot.
        if (other) other->SetActive(false);
        if (!group) return;
        self->UseAnimation(*group, type, false, [self, type] {
            if (!self) return;
            if (self->btn_Cancel) self->btn_Cancel->Owner().SetActive(true);
            if (self->btn_Use) self->btn_Use->SetInteractable(true);
            if (type == 1) self->Guide(8);
        });
    };
    if (LobbyUIController* hub = LobbyUIController::Instance()) hub->ClickAni(btn_Use->GetTransform(), then);
    else then();
}

// Moves and scales the group together over kGroupTime. `act` hangs on the scale tween, so it runs
// even if the node has no RectNode to move. The type check guards the kPlaces index; for any other
// type nothing happens and `act` is not called.
void LayoutTreasureView::UseAnimation(eng::SceneObject& temp, int32_t type, bool isback, std::function<void()> act) {
    if (type != 1 && type != 2) return;
    const GroupPlace& place = kPlaces[type - 1][isback ? 1 : 0];
    if (auto* rect = temp.GetComp<eng::RectNode>()) eng::UiTweens::MoveAnchored(*rect, place.at, kGroupTime);
    eng::TransformTweens::Scale(temp.GetTransform(), {place.scale, place.scale, 1}, kGroupTime)
        ->WhenDone([act = std::move(act)] {
            if (act) act();
        });
}

// Common ending of a cancelled and a completed swap. The group returns first, and the selection is
// read again at the end, so it handles whichever cell is chosen then. With no selection the type
// falls back to 1, and with no group the ending runs at once.
void LayoutTreasureView::Back(const std::function<void()>& atEnd) {
    TreasureItem* chosen = nowSelectItem.Get();
    const int32_t type = chosen ? chosen->Type : 1;
    eng::SceneObject* group = type == 1 ? useWeapon.Get() : useBuff.Get();
    const eng::Ref<LayoutTreasureView> self(this);
    auto done = [self, type, atEnd] {
        if (!self) return;
        if (TreasureItem* item = self->nowSelectItem.Get()) {
            item->status = 0;
            item->isSelect = 0;
            item->Move(2);
        }
        self->nowSelectItem = nullptr;
        self->RefreshFrome();
        self->SetIsSelect(false);
        if (atEnd) atEnd();
        if (self->btn_Cancel) self->btn_Cancel->Owner().SetActive(false);
        eng::SceneObject* other = type == 1 ? self->useBuff.Get() : self->useWeapon.Get();
        if (other) other->SetActive(true);
    };
    if (group) UseAnimation(*group, type, true, done);
    else done();
}

void LayoutTreasureView::OnClickBtnCancel() {
    if (!btn_Cancel) return;
    // Stays disabled until Back has finished, so repeated presses cannot start overlapping return
    // animations.
    btn_Cancel->SetInteractable(false);
    const eng::Ref<eng::Button> cancel(btn_Cancel.Get());
    Back([cancel] { cancel ? cancel->SetInteractable(true) : void(); });
}

void LayoutTreasureView::CloseView() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub || !btn_Exit) return;
    // The change of view waits for the button's click animation and fetches the controller again,
    // since it may be gone by then. The bottom buttons and top bar are switched back on here along
    // with the base view.
    hub->ClickAni(btn_Exit->GetTransform(), [] {
        LobbyUIController* lobby = LobbyUIController::Instance();
        if (!lobby) return;
        lobby->OpenView(ViewType::Base);
        if (lobby->DownBtns) lobby->DownBtns->Owner().SetActive(true);
        if (lobby->TopInfos) lobby->TopInfos->Owner().SetActive(true);
    });
}

void LayoutTreasureView::OnClickBtnCollection() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub || !btn_Collection) return;
    hub->ClickAni(btn_Collection->GetTransform(), [] {
        if (LobbyUIController* lobby = LobbyUIController::Instance()) lobby->OpenView(ViewType::Museum);
    });
}

void LayoutTreasureView::Guide(int step) {
    // Steps are shown while the stored flag is 0; Swapped completes the guide after the first
    // finished swap, and later calls then do nothing.
    if (PlayerData::NoviceGuide[kGuide] == 0) GuideManager::GuideStepAction(kGuide, step);
}

void LayoutTreasureView::OnEnabled() {
    if (Weapons.empty() && Buffs.empty()) return;  // still being built
    Init();
    if (LobbyUIController* hub = LobbyUIController::Instance())
        if (hub->MuseumView)
            if (auto* museum = hub->MuseumView->GetComp<MuseumView>())
                if (eng::SceneObject* dot = btn_Collection ? btn_Collection->Owner().FindChild("RedPoint") : nullptr)
                    dot->SetActive(museum->HasItem());
    if (PlayerData::NoviceGuide[kGuide] == 0) {
        // The guide resumes from the saved step: 2 is shown at once, while 6 waits kPanelTime and
        // goes through the method registered in Build. Other saved steps show nothing here.
        const int step = eng::Prefs::GetInt(kGuide, 0);
        if (step == 2) Guide(2);
        else if (step == 6) CallLater("Guide", kPanelTime);
    }
}
