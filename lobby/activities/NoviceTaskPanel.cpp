/*
 * Runs the day-by-day novice task event: pages of task rows, a point track with reward boxes, and
 * the claims for both. Build lays everything out hidden; OpenPanel asks the server for the event,
 * then fills the pages from the cached reply, selects the current day's tab and redraws the track.
 * A successful task claim marks its row, raises the points through RefreshPoint, moves the row to
 * another section and later redraws the panel. The cached Novice7Task is the shared state behind
 * rows, track and red dots, while nowUnlockDay decides which tabs respond. Disabling the panel
 * updates the marks on the home view.
 */
#include "lobby/activities/NoviceTaskPanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/services/GameDebug.h"
#include "core/services/SoundManager.h"
#include "core/tables/Template/static_mission_data.h"
#include "core/tables/Template/static_mission_reward.h"
#include "core/tables/Template/static_reward_data.h"
#include "core/tables/TabGet.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "lobby/gear/RoleInfoPanel.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/shell/RwardItem.h"
#include "lobby/shell/UIFX_ItemFlock.h"
#include "lobby/activities/MissionPanel.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/LobbyView.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shell/TopInfo.h"
#include "server/http/AccountManager.h"

#include <algorithm>
#include <cstdlib>

namespace {

using W = HudWidgets;

// Tasks and boxes use the same states: 0 is not reached yet, 1 can be claimed and 2 has been
// claimed.
constexpr int kClaimable = 1;
// Both are in seconds; kSixDays is 6 * 86400, the moment from which DayIndex stays on the last
// day.
constexpr int64_t kDay = 86400, kSixDays = 518400;
// Widths of a tab at rest, after being selected, and at the peak of the bounce when it is pressed
// again.
constexpr float kTabWidth = 153.4654f, kTabSelected = 190, kTabBounce = 220;
// The final reward's hero card.
constexpr int kFinalItemId = 4, kFinalQuality = 40;
constexpr const char* kFinalHero = "C004";
// The day tabs' two looks (the selected one and the others).
constexpr eng::Color kTabSelect{0.95f, 0.7f, 0.25f, 1}, kTabNotSelect{0.35f, 0.4f, 0.55f, 1};

void Sound(int id) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(id);
}

void Show(eng::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

// Gives a pointer into the reply that AccountManager holds, or null until a reply with a body has
// come. The caller doesn't own it, and RefreshPoint and OpenPanel write through it, so fetch it
// afresh rather than keep it across a request.
Novice7Task* Cached() {
    const auto& reply = AccountManager::Instance()->Novice7TaskData;
    return reply && reply->body ? reply->body->novice7Task.get() : nullptr;
}

void CloseOverlay() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && hub->LoadingPanel) hub->LoadingPanel->ClosePanel();
}

void OpenOverlay() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && hub->LoadingPanel) hub->LoadingPanel->OpenPanel(true);
}

}  // namespace

// ---- rows

NoviceTaskItem* NoviceTaskItem::Build(eng::SceneObject& parent, int index) {
    eng::SceneObject& row = Lay(parent, "NoviceTaskItem" + std::to_string(index), 0);
    W::Text("medalValue", &row, {-420, -40}, {100, 40}, 30);
    auto* item = row.AddComp<NoviceTaskItem>();
    item->Adopt(row);
    item->medalValue = row.ChildByName("medalValue")->GetComp<eng::Label>();
    item->rewardTrans = &W::Node("rewardTrans", &row, {214, 0}, {90, 90})->Owner();
    item->type = 1;  // a redraw re-reads the server data
    return item;
}

// Runs again on each successful opening of the panel, so it may be repeated on the same row: the
// table values and the server state are read anew, while the reward icon is made just once.
void NoviceTaskItem::InitData(int orderId) {
    OrderId = orderId;
    const auto* row = Row();
    if (!row) return;
    unLockDay = row->UnlockDay;
    showPriority = row->ShowPriority;
    targetType = row->TargetType;
    targetValue = std::atoi(row->Target.c_str());
    point = row->NewbieEventPoint;
    ReadServerEntry();
    // Without this flag each opening would put another icon under rewardTrans. It is cleared even
    // when MakeRewardIcon fails, so a missing reward row is logged once per task row and not
    // retried.
    if (isFirst) {
        MakeRewardIcon(row->Reward);
        isFirst = false;
    }
}

// Shows the first static_reward_data row of the reward; further rows of the same reward get no
// icon here.
void NoviceTaskItem::MakeRewardIcon(int reward) {
    const std::vector<int> rows = TabGet::Get_static_reward_data_ORDERIDs(reward);
    const auto* item = rows.empty() ? nullptr : Template::static_reward_data::GetTable(rows.front());
    if (!item || !rewardTrans) {
        GameDebug::LogError("novice tasks: no reward row " + std::to_string(reward) + " for task row " +
                            std::to_string(OrderId));
        return;
    }
    RwardItem* icon = RwardItem::Make(RwardItem::kTemplate, *rewardTrans);
    if (!icon) return;
    icon->initData(std::atoi(item->ItemId.c_str()), item->ItemMinNum, true);
    icon->GetTransform().SetLocalScale({0.75f, 0.75f, 0});
}

// Copies this task's status and progress out of the cached reply. A field with no matching entry
// keeps its previous value.
void NoviceTaskItem::ReadServerEntry() {
    const Novice7Task* tasks = Cached();
    if (!tasks) return;
    // Lists shorter than the table leave the task as it was.
    if (tasks->taskStatus && unLockDay >= 1 && unLockDay <= int(tasks->taskStatus->size())) {
        // The table counts days and priorities from 1 and the lists from 0, so a task with
        // unLockDay 2 and showPriority 3 reads taskStatus[1][2].
        const auto& day = (*tasks->taskStatus)[std::size_t(unLockDay - 1)];
        if (day && showPriority >= 1 && showPriority <= int(day->size())) status = (*day)[std::size_t(showPriority - 1)];
    }
    // Progress is kept per target type, not per task, so rows with the same targetType show the
    // same number. If the type occurs twice in the list, the later entry wins.
    if (tasks->task)
        for (const auto& t : *tasks->task)
            if (t && t->targetType == targetType) nowValue = t->progress;
}

// Redraws the row and binds its button to suit the status. With refreshType 1 the server state is
// read again first; the claim passes 2, so that the status it has just set isn't replaced from the
// cached reply.
void NoviceTaskItem::RefreshView(int refreshType) {
    if (refreshType == 1 && type == 1) ReadServerEntry();
    if (buttonClaim) {
        // The row is redrawn many times and its button changes purpose with the status. Old
        // listeners have to go first, or one tap would run several actions.
        buttonClaim->OnClickEvent().RemoveAllListeners();
        // The listener runs long after this call, so it holds a Ref and tests it instead of using
        // a bare this.
        const eng::Ref<NoviceTaskItem> self(this);
        if (status == 1) {
            buttonClaim->OnClickEvent().AddListener([self] {
                if (self) self->OnClickBtnGo();
            });
        } else if (status == 0) {
            if (const auto* row = Row()) {
                NoviceTaskPanel* panel = NoviceTaskPanel::Instance();
                // Passing this panel's object makes a taken go target hide this panel; with null,
                // GoTo would apply to the mission panel instead.
                MissionPanel::GoTo(row->Goto, *buttonClaim, panel ? &panel->Owner() : nullptr);
                LobbyUIController* hub = LobbyUIController::Instance();
                if (hub && hub->DownBtns) hub->DownBtns->InitNoviceTaskBtn(*buttonClaim, OrderId);
            }
        } else {
            // A status other than 0 or 1 sends nothing: the button is locked for its click
            // animation and then released, or released at once when there is no hub.
            const eng::Ref<eng::Button> button = buttonClaim;
            buttonClaim->OnClickEvent().AddListener([button] {
                if (!button) return;
                button->SetInteractable(false);
                auto again = [button] {
                    if (button) button->SetInteractable(true);
                };
                if (LobbyUIController* hub = LobbyUIController::Instance())
                    hub->ClickAni(button->GetTransform(), again);
                else
                    again();
            });
        }
    }
    // A claimed task counts as full whatever progress the server last reported: with a target of 5
    // and a stored progress of 3, nowValue becomes 5. This has to come before Draw.
    if (status == 2) nowValue = targetValue;
    if (medalValue) medalValue->SetText(std::to_string(point));
    Draw([](int v) { return PlayerData::GetValueShowText(v); });
    // The one button serves every status; the claimed mark stands beside it.
    Show(buttonGo ? &buttonGo->Owner() : nullptr, false);
    Show(buttonClaim ? &buttonClaim->Owner() : nullptr, status != 2);
    if (eng::SceneObject* caption = buttonClaim ? buttonClaim->Owner().ChildByName("Text") : nullptr)
        if (auto* label = caption->GetComp<eng::Label>()) label->SetText(status == 1 ? "Claim" : "Go");
    Show(value ? &value->Owner() : nullptr, status != 2);
    Show(rewardTrans.Get(), status != 2);
}

// Moves the row under the section of its day page that matches its status: 0 undone, 1 done, 2
// got. A day or status out of range leaves the row where it is. The sections aren't restacked
// here, so callers follow up with RefreshItem on the page.
void NoviceTaskItem::MoveToTrans() {
    NoviceTaskPanel* panel = NoviceTaskPanel::Instance();
    if (!panel || unLockDay < 1 || unLockDay > NoviceTaskPanel::kDays) return;
    const auto& page = panel->NoviceTaskInfoItems[std::size_t(unLockDay - 1)];
    if (!page || status < 0 || status > 2) return;
    Owner().SetParent(page->sections[std::size_t(status)].Get(), false);
    Owner().SetActive(true);
}

// Plays the click animation, then sends the claim; without a hub the claim is sent directly. The
// button is locked before the request and released on each way out, whether refused, not claimable
// or finished.
void NoviceTaskItem::OnClickBtnGo() {
    Sound(32);
    if (!buttonClaim) return;
    const eng::Ref<NoviceTaskItem> self(this);
    auto claim = [self] {
        if (!self || !self->buttonClaim) return;
        self->buttonClaim->SetInteractable(false);
        auto enable = [self] {
            if (self && self->buttonClaim) self->buttonClaim->SetInteractable(true);
        };
        const auto* row = self->Row();
        // Checked when the animation has ended, not at the tap, because the status may have
        // changed in between.
        if (self->status != 1 || !row) {
            enable();
            return;
        }
        // The overlay covers the wait, and both the success and the failure callback close it.
        OpenOverlay();
        AccountManager::Instance()->ReceiveNovice7TaskAward(
            row->TaskId,
            [self, enable] {
                CloseOverlay();
                if (!self) return;
                // The order matters from here: RefreshView and MoveToTrans both read the new
                // status, and the page can be restacked only after the row has changed section.
                self->status = 2;
                self->RefreshView(2);
                NoviceTaskPanel* panel = NoviceTaskPanel::Instance();
                // Raises the totals at once, so boxes that have just been reached are claimable in
                // the data; the track itself is redrawn later, in landed.
                if (panel) panel->RefreshPoint(self->point);
                self->MoveToTrans();
                if (panel)
                    for (const auto& page : panel->NoviceTaskInfoItems)
                        if (page && page->UnLockDay == self->unLockDay) page->RefreshItem();
                Sound(9);
                // The medals fly to the track's counter and the gems to the top bar;
                // the panel is redrawn once they have landed.
                auto landed = [enable] {
                    enable();
                    if (NoviceTaskPanel* p = NoviceTaskPanel::Instance()) p->RefreshView();
                    if (LobbyUIController* hub = LobbyUIController::Instance(); hub && hub->TopInfos)
                        hub->TopInfos->RefreshTextInfo();
                };
                LobbyUIController* hub = LobbyUIController::Instance();
                const eng::Vec2 medals = UIFX_ItemFlock::CounterPoint(panel ? panel->tex_MedalValue.Get() : nullptr);
                const eng::Vec2 gems = UIFX_ItemFlock::CounterPoint(hub && hub->TopInfos ? hub->TopInfos->text_gem.Get() : nullptr);
                // Only the gem flight carries landed. If the medals can't start, the gems are
                // skipped, and if either flight fails landed is called here, so the button and the
                // panel don't wait for a flight that never began.
                if (!UIFX_ItemFlock::SwarmInLobby(4, medals, nullptr) || !UIFX_ItemFlock::SwarmInLobby(2, gems, landed))
                    landed();
            },
            // Refused or given up: the task stays claimable and its button usable.
            [enable] {
                CloseOverlay();
                enable();
            });
    };
    if (LobbyUIController* hub = LobbyUIController::Instance())
        hub->ClickAni(buttonClaim->GetTransform(), claim);
    else
        claim();
}

// ---- day pages

void NoviceTaskInfoItem::InitData(int day) {
    // Fills the page for a day counted from 1. The matching table rows are looked up once and kept
    // in orderId; later calls just refresh the task rows from the cached reply.
    UnLockDay = day;
    if (orderId.empty()) {
        // Row ids are taken to run from 1 to the table's count, and the scan keeps them in
        // ascending order, which decides which task lands in which row widget.
        const int rows = Template::static_mission_data::Tables.Count();
        for (int r = 1; r <= rows; ++r)
            if (const auto* row = Template::static_mission_data::GetTable(r); row && row->Type == 4 && row->UnlockDay == day)
                orderId.push_back(r);
    }
    // Stops at the shorter of the two lists: tasks beyond the built widgets aren't shown, and
    // spare widgets are left untouched.
    for (std::size_t i = 0; i < orderId.size() && i < NoviceTaskItems.size(); ++i)
        if (NoviceTaskItems[i]) NoviceTaskItems[i]->InitData(orderId[i]);
    for (std::size_t i = 0; i < orderId.size() && i < NoviceTaskItems.size(); ++i)
        if (NoviceTaskItems[i]) {
            // Redraw first, then move: RefreshView(1) settles the status that MoveToTrans uses to
            // choose the section.
            NoviceTaskItems[i]->RefreshView(1);
            NoviceTaskItems[i]->MoveToTrans();
        }
    // One restack after the loop is enough, since every row has found its section by then.
    RefreshItem();
}

// Restacks the three sections and fits the scroll content to them, with 20 units to spare: a
// stacked height of 700 gives a content height of 720. The width is kept. Call it whenever a row
// has changed section.
void NoviceTaskInfoItem::RefreshItem() {
    const float total = TaskRow::StackSections(sections);
    if (auto* rect = Content ? Content->GetComp<eng::RectNode>() : nullptr)
        rect->SetSizeDelta({rect->SizeDelta().x, total + 20});
}

// Judges by the rows' own status, so it sees a claim as soon as the row is marked. The OrderId
// test leaves out widgets that have no task.
bool NoviceTaskInfoItem::HasTaskFinish() const {
    for (const auto& row : NoviceTaskItems)
        if (row && row->OrderId && row->status == kClaimable) return true;
    return false;
}

// ---- panel

NoviceTaskPanel* NoviceTaskPanel::Build(eng::SceneObject& panel) {
    W::Backdrop(panel, {0, 0, 0, 0.6f});
    auto* close = W::Button("btn_Close", &panel, {0, 0}, {1080, 1920}, "", {0, 0, 0, 0});
    eng::SceneObject* window = &W::Picture("Window", &panel, {0, 0}, {1020, 1500}, {0.14f, 0.17f, 0.26f, 1})->Owner();
    // OpenPanel runs its pop-up animation on Child(1), so the window has to keep this index.
    window->SetSiblingIndex(1);
    auto* p = panel.AddComp<NoviceTaskPanel>();
    p->btn_Close = close;
    p->tex_CountDown = W::Text("tex_CountDown", window, {0, 680}, {700, 50}, 34);
    p->img_Bar = W::Bar("Track", "img_Bar", window, {40, 560}, {860, 24}, {0.95f, 0.75f, 0.2f, 1}, 0);
    auto* medal = W::Picture("Medal", window, {-440, 560}, {100, 100}, {0.3f, 0.5f, 0.9f, 1});
    p->tex_MedalValue = W::Text("tex_MedalValue", &medal->Owner(), {0, 0}, {100, 60}, 36, "0");
    for (int i = 0; i < kBoxes; ++i) {
        // The bar is 860 wide around x 40, so it spans -390 to 470, and the boxes stand 107.5
        // apart, an eighth of it. Box 0 is at -282.5 and box 7 at 470, the right end. TrackFill
        // relies on this even spacing.
        const float x = -390.f + 107.5f * float(i + 1);
        auto* box = W::Button("RewardBtn" + std::to_string(i), window, {x, 560}, {90, 90}, "", {0.6f, 0.4f, 0.2f, 1});
        W::Text("Value", &box->Owner(), {0, -60}, {100, 40}, 26);
        eng::SceneObject* fx = &W::Picture("fx_Get" + std::to_string(i), &box->Owner(), {0, 0}, {120, 120},
                                           {1, 1, 0.4f, 0.5f})
                                    ->Owner();
        // Puts the glow ahead of the Value label among the box's children, so that the number is
        // drawn over it.
        fx->SetSiblingIndex(0);
        fx->SetActive(false);
        p->RewardBtns[std::size_t(i)] = box;
        p->fx_Get[std::size_t(i)] = fx;
    }
    for (int d = 0; d < kDays; ++d) {
        // Tabs are spaced 138 apart from -414, so seven of them end at 414, centred in the window.
        auto* tab = W::Button("DownBtn" + std::to_string(d), window, {-414.f + 138.f * float(d), 420}, {130, 110},
                              std::to_string(d + 1), kTabNotSelect);
        Show(&W::Picture("RedDot", &tab->Owner(), {50, 40}, {30, 30}, {0.9f, 0.1f, 0.1f, 1})->Owner(), false);
        // Starts the tab at the same width that BtnAnimation returns it to when another tab is
        // selected.
        if (auto* rect = tab->Owner().GetComp<eng::RectNode>()) rect->SetSizeDelta({kTabWidth, 110});
        p->DownBtns[std::size_t(d)] = tab;
        eng::SceneObject* info = &W::Node("Info" + std::to_string(d), window, {0, -300}, {980, 1300})->Owner();
        auto* page = info->AddComp<NoviceTaskInfoItem>();
        eng::RectNode* content = W::Node("Content", info, {0, 650}, {980, 0});
        // The pivot at the top edge lets the content grow downwards when RefreshItem changes its
        // height.
        content->SetPivot({0.5f, 1});
        page->Content = &content->Owner();
        const char* names[3] = {"UnDoneTrans", "DoneTrans", "GotTrans"};
        // Creates the sections with claimable tasks first, then unfinished, then claimed, while
        // the array index remains the status that MoveToTrans uses.
        for (int s : {1, 0, 2}) {
            eng::RectNode* section = W::Node(names[s], &content->Owner(), {0, 0}, {980, 0});
            section->SetAnchors({0.5f, 1}, {0.5f, 1});
            section->SetPivot({0.5f, 1});
            page->sections[std::size_t(s)] = &section->Owner();
        }
        // Every row begins in the undone section; the page's InitData moves the ones in use to
        // where their status belongs.
        for (int i = 0; i < kRowsPerDay; ++i)
            page->NoviceTaskItems.push_back(NoviceTaskItem::Build(*page->sections[0], i));
        // Over the rows: a white veil that fades as the page is revealed.
        page->mask = W::Picture("mask", info, {0, 100}, {980, 1100}, {1, 1, 1, 0});
        // The veil lies over the rows even when fully transparent, and would otherwise catch their
        // taps.
        page->mask->SetRaycastTarget(false);
        info->SetActive(false);
        p->NoviceTaskInfoItems[std::size_t(d)] = page;
    }
    // The eighth box holds the final reward's hero card.
    if (p->RewardBtns[kBoxes - 1])
        p->finallyRewardTrans = &W::Node("finallyRewardTrans", &p->RewardBtns[kBoxes - 1]->Owner(), {0, 0}, {90, 90})->Owner();
    p->closeTip = &W::Text("closeTip", &panel, {0, -880}, {800, 60}, 36, "...")->Owner();
    // The selected tab grows past its width and settles; a second press bounces and returns.
    p->btnAnimationCurve = eng::Curve({{0, 0, 0, 2.4f}, {0.7f, 1.08f, 0, 0}, {1, 1, -0.5f, 0}});
    p->btnAnimationCurve2 = eng::Curve({{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}});
    MissionPanel::LayBubble(panel, p->btn_closeRewardShow, p->showRewardTrans, p->rewardTrans);
    panel.SetActive(false);
    return p;
}

// Null until the lobby hub exists and its panel object has been set, so callers test the result.
NoviceTaskPanel* NoviceTaskPanel::Instance() {
    LobbyUIController* hub = LobbyUIController::Instance();
    return hub && hub->NoviceTaskPanel ? hub->NoviceTaskPanel->GetComp<NoviceTaskPanel>() : nullptr;
}

// Turns seconds since the start into a tab index from 0. For example 90000 / 86400 gives 1, and
// from 518400 on the result stays at the last tab. A negative time, as with a clock behind the
// start, counts as the first day.
int NoviceTaskPanel::DayIndex(int64_t elapsed) {
    if (elapsed < 0) return 0;
    return elapsed < kSixDays ? int(elapsed / kDay) : kDays - 1;
}

int NoviceTaskPanel::TodayIndex() {
    const Novice7Task* tasks = Cached();
    if (!tasks) return 0;
    return DayIndex(AccountManager::GetResidueTime(tasks->startTime, AccountManager::GetNowTime()));
}

// Gives the bar's fill for t points, with the thresholds p in ascending order. Each threshold
// takes an equal share of the bar, however far apart the values are, to match the evenly placed
// boxes. With {10, 20, 40} a share is 1/3: 15 points give 1/3 + 5/10 * 1/3 = 0.5, 20 give 2/3, and
// 40 or more fill the bar. Fewer than two thresholds give 0.
float NoviceTaskPanel::TrackFill(int t, const std::vector<int>& p) {
    if (p.size() < 2) return 0;
    const float step = 1.f / float(p.size());
    if (t >= p.back()) return 1;
    if (t < p[0]) return p[1] > p[0] ? float(t) / float(p[1] - p[0]) * step : 0.f;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        if (t == p[i]) return step * float(i + 1);
        // Both comparisons are strict, so the gap divided by is at least 2 and two equal
        // thresholds can't cause a division by zero.
        if (t > p[i] && t < p[i + 1]) return step * float(i + 1) + float(t - p[i]) / float(p[i + 1] - p[i]) * step;
    }
    return 0;
}

// Thresholds and GetReward have to name the same table row, or a box would show the contents of
// another track.
std::vector<int> NoviceTaskPanel::Thresholds() { return MissionPanel::Thresholds(3); }

Reward NoviceTaskPanel::GetReward(int index) { return MissionPanel::BoxPreview(3, index, true); }

// OpenPanel may call this before the engine does. The started_ flag turns the second call into
// nothing, which keeps the listeners from being added twice.
void NoviceTaskPanel::OnFirstFrame() {
    if (started_) return;
    started_ = true;
    const eng::Ref<NoviceTaskPanel> self(this);
    if (btn_Close)
        btn_Close->OnClickEvent().AddListener([self] {
            if (self) self->OnClickBtnClose();
        });
    if (btn_closeRewardShow)
        btn_closeRewardShow->OnClickEvent().AddListener([self] {
            if (self) self->OnClickBtnCloseShow();
        });
    for (int d = 0; d < kDays; ++d)
        if (DownBtns[std::size_t(d)])
            DownBtns[std::size_t(d)]->OnClickEvent().AddListener([self, d] {
                if (self) self->OnClickBtnDownBtns(d);
            });
    for (int i = 0; i < kBoxes; ++i)
        if (RewardBtns[std::size_t(i)])
            RewardBtns[std::size_t(i)]->OnClickEvent().AddListener([self, i] {
                if (self) self->OnClickBtnRewardBtns(i);
            });
    if (LobbyUIController* hub = LobbyUIController::Instance(); hub && closeTip)
        hub->ClickTipAnimation(closeTip->GetTransform(), 1);
    MakeFinallyReward();
    nowUnlockDay = float(TodayIndex());
}

// Puts the hero card into the last box. It does nothing once the card exists; if the card couldn't
// be made, finallyReward stays empty.
void NoviceTaskPanel::MakeFinallyReward() {
    if (!finallyRewardTrans || finallyReward) return;
    RoleItem* card = RoleItem::Make(RoleItem::kTemplate, *finallyRewardTrans);
    if (!card) {
        GameDebug::LogError("novice tasks: no hero cell for the final reward");
        return;
    }
    finallyReward = card;
    card->Owner().SetSiblingIndex(0);
    card->Init(kFinalItemId, kFinalHero, 1, kFinalQuality);
    if (eng::SceneObject* level = card->Owner().FindChild("level")) level->SetActive(false);
    if (card->lvText) card->lvText->Owner().SetActive(false);
    card->SetRedDotActive(false);
    eng::SceneObject* clickObject = card->Owner().FindChild("ButtonClick");
    // Prefers the child named ButtonClick and falls back to the card's own button reference when
    // there is no such child.
    eng::Button* click = clickObject ? clickObject->GetComp<eng::Button>() : card->buttonClick.Get();
    if (!click) return;
    // The card's own click action is replaced by one that opens the hero's details.
    click->OnClickEvent().RemoveAllListeners();
    const eng::Ref<RoleItem> cardRef(card);
    const eng::Ref<eng::Button> button(click);
    click->OnClickEvent().AddListener([cardRef, button] {
        if (!cardRef || !button) return;
        // Locked until the detail panel calls again, so that quick taps don't open it twice. With
        // no detail panel it is released at once.
        button->SetInteractable(false);
        auto again = [button] {
            if (button) button->SetInteractable(true);
        };
        auto* detail = LobbyUIController::FieldComp<RoleInfoPanel>(&LobbyUIController::RoleInfoPanel);
        if (!detail) return again();
        detail->OpenPanel(*cardRef, again);
    });
}

// Shows the panel at once and fills it when the reply arrives. If the request fails, just the
// overlay is closed and the panel keeps what it showed before.
void NoviceTaskPanel::OpenPanel() {
    Owner().SetActive(true);
    if (!started_) OnFirstFrame();
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && Owner().Child(1)) hub->PopupAni(Owner().Child(1)->GetTransform(), nullptr);
    OpenOverlay();
    const eng::Ref<NoviceTaskPanel> self(this);
    AccountManager::Instance()->GetNovice7TaskData(
        [self] {
            CloseOverlay();
            if (!self) return;
            Novice7Task* tasks = Cached();
            const auto& login = AccountManager::Instance()->LoginData;
            // On the player's first opening the login data still says 0. It is set to 1 and the
            // event's start to the present, so the elapsed time computed below is 0 and the first
            // day is selected.
            if (tasks && login && login->body && login->body->user && login->body->user->novice7Task == 0) {
                login->body->user->novice7Task = 1;
                tasks->startTime = AccountManager::GetNowTime();
            }
            const int64_t elapsed =
                tasks ? AccountManager::GetResidueTime(tasks->startTime, AccountManager::GetNowTime()) : 0;
            // Time left in the period, held at zero once it has run out.
            if (self->tex_CountDown)
                self->tex_CountDown->SetText(
                    AccountManager::ToTimeFormat(float(std::max<int64_t>(0, kPeriod - elapsed)), true, false)
                        .value_or(""));
            LobbyUIController* h = LobbyUIController::Instance();
            // Tabs beyond nowUnlockDay get the lock material: at 2, tabs 0 to 2 look normal and
            // those from 3 on look locked.
            for (int d = 0; d < kDays; ++d)
                if (auto* image = self->DownBtns[std::size_t(d)] ? self->DownBtns[std::size_t(d)]->Owner().GetComp<eng::Image>()
                                                                 : nullptr)
                    image->SetMaterial(self->nowUnlockDay >= float(d) || !h ? nullptr : h->LOCK_material);
            // The rows have to be filled before RefreshView, because the tabs' red dots are read
            // from the rows' status.
            InitItem(nullptr);
            // Selects the day as a tap would. When the panel is reopened on the day already
            // selected, the tab just bounces and its page stays shown.
            self->OnClickBtnDownBtns(DayIndex(elapsed));
            self->RefreshView();
        },
        [] { CloseOverlay(); });
}

// Fills the pages, whose days count from 1, so page 0 gets day 1. The callback runs even when
// there is no panel.
void NoviceTaskPanel::InitItem(const std::function<void()>& callback) {
    if (NoviceTaskPanel* panel = Instance())
        for (int d = 0; d < kDays; ++d)
            if (const auto& page = panel->NoviceTaskInfoItems[std::size_t(d)]) page->InitData(d + 1);
    if (callback) callback();
}

// Answers from the cached reply alone, without needing the panel's rows. The day is a 0-based
// index and is included: 2 checks the first three lists of taskStatus. A claimable box counts
// whatever the day.
bool NoviceTaskPanel::HasTaskFinish(float day) {
    const Novice7Task* tasks = Cached();
    if (!tasks) return false;
    auto claimable = [](const eng::List<int32_t>& states) {
        return states && std::find(states->begin(), states->end(), kClaimable) != states->end();
    };
    if (claimable(tasks->activeReward)) return true;
    if (!tasks->taskStatus) return false;
    for (std::size_t page = 0; page < tasks->taskStatus->size() && float(page) <= day; ++page)
        if (claimable((*tasks->taskStatus)[page])) return true;
    return false;
}

// Redraws the points, the bar, the boxes and the tabs' red dots. Without a cached reply it draws
// the totals it last had.
void NoviceTaskPanel::RefreshView() {
    Novice7Task* tasks = Cached();
    if (tasks) {
        totalPoint = tasks->active;
        rewardGet = tasks->activeReward;
    }
    if (tex_MedalValue) tex_MedalValue->SetText(std::to_string(totalPoint));
    const std::vector<int> points = Thresholds();
    if (img_Bar) img_Bar->SetFillAmount(TrackFill(totalPoint, points));
    for (int i = 0; i < kBoxes; ++i) {
        // A box without an entry in the list counts as not reached.
        const int s = rewardGet && i < int(rewardGet->size()) ? (*rewardGet)[std::size_t(i)] : 0;
        const auto& box = RewardBtns[std::size_t(i)];
        if (!box) continue;
        if (auto* image = box->Owner().GetComp<eng::Image>())
            image->SetColor(s != 0 && s != 1 ? eng::Color{0.5f, 0.5f, 0.5f, 1} : eng::Color{0.6f, 0.4f, 0.2f, 1});
        if (auto* label = box->Owner().ChildByName("Value") ? box->Owner().ChildByName("Value")->GetComp<eng::Label>()
                                                           : nullptr)
            label->SetText(i < int(points.size()) ? std::to_string(points[std::size_t(i)]) : "");
        Show(fx_Get[std::size_t(i)].Get(), s == 1);
    }
    // Tabs of days still to come are passed over, so their dots stay hidden as Build left them.
    for (int d = 0; d < kDays && float(d) <= nowUnlockDay; ++d)
        if (DownBtns[std::size_t(d)] && NoviceTaskInfoItems[std::size_t(d)])
            Show(DownBtns[std::size_t(d)]->Owner().ChildByName("RedDot"),
                 NoviceTaskInfoItems[std::size_t(d)]->HasTaskFinish());
}

// Adds a claimed task's points without another request and opens the boxes now reached. With
// thresholds 10, 20 and 40, going from 15 to 20 turns the second box from 0 to 1. Boxes at 1 or 2
// are left alone, so a claimed box doesn't open again.
void NoviceTaskPanel::RefreshPoint(int value) {
    Novice7Task* tasks = Cached();
    totalPoint += value;
    if (!tasks) return;
    // The cached total has to rise too, because RefreshView copies it back over totalPoint and the
    // new points would be lost.
    tasks->active += value;
    const std::vector<int> points = Thresholds();
    if (tasks->activeReward)
        for (std::size_t i = 0; i < points.size() && i < tasks->activeReward->size(); ++i)
            if (points[i] <= totalPoint && (*tasks->activeReward)[i] == 0) (*tasks->activeReward)[i] = 1;
    rewardGet = tasks->activeReward;
}

// Selects a day tab, or bounces it if it is selected already. The tab is locked until its
// animation ends, and each path has to run enable or it would stay locked.
void NoviceTaskPanel::OnClickBtnDownBtns(int index) {
    if (index < 0 || index >= kDays) return;
    eng::Button* tab = DownBtns[std::size_t(index)].Get();
    if (!tab) return;
    tab->SetInteractable(false);
    const eng::Ref<eng::Button> button(tab);
    auto enable = [button] {
        if (button) button->SetInteractable(true);
    };
    // A day still to come does nothing.
    if (float(index) > nowUnlockDay) return enable();
    if (index == lastSelectIndex) {
        BtnAnimation(index, 3, enable);
    } else {
        ScrollViewAnimation(index);
        BtnAnimation(index, 1, enable);
        // Shrinks the tab selected before, so lastSelectIndex may be overwritten only after this.
        // The value 100 lies outside the tabs, and then there is none to shrink.
        if (lastSelectIndex != 100) BtnAnimation(lastSelectIndex, 2, nullptr);
    }
    lastSelectIndex = index;
}

// Type 1 widens the tab to 190 on selection, 2 returns it to its resting width, and any other
// bounces it towards 220 and back. The callback runs when the resize is done, or at once if the
// tab has no rect, so callers can rely on it to release the button.
void NoviceTaskPanel::BtnAnimation(int index, int type, std::function<void()> act) {
    eng::Button* tab = index >= 0 && index < kDays ? DownBtns[std::size_t(index)].Get() : nullptr;
    auto* rect = tab ? tab->Owner().GetComp<eng::RectNode>() : nullptr;
    if (!rect) {
        if (act) act();
        return;
    }
    // Ends a resize still under way, since two tweens on one rect would compete for its width.
    eng::Tweens::StopOf(rect);
    const float width = type == 1 ? kTabSelected : type == 2 ? kTabWidth : kTabBounce;
    auto tween = eng::UiTweens::Resize(*rect, {width, rect->SizeDelta().y}, type == 1 ? 0.2f : 0.1f);
    if (type == 1)
        tween->EasedBy(btnAnimationCurve);
    else if (type == 2)
        tween->Eased(eng::Ease::InBack);
    else
        tween->EasedBy(btnAnimationCurve2);
    const eng::Ref<eng::Image> image(tab->Owner().GetComp<eng::Image>());
    // The bounce counts as selected too, so just type 2 gives the tab its plain colour, and the
    // colour changes when the resize is done.
    const bool selected = type != 2;
    tween->WhenDone([image, selected, act] {
        if (image) image->SetColor(selected ? kTabSelect : kTabNotSelect);
        if (act) act();
    });
}

// Shows one page and hides the others, with a white veil fading over 0.6 seconds.
void NoviceTaskPanel::ScrollViewAnimation(int index) {
    const auto& page = index >= 0 && index < kDays ? NoviceTaskInfoItems[std::size_t(index)] : eng::Ref<NoviceTaskInfoItem>();
    if (page && page->mask) {
        eng::Tweens::StopOf(page->mask.Get());
        // The veil turns opaque before the page is activated, so the rows don't flash up ahead of
        // the fade.
        page->mask->SetColor({1, 1, 1, 1});
    }
    for (int d = 0; d < kDays; ++d)
        Show(NoviceTaskInfoItems[std::size_t(d)] ? &NoviceTaskInfoItems[std::size_t(d)]->Owner() : nullptr, d == index);
    if (page && page->mask) eng::UiTweens::Fade(*page->mask, 0, 0.6f)->Eased(eng::Ease::OutCubic);
}

// Claims a box that is ready, or else shows a preview of its contents. The index is used directly
// on the array, so it must lie between 0 and kBoxes - 1.
void NoviceTaskPanel::OnClickBtnRewardBtns(int index) {
    Sound(32);
    const eng::Ref<eng::Button> box = RewardBtns[std::size_t(index)];
    if (!box) return;
    box->SetInteractable(false);
    auto enable = [box] {
        if (box) box->SetInteractable(true);
    };
    const std::vector<int> points = Thresholds();
    const int state = rewardGet && index < int(rewardGet->size()) ? (*rewardGet)[std::size_t(index)] : 0;
    // A claim needs both enough points and state 1; a box already claimed has the points but falls
    // through to the preview.
    if (index < int(points.size()) && totalPoint >= points[std::size_t(index)] && state == 1) {
        OpenOverlay();
        const eng::Ref<NoviceTaskPanel> self(this);
        // The server counts boxes from 1, so box 0 is sent as 1.
        AccountManager::Instance()->GetActiveAward(
            "4", index + 1,
            [self, index, enable] {
                CloseOverlay();
                const auto& reply = AccountManager::Instance()->GetActiveAwardData;
                // A reply without a reward gives an empty Reward, so the popup and the analysis
                // call still have something to work on.
                const Reward reward = reply && reply->body && reply->body->reward ? *reply->body->reward : Reward{};
                LobbyUIController* h = LobbyUIController::Instance();
                auto* popup = h && h->RewardOnLobbyPanel ? h->RewardOnLobbyPanel->GetComp<RewardOnLobbyPanel>() : nullptr;
                // With a popup, enable is handed over and the box stays locked until the popup
                // calls it; without one it is released here.
                if (popup)
                    popup->OpenPanel(reward, 0, enable);
                else
                    enable();
                if (!self) return;
                if (self->rewardGet && index < int(self->rewardGet->size())) (*self->rewardGet)[std::size_t(index)] = 2;
                self->RefreshView();
                PlayerData::AnalysisGet(reward, 63);
            },
            [enable] {
                CloseOverlay();
                enable();
            });
        return;
    }
    if (index == kBoxes - 1) {  // the hero card previews nothing
        enable();
        return;
    }
    if (btn_closeRewardShow) btn_closeRewardShow->Owner().SetActive(true);
    // The icons have to be in place before PopBubble, which sizes what it finds under rewardTrans.
    if (LobbyUIController* hub = LobbyUIController::Instance(); hub && rewardTrans)
        hub->ShowRewardItem(GetReward(index), *rewardTrans, true, false);
    if (showRewardTrans && rewardTrans)
        MissionPanel::PopBubble(*showRewardTrans, *rewardTrans, box->GetTransform().Position(), enable);
    else
        enable();
}

void NoviceTaskPanel::OnClickBtnCloseShow() {
    MissionPanel::CloseBubble(showRewardTrans.Get(), btn_closeRewardShow ? &btn_closeRewardShow->Owner() : nullptr,
                              rewardTrans.Get());
}

void NoviceTaskPanel::OnClickBtnClose() {
    Sound(33);
    Owner().SetActive(false);
}

// Brings the home view's marks up to date when the panel goes away, since claims made here may
// have used up the last reward.
void NoviceTaskPanel::OnDisabled() {
    LobbyView* home = LobbyView::Home();
    if (!home) return;
    const bool finish = HasTaskFinish(nowUnlockDay);
    Show(home->Btn_NoviceTaskRedDot.Get(), finish);
    if (finish) {
        // This mark is shared with the Btn_Rookie entry. A reward here turns it on; otherwise it
        // follows whether that button's first child is active, so this panel doesn't clear a mark
        // the other entry still needs.
        Show(home->Btn_ActiveRedDot.Get(), true);
    } else if (home->Btn_Rookie && home->Btn_Rookie->Owner().Child(0)) {
        Show(home->Btn_ActiveRedDot.Get(), home->Btn_Rookie->Owner().Child(0)->ActiveSelf());
    }
}
