/*
 * Shows a row of reward cells in a bubble that widens with their number. Build prepares a centred,
 * a left and a right layout; OpenFrame clears the last opening's cells, picks a layout from the
 * position and the number of rewards, creates a cell for each usable reward row and then sizes the
 * bubble. IsLOCK drops requests while the popup plays, and fitWidths_ keeps each bubble's width
 * for one cell as the base for later openings. A pointer press closes the tooltip, which also
 * destroys its cells.
 */
#include "lobby/shell/TipRwardFrame.h"

#include "battle/flow/HudWidgets.h"
#include "core/services/GameDebug.h"
#include "core/services/UIConst.h"
#include "core/tables/Template/static_item_data.h"
#include "core/tables/Template/static_reward_data.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputHub.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectNode.h"
#include "lobby/activities/PatrolPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RwardItem.h"
#include "lobby/shell/TipItemFrame.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <string>

namespace {

// Also fixes the spacing in Layout, which is this less 120: cells 120 wide with a gap of 50 stand
// 170 from centre to centre.
constexpr float kCellStep = 170;  // each cell beyond the first widens the bubble by this

// A bubble and its row of cells, laid out side by side.
eng::SceneObject* Layout(const char* name, eng::SceneObject& frame, eng::Vec2 at, eng::Image*& fit,
                         eng::SceneObject*& rewards) {
    eng::SceneObject* root = &HudWidgets::Node(name, &frame, at, {200, 170})->Owner();
    fit = HudWidgets::Picture("FitImg", root, {0, 0}, {200, 170}, {0.1f, 0.12f, 0.18f, 0.95f});
    eng::RectNode* row = HudWidgets::Node("Rewards", root, {0, 0}, {200, 150});
    auto* layout = row->Owner().AddComp<eng::HorizontalLayout>();
    layout->SetSpacing(kCellStep - 120);
    layout->SetChildAlignment(eng::TextAnchor::MiddleCenter);
    rewards = &row->Owner();
    return root;
}

// The reward template most lobby code copies.
std::string RewardTemplate() {
    // Falls back to the built-in template when there is no patrol panel to ask.
    const auto* patrol = LobbyUIController::FieldComp<PatrolPanel>(&LobbyUIController::PatrolPanel);
    return patrol ? patrol->rewardIremPre : std::string(RwardItem::kTemplate);
}

// Gives the item's patrol gold or patrol experience; an unknown item counts as 0.
int PatrolPart(int itemId, bool gold) {
    const auto* item = Template::static_item_data::Tables.Get(itemId);
    return item ? (gold ? item->PatrolGold : item->PatrolExp) : 0;
}

}  // namespace

TipRwardFrame* TipRwardFrame::Build(eng::SceneObject& frame) {
    // Comes first, before OpenFrame can ask RwardItem for a cell.
    RwardItem::Register();
    if (!frame.GetComp<eng::RectNode>()) frame.AddComp<eng::RectNode>()->SetSizeDelta({200, 170});
    eng::Image* fit[3] = {};
    eng::SceneObject* rewards[3] = {};
    // The side layouts grow away from the edge they sit at.
    eng::SceneObject* centre = Layout("Root", frame, {0, 0}, fit[0], rewards[0]);
    eng::SceneObject* left = Layout("RootLeft", frame, {0, 0}, fit[1], rewards[1]);
    eng::SceneObject* right = Layout("RootRight", frame, {0, 0}, fit[2], rewards[2]);
    left->GetComp<eng::RectNode>()->SetPivot({0, 0.5f});
    right->GetComp<eng::RectNode>()->SetPivot({1, 0.5f});
    auto* tip = frame.AddComp<TipRwardFrame>();
    tip->trans_Root = centre;
    tip->trans_Rewards = rewards[0];
    tip->img_FitImg = fit[0];
    tip->trans_RootLeft = left;
    tip->trans_RewardsLeft = rewards[1];
    tip->img_FitLeftImg = fit[1];
    tip->trans_RootRight = right;
    tip->trans_RewardsRight = rewards[2];
    tip->img_FitRightImg = fit[2];
    return tip;
}

int TipRwardFrame::shownType(eng::Vec2 showPos, int num) const {
    // 85 is half of kCellStep. A bubble for num cells is 200 + (num - 1) * 170 wide, so half of it
    // is num * 85 + 15, and the limit leaves 25 units to the edge. For 3 cells the limit is 295:
    // on a half width of 540, positions beyond 245 to either side get a side layout.
    if (TipItemFrame::CanvasHalfWidth() - std::abs(showPos.x) < float(num) * 85 + 40) return showPos.x < 0 ? 2 : 3;
    return 1;
}

void TipRwardFrame::OpenFrame(eng::Vec2 showPos, const std::vector<int>& dataOrderIds) {
    if (IsLOCK) return;
    // Removes the cells of the previous opening, which would otherwise stand beside the new ones.
    CloseFrame();
    IsLOCK = true;
    Owner().SetActive(true);
    GetTransform().SetLocalPosition({showPos.x, showPos.y, 0});
    eng::Ref<TipRwardFrame> self(this);
    UIConst::PopupAni(GetTransform(), [self] {
        if (self) self->IsLOCK = false;
    });

    const int n = int(dataOrderIds.size());
    const int type = shownType(showPos, n);
    const eng::Ref<eng::SceneObject> roots[3] = {trans_Root, trans_RootLeft, trans_RootRight};
    const eng::Ref<eng::SceneObject> parents[3] = {trans_Rewards, trans_RewardsLeft, trans_RewardsRight};
    const eng::Ref<eng::Image> fits[3] = {img_FitImg, img_FitLeftImg, img_FitRightImg};
    for (int i = 0; i < 3; ++i) {
        // Types run from 1 to 3 and the arrays from 0 to 2, hence the minus one here and below.
        if (roots[i]) roots[i]->SetActive(i == type - 1);
        // Taken once, while the entry is still 0 and the bubble has its built width. Reading it at
        // every opening would add the new cells to a width that was already enlarged.
        if (fits[i] && fitWidths_[std::size_t(i)] == 0) fitWidths_[std::size_t(i)] = fits[i]->Rect().SizeDelta().x;
    }
    eng::SceneObject* parent = parents[type - 1].Get();
    if (!parent) return;
    const std::string cellTemplate = RewardTemplate();
    for (int id : dataOrderIds) {
        const auto* row = Template::static_reward_data::Tables.Get(id);
        if (!row) continue;
        int itemId = 0;
        const auto [end, ec] = std::from_chars(row->ItemId.data(), row->ItemId.data() + row->ItemId.size(), itemId);
        // The whole string has to be a number: "12a" parses as 12 but stops before the end, and an
        // empty string gives an error code. Such a row is logged and left out, and the remaining
        // rewards still appear.
        if (ec != std::errc() || end != row->ItemId.data() + row->ItemId.size()) {
            GameDebug::LogError(fmt::format("reward tooltip: reward row {} names item \"{}\"", id, row->ItemId));
            continue;
        }
        int amount = row->ItemMaxNum;
        // For items 23 and 24 the row's number is a multiplier on the item's patrol value, and
        // GetTimeNumber turns the product into the amount shown. Other items show the row's number
        // as it is.
        if (itemId == 23) amount = UIConst::GetTimeNumber(row->ItemMaxNum * PatrolPart(23, true), 1);
        if (itemId == 24) amount = UIConst::GetTimeNumber(row->ItemMaxNum * PatrolPart(24, false), 2);
        if (RwardItem* cell = RwardItem::Make(cellTemplate, *parent)) cell->initData(itemId, amount, false);
    }
    if (eng::Image* fit = fits[type - 1].Get()) {
        eng::RectNode& rect = fit->Rect();
        // Widened from the recorded base, with the height kept: 3 ids on a base of 200 give 200 +
        // 2 * 170 = 540. The row of cells gets the same width below, so both stay aligned.
        rect.SetSizeDelta({fitWidths_[std::size_t(type - 1)] + float(n - 1) * kCellStep, rect.SizeDelta().y});
    }
    if (auto* rect = parent->GetComp<eng::RectNode>()) {
        rect->SetSizeDelta({fitWidths_[std::size_t(type - 1)] + float(n - 1) * kCellStep, rect->SizeDelta().y});
        // Has to follow both the creation of the cells and the new width, as it arranges the row
        // at once from what it finds.
        eng::Layout::RebuildNow(*rect);
    }
}

void TipRwardFrame::CloseFrame() {
    Owner().SetActive(false);
    // Clears all three rows, since the next opening may use another layout.
    for (const auto& parent : {trans_Rewards, trans_RewardsLeft, trans_RewardsRight}) {
        if (!parent) continue;
        // Runs from the last child to the first, because destroying a child at once shifts the
        // indices of those after it.
        for (int i = parent->ChildCount() - 1; i >= 0; --i) eng::SceneObject::DestroyNow(parent->Child(i));
    }
}

void TipRwardFrame::OnFrame() {
    // The position of the press does not matter, so one on the tooltip itself closes it too.
    if (eng::InputHub::AnyPointerDown()) CloseFrame();
}
