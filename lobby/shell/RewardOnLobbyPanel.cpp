/*
 * Shows received rewards as cells in a pop-up, reveals them in turn and calls the opener back on
 * closing. An opening runs BeginOpen and setType, pops the window, has the lobby hub build the
 * cells and then starts Reveal, through fit in the normal layout and directly in the merge one.
 * Reveal and the taps meet in two flags: a tap sets isSkip, which Reveal reads between cells, and
 * Reveal sets Finish, without which ClosePanel goes no further than skipping. The closing part
 * empties both grids, starts the swarms and runs CloseCall.
 */
#include "lobby/shell/RewardOnLobbyPanel.h"

#include "battle/flow/HudWidgets.h"
#include "battle/flow/ResultPanel.h"
#include "core/services/GameDebug.h"
#include "core/services/SoundManager.h"
#include "core/services/UIConst.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollView.h"
#include "lobby/activities/PatrolPanel.h"
#include "lobby/gear/DemotionPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shell/UIFX_ItemFlock.h"

#include <cmath>
#include <utility>

namespace {

// Five cells, the four gaps between them and the padding at both sides: 750 + 80 + 40 = 870. The
// gap and padding figures must match those set in Grid.
constexpr float kGridWidth = 5 * RewardOnLobbyPanel::kCellHeight + 4 * 20 + 2 * 20;
// Longer than the 0.12 s of a bounce, so one cell comes to rest before the next appears. Seven
// cells take 0.2 + 7 * 0.15 = 1.25 s until Finish is set.
constexpr float kRevealStep = 0.15f;
constexpr float kFirstWait = 0.2f;
constexpr float kGuideBlock = 1.3f;

eng::GridLayout* Grid(eng::RectNode& rect) {
    auto* grid = rect.Owner().AddComp<eng::GridLayout>();
    grid->SetCellSize({RewardOnLobbyPanel::kCellHeight, RewardOnLobbyPanel::kCellHeight});
    grid->SetSpacing({20, 20});
    grid->SetPadding({20, 20, 20, 20});
    grid->SetConstraint(eng::GridConstraint::FixedColumnCount, RewardOnLobbyPanel::kPerRow);
    grid->SetChildAlignment(eng::TextAnchor::UpperCenter);
    return grid;
}

// The grid's height for `count` cells, as the window sizes itself.
float GridHeight(const eng::SceneObject& grid, int count) {
    const auto* layout = grid.GetComp<eng::GridLayout>();
    const float spacing = layout ? layout->Spacing().y : 0;
    const float padding = layout ? layout->GetPadding().top : 0;
    // Rounds up to whole rows: 7 cells give (7 + 4) / 5 = 2 rows, so the height is 20 + 2 * 150 +
    // 2 * 20 = 360. The top padding is counted twice, which holds while Grid sets top and bottom
    // alike.
    const int rows = (count + RewardOnLobbyPanel::kPerRow - 1) / RewardOnLobbyPanel::kPerRow;
    return spacing * float(rows - 1) + float(rows) * RewardOnLobbyPanel::kCellHeight + 2 * padding;
}

void SetHeight(eng::SceneObject& object, float height) {
    if (auto* rect = object.GetComp<eng::RectNode>()) rect->SetSizeDelta({rect->SizeDelta().x, height});
}

}  // namespace

RewardOnLobbyPanel* RewardOnLobbyPanel::Build(eng::SceneObject& panel) {
    if (!panel.GetComp<eng::RectNode>()) panel.AddComp<eng::RectNode>()->Stretch();
    // Child 0: the tap target over the whole screen, which also dims it.
    eng::RectNode* shade = HudWidgets::Node("Btn_close", &panel, {0, 0}, {0, 0});
    shade->Stretch();
    shade->Owner().AddComp<eng::Image>()->SetColor({0, 0, 0, 0.7f});
    auto* close = shade->Owner().AddComp<eng::Button>();
    // Child 1: the window that pops up.
    eng::SceneObject* window = &HudWidgets::Node("Window", &panel, {0, 80}, {kGridWidth + 60, 400})->Owner();
    eng::Image* bg = HudWidgets::Picture("BG", window, {0, 0}, {kGridWidth + 60, 400}, {0.13f, 0.16f, 0.24f, 0.98f});
    bg->SetRaycastTarget(false);

    eng::SceneObject* root1 = &HudWidgets::Node("Root1", window, {0, 0}, {kGridWidth, 400})->Owner();
    eng::RectNode* root = HudWidgets::Node("Root", root1, {0, 0}, {kGridWidth, 170});
    Grid(*root);

    eng::SceneObject* root2 = &HudWidgets::Node("Root2", window, {0, 0}, {kGridWidth, 700})->Owner();
    eng::RectNode* view = HudWidgets::Node("Scroll", root2, {0, 0}, {kGridWidth, 700});
    view->Owner().AddComp<eng::RectMask>();
    eng::RectNode* content = HudWidgets::Node("Content", &view->Owner(), {0, 0}, {0, kContentHeight});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    Grid(*content);
    auto* scroll = view->Owner().AddComp<eng::ScrollView>();
    scroll->SetContent(content);
    scroll->SetAxes(false, true);
    root2->SetActive(false);

    auto* p = panel.AddComp<RewardOnLobbyPanel>();
    p->Btn_close = close;
    p->BG = bg;
    p->Root = &root->Owner();
    p->Root1 = root1;
    p->Root2 = root2;
    p->Content = &content->Owner();
    p->scrollRect = scroll;
    // Registered once, before the panel's first frame.
    close->OnClickEvent().AddListener([p] { p->OnTapClose(); });
    return p;
}

void RewardOnLobbyPanel::OnCreate() {
    // CallLater in OnTapClose finds the method by this name, so the two strings must stay the
    // same.
    RegisterMethod("OpenEventSystem", [this] { OpenEventSystem(); });
}

void RewardOnLobbyPanel::reSet() {
    // IsGuide is not reset here; ClosePanel clears it.
    Finish = false;
    haveCoin = false;
    haveGem = false;
    haveXp = false;
    isSkip = false;
}

void RewardOnLobbyPanel::setType(const Reward* reward, int gold) {
    // The list openings pass a null reward, so for them only `gold` counts and neither gems nor
    // experience can swarm at the close.
    haveCoin = (reward && reward->gold > 0) || gold > 0;
    haveGem = reward && reward->diamond > 0;
    haveXp = reward && reward->exp > 0;
}

void RewardOnLobbyPanel::BeginOpen(bool merge, std::function<void()> closeCall) {
    // A reveal left from an earlier opening must end before the flags are reset, or it could go on
    // to set Finish for the new one. The reset also clears the have flags, so callers run setType
    // after this method.
    StopAllRoutines();
    if (Root1) Root1->SetActive(!merge);
    if (Root2) Root2->SetActive(merge);
    CloseCall = std::move(closeCall);
    reSet();
}

// Every opening pops the window (child 1) up; its end lets the tap through.
static void PopUpWindow(RewardOnLobbyPanel& panel) {
    eng::SceneObject* window = panel.Owner().Child(1);
    if (!window) return;
    eng::Ref<eng::Button> close = panel.Btn_close;
    UIConst::PopupAni(window->GetTransform(), [close] {
        if (close) close->SetInteractable(true);
    });
}

static LobbyUIController* Hub() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub) GameDebug::LogError("reward pop-up: no lobby hub to build the cells");
    return hub;
}

void RewardOnLobbyPanel::OpenPanel(const Reward& reward, int /*buy*/, std::function<void()> closeCall) {
    BeginOpen(false, std::move(closeCall));
    setType(&reward, 0);
    PopUpWindow(*this);
    Owner().SetActive(true);
    if (LobbyUIController* hub = Hub(); hub && Root) hub->ShowRewardItem(reward, *Root);
    fit();
}

void RewardOnLobbyPanel::OpenPanel(const Reward& reward, Guide guide, std::function<void()> act) {
    BeginOpen(false, std::move(act));
    // Read by OnTapClose at the first tap, which blocks input for a moment when this is 1.
    IsGuide = guide.isGuide;
    setType(&reward, 0);
    PopUpWindow(*this);
    Owner().SetActive(true);
    if (auto* patrol = LobbyUIController::FieldComp<PatrolPanel>(&LobbyUIController::PatrolPanel)) patrol->ClosePanel();
    if (LobbyUIController* hub = Hub(); hub && Root) hub->ShowRewardItem(reward, *Root);
    fit();
}

void RewardOnLobbyPanel::OpenPanel(const std::vector<eng::Shared<Backpack>>& backpack, int gold,
                                   const std::string& /*tip*/, std::function<void()> closeCall) {
    BeginOpen(true, std::move(closeCall));
    setType(nullptr, gold);
    PopUpWindow(*this);
    Owner().SetActive(true);
    if (auto* demotion = LobbyUIController::FieldComp<DemotionPanel>(&LobbyUIController::DemotionPanel))
        if (demotion->Owner().ActiveSelf()) demotion->ClosePanel();
    if (LobbyUIController* hub = Hub(); hub && Content) hub->ShowRewardItem(backpack, *Content, gold);
    StartRoutine(RewardAnimationForSyn());
}

void RewardOnLobbyPanel::OpenPanel(const std::vector<eng::Shared<Backpack>>& backpack, int gold,
                                   std::function<void()> closeCall) {
    BeginOpen(false, std::move(closeCall));
    setType(nullptr, gold);
    PopUpWindow(*this);
    Owner().SetActive(true);
    if (auto* demotion = LobbyUIController::FieldComp<DemotionPanel>(&LobbyUIController::DemotionPanel))
        if (demotion->Owner().ActiveSelf()) demotion->ClosePanel();
    if (LobbyUIController* hub = Hub(); hub && Root) hub->ShowRewardItem(backpack, *Root, gold);
    fit();
}

void RewardOnLobbyPanel::fit() {
    // The height comes from the number of children, so the cells must already be under Root. For 7
    // cells the grid is 360 high and the background 360 + 110 = 470.
    if (Root) {
        const float height = GridHeight(*Root, Root->ChildCount());
        SetHeight(*Root, height);
        if (BG) SetHeight(BG->Owner(), height + kBgMargin);
    }
    StartRoutine(RewardAnimation());
}

void RewardOnLobbyPanel::fitForSyn(int count) {
    if (!Content) return;
    SetHeight(*Content, GridHeight(*Content, count));
    // The position is a fraction of the scrollable height, so it is set after the height has
    // changed.
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(0);
}

eng::Routine RewardOnLobbyPanel::RewardAnimation() { return Reveal(Root.Get(), false); }

eng::Routine RewardOnLobbyPanel::RewardAnimationForSyn() { return Reveal(Content.Get(), true); }

eng::Routine RewardOnLobbyPanel::Reveal(eng::SceneObject* parent, bool merge) {
    // References rather than bare pointers, since the routine sleeps between cells and a cell may
    // be destroyed meanwhile; each one is checked before use.
    std::vector<eng::Ref<eng::SceneObject>> cells;
    if (parent)
        for (eng::SceneObject* cell : parent->Children()) cells.emplace_back(cell);
    for (const auto& cell : cells)
        if (cell) cell->SetActive(false);
    co_await eng::WaitForSeconds(kFirstWait);
    const int count = int(cells.size());
    for (int i = 0; i < count; ++i) {
        // The flag is looked at once per cell, so a skip shows within one reveal step. The cells
        // before `i` are already out; the rest appear at once at full scale, without sound or
        // bounce, and the merge grid goes straight to its final height.
        if (isSkip) {
            for (int j = i; j < count; ++j) {
                if (!cells[std::size_t(j)]) continue;
                cells[std::size_t(j)]->SetActive(true);
                cells[std::size_t(j)]->GetTransform().SetLocalScale(eng::Vec3(1));
            }
            if (merge) fitForSyn(count);
            Finish = true;
            co_return;
        }
        if (Finish) co_return;
        // The battle's result pages reveal their cells the same way: sound 45, 3.5 -> 0.95 -> 1.3 -> 1.
        if (eng::SceneObject* cell = cells[std::size_t(i)].Get()) ResultPanel::RewardAnimation(*cell);
        // Makes room for the next row as one fills up: after the fifth cell (i = 4) the height is
        // that for 10 cells, two rows, and after the tenth (i = 9) that for 15, three rows.
        if (merge && (i + 1) % kPerRow == 0) fitForSyn(i + 6);
        co_await eng::WaitForSeconds(kRevealStep);
    }
    Finish = true;
}

void RewardOnLobbyPanel::OnTapClose() {
    // Must be read before ClosePanel, which sets IsGuide to 0. For that reason only the first tap
    // of a guided opening switches the event system off, for 1.3 s.
    if (IsGuide == 1) {
        LobbyUIController* hub = LobbyUIController::Instance();
        if (hub && hub->EventSystem) hub->EventSystem->SetActive(false);
        CallLater("OpenEventSystem", kGuideBlock);
    }
    ClosePanel();
}

void RewardOnLobbyPanel::OpenEventSystem() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && hub->EventSystem) hub->EventSystem->SetActive(true);
}

void RewardOnLobbyPanel::ClosePanel() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(33);
    // Set on every tap. While the reveal still runs this is all the tap achieves, and the return
    // below leaves the panel open; once Finish is set the flag no longer matters and the panel
    // closes.
    isSkip = true;
    IsGuide = 0;
    if (!Finish) return;
    Owner().SetActive(false);
    for (const auto& parent : {Root, Content}) {
        if (!parent) continue;
        // Goes from the last child to the first, so a removal does not shift the indexes still to
        // visit. The grids have to be empty before the next opening, because fit and Reveal take
        // every child for a cell of their own.
        for (int i = parent->ChildCount() - 1; i >= 0; --i) eng::SceneObject::DestroyNow(parent->Child(i));
    }
    if (Content) SetHeight(*Content, kContentHeight);

    LobbyUIController* hub = LobbyUIController::Instance();
    const TopInfo* top = hub ? hub->TopInfos.Get() : nullptr;
    if (haveCoin) Swarm(1, UIFX_ItemFlock::CounterPoint(top ? top->text_coin.Get() : nullptr));
    if (haveGem) Swarm(2, UIFX_ItemFlock::CounterPoint(top ? top->text_gem.Get() : nullptr));
    const LobbyView* home = hub ? hub->LobbyView.Get() : nullptr;
    if (haveXp) Swarm(3, UIFX_ItemFlock::CounterPoint(home ? home->image_PlayerxpBar1.Get() : nullptr));
    // CloseCall is emptied before the call, so the callback may open this panel again and the
    // CloseCall set by that opening is kept. It runs last, when the panel is hidden, its grids are
    // empty and the swarms are started.
    if (auto call = std::exchange(CloseCall, nullptr)) call();
}

void RewardOnLobbyPanel::Swarm(int type, eng::Vec2 end) {
    // The hub is looked up when the callback fires, not captured, since it may have changed or
    // gone by then.
    UIFX_ItemFlock::SwarmInLobby(type, end, [] {
        LobbyUIController* hub = LobbyUIController::Instance();
        if (hub && hub->TopInfos) hub->TopInfos->RefreshTextInfo();
    });
}
