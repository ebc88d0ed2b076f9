/*
 * Shows a scroll-style page of numbered talent cells, each with a button, a label and three stars.
 * Build creates the page with an empty content node, OnFirstFrame fills it with cells, and
 * RefreItem sizes the node and sets the cells in a grid. The cells hold fixed starting values, not
 * player data. Closing hides the page and returns to the function view.
 */
#include "lobby/gear/MainTalentView.h"

#include "battle/flow/HudWidgets.h"
#include "core/services/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/ViewType.h"

#include <string>

namespace {

using W = HudWidgets;

constexpr float kWidth = 1080;
constexpr int kStars = 3;
constexpr eng::Color kShade{0.1f, 0.1f, 0.16f, 1};

// The name suffix is the cell's index, counted from 1. The stars sit 60 apart around the centre,
// at x -60, 0 and 60, each lit star drawn over its own grey background.
MainTalentItemTest* MakeCell(eng::SceneObject& parent, int index) {
    eng::RectNode* node =
        W::Node("MainTalentItemTest" + std::to_string(index), &parent, {0, 0}, {MainTalentView::kCell, MainTalentView::kCell});
    auto* cell = node->Owner().AddComp<MainTalentItemTest>();
    cell->btn_Select = W::Button("btn_Select", &node->Owner(), {0, 20}, {200, 200}, "");
    cell->tex_Name = W::Text("tex_Name", &node->Owner(), {0, 20}, {200, 60}, 40);
    for (int k = 0; k < kStars; ++k) {
        const float x = float(k - 1) * 60;
        cell->img_StarBGs.emplace_back(W::Picture("img_StarBG" + std::to_string(k), &node->Owner(), {x, -105}, {50, 50},
                                                  {0.3f, 0.3f, 0.35f, 1}));
        cell->img_Stars.emplace_back(
            W::Picture("img_Star" + std::to_string(k), &node->Owner(), {x, -105}, {44, 44}, {1, 0.85f, 0.2f, 1}));
    }
    cell->Lock = eng::Sprite::LoadOrPlaceholder("Sprite/talent_core_bg_lock");
    cell->UnLock = eng::Sprite::LoadOrPlaceholder("Sprite/talent_core_bg");
    return cell;
}

}  // namespace

// Sets the state first and calls RefreshView last, because the sprite and the lit stars are
// derived from isLock and level. At level 0 three backgrounds show and no star is lit.
void MainTalentItemTest::InitData(int orderId) {
    if (tex_Name) tex_Name->SetText(std::to_string(orderId));
    isLock = 0;
    starNum = kStars;
    level = 0;
    for (int k = 0; k < int(img_StarBGs.size()); ++k)
        if (img_StarBGs[k]) img_StarBGs[k]->Owner().SetActive(k < starNum);
    RefreshView();
}

// isLock 1 picks the UnLock sprite and any other value the Lock one. Stars are lit from the left:
// level 2 lights indices 0 and 1.
void MainTalentItemTest::RefreshView() {
    if (btn_Select)
        if (auto* image = btn_Select->Owner().GetComp<eng::Image>()) image->SetSprite(isLock == 1 ? UnLock : Lock);
    for (int k = 0; k < int(img_Stars.size()); ++k)
        if (img_Stars[k]) img_Stars[k]->Owner().SetActive(k < level);
}

MainTalentView* MainTalentView::Build(eng::SceneObject& view) {
    view.AddComp<eng::Image>()->SetColor(kShade);
    auto* page = view.AddComp<MainTalentView>();
    page->btn_Close = W::Button("btn_Close", &view, {-450, 820}, {130, 100}, "<", {0.35f, 0.4f, 0.55f, 1});
    eng::RectNode* content = W::Node("content", &view, {0, 300}, {kWidth - 120, 0});
    // With the pivot on the top edge, that edge stays put when RefreItem sets the height, so added
    // rows extend the page downwards.
    content->SetPivot({0.5f, 1});
    page->content = content;
    const eng::Ref<MainTalentView> self(page);
    page->btn_Close->OnClickEvent().AddListener([self] {
        if (self) self->OnClickBtnClose();
    });
    return page;
}

void MainTalentView::OnFirstFrame() {
    for (int i = 1; i <= kCells; ++i) {
        MainTalentItemTest* cell = MakeCell(content->Owner(), i);
        cell->InitData(i);
        cells.emplace_back(cell);
    }
    RefreItem();
}

void MainTalentView::RefreItem() {
    if (!content) return;
    const auto& children = content->Owner().Children();
    // Rounds up, so a partly filled last row still gets its height: with three columns, 7 cells
    // give (7 + 2) / 3 = 3 rows.
    const int rows = (int(children.size()) + kColumns - 1) / kColumns;
    // The height must match the one in the position formula below, which measures from the middle
    // of the node. With a pitch of P and 3 rows, the row centres fall at P, 0 and -P.
    content->SetSizeOnAxis(1, float(rows) * (kCell + kSpacing));
    // A three-column grid from the top.
    for (int i = 0; i < int(children.size()); ++i)
        if (auto* rect = children[i]->GetComp<eng::RectNode>())
            rect->SetAnchoredPosition({float(i % kColumns - 1) * (kCell + kSpacing),
                                       float(rows) * (kCell + kSpacing) / 2 - (float(i / kColumns) + 0.5f) * (kCell + kSpacing)});
}

void MainTalentView::OnClickBtnClose() {
    // The page hides itself before looking for the controller, so it closes even when there is
    // none to return to.
    Owner().SetActive(false);
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub) return;
    if (hub->DownBtns) hub->DownBtns->Owner().SetActive(true);
    hub->OpenView(ViewType::Function);
}
