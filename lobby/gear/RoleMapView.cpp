/*
 * Shows the hero codex: a grid of hero cells, and above it the model, weapon, skill and quality
 * skills of the selected hero. Build makes the fixed parts once, InitMapRoleData later adds the
 * cells, and StatusPass copies the server's codex list onto them. NowSelectItem is the state that
 * the cells' taps and the detail panel share; ShowRole and RefreshSelectRoleInfo redraw from it.
 * Enabling the view asks the server for a fresh list, but does nothing until the cells exist.
 */
#include "lobby/gear/RoleMapView.h"

#include "battle/flow/HudWidgets.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/UIConst.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_character_attribute.h"
#include "core/tables/Template/static_gearskill_data.h"
#include "core/tables/Template/static_weapon_attribute.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayout.h"
#include "lobby/gear/RoleMapItem.h"
#include "lobby/gear/RoleSkeletonAni.h"
#include "lobby/shell/LobbyUIController.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

#include <cmath>

namespace {

using W = HudWidgets;

constexpr float kWidth = 1080;
constexpr eng::Vec2 kModel{360, 360};
constexpr float kLine = 32;       // one line of a quality skill's text
constexpr float kRowPad = 8;      // a skill row around its text
// The layout's gaps of 4 are not added to the list's height in FitSkillInfosView; at most 16
// between five rows, they come out of this allowance.
constexpr float kListBase = 200;  // the skill list beyond its rows
constexpr float kSkillWidth = 900;
constexpr float kCellPitch = 160;  // cell and gap
constexpr float kTitle = 40;
constexpr eng::Color kShade{0.1f, 0.12f, 0.2f, 1};
constexpr eng::Color kPanel{0.16f, 0.19f, 0.3f, 1};
// The quality skills' tiers, as the texts list them: green, blue, purple, gold, red.
constexpr int kSkillQualities[5] = {20, 30, 40, 50, 60};

// Two steps: the key gives an id in the language list, and that id gives the text.
std::string Localised(const std::string& key) {
    return MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(key));
}

// Wrapping text starts at the upper left, so added lines run downwards from a fixed first line.
eng::Label* Wrapped(const char* name, eng::SceneObject* parent, eng::Vec2 at, eng::Vec2 size, int font) {
    eng::Label* label = W::Text(name, parent, at, size, font);
    label->SetWrap(true);
    label->SetAlignment(eng::TextAnchor::UpperLeft);
    return label;
}

// A block of cells under its title; its height follows its rows.
eng::SceneObject* Block(const char* name, const char* title, eng::SceneObject* content) {
    eng::RectNode* head = W::Node(std::string(name) + "Title", content, {0, 0}, {kWidth - 80, kTitle});
    W::Text("Text", &head->Owner(), {0, 0}, {kWidth - 80, kTitle}, 32, title);
    // The block starts with no height, and LayCells sets it once the cells are in.
    eng::RectNode* block = W::Node(name, content, {0, 0}, {kWidth - 80, 0});
    return &block->Owner();
}

// Lays a block's cells out in rows, left to right; its height fits them.
void LayCells(eng::SceneObject& block) {
    const auto cells = block.Children();
    // Rounds up, so a single cell beyond a full row opens a new row. An empty block gets 0 rows
    // and height 0.
    const int rows = (int(cells.size()) + RoleMapView::kColumns - 1) / RoleMapView::kColumns;
    auto* rect = block.GetComp<eng::RectNode>();
    rect->SetSizeOnAxis(1, float(rows) * kCellPitch);
    // Positions are cell centres measured from the block's middle. With 3 rows the block is 480
    // high and top is 240 - 80 = 160, which puts the rows at 160, 0 and -160.
    const float left = -kCellPitch * (RoleMapView::kColumns - 1) / 2;
    const float top = float(rows) * kCellPitch / 2 - kCellPitch / 2;
    for (int i = 0; i < int(cells.size()); ++i)
        if (auto* cell = cells[i]->GetComp<eng::RectNode>())
            cell->SetAnchoredPosition({left + float(i % RoleMapView::kColumns) * kCellPitch,
                                       top - float(i / RoleMapView::kColumns) * kCellPitch});
}

}  // namespace

// Creates the view's parts and registers the cell template, but makes no cells: those wait for
// InitMapRoleData. The returned component sits on the given object.
RoleMapView* RoleMapView::Build(eng::SceneObject& view) {
    view.AddComp<eng::Image>()->SetColor(kShade);
    auto* codex = view.AddComp<RoleMapView>();
    RoleMapItem::Register();

    codex->btn_exit = W::Button("btn_exit", &view, {-450, 770}, {130, 100}, "<", {0.35f, 0.4f, 0.55f, 1});
    codex->text_proValue = W::Text("text_proValue", &view, {380, 770}, {260, 80}, 44);

    // The selected hero: its model on the left, its name, weapon and skill on the right.
    codex->rolesShownTra = &W::Node("rolesShownTra", &view, {-280, 520}, kModel)->Owner();
    // A model for each hero row is made up front, so that a selection merely switches them on and
    // off. ShowRole finds the right one by comparing its name with the character id.
    for (const auto& row : Template::static_character_attribute::Tables)
        RoleSkeletonAni::MakeModel(*codex->rolesShownTra, row.CharacterId, kModel);
    codex->text_name = W::Text("text_name", &view, {-280, 310}, {460, 60}, 44);
    eng::SceneObject* info = &W::Picture("Info", &view, {240, 500}, {540, 400}, kPanel)->Owner();
    codex->img_weaponIcon[0] = W::Picture("img_weaponIcon", info, {-200, 120}, {110, 110});
    codex->text_weaponName = W::Text("text_weaponName", info, {70, 150}, {380, 50}, 34);
    codex->text_weaponSkillInfo = Wrapped("text_weaponSkillInfo", info, {70, 70}, {380, 100}, 26);
    codex->img_weaponIcon[1] = W::Picture("img_skillIcon", info, {-200, -80}, {110, 110});
    codex->text_SkillName = W::Text("text_SkillName", info, {70, -50}, {380, 50}, 34);
    codex->text_roleSkillInfo = Wrapped("text_roleSkillInfo", info, {70, -130}, {380, 100}, 26);

    // The five quality skills: each text in a row that grows with its lines.
    eng::RectNode* skills = W::Node("skillView", &view, {0, 165}, {kWidth - 80, 230});
    skills->Owner().AddComp<eng::Image>()->SetColor(kPanel);
    skills->Owner().AddComp<eng::RectMask>();
    eng::RectNode* list = W::Node("skillContent", &skills->Owner(), {0, 0}, {0, kListBase});
    // Anchored along the mask's top edge with the pivot at the top, the list grows downwards when
    // its height is set and its first row stays in place.
    list->SetAnchors({0, 1}, {1, 1});
    list->SetPivot({0.5f, 1});
    list->Owner().AddComp<eng::VerticalLayout>()->SetSpacing(4);
    auto* skillScroll = skills->Owner().AddComp<eng::ScrollView>();
    skillScroll->SetContent(list);
    skillScroll->SetAxes(false, true);
    codex->skillContent = list;
    for (int i = 0; i < 5; ++i) {
        eng::RectNode* row =
            W::Node(fmt::format("SkillItem{}", i), &list->Owner(), {0, 0}, {kWidth - 80, kLine + kRowPad});
        // The dot's centre lies at -500 + 40 = -460. The text holder, 900 wide around 40, begins
        // at -410 and so clears it.
        W::Picture("Dot", &row->Owner(), {-(kWidth - 80) / 2 + 40, 0}, {24, 24},
                   UIConst::GetQualityColor(kSkillQualities[i]));
        // Keep this nesting of row, holder and label: RefreshSelectRoleInfo and FitSkillInfosView
        // reach the row as the label's grandparent.
        eng::RectNode* holder = W::Node("Content", &row->Owner(), {40, 0}, {kSkillWidth, kLine});
        eng::Label* text = Wrapped("TextInfo", &holder->Owner(), {0, 0}, {kSkillWidth, kLine}, 26);
        text->SetRich(true);
        codex->TextInfos[i] = text;
    }

    // The cells: S-tier first, then the rest, in one scrolling list above the tab bar.
    eng::RectNode* heroes = W::Node("heroView", &view, {0, -330}, {kWidth - 40, 740});
    heroes->Owner().AddComp<eng::RectMask>();
    eng::RectNode* content = W::Node("Content", &heroes->Owner(), {0, 0}, {0, 0});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->Owner().AddComp<eng::VerticalLayout>()->SetChildAlignment(eng::TextAnchor::UpperCenter);
    auto* scroll = heroes->Owner().AddComp<eng::ScrollView>();
    scroll->SetContent(content);
    scroll->SetAxes(false, true);
    codex->HeroS = Block("HeroS", "S", &content->Owner());
    // This block's title is empty but still takes its height, which MakeCells counts for both
    // blocks.
    codex->HeroB = Block("HeroB", "", &content->Owner());

    const eng::Ref<RoleMapView> self(codex);
    codex->btn_exit->OnClickEvent().AddListener([self] {
        if (self) self->exitEvent();
    });
    return codex;
}

// Cells are made on the first call alone, since another MakeCells would append a second set. Later
// calls just apply the codex list again. Build must have run before, because the cells go into its
// two blocks.
void RoleMapView::InitMapRoleData() {
    if (IsFrist) {
        IsFrist = false;
        MakeCells();
    }
    StatusPass();
}

void RoleMapView::MakeCells() {
    const int rows = Template::static_character_attribute::Tables.Count();
    // Walks the ids from 1 to the row count, so the hero rows are expected to be numbered without
    // gaps. An id with no row is logged and passed over, while kSkippedRow is left out silently.
    for (int id = 1; id <= rows; ++id) {
        if (id == kSkippedRow) continue;
        const auto* row = Template::static_character_attribute::GetTable(id, false);
        if (!row) {
            GameDebug::LogError(fmt::format("hero codex: no hero row {}", id));
            continue;
        }
        eng::SceneObject* block = row->Tier == RoleMapItem::kTierS ? HeroS.Get() : HeroB.Get();
        eng::SceneObject* made = block ? eng::Templates::Instantiate(objPre, block) : nullptr;
        RoleMapItem* cell = made ? made->GetComp<RoleMapItem>() : nullptr;
        if (!cell) {
            GameDebug::LogError(fmt::format("hero codex: no cell for hero row {}", id));
            continue;
        }
        // The row was found just above, so the result is not tested. The fill must come before the
        // naming below, which uses the CharId it sets.
        cell->InitData(id);
        made->SetName(cell->CharId);  // found by the hero it shows
        // The list keeps table order across both blocks, not the order on screen. StatusPass picks
        // the first selection by it.
        AllMapItems.emplace_back(cell);
    }
    // The scroll content must be as high as both blocks with their titles, or the last rows could
    // not be scrolled to. With 2 rows of S-tier cells and 3 of the others that is 320 + 40 + 480 +
    // 40 = 880, against a window of 740.
    float height = 0;
    for (eng::SceneObject* block : {HeroS.Get(), HeroB.Get()}) {
        if (!block) continue;
        LayCells(*block);
        height += block->GetComp<eng::RectNode>()->Size().y + kTitle;
    }
    if (HeroS && HeroS->Parent())
        if (auto* content = HeroS->Parent()->GetComp<eng::RectNode>()) content->SetSizeOnAxis(1, height);
}

// Applies the codex list to the cells and returns true just when this pass made the first
// selection, so the caller knows the details need drawing. A cell without a record keeps its
// status; if a hero has several valid records, the last one wins. With no list nothing changes and
// the result is false.
bool RoleMapView::StatusPass() {
    const auto& data = AccountManager::Instance()->CharacterMapData;
    if (!data || !data->body || !data->body->characterMap) {
        GameDebug::LogError("hero codex: no codex list to apply");
        return false;
    }
    // Read before the loop, which may fill NowSelectItem itself.
    const bool hadSelection = bool(NowSelectItem);
    for (const auto& cell : AllMapItems) {
        if (!cell) continue;
        for (const auto& record : *data->body->characterMap) {
            if (!record || record->itemId != cell->CharId) continue;
            if (record->status < 0 || record->status > 2) {
                GameDebug::LogError(fmt::format("hero codex: {} has no status {}", record->itemId, record->status));
                continue;
            }
            cell->SetUnLock(record->status);
            cell->SetRedDot(record->status == 1);
            // The first cell with a valid record is selected, even when its hero is not owned. A
            // selection already there is never moved by a server reply.
            if (!NowSelectItem) {
                NowSelectItem = cell;
                cell->SetUnSelect(true);
            }
        }
    }
    return !hadSelection && NowSelectItem;
}

void RoleMapView::OnEnabled() {
    // Built active with the lobby: nothing to show before the cells exist.
    if (IsFrist) return;
    const eng::Ref<RoleMapView> self(this);
    AccountManager::Instance()->GetCharacterMapData([self] {
        if (!self) return;
        // A first selection made by this reply shows at once.
        if (self->StatusPass() && self->NowSelectItem) {
            self->ShowRole(self->NowSelectItem->CharId);
            self->RefreshSelectRoleInfo();
        }
        self->ShowCollected();
    });
    // The current selection is drawn without waiting for the server. The reply then updates locks,
    // dots and the count, and leaves these details alone.
    if (NowSelectItem) {
        ShowRole(NowSelectItem->CharId);
        RefreshSelectRoleInfo();
    }
}

// Status 1 and 2 both count as collected, so claiming a reward does not change the number. The
// total is the number of cells made, which excludes skipped rows: 5 owned out of 12 cells reads
// "5/12".
void RoleMapView::ShowCollected() {
    int collected = 0;
    for (const auto& cell : AllMapItems) collected += cell && cell->Status > 0;
    if (text_proValue) text_proValue->SetText(fmt::format("{}/{}", collected, AllMapItems.size()));
}

// Answers from the statuses the cells hold now, without asking the server.
bool RoleMapView::haveGet() const {
    for (const auto& cell : AllMapItems)
        if (cell && cell->Status == 1) return true;
    return false;
}

// Raises a hero from 0 to 1 and nothing else. A cell already at 2 stays there, so its reward does
// not become claimable again.
void RoleMapView::UpdataNewRole(const std::string& charID) {
    for (const auto& cell : AllMapItems)
        if (cell && cell->CharId == charID && cell->Status == 0) cell->SetUnLock(1);
}

// Each model is switched by whether its name matches, so an id without a model leaves the stage
// empty.
void RoleMapView::ShowRole(const std::string& charID) {
    if (!rolesShownTra) return;
    for (eng::SceneObject* model : rolesShownTra->Children()) model->SetActive(model->Name() == charID);
}

// Redraws the details from the selected cell's own copy of its hero row. Without a selection or a
// row the old details stay. A missing weapon or skill row is logged and its texts are emptied, so
// nothing of the previous hero remains.
void RoleMapView::RefreshSelectRoleInfo() {
    if (!NowSelectItem || !NowSelectItem->Tab) return;
    const Template::static_character_attribute& hero = *NowSelectItem->Tab;
    if (text_name) text_name->SetText(Localised(hero.Name));
    const auto* weapon = Template::static_weapon_attribute::GetTable(hero.Weapon, false);
    // The hero's skill is looked up in the weapon table too, hence the same row type and fields
    // for both.
    const auto* skill = Template::static_weapon_attribute::GetTable(hero.Skill, false);
    if (!weapon || !skill)
        GameDebug::LogError(fmt::format("hero codex: {} has no weapon row {} or skill row {}", hero.CharacterId,
                                        hero.Weapon, hero.Skill));
    if (img_weaponIcon[0])
        img_weaponIcon[0]->SetSprite(
            eng::Sprite::LoadOrPlaceholder("Icons/" + (weapon ? weapon->WeaponId : std::string()) + "A", {110, 110}));
    if (img_weaponIcon[1])
        img_weaponIcon[1]->SetSprite(
            eng::Sprite::LoadOrPlaceholder("Icons/" + (skill ? skill->WeaponId : std::string()), {110, 110}));
    if (text_weaponSkillInfo) text_weaponSkillInfo->SetText(weapon ? Localised(weapon->Desc) : "");
    if (text_weaponName) text_weaponName->SetText(weapon ? Localised(weapon->Name) : "");
    if (text_roleSkillInfo) text_roleSkillInfo->SetText(skill ? Localised(skill->Desc) : "");
    if (text_SkillName) text_SkillName->SetText(skill ? Localised(skill->Name) : "");

    // The order must match kSkillQualities: Build coloured the dots by the same index, and they
    // are not recoloured here.
    const int32_t ids[5] = {hero.GreenSkill, hero.BlueSkill, hero.PurpleSkill, hero.GoldSkill, hero.RedSkill};
    for (int i = 0; i < 5; ++i) {
        eng::Label* label = TextInfos[i].Get();
        if (!label) continue;
        // A tier without a skill shows no row rather than a stale text.
        const auto* row = ids[i] > 0 ? Template::static_gearskill_data::GetTable(ids[i], false) : nullptr;
        if (ids[i] > 0 && !row)
            GameDebug::LogError(fmt::format("hero codex: {} has no quality skill {}", hero.CharacterId, ids[i]));
        label->SetText(row ? Localised(row->SkillDesc) : "");
        eng::SceneObject* content = label->Owner().Parent();
        if (eng::SceneObject* item = content ? content->Parent() : nullptr) item->SetActive(row != nullptr);
    }
    // Comes last, since it measures the texts and the shown rows set in the loop above.
    FitSkillInfosView();
}

void RoleMapView::FitSkillInfosView() {
    // A row counts while it is shown in the list, whether or not the codex is on screen.
    for (const auto& label : TextInfos) {
        eng::SceneObject* content = label ? label->Owner().Parent() : nullptr;
        eng::SceneObject* item = content ? content->Parent() : nullptr;
        // ActiveSelf looks at the object's own switch, not its parents', so rows are measured even
        // while the codex is hidden.
        if (!item || !label->Owner().ActiveSelf() || !item->ActiveSelf()) continue;
        // A text of 3 lines gets 96, and its row 104 with the padding.
        const float height = float(label->LineCount()) * kLine;
        label->Owner().GetComp<eng::RectNode>()->SetSizeOnAxis(1, height);
        item->GetComp<eng::RectNode>()->SetSizeOnAxis(1, height + kRowPad);
    }
    if (!skillContent) return;
    // Summed after the rows have their new heights; hidden rows add nothing. Five rows of one line
    // are 40 each, which makes the list 200 + 200 = 400.
    float sum = 0;
    for (eng::SceneObject* child : skillContent->Owner().Children())
        if (child->ActiveSelf())
            if (auto* rect = child->GetComp<eng::RectNode>()) sum += rect->Size().y;
    skillContent->SetSizeOnAxis(1, kListBase + sum);
}

void RoleMapView::exitEvent() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub || !btn_exit) return;
    // The lobby is looked up again when the animation ends, because it may be gone by then. The
    // callback holds nothing of this view, so it does not depend on the view still existing.
    hub->ClickAni(btn_exit->GetTransform(), [] {
        if (LobbyUIController* lobby = LobbyUIController::Instance()) lobby->OpenView(ViewType::Role);
    });
}
