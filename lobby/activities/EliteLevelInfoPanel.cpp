/*
 * Builds and runs the pop-up for one elite level. Build lays out the frame and wires its buttons,
 * then leaves the panel hidden until OpenPanel stores the level's ids, fills the caption and has
 * ShowReward make the reward cells. Start plays the tap animation, asks AccountManager to start
 * the game and, on its answer, has ChallengePanel leave for battle. Both close buttons end in
 * OnClickBtnClose, which clears the cells and hides the panel.
 */
#include "lobby/activities/EliteLevelInfoPanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/records/ReplyCommon.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_level_data.h"
#include "core/tables/Template/static_reward_data.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/activities/ChallengePanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/TapAwayDialog.h"
#include "server/http/AccountManager.h"

#include <string>

namespace {

using W = HudWidgets;

// Half of this places the corner button: 900 / 2 - 60 = 390 on both axes, so its 90-wide square
// ends at 435, inside the frame's edge at 450.
constexpr eng::Vec2 kFrame{900, 900};

}  // namespace

EliteLevelInfoPanel* EliteLevelInfoPanel::Build(eng::SceneObject& panel) {
    const TapAwayDialog::Parts dialog = TapAwayDialog::Build(panel, "btn_CloseBG", "closeTip", {0, 40}, kFrame);
    auto* p = panel.AddComp<EliteLevelInfoPanel>();
    p->btn_CloseBG = dialog.close;
    eng::SceneObject* frame = dialog.frame;
    p->tex_LevelName = W::Text("tex_LevelName", frame, {0, 360}, {760, 90}, 52);
    p->btn_Close = W::Button("btn_Close", frame, {kFrame.x / 2 - 60, kFrame.y / 2 - 60}, {90, 90}, "X",
                             {0.45f, 0.45f, 0.5f, 1});
    W::Text("RewardTitle", frame, {0, 220}, {760, 60}, 36, "First clear");
    eng::RectNode* rewards = W::Node("trans_Reward", frame, {0, 40}, {760, 200});
    auto* row = rewards->Owner().AddComp<eng::HorizontalLayout>();
    row->SetSpacing(20);
    row->SetChildAlignment(eng::TextAnchor::MiddleCenter);
    p->trans_Reward = &rewards->Owner();
    p->btn_Start = W::Button("btn_Start", frame, {0, -300}, {360, 130}, "Start", {0.95f, 0.45f, 0.2f, 1});
    const eng::Ref<EliteLevelInfoPanel> self(p);
    // The close runs when the tap animation ends, so self is tested at the tap and once more in
    // the callback. The background button closes at once, without the animation.
    p->btn_Close->OnClickEvent().AddListener([self] {
        LobbyUIController* hub = LobbyUIController::Instance();
        if (!self || !hub || !self->btn_Close) return;
        hub->ClickAni(self->btn_Close->Owner().GetTransform(), [self] {
            if (self) self->OnClickBtnClose();
        });
    });
    p->btn_CloseBG->OnClickEvent().AddListener([self] {
        if (self) self->OnClickBtnClose();
    });
    p->btn_Start->OnClickEvent().AddListener([self] {
        if (self) self->OnClickBtnStart();
    });
    panel.SetActive(false);
    return p;
}

// Walks the table rows of the reward id and compares ItemId as text. Rows "2" with ItemMinNum 50
// and "4" with 10 give diamond 50 and gene 10; rows of other items are passed over, and a field
// without a row keeps the value a new Reward has.
Reward EliteLevelInfoPanel::CompletionReward(int32_t rewardId) {
    Reward reward;
    for (int id : TabGet::Get_static_reward_data_ORDERIDs(rewardId)) {
        const auto* row = Template::static_reward_data::Tables.Get(id);
        if (!row) continue;
        if (row->ItemId == "2") reward.diamond = row->ItemMinNum;
        if (row->ItemId == "4") reward.gene = row->ItemMinNum;
        if (row->ItemId == "13") reward.blackSheepKey = row->ItemMinNum;
    }
    return reward;
}

void EliteLevelInfoPanel::OpenPanel(int32_t orderId, int32_t unLockLevelId, int32_t mapIndex) {
    // Stored before ShowReward, which finds the level row through OrderId; OnClickBtnStart later
    // reads both fields.
    OrderId = orderId;
    MapIndex = mapIndex;
    LobbyUIController* hub = LobbyUIController::Instance();
    if (eng::SceneObject* frame = Owner().Child(1); frame && hub) hub->PopupAni(frame->GetTransform(), nullptr);
    Owner().SetActive(true);
    if (tex_LevelName) tex_LevelName->SetText(MultilingualManager::GetValue(kCaptionText) + std::to_string(unLockLevelId));
    // A start still waiting for its answer leaves the button off, so each opening turns it on
    // again.
    if (btn_Start) btn_Start->SetInteractable(true);
    ShowReward();
}

void EliteLevelInfoPanel::ShowReward() {
    LobbyUIController* hub = LobbyUIController::Instance();
    const auto* row = Template::static_level_data::Tables.Get(OrderId);
    if (!hub || !trans_Reward || !row) return;
    // The cells of the level shown before go first; otherwise its rewards would stand beside the
    // new ones.
    for (eng::SceneObject* cell : trans_Reward->Children()) eng::SceneObject::Destroy(cell);
    hub->ShowRewardItem(CompletionReward(row->RewardComplete), *trans_Reward, false, false);
}

void EliteLevelInfoPanel::OnClickBtnClose() {
    if (trans_Reward)
        for (eng::SceneObject* cell : trans_Reward->Children()) eng::SceneObject::Destroy(cell);
    Owner().SetActive(false);
}

void EliteLevelInfoPanel::OnClickBtnStart() {
    LobbyUIController* hub = LobbyUIController::Instance();
    const auto* row = Template::static_level_data::Tables.Get(OrderId);
    // These tests come before the button is switched off, because a return after that would leave
    // it off with no callback to restore it.
    if (!hub || !btn_Start || !row) return;
    // Taken at the tap: a second tap while the server answers starts nothing more.
    btn_Start->SetInteractable(false);
    const eng::Ref<EliteLevelInfoPanel> self(this);
    // Copied now because another OpenPanel can change the panel's fields while the animation or
    // the request is running. The server is given the row's LevelId, not the OrderId that found
    // the row.
    const int32_t levelId = row->LevelId;
    const int32_t mapIndex = MapIndex;
    hub->ClickAni(btn_Start->Owner().GetTransform(), [self, levelId, mapIndex] {
        // Used by both callbacks of StartGame, so Start becomes tappable again whichever one runs.
        // The self test covers a panel destroyed in the meantime.
        auto enable = [self] {
            if (self && self->btn_Start) self->btn_Start->SetInteractable(true);
        };
        AccountManager::Instance()->StartGame(
            kEliteKind, levelId,
            [enable, levelId, mapIndex] {
                ChallengePanel::LeaveForBattle(kEliteKind, mapIndex, levelId, nullptr);
                enable();
            },
            enable);
    });
}
