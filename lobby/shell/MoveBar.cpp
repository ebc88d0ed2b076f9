/*
 * Shows a level's record as a bar with three reward boxes and lets the player claim them.
 * RefreshBox binds the bar to a level's entry, and refreshBoxShown draws each box from its state:
 * "0" not reached, "1" claimable, "2" taken. A tap goes through ClickBox to getReward, which
 * claims from the server, updates the shared entry and redraws. The remaining methods move the
 * boxes between the marks pos1 to pos3 for the slide animations.
 */
#include "lobby/shell/MoveBar.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/PlayerData.h"
#include "core/services/GameDebug.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_award_level.h"
#include "core/tables/Template/static_reward_data.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/GuideManager.h"
#include "lobby/shell/ItemData.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shell/RwardItem.h"
#include "lobby/shell/TipRwardFrame.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace {

using W = HudWidgets;

constexpr float kBarWidth = 760;
// Fill must reach these same fractions at its thresholds, or the bar's end would not meet the
// boxes.
constexpr float kMarks[3] = {0.25f, 0.625f, 1.f};  // fills of the three boxes
constexpr eng::Vec2 kBox{150, 150};
constexpr const char* kHeroGuide = "guide_character";
constexpr int kHeroReward = 3;  // reward row ItemType of a hero
constexpr int kAnalysisLevelBox = 49;

// Ids of 0 or below give null without a table lookup, so the 0 from FirstRewardRow can be passed
// straight in.
const Template::static_reward_data* RewardRow(int orderId) {
    return orderId > 0 ? Template::static_reward_data::GetTable(orderId, false) : nullptr;
}

// The first reward row of box `box` of level `level`, 0 when the tables have none.
int FirstRewardRow(int level, int box) {
    // The lookup goes from level and box to an award row, from its RewardId to a group of reward
    // rows, and takes the first of them. A break in either step is logged.
    const int order = TabGet::Get_static_award_level_ORDERID(level, box);
    const auto* award = order > 0 ? Template::static_award_level::GetTable(order, false) : nullptr;
    if (!award) {
        GameDebug::LogError(fmt::format("record bar: no static_award_level row for level {} box {}", level, box));
        return 0;
    }
    const std::vector<int> rows = TabGet::Get_static_reward_data_ORDERIDs(award->RewardId);
    if (rows.empty()) {
        GameDebug::LogError(
            fmt::format("record bar: reward group {} of level {} box {} has no rows", award->RewardId, level, box));
        return 0;
    }
    return rows.front();
}

void SetShown(const eng::Ref<eng::SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

// Builds the widgets under `bar` and wires them into the component. Marks and box holders are
// separate siblings with the same starting points: the marks stay put and the holders move, so a
// holder can always find its way back.
MoveBar* MoveBar::Build(eng::SceneObject& bar) {
    MoveBar* move = bar.AddComp<MoveBar>();
    eng::Image* fill = W::Bar("BarBg", "Bar", &bar, {0, -20}, {kBarWidth, 28}, {0.98f, 0.78f, 0.25f, 1}, 0);
    fill->SetFillMethod(eng::FillMethod::Horizontal);
    move->Bar = fill;
    // Tables of pointers to the numbered fields, so that one loop can fill all three sets.
    eng::Ref<eng::SceneObject>* marks[3] = {&move->pos1, &move->pos2, &move->pos3};
    eng::Ref<eng::Button>* buttons[3] = {&move->Btn_rewardBox1, &move->Btn_rewardBox2, &move->Btn_rewardBox3};
    eng::Ref<RwardItem>* cells[3] = {&move->Reward1, &move->Reward2, &move->Reward3};
    eng::Ref<eng::SceneObject>* glows[3] = {&move->obj_FxReward1, &move->obj_FxReward2, &move->obj_FxReward3};
    eng::Ref<eng::SceneObject>* got[3] = {&move->obj_GotReward1, &move->obj_GotReward2, &move->obj_GotReward3};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        // Turns a fill fraction into x on a 760-wide centred bar: 0.25 gives -190, 0.625 gives 95
        // and 1 gives 380.
        const eng::Vec2 at{-kBarWidth / 2 + kMarks[i] * kBarWidth, 60};
        *marks[i] = &W::Node("pos" + n, &bar, at, {10, 10})->Owner();
        eng::SceneObject* holder = &W::Node("Box" + n, &bar, at, kBox)->Owner();
        eng::Image* glow = W::Picture("obj_FxReward" + n, holder, {0, 0}, {190, 190}, {1, 0.9f, 0.3f, 0.55f});
        glow->SetRaycastTarget(false);
        *glows[i] = &glow->Owner();
        // The cell may fail to build; its field then stays empty, and refreshBoxShown skips it.
        if (RwardItem* cell = RwardItem::Make(RwardItem::kTemplate, *holder)) *cells[i] = cell;
        // The claim button lies over the cell: a claimable box takes the tap itself.
        eng::Button* button = W::Button("Btn_rewardBox" + n, holder, {0, 0}, kBox, "", {1, 1, 1, 0.01f});
        *buttons[i] = button;
        eng::Image* mark = W::Picture("obj_GotReward" + n, holder, {40, -40}, {70, 70}, {0.3f, 0.85f, 0.4f, 1});
        mark->SetRaycastTarget(false);
        *got[i] = &mark->Owner();
        // Glow, button and mark stay hidden until refreshBoxShown knows the box's state.
        glow->Owner().SetActive(false);
        button->Owner().SetActive(false);
        mark->Owner().SetActive(false);
    }
    return move;
}

// Maps a record to a fill, where 180, 360 and 540 stand at the three boxes. The stretches are
// uneven: 90 gives 0.125, while 270 gives 0.4375 if box one is reached. The result can exceed 1,
// as 600 gives 1.125, so the caller has to cap it.
float MoveBar::Fill(int record, const std::vector<std::string>& box) {
    // A list that is too short reads as "0", not reached.
    const auto state = [&box](std::size_t i) { return i < box.size() ? box[i] : std::string("0"); };
    const float r = float(record);
    if (r <= 180) return r / 180 * 0.25f;
    // The bar does not pass a box that is still "0", even if the record is higher; here it stops
    // at box one.
    if (r <= 360) return state(0) == "0" ? 0.25f : 0.25f + (r - 180) / 180 * 0.375f;
    float fill = 0.625f + (r - 360) / 180 * 0.375f;
    // A reached third box fills the bar whatever the record says. The check after it comes last on
    // purpose: an unreached second box holds the bar at 0.625 even then.
    if (state(2) == "1" || state(2) == "2") fill = 1;
    if (state(1) == "0") fill = 0.625f;
    return fill;
}

// Finds each holder as the parent of its claim button. Moving a holder carries the cell, glow,
// button and mark along. A missing button leaves that slot empty, and users of the result test for
// it.
std::array<eng::Ref<eng::SceneObject>, 3> MoveBar::Holders() const {
    std::array<eng::Ref<eng::SceneObject>, 3> out;
    const auto buttons = Buttons();
    for (std::size_t i = 0; i < 3; ++i)
        if (buttons[i]) out[i] = buttons[i]->Owner().Parent();
    return out;
}

void MoveBar::OnFirstFrame() {
    const eng::Ref<MoveBar> self(this);
    const auto buttons = Buttons();
    // Lines up with Buttons() by index, so box i calls its own handler. The handler is copied into
    // the listener, since this array ends with the method.
    void (MoveBar::*handlers[3])() = {&MoveBar::btnRewardBox1, &MoveBar::btnRewardBox2, &MoveBar::btnRewardBox3};
    for (std::size_t i = 0; i < 3; ++i) {
        if (!buttons[i]) continue;
        buttons[i]->OnClickEvent().AddListener([self, handler = handlers[i]] {
            if (self) (self.Get()->*handler)();
        });
    }
    if (Bar) Bar->SetFillAmount(0);
}

// Binds the bar to a level and redraws it. An unknown level is logged and shown as an empty bar
// with no box reached. An open reward tip is closed first, as it may belong to the previous level.
void MoveBar::RefreshBox(int levelId) {
    if (LobbyUIController* hub = LobbyUIController::Instance(); hub && hub->TipRwardFrame)
        if (auto* tip = hub->TipRwardFrame->GetComp<TipRwardFrame>()) tip->CloseFrame();
    itemData = nullptr;
    for (const auto& entry : PlayerData::AllLevelMap)
        if (entry && entry->LevelId == levelId) itemData = entry;
    if (!itemData) GameDebug::LogError(fmt::format("record bar: no level-map entry for level {}", levelId));
    // Reads itemData, so it has to follow the search above.
    refreshBoxShown();
    if (Bar) Bar->SetFillAmount(itemData ? std::min(1.f, Fill(itemData->Record, itemData->box)) : 0);
}

// Redraws the boxes from itemData; it also runs after a claim, when only the states have changed.
// The bar's fill is left to RefreshBox.
void MoveBar::refreshBoxShown() {
    rewardID.clear();
    const int level = itemData ? itemData->LevelId : 0;
    // Keeps exactly three entries, with 0 where no reward was found, so box n is always at index n
    // - 1. StartHeroGuide relies on this for the third box.
    for (int box = 1; box <= 3; ++box) rewardID.push_back(itemData ? FirstRewardRow(level, box) : 0);

    const eng::Ref<RwardItem> cells[3] = {Reward1, Reward2, Reward3};
    const eng::Ref<eng::SceneObject> glows[3] = {obj_FxReward1, obj_FxReward2, obj_FxReward3};
    const eng::Ref<eng::SceneObject> got[3] = {obj_GotReward1, obj_GotReward2, obj_GotReward3};
    const auto buttons = Buttons();
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string state = itemData ? itemData->box[i] : "0";
        // Without a reward row the cell keeps its earlier content, while button, glow and mark
        // below still follow the state.
        if (const auto* row = RewardRow(rewardID[i]); row && cells[i])
            cells[i]->initData(row->ItemId, row->ItemMaxNum, row->ItemType, row->ItemQuality, state != "1");
        if (buttons[i]) buttons[i]->Owner().SetActive(state == "1");
        SetShown(glows[i], state == "1");
        SetShown(got[i], state == "2");
    }
}

// Stacks all holders on the third mark without animation, for a bar about to enter from the right.
// setLeftCur does the same at the first mark.
void MoveBar::setRightCur() {
    if (!pos3) return;
    for (const auto& holder : Holders())
        if (holder) holder->GetTransform().SetPosition(pos3->GetTransform().Position());
}

void MoveBar::setLeftCur() {
    if (!pos1) return;
    for (const auto& holder : Holders())
        if (holder) holder->GetTransform().SetPosition(pos1->GetTransform().Position());
}

// Spreads the holders from wherever they are to their own marks, so it serves bars from either
// side. The targets are world positions read at the call, so the bar should already be at rest.
void MoveBar::DoInForRight() {
    const auto holders = Holders();
    const auto marks = Marks();
    for (std::size_t i = 0; i < 3; ++i)
        if (holders[i] && marks[i])
            eng::TransformTweens::Move(holders[i]->GetTransform(), marks[i]->GetTransform().Position(), 0.25f);
}

// Gathers the boxes at the first mark almost instantly, then fans them out. Local positions can be
// exchanged between marks and holders because both hang directly under the bar.
void MoveBar::DoInForLeft() {
    const auto holders = Holders();
    const auto marks = Marks();
    if (!pos1) return;
    const eng::Vec3 start = pos1->GetTransform().LocalPosition();
    for (std::size_t i = 0; i < 3; ++i) {
        if (!holders[i]) continue;
        auto tween = eng::TransformTweens::MoveLocal(holders[i]->GetTransform(), start, 0.01f);
        // The three gathering tweens last equally long, so the third one's end stands for all.
        if (i != 2) continue;
        // When the last holder has gathered, all three spread to their marks.
        tween->WhenDone([holders, marks] {
            for (std::size_t k = 0; k < 3; ++k)
                if (holders[k] && marks[k])
                    eng::TransformTweens::MoveLocal(holders[k]->GetTransform(),
                                                    marks[k]->GetTransform().LocalPosition(), 0.5f);
        });
    }
}

// Zero-based: boxes two and three join box one at the first mark. DoRight is the mirror image,
// with boxes one and two going to the third.
void MoveBar::DoLeft() { GatherAt({1, 2}, pos1); }

void MoveBar::DoRight() { GatherAt({0, 1}, pos3); }

void MoveBar::GatherAt(std::initializer_list<std::size_t> boxes, const eng::Ref<eng::SceneObject>& mark) const {
    if (!mark) return;
    const auto holders = Holders();
    for (std::size_t i : boxes)
        if (holders[i])
            eng::TransformTweens::MoveLocal(holders[i]->GetTransform(), mark->GetTransform().LocalPosition(), 0.5f);
}

void MoveBar::btnRewardBox1() { ClickBox(1); }
void MoveBar::btnRewardBox2() { ClickBox(2); }
void MoveBar::btnRewardBox3() { ClickBox(3); }

// Takes a box number from 1 to 3. The button is disabled until getReward calls back, so a second
// tap cannot send a second claim; both the success and failure callbacks enable it again.
void MoveBar::ClickBox(int box) {
    const eng::Ref<eng::Button> button = Buttons()[std::size_t(box - 1)];
    if (!button) return;
    button->SetInteractable(false);
    const auto enable = [button] {
        if (button) button->SetInteractable(true);
    };
    const eng::Ref<MoveBar> self(this);
    Action action = enable;
    // The third box also tries the hero guide, after its button is enabled again.
    if (box == 3)
        action = [enable, self] {
            enable();
            if (self) self->StartHeroGuide();
        };
    eng::Transform& holder =
        button->Owner().Parent() ? button->Owner().Parent()->GetTransform() : button->Owner().GetTransform();
    const eng::Vec3 at = button->Owner().GetTransform().Position();
    getReward({at.x, at.y}, box, holder, std::move(action), enable);
}

// Runs the guide only if the third box's reward is a hero and NoviceGuide has no nonzero entry for
// it, so a player who has done it does not see it again.
void MoveBar::StartHeroGuide() const {
    if (rewardID.size() < 3) return;
    const auto* row = RewardRow(rewardID[2]);
    if (!row || row->ItemType != kHeroReward) return;
    const auto done = PlayerData::NoviceGuide.find(kHeroGuide);
    if (done != PlayerData::NoviceGuide.end() && done->second != 0) return;
    eng::Prefs::SetInt(kHeroGuide, 1);
    GuideManager::GuideStepAction(kHeroGuide, 1);
}

// Acts on the box's state for the selected level, and ends in `action` or `failure` so the caller
// can restore its button. The level comes from NowSelectLevel, not from the bar's itemData.
void MoveBar::getReward(eng::Vec2, int openBox, eng::Transform& btnTrans, Action action, Action failure) {
    const auto fail = [&failure](const std::string& why) {
        GameDebug::LogError("record bar: " + why);
        if (failure) failure();
    };
    if (openBox < 1 || openBox > 3) return fail(fmt::format("no box {}", openBox));
    const int level = PlayerData::NowSelectLevel;
    // Level 4 is read at index 3; a level of 0 or less falls back to index 0.
    const std::size_t at = std::size_t(std::max(0, level - 1));
    if (at >= PlayerData::AllLevelMap.size() || !PlayerData::AllLevelMap[at])
        return fail(fmt::format("no level-map entry for the selected level {}", level));
    // Shared ownership keeps the entry alive until the server's reply, even if AllLevelMap is
    // rebuilt meanwhile.
    const std::shared_ptr<::ItemData> entry = PlayerData::AllLevelMap[at];
    const std::string state = entry->box[std::size_t(openBox - 1)];

    // A box not yet reached only plays the click animation, which is handed the action; without a
    // lobby controller the action runs directly.
    if (state == "0") {
        if (LobbyUIController* hub = LobbyUIController::Instance())
            hub->ClickAni(btnTrans, std::move(action));
        else if (action)
            action();
        return;
    }
    if (state == "2") {
        if (action) action();
        return;
    }
    // A state the bar cannot read leaves the box as it is, but not its button disabled.
    if (state != "1") return fail(fmt::format("level {} box {} in state \"{}\"", level, openBox, state));

    const eng::Ref<MoveBar> self(this);
    AccountManager::Instance()->ReceiveLevelAward(
        level, openBox,
        [self, entry, openBox, action] {
            const auto& reply = AccountManager::Instance()->ReceiveLevelAwardData;
            const eng::Shared<Reward> reward = reply && reply->body ? reply->body->reward : nullptr;
            if (reward) PlayerData::AnalysisGet(*reward, kAnalysisLevelBox);
            // The box's flag index is 2 * box - 1, so boxes 1, 2 and 3 use 1, 3 and 5. The flag is
            // written first, then the entry refreshed, then the bar redrawn; another order would
            // draw the old state.
            entry->RefreshAccountBoxData(2 * openBox - 1, "2");
            entry->RefreshData();
            if (self) self->refreshBoxShown();
            LobbyUIController* hub = LobbyUIController::Instance();
            RewardOnLobbyPanel* popup =
                hub && hub->RewardOnLobbyPanel ? hub->RewardOnLobbyPanel->GetComp<RewardOnLobbyPanel>() : nullptr;
            if (popup && reward) {
                // The pop-up receives the action, so re-enabling the button and the hero guide are
                // left to it. Without a pop-up or reward the action runs here, or the button would
                // stay disabled.
                popup->OpenPanel(*reward, RewardOnLobbyPanel::Guide{0}, action);
            } else {
                GameDebug::LogError("record bar: no reward pop-up for the claim of box " + std::to_string(openBox));
                if (action) action();
            }
        },
        [failure] {
            if (failure) failure();
        });
}
