/*
 * Builds the artifact page, binds the account's artifact records to a fixed set of cells and
 * carries unlock and upgrade requests through to the screen. Build makes the cells from the
 * artifact table and keeps them in Weapons and Buffs; Init fills them from the records, and
 * SwitchTab changes which list is on show. The cell in nowSelectItem feeds RefreshView, which
 * writes the details and re-sorts both lists. A press goes through OnClickBtnUpgrdadeOrUnLock to
 * the account manager and comes back in Replied. RefreshView closes the selection effects, so a
 * caller opens one only afterwards.
 */
#include "lobby/gear/MuseumView.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/PlayerData.h"
#include "core/records/ArtifactRecords.h"
#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_artifact_data.h"
#include "core/tables/Template/static_buff_data.h"
#include "core/tables/Template/static_mission_data.h"
#include "core/tables/Template/static_weapon_attribute.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollView.h"
#include "lobby/gear/TreasureItem.h"
#include "lobby/shell/GuideManager.h"
#include "lobby/shell/LobbyUIController.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace {

using W = HudWidgets;

constexpr eng::Color kShade{0.1f, 0.12f, 0.2f, 1};
constexpr eng::Color kPanel{0.16f, 0.19f, 0.3f, 1};
constexpr eng::Color kTabText{0.1058824f, 0.3882353f, 0.6470588f, 1};
constexpr eng::Vec2 kLineOn{315, 7};
constexpr eng::Vec2 kLineOff{0, 7};
const std::string kGuide = "guide_artifact";

std::string Localised(const std::string& key) {
    return MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(key));
}

// Only the first "{0}" is replaced: "ATK +{0}%" with "12" gives "ATK +12%". A text without the
// mark comes back unchanged.
std::string Filled(std::string format, const std::string& value) {
    const auto at = format.find("{0}");
    if (at != std::string::npos) format.replace(at, 3, value);
    return format;
}

const Template::static_artifact_data* Row(int32_t id) { return Template::static_artifact_data::GetTable(id); }

// The card row's name and description keys.
std::pair<std::string, std::string> CardTexts(const TreasureItem& item) {
    // OrderID is the card's row and differs only by case from OrderId, the artifact row that the
    // effect and condition texts use. A type 1 item with no weapon row gives two empty keys; it is
    // not looked up among the buffs.
    if (item.Type == 1) {
        if (const auto* w = Template::static_weapon_attribute::GetTable(item.OrderID)) return {w->Name, w->Desc};
    } else if (const auto* b = Template::static_buff_data::GetTable(item.OrderID)) {
        return {b->Name, b->Desc};
    }
    return {};
}

void Shown(eng::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

void Listen(eng::Button* btn, std::function<void()> fn) {
    if (btn) btn->OnClickEvent().AddListener(std::move(fn));
}

}  // namespace

MuseumView* MuseumView::Build(eng::SceneObject& view) {
    view.AddComp<eng::Image>()->SetColor(kShade);
    auto* m = view.AddComp<MuseumView>();
    m->btn_Exit = W::Button("btn_Exit", &view, {-450, 850}, {130, 100}, "<", {0.35f, 0.4f, 0.55f, 1});

    eng::SceneObject* info = &W::Picture("Info", &view, {0, 480}, {1000, 620}, kPanel)->Owner();
    m->img_Icon = W::Picture("img_Icon", info, {-340, 170}, {220, 220});
    m->tex_Name = W::Text("tex_Name", info, {120, 240}, {560, 60}, 44);
    m->tex_Level = W::Text("tex_Level", info, {120, 170}, {560, 50}, 36);
    m->tex_SkillInfo = W::Text("tex_SkillInfo", info, {120, 90}, {560, 100}, 26);
    m->tex_SkillInfo->SetWrap(true);
    m->tex_NowLevelValue = W::Text("tex_NowLevelValue", info, {-250, -40}, {400, 60}, 36);
    m->obj_NextLevel = &W::Node("obj_NextLevel", info, {230, -40}, {460, 60})->Owner();
    // RefreshView finds "info", "Text_next" and "Text_Levelinfo" by name, so these strings must
    // change in both places.
    eng::SceneObject* next = &W::Node("info", m->obj_NextLevel.Get(), {-160, 0}, {140, 60})->Owner();
    W::Text("Text_next", next, {0, 0}, {70, 60}, 36, ">");
    W::Text("Text_Levelinfo", next, {60, 0}, {70, 60}, 26, "Lv+1");
    m->tex_NextLevelValue = W::Text("tex_NextLevelValue", m->obj_NextLevel.Get(), {90, 0}, {280, 60}, 36);
    m->obj_MaxLevel = &W::Text("obj_MaxLevel", info, {230, -40}, {460, 60}, 36, "MAX")->Owner();
    m->obj_MaxLevel->SetActive(false);
    m->tex_Condition = W::Text("tex_Condition", info, {0, -130}, {900, 50}, 30);
    m->img_Bar = W::Bar("Bar", "img_Bar", info, {0, -195}, {800, 44}, {0.3f, 0.8f, 0.4f, 1}, 0);
    m->tex_BarValue = W::Text("tex_BarValue", m->img_Bar->Owner().Parent(), {0, 0}, {800, 44}, 28);
    m->tex_BarValue->SetRich(true);
    // Both action buttons share one position; isLock decides in RefreshView which of them is
    // active.
    m->btn_UnLock = W::Button("btn_UnLock", info, {0, -265}, {320, 80}, "Unlock", {0.2f, 0.7f, 0.35f, 1});
    m->btn_Upgrade = W::Button("btn_Upgrade", info, {0, -265}, {320, 80}, "Upgrade", {0.25f, 0.55f, 0.95f, 1});

    m->btn_Weapons = MakeTab("btn_Weapons", view, {-250, 100}, {400, 110}, "Weapons");
    m->btn_Buffs = MakeTab("btn_Buffs", view, {250, 100}, {400, 110}, "Passives");

    m->Content = MakeGrid(view, {0, -430}, {1000, 920}, kColumns);
    m->Pool = &W::Node("Pool", &view, {0, 0}, {0, 0})->Owner();
    m->Pool->SetActive(false);

    // One cell per artifact of the table, by kind.
    const eng::Ref<MuseumView> self(m);
    for (const auto& row : Template::static_artifact_data::Tables) {
        // Taking the level 1 rows alone gives an artifact one cell instead of one per level. The
        // empty test must come before Id[0] is read, and ids that start with neither 'W' nor 'F'
        // get no cell.
        if (row.Level != 1 || row.Id.empty() || (row.Id[0] != 'W' && row.Id[0] != 'F')) continue;
        TreasureItem* cell = TreasureItem::Build(*m->Pool);
        cell->Pool = m->Pool;
        cell->Content = m->Content;
        cell->ItemBG = m->itemBG;
        cell->ItemLvPos = m->itemLvPos;
        // This callback and the listeners below hold a Ref and test it, so one that fires after
        // the view is destroyed does nothing.
        cell->OnSelected = [self](TreasureItem& item) {
            if (self) self->SelectItem(item);
        };
        (row.Id[0] == 'W' ? m->Weapons : m->Buffs).emplace_back(cell);
    }

    Listen(m->btn_Weapons.Get(), [self] { self ? self->OnClickBtnWeapon() : void(); });
    Listen(m->btn_Buffs.Get(), [self] { self ? self->OnClickBtnBuff() : void(); });
    Listen(m->btn_Exit.Get(), [self] { self ? self->OnClickBtnExit() : void(); });
    Listen(m->btn_UnLock.Get(), [self] { self ? self->OnClickBtnUpgrdadeOrUnLock(1) : void(); });
    Listen(m->btn_Upgrade.Get(), [self] { self ? self->OnClickBtnUpgrdadeOrUnLock(2) : void(); });
    // OnEnabled starts this by name through CallLater, so the string must match the one there.
    m->RegisterMethod("Guide", [self] { self ? self->Guide(3) : void(); });
    return m;
}

eng::SceneObject* MuseumView::MakeGrid(eng::SceneObject& view, eng::Vec2 at, eng::Vec2 size, int columns) {
    eng::RectNode* scroll = W::Node("ItemView", &view, at, size);
    scroll->Owner().AddComp<eng::RectMask>();
    eng::RectNode* content = W::Node("Content", &scroll->Owner(), {0, 0}, {0, 0});
    // Stretched along the top edge with its pivot at the top, the content grows downwards when
    // FitGrid sets its height, and the first row stays in place.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    auto* grid = content->Owner().AddComp<eng::GridLayout>();
    grid->SetCellSize({TreasureItem::kSize, TreasureItem::kSize});
    grid->SetSpacing({kGridSpacing, kGridSpacing});
    grid->SetConstraint(eng::GridConstraint::FixedColumnCount, columns);
    grid->SetChildAlignment(eng::TextAnchor::UpperCenter);
    auto* scrolling = scroll->Owner().AddComp<eng::ScrollView>();
    scrolling->SetContent(content);
    scrolling->SetAxes(false, true);
    return &content->Owner();
}

eng::Button* MuseumView::MakeTab(const char* name, eng::SceneObject& view, eng::Vec2 at, eng::Vec2 size,
                                 const char* caption) {
    eng::Button* btn = W::Button(name, &view, at, size, "", {0.2f, 0.24f, 0.36f, 1});
    eng::SceneObject* o = &btn->Owner();
    // BtnAnimation looks up "Text", "Icon" and "Line" by name, and RefreshView looks up
    // "RedPoint"; a renamed child is skipped without an error.
    W::Text("Text", o, {0, 0}, {size.x * 0.75f, 60}, 38, caption);
    W::Picture("Icon", o, {-size.x * 0.38f, 0}, {56, 56});
    W::Picture("Line", o, {0, -size.y / 2 + 5}, kLineOff, {1, 1, 1, 1});
    eng::Image* dot = W::Picture("RedPoint", o, {size.x / 2 - 20, size.y / 2 - 15}, {30, 30}, {0.9f, 0.15f, 0.15f, 1});
    dot->Owner().SetActive(false);
    return btn;
}

MuseumView* MuseumView::Find() {
    LobbyUIController* hub = LobbyUIController::Instance();
    return hub && hub->MuseumView ? hub->MuseumView->GetComp<MuseumView>() : nullptr;
}

// Records are dealt to cells by position, with one counter per list: the first 'W' record goes to
// Weapons[0], the first 'F' record to Buffs[0]. Missing account data skips the filling but still
// resets the selection, refreshes the page and runs act.
void MuseumView::Init(const std::function<void()>& act) {
    const auto& data = AccountManager::Instance()->ArtifactData;
    std::size_t w = 0, f = 0;
    if (data && data->body && data->body->artifact) {
        for (const auto& record : *data->body->artifact) {
            if (!record || record->id.empty()) continue;
            const bool weapon = record->id[0] == 'W';
            if (!weapon && record->id[0] != 'F') continue;
            auto& list = weapon ? Weapons : Buffs;
            std::size_t& next = weapon ? w : f;
            if (next >= list.size()) continue;  // more records than cells: the rest is not shown
            const int32_t row = record->level > 0 ? TabGet::Get_static_artifact_data_ORDERID(record->id, record->level)
                                                  : TabGet::Get_static_artifact_data_ORDERID(record->id);
            if (list[next]) list[next]->InitData(row, 1, weapon ? 1 : 2);
            ++next;
        }
    }
    nowSelectItem = Weapons.empty() ? eng::Ref<TreasureItem>() : Weapons.front();
    RefreshView();
    RefreshFrome();
    if (act) act();
}

bool MuseumView::HasItem() const {
    for (const auto* list : {&Weapons, &Buffs})
        for (const auto& cell : *list)
            if (cell && cell->CanUpgradeOrCanUnLock()) return true;
    return false;
}

std::string MuseumView::NowEffectText(const TreasureItem& item) {
    // The current effect is the sum of UpgradeNum over the rows found for this artifact and level,
    // so steps of 5, 5 and 10 read as 20. Text that is not a number counts as 0.
    double sum = 0;
    for (int32_t id : TabGet::Get_static_artifact_data_ORDERIDS(item.charId, item.Level))
        if (const auto* row = Row(id)) sum += std::strtod(row->UpgradeNum.c_str(), nullptr);
    // Up to level 1 the wording comes from the following row, from level 2 on from the artifact's
    // own. With OrderId 40 at level 1, row 41 supplies the sentence while the number is still the
    // sum above.
    const auto* format = Row(item.Level <= 1 ? item.OrderId + 1 : item.OrderId);
    return format ? Filled(Localised(format->EffectDESC), fmt::format("{}", sum)) : std::string();
}

std::string MuseumView::NextEffectText(const TreasureItem& item) {
    // Relies on an artifact's levels sitting in consecutive rows, as the step in Replied does. The
    // number shown is that row's own step, not a total; with no such row the text is empty.
    const auto* next = Row(item.OrderId + 1);
    return next ? Filled(Localised(next->EffectDESC), next->UpgradeNum) : std::string();
}

std::string MuseumView::ConditionText(const TreasureItem& item) {
    // An isLock of 1 goes with the upgrade button, so the artifact is already unlocked and its
    // next goal is in the following row. Otherwise the mission is that of its own row.
    const auto* row = Row(item.isLock == 1 ? item.OrderId + 1 : item.OrderId);
    const auto* mission =
        row ? Template::static_mission_data::GetTable(TabGet::Get_static_mission_data_ORDERID(row->MissionId)) : nullptr;
    if (!mission) return {};
    const std::string text = Localised(mission->TaskText);
    // The target goes in at the first "%s" and the text stops at a second one: "Clear %s waves%s
    // today" gives "Clear ", the target, " waves". With no mark the target is appended to the
    // whole text.
    const auto cut = text.find("%s");
    const std::string first = text.substr(0, cut);
    const std::string second = cut == std::string::npos ? "" : text.substr(cut + 2);
    return first + PlayerData::GetValueShowText(std::atoi(mission->Target.c_str())) +
           second.substr(0, second.find("%s"));
}

float MuseumView::BarFill(const TreasureItem& item) {
    // A finished mission (target 0) reads full rather than dividing by zero.
    if (item.target <= 0) return 1;
    // Progress 30 of 40 fills 0.75; 50 of 40 is held at 1.
    return std::clamp(float(item.progress) / float(item.target), 0.0f, 1.0f);
}

void MuseumView::RefreshView() {
    if (TreasureItem* item = nowSelectItem.Get()) {
        // Both lists are cleared because the former selection may belong to the other tab.
        for (const auto* list : {&Weapons, &Buffs})
            for (const auto& cell : *list)
                if (cell) cell->CloseSelectFx();
        const auto [name, desc] = CardTexts(*item);
        if (tex_Name) tex_Name->SetText(Localised(name));
        if (tex_Level) tex_Level->SetText(fmt::format("Lv{}", item->Level));
        if (tex_SkillInfo) tex_SkillInfo->SetText(Localised(desc));
        if (tex_NowLevelValue) tex_NowLevelValue->SetText(NowEffectText(*item));
        const bool max = item->Level == TreasureItem::kMaxLevel;
        Shown(obj_NextLevel.Get(), !max);
        Shown(obj_MaxLevel.Get(), max);
        if (!max) {
            if (eng::SceneObject* next = obj_NextLevel->FindChild("info")) {
                // At level 0 the arrow and "Lv+1" are hidden and the next value stands alone.
                Shown(next->FindChild("Text_next"), item->Level > 0);
                Shown(next->FindChild("Text_Levelinfo"), item->Level > 0);
            }
            if (tex_NextLevelValue) tex_NextLevelValue->SetText(NextEffectText(*item));
            if (tex_Condition) tex_Condition->SetText(ConditionText(*item));
        }
        if (tex_BarValue)
            tex_BarValue->SetText(PlayerData::GetValueShowText(item->progress) + "/" +
                                  PlayerData::GetValueShowText(item->target));
        if (img_Bar) img_Bar->SetFillAmount(BarFill(*item));
        LobbyUIController* hub = LobbyUIController::Instance();
        const auto locked = hub ? hub->LOCK_material : nullptr;
        if (btn_UnLock) {
            btn_UnLock->Owner().SetActive(item->isLock == 0);
            // The material only marks a button that cannot act yet. It does not block the click;
            // OnClickBtnUpgrdadeOrUnLock checks the item again.
            if (auto* image = btn_UnLock->Owner().GetComp<eng::Image>())
                image->SetMaterial(item->canUnLock == 1 ? nullptr : locked);
        }
        if (btn_Upgrade) {
            btn_Upgrade->Owner().SetActive(item->isLock == 1);
            if (auto* image = btn_Upgrade->Owner().GetComp<eng::Image>())
                image->SetMaterial(item->canUpgrade != 1 || max ? locked : nullptr);
        }
        if (img_Icon)
            img_Icon->SetSprite(
                eng::Sprite::LoadOrPlaceholder("Icons/" + item->charId + (item->Type == 1 ? "A" : ""), {220, 220}));
    }
    // dots[0] is for weapons and dots[1] for passives, following the order of the pointers in the
    // loop below; reordering them would swap the red dots.
    bool dots[2] = {false, false};
    int kind = 0;
    for (auto* list : {&Weapons, &Buffs}) {
        // Unlocked cells move to the front and keep their order among themselves. The front is
        // then an unlocked cell wherever there is one, and SwitchTab selects it. This runs even
        // with nothing selected.
        std::stable_partition(list->begin(), list->end(), [](const auto& c) { return c && c->isLock == 1; });
        for (const auto& cell : *list) dots[kind] = dots[kind] || (cell && cell->CanUpgradeOrCanUnLock());
        ++kind;
    }
    if (btn_Weapons) Shown(btn_Weapons->Owner().FindChild("RedPoint"), dots[0]);
    if (btn_Buffs) Shown(btn_Buffs->Owner().FindChild("RedPoint"), dots[1]);
}

void MuseumView::HideAndShow(int32_t type) {
    // The cells of the tab being left are moved before those of the chosen one. The grid is
    // refitted last, because its height is read from the children it then holds; any other type
    // only refits it.
    if (type == 1 || type == 2) {
        for (const auto& cell : type == 1 ? Buffs : Weapons)
            if (cell) cell->Move(1);
        for (const auto& cell : type == 1 ? Weapons : Buffs)
            if (cell) cell->Move(2);
    }
    RefreshFrome();
}

void MuseumView::FitGrid(eng::SceneObject& content) {
    auto* rect = content.GetComp<eng::RectNode>();
    auto* grid = content.GetComp<eng::GridLayout>();
    if (!rect || !grid) return;
    const int columns = std::max(1, grid->ConstraintCount());
    float heights = 0;
    int count = 0;
    for (eng::SceneObject* child : content.Children()) {
        if (auto* r = child->GetComp<eng::RectNode>()) heights += r->Size().y;
        ++count;
    }
    // Eight cells 200 high in four columns with a spacing of 40 give 1600 / 4 + 40 * 2 = 480. The
    // column count is held at 1 or more above, so neither division can be by zero.
    rect->SetSizeOnAxis(1, heights / float(columns) + grid->Spacing().y * float(count / columns));
}

void MuseumView::RefreshFrome() {
    if (Content) FitGrid(*Content);
}

void MuseumView::BtnAnimation(eng::Button& btn, float endValue, eng::Vec2 endVector2, eng::Vec3 endVector3,
                              eng::Color textColor, std::function<void()> act) {
    eng::SceneObject& o = btn.Owner();
    if (eng::SceneObject* text = o.FindChild("Text")) {
        eng::TransformTweens::MoveLocalX(text->GetTransform(), endValue, kTabTime);
        if (auto* label = text->GetComp<eng::Label>()) eng::UiTweens::Tint(*label, textColor, kTabTime);
    }
    if (eng::SceneObject* icon = o.FindChild("Icon"))
        eng::TransformTweens::Scale(icon->GetTransform(), endVector3, kTabTime)->Eased(eng::Ease::OutBack);
    eng::SceneObject* line = o.FindChild("Line");
    auto* rect = line ? line->GetComp<eng::RectNode>() : nullptr;
    // Without a "Line" there is no tween to wait for, so act runs at once. SwitchTab enables its
    // buttons in act, and they would otherwise stay disabled.
    if (!rect) {
        if (act) act();
        return;
    }
    eng::UiTweens::Resize(*rect, endVector2, kTabTime)->WhenDone([act = std::move(act)] {
        if (act) act();
    });
}

void MuseumView::SwitchTab(int32_t type) {
    if (!btn_Weapons || !btn_Buffs) return;
    // Both tabs are off while the animation runs, so a second tap cannot start a switch on top of
    // this one. Each comes back when its own line has finished resizing.
    btn_Weapons->SetInteractable(false);
    btn_Buffs->SetInteractable(false);
    HideAndShow(type);
    const auto& list = type == 1 ? Weapons : Buffs;
    // Must be set before RefreshView, which draws the details from it. The list was sorted by an
    // earlier refresh, so no sorting is needed here.
    nowSelectItem = list.empty() ? eng::Ref<TreasureItem>() : list.front();
    RefreshView();
    if (nowSelectItem) nowSelectItem->OpenSelectFx();
    eng::Button* chosen = type == 1 ? btn_Weapons.Get() : btn_Buffs.Get();
    eng::Button* other = type == 1 ? btn_Buffs.Get() : btn_Weapons.Get();
    const eng::Ref<eng::Button> c(chosen), o(other);
    BtnAnimation(*chosen, type == 1 ? 50.0f : 40.0f, kLineOn, {1, 1, 1}, eng::kWhite, [c] {
        if (c) c->SetInteractable(true);
    });
    BtnAnimation(*other, 0, kLineOff, {0, 0, 0}, kTabText, [o] {
        if (o) o->SetInteractable(true);
    });
}

void MuseumView::OnClickBtnWeapon() { SwitchTab(1); }

void MuseumView::OnClickBtnBuff() { SwitchTab(2); }

void MuseumView::OnClickBtnExit() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub || !btn_Exit) return;
    hub->ClickAni(btn_Exit->GetTransform(), [] {
        if (LobbyUIController* lobby = LobbyUIController::Instance()) lobby->OpenView(ViewType::LayoutTreasure);
    });
}

void MuseumView::SelectItem(TreasureItem& item) {
    nowSelectItem = &item;
    RefreshView();
    item.OpenSelectFx();
    Guide(4);
}

void MuseumView::ButtonsEnabled(bool on) {
    if (btn_UnLock) btn_UnLock->SetInteractable(on);
    if (btn_Upgrade) btn_Upgrade->SetInteractable(on);
}

void MuseumView::OnClickBtnUpgrdadeOrUnLock(int32_t type) {
    ButtonsEnabled(false);
    // The type picks only the button to animate. What the request means is read from the item's
    // own flags once the animation is over, and a selection that can do neither frees the buttons
    // again.
    eng::Button* pressed = type == 1 ? btn_UnLock.Get() : btn_Upgrade.Get();
    const eng::Ref<MuseumView> self(this);
    auto send = [self] {
        if (!self) return;
        TreasureItem* item = self->nowSelectItem.Get();
        if (!item || !item->CanUpgradeOrCanUnLock()) {
            self->ButtonsEnabled(true);
            return;
        }
        // Id and kind are copied before sending: when the reply arrives another cell may be
        // selected, so Replied searches by id.
        const std::string id = item->charId;
        const bool upgrading = item->canUpgrade == 1;
        AccountManager::Instance()->UpgradeArtifact(
            id, [self, id, upgrading] { self ? self->Replied(id, upgrading) : void(); },
            // A refusal or Exit from the tip leaves the cell as it was and the buttons usable.
            [self] { self ? self->ButtonsEnabled(true) : void(); });
    };
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && pressed) hub->ClickAni(pressed->GetTransform(), send);
    else send();
}

void MuseumView::Replied(const std::string& id, bool upgraded) {
    const auto& reply = AccountManager::Instance()->UpgradeArtifactData;
    const Artifact* record = reply && reply->body ? reply->body->artifact.get() : nullptr;
    for (const auto* list : {&Weapons, &Buffs})
        for (const auto& cell : *list) {
            if (!cell || cell->charId != id) continue;
            // An upgrade moves the artifact to its next row, say from 40 to 41, before the cell
            // refreshes itself; an unlock stays on its row.
            if (upgraded) ++cell->OrderId;
            cell->RefreshView(record);
        }
    // Waits until the loops are done, because RefreshView reorders the very lists they walk.
    RefreshView();
    ButtonsEnabled(true);
    Guide(5);
}

void MuseumView::Guide(int step) {
    if (PlayerData::NoviceGuide[kGuide] == 0) GuideManager::GuideStepAction(kGuide, step);
}

void MuseumView::OnEnabled() {
    if (Weapons.empty() && Buffs.empty()) return;  // still being built
    // Init already selects the first weapon, but from the order before its own sort. The tab click
    // that follows selects again from the sorted list and opens the effect.
    Init();
    OnClickBtnWeapon();
    if (PlayerData::NoviceGuide[kGuide] == 0) CallLater("Guide", kGuideDelay);
}
