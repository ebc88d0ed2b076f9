/*
 * Runs the sign-in pop-up: a cell per day of the week's cycle, a row of cumulative boxes and a
 * progress bar. Refresh reads the cached SignInData and passes it to the boxes and day cells,
 * which work out their own look and whether they can be claimed. A tap goes through OnTap, the
 * shared PressThen animation and btnClickEvent, which asks the server and shows the reward on
 * success. Cells and boxes keep the outcome in IsCanGet, which RedDot reads for the lobby's red
 * dot when the panel closes.
 */
#include "lobby/activities/DailyRewardPanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/PlayerData.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "core/services/UIConst.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_checkin_cum.h"
#include "core/tables/Template/static_checkin_dailyreward.h"
#include "core/tables/Template/static_item_data.h"
#include "core/tables/Template/static_reward_data.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/activities/PatrolPanel.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shell/RwardItem.h"
#include "lobby/shell/TapAwayDialog.h"
#include "lobby/shell/TipItemFrame.h"
#include "lobby/shell/TipRwardFrame.h"
#include "lobby/shell/UnLockTipPanel.h"
#include "server/http/AccountManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

using W = HudWidgets;

// Reward rows of other kinds get no cell in a day's reward.
constexpr int kItemRow = 1, kHeroRow = 3;  // reward table kinds
constexpr int kPatrolGold = 23, kPatrolExp = 24;
// Day rows are numbered by day, so this one lies past the last day and holds the last day's reward
// for the first week.
constexpr int kFirstWeekLastDayRow = 8;
constexpr int kCloseSound = 33;
constexpr eng::Vec2 kFrame{1000, 1300};
constexpr eng::Vec2 kDayCell{220, 300};
constexpr eng::Vec2 kBox{150, 150};

// Null until a reply with sign-in state is cached, which callers treat as nothing claimed and
// nothing claimable.
const SignIn* CachedSignIn() {
    const auto& data = AccountManager::Instance()->SignInData;
    return data && data->body && data->body->signIn ? data->body->signIn.get() : nullptr;
}

// Also false when no data is cached, so a caller must test the state itself before taking false as
// "may still sign in".
bool SignedToday() {
    const auto& data = AccountManager::Instance()->SignInData;
    return data && data->body && data->body->signInToday;
}

DailyRewardPanel* HubPanel() { return LobbyUIController::FieldComp<DailyRewardPanel>(&LobbyUIController::DailyRewardPanel); }

void Show(eng::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

// A null reward is ignored. The gain is reported to analytics before the pop-up is looked up, so
// it counts even if the pop-up is missing.
void OpenReward(const eng::Shared<Reward>& reward) {
    if (!reward) return;
    PlayerData::AnalysisGet(*reward, DailyRewardPanel::kAnalyticsReason);
    if (auto* pop = LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel))
        pop->OpenPanel(*reward, 0, nullptr);
}

// The image has alpha 0, so the button shows nothing of its own; the raycast flag is what makes it
// catch taps over the art around it.
eng::Button* PlainButton(const char* name, eng::SceneObject* parent, eng::Vec2 at, eng::Vec2 size) {
    eng::Image* image = W::Picture(name, parent, at, size, {1, 1, 1, 0});
    image->SetRaycastTarget(true);
    return image->Owner().AddComp<eng::Button>();
}

}  // namespace

// --- day cell -----------------------------------------------------------------------------

int32_t DayRewardItem::ShownAmount(const Template::static_reward_data& row) {
    // Ordinary items show the row's amount as it is. The two patrol items are worth a rate, so
    // their amount is multiplied by the item row's PatrolGold or PatrolExp and passed through
    // GetTimeNumber. A missing item row is logged and falls back to the plain amount.
    const int itemId = std::atoi(row.ItemId.c_str());
    if (itemId != kPatrolGold && itemId != kPatrolExp) return row.ItemMaxNum;
    const auto* item = Template::static_item_data::Tables.Get(itemId);
    if (!item) {
        GameDebug::LogError("sign-in: no item row " + row.ItemId);
        return row.ItemMaxNum;
    }
    return itemId == kPatrolGold ? UIConst::GetTimeNumber(row.ItemMaxNum * item->PatrolGold, 1)
                                 : UIConst::GetTimeNumber(row.ItemMaxNum * item->PatrolExp, 2);
}

std::string DayRewardItem::RewardCellTemplate() {
    // Uses the patrol panel's cell template when that panel exists, otherwise RwardItem's default.
    const auto* patrol = LobbyUIController::FieldComp<PatrolPanel>(&LobbyUIController::PatrolPanel);
    return patrol ? patrol->rewardIremPre : std::string(RwardItem::kTemplate);
}

int32_t DayRewardItem::RewardOfDay(int32_t day, int32_t cumulativeNum) {
    // With seven days, day 7 at a cumulative count of 7 or less reads row 8; from a count of 8 on
    // it reads row 7. Other days read the row of their own number.
    const int row = day == DailyRewardPanel::kDays && cumulativeNum <= DailyRewardPanel::kDays ? kFirstWeekLastDayRow : day;
    const auto* data = Template::static_checkin_dailyreward::Tables.Get(row);
    if (!data) {
        GameDebug::LogError("sign-in: no day row " + std::to_string(row));
        return 0;
    }
    return data->Reward;
}

void DayRewardItem::Init() {
    // Refresh calls this at each opening, but a second pass would add another tap listener and
    // another set of reward cells, so the body runs once per cell.
    if (!IsFirst) return;
    IsFirst = false;
    const eng::Ref<DayRewardItem> self(this);
    if (btn_click)
        btn_click->OnClickEvent().AddListener([self] {
            if (self) self->OnTap();
        });
    const SignIn* state = CachedSignIn();
    // Without state the count is taken as 0, which picks the first-week reward.
    const int32_t reward = RewardOfDay(DayIndex, state ? state->cumulativeNum : 0);
    for (int rowId : TabGet::Get_static_reward_data_ORDERIDs(reward)) {
        const auto* row = Template::static_reward_data::Tables.Get(rowId);
        // A missing row is skipped and the rest of the reward is still built.
        if (!row || !trans_rewardRoot) continue;
        if (row->ItemType == kItemRow) {
            if (RwardItem* cell = RwardItem::Make(RewardCellTemplate(), *trans_rewardRoot)) {
                cell->GetTransform().SetLocalScale({1.2f, 1.2f, 1});
                cell->initData(std::atoi(row->ItemId.c_str()), ShownAmount(*row), true);
            }
        } else if (row->ItemType == kHeroRow) {
            if (RoleItem* cell = RoleItem::Make(RoleItem::kTemplate, *trans_rewardRoot)) {
                cell->GetTransform().SetLocalScale({1.05f, 1.05f, 1});
                cell->Init(0, row->ItemId, 1, row->ItemQuality);
                cell->setBtnClick(false);
            }
        }
    }
    refreshShown();
}

// Days up to signInNum are shown as taken, and the next one is claimable unless today's sign-in is
// done. With signInNum 3 and no sign-in today, days 1 to 3 carry the tick and mask, day 4 glows
// and takes taps, and days 5 to 7 stay plain.
void DayRewardItem::refreshShown() {
    const SignIn* state = CachedSignIn();
    const int32_t taken = state ? state->signInNum : 0;
    const bool claimable = state && !SignedToday() && DayIndex == taken + 1;
    if (btn_click) {
        btn_click->SetInteractable(claimable);
        btn_click->Owner().SetActive(claimable);
    }
    // Relies on the order in Build: the cell's first child is Visual, and the first child of
    // Visual is the highlight.
    eng::SceneObject* visual = Owner().Child(0);
    Show(visual ? visual->Child(0) : nullptr, claimable);
    IsCanGet = claimable;
    Show(trans_tipGet.Get(), DayIndex <= taken);
    Show(trans_GetMask.Get(), DayIndex <= taken);
}

// Shared by day cells and boxes. The button is disabled first so a second tap during the animation
// does nothing; the code behind `then` has to enable it again. Without a hub `then` runs at once.
void DayRewardItem::PressThen(eng::Button& button, eng::SceneObject& animated, std::function<void()> then) {
    button.SetInteractable(false);
    if (LobbyUIController* hub = LobbyUIController::Instance())
        hub->ClickAni(animated.GetTransform(), std::move(then));
    else
        then();
}

void DayRewardItem::OnTap() {
    if (!btn_click) return;
    // The button is transparent, so its parent, the visible part of the cell, is what gets
    // animated.
    eng::SceneObject* visual = btn_click->Owner().Parent();
    const eng::Ref<DayRewardItem> self(this);
    PressThen(*btn_click, visual ? *visual : btn_click->Owner(), [self] {
        if (self) self->btnClickEvent();
    });
}

// On success the cached state is marked first, then the reward is shown, and the cell redraws
// last. The reward appears even if the cell has gone by then.
void DayRewardItem::btnClickEvent() {
    const eng::Ref<DayRewardItem> self(this);
    AccountManager::Instance()->ReceiveOfSignInData(
        [self] {
            AccountManager* account = AccountManager::Instance();
            // Has to precede refreshShown: with the flag set the day stops being claimable, so its
            // button and highlight disappear and it no longer counts for the red dot.
            if (account->SignInData && account->SignInData->body) account->SignInData->body->signInToday = true;
            const auto& reply = account->ReceiveSignInData;
            OpenReward(reply && reply->body ? reply->body->reward : nullptr);
            if (!self) return;
            self->refreshShown();
            DailyRewardPanel::RefreshTopSignInDay();
            if (self->btn_click) self->btn_click->SetInteractable(true);
        },
        [self] {
            // Refused or abandoned: the day stays as it was, and claimable.
            if (self) self->refreshShown();
        });
}

// --- cumulative box -----------------------------------------------------------------------

void DailyBoxItem::Init(int32_t boxDay, int32_t boxStatus) {
    // Runs at each panel refresh, so it also brings back a box that Vacant had hidden.
    day = boxDay;
    status = boxStatus;
    Owner().SetActive(true);
    if (text_day) text_day->SetText(std::to_string(day));
    refreshShown();
}

// For a box without a server entry. IsCanGet must be cleared as well, because RedDot reads it from
// hidden boxes too.
void DailyBoxItem::Vacant() {
    day = 0;
    status = 0;
    IsCanGet = false;
    Owner().SetActive(false);
}

// Status 0 is not reached yet, 1 claimable, 2 claimed. A box at 0 stays tappable because its tap
// previews the reward; the claimed one shows the open sprite and the tick.
void DailyBoxItem::refreshShown() {
    if (btn_click) {
        btn_click->SetInteractable(status != 2);
        if (auto* image = btn_click->Owner().GetComp<eng::Image>()) image->SetSprite(status == 2 ? got : get);
    }
    Show(Owner().Child(0), status == 1);
    IsCanGet = status == 1;
    Show(trans_tipGet.Get(), status == 2);
}

void DailyBoxItem::OnTap() {
    if (!btn_click) return;
    const eng::Ref<DailyBoxItem> self(this);
    DayRewardItem::PressThen(*btn_click, btn_click->Owner(), [self] {
        if (self) self->btnClickEvent();
    });
}

// A box not yet reached opens a frame listing its reward and sends nothing. A claimable one asks
// the server for the reward of its day.
void DailyBoxItem::btnClickEvent() {
    if (status == 0) {
        const auto* row = Template::static_checkin_cum::Tables.Get(TabGet::Get_static_checkin_cum_ORDERID(day));
        auto* tip = LobbyUIController::FieldComp<TipRwardFrame>(&LobbyUIController::TipRwardFrame);
        if (row && tip && btn_click) {
            const eng::Vec3 at = btn_click->GetTransform().Position();
            // The frame is placed 50 units above the box, after the button's screen position has
            // been converted to local coordinates.
            tip->OpenFrame(UIConst::GetScreenPointToLocalPoint({at.x, at.y}) + eng::Vec2{0, 50},
                           TabGet::Get_static_reward_data_ORDERIDs(row->Reward));
        } else if (!row) {
            GameDebug::LogError("sign-in: no cumulative row for day " + std::to_string(day));
        }
        // PressThen disabled the button, and with no server call on this path it has to be given
        // back here, whether or not the frame opened.
        if (btn_click) btn_click->SetInteractable(true);
        return;
    }
    if (status != 1) return;
    const eng::Ref<DailyBoxItem> self(this);
    AccountManager::Instance()->ReceiveCumulativeReward(
        day,
        [self] {
            const auto& reply = AccountManager::Instance()->ReceiveCumulativeSignInData;
            OpenReward(reply && reply->body ? reply->body->reward : nullptr);
            if (!self) return;
            self->status = 2;
            self->refreshShown();
            if (self->btn_click) self->btn_click->SetInteractable(true);
        },
        [self] {
            // The status is still 1, so redrawing makes the box claimable again.
            if (self) self->refreshShown();
        });
}

// --- panel --------------------------------------------------------------------------------

DailyRewardPanel* DailyRewardPanel::Build(eng::SceneObject& panel) {
    RwardItem::Register();
    const TapAwayDialog::Parts dialog = TapAwayDialog::Build(panel, "Btn_close", "closeTip", {0, 60}, kFrame);
    auto* p = panel.AddComp<DailyRewardPanel>();
    p->Btn_close = dialog.close;
    p->closeTip = dialog.closeTip;
    eng::SceneObject* frame = dialog.frame;
    W::Text("Title", frame, {0, 580}, {800, 90}, 56, MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID("sys_5")));

    eng::SceneObject* days = &W::Node("Days", frame, {0, 200}, {kFrame.x, 640})->Owner();
    for (int d = 1; d <= kDays; ++d) {
        // Four cells on the first row, three on the second.
        const int col = d <= 4 ? d - 1 : d - 5;
        const float rowY = d <= 4 ? 160 : -160;
        const float x = d <= 4 ? (float(col) - 1.5f) * 235 : (float(col) - 1) * 235;
        eng::SceneObject* cell = &W::Node("Day" + std::to_string(d), days, {x, rowY}, kDayCell)->Owner();
        auto* item = cell->AddComp<DayRewardItem>();
        // Counted from 1, as refreshShown compares it with the number of days taken and
        // RewardOfDay uses it as a table row.
        item->DayIndex = d;
        item->panel = p;
        // Must be the cell's first child, with the highlight as its own first child; refreshShown
        // reaches both by position.
        eng::SceneObject* visual = &W::Picture("Visual", cell, {0, 0}, kDayCell, {0.22f, 0.26f, 0.38f, 1})->Owner();
        W::Picture("Highlight", visual, {0, 0}, kDayCell + eng::Vec2{12, 12}, {1, 0.85f, 0.3f, 0.45f});
        W::Text("Day", visual, {0, 115}, {200, 50}, 32, std::to_string(d));
        item->trans_rewardRoot = &W::Node("trans_rewardRoot", visual, {0, 0}, {200, 180})->Owner();
        item->btn_click = PlainButton("btn_click", visual, {0, 0}, kDayCell);
        item->trans_GetMask = &W::Picture("trans_GetMask", cell, {0, 0}, kDayCell, {0, 0, 0, 0.55f})->Owner();
        item->trans_tipGet = &W::Picture("trans_tipGet", cell, {0, 0}, {120, 120}, {0.3f, 0.85f, 0.4f, 1})->Owner();
        W::Text("Text", item->trans_tipGet.Get(), {0, 0}, {120, 120}, 60, "\u2713");
        p->DayRewardItems.push_back(item);
        // Tick, mask and highlight stay hidden until the first Refresh with sign-in data decides
        // on them.
        item->trans_GetMask->SetActive(false);
        item->trans_tipGet->SetActive(false);
        visual->Child(0)->SetActive(false);
    }

    eng::SceneObject* cum = &W::Node("Cumulative", frame, {0, -360}, {kFrame.x, 420})->Owner();
    p->text_dayValue = W::Text("text_dayValue", cum, {-380, 130}, {200, 70}, 48, "0");
    p->img_bar = W::Bar("Bar", "img_bar", cum, {60, 130}, {680, 30}, {0.35f, 0.8f, 0.45f, 1}, 0);
    // Loaded once and shared by the boxes, which swap between the two sprites as their status
    // changes.
    const eng::SpriteRef get = eng::Sprite::LoadOrPlaceholder("UI/signin_box", kBox);
    const eng::SpriteRef got = eng::Sprite::LoadOrPlaceholder("UI/signin_box_open", kBox);
    for (int b = 0; b < kBoxes; ++b) {
        // Centres the row: boxes are 180 apart, with the first and last equally far from the
        // middle.
        const float x = (float(b) - float(kBoxes - 1) / 2) * 180;
        eng::SceneObject* box = &W::Node("Box" + std::to_string(b + 1), cum, {x, -60}, kBox)->Owner();
        auto* item = box->AddComp<DailyBoxItem>();
        // Made first so that it is the box's child 0, which refreshShown switches on for a
        // claimable box.
        W::Picture("Highlight", box, {0, 0}, kBox + eng::Vec2{16, 16}, {1, 0.85f, 0.3f, 0.5f})->Owner().SetActive(false);
        eng::Image* image = W::Picture("btn_click", box, {0, 0}, kBox);
        image->SetSprite(get);
        image->SetRaycastTarget(true);
        item->btn_click = image->Owner().AddComp<eng::Button>();
        item->text_day = W::Text("text_day", box, {0, -105}, {150, 50}, 32, "0");
        item->trans_tipGet = &W::Picture("trans_tipGet", box, {45, 45}, {60, 60}, {0.3f, 0.85f, 0.4f, 1})->Owner();
        item->trans_tipGet->SetActive(false);
        item->get = get;
        item->got = got;
        const eng::Ref<DailyBoxItem> self(item);
        // Boxes get their listener here, while a day cell adds its own in its first Init.
        item->btn_click->OnClickEvent().AddListener([self] {
            if (self) self->OnTap();
        });
        p->dailyBoxItems.push_back(item);
    }
    const eng::Ref<DailyRewardPanel> self(p);
    p->Btn_close->OnClickEvent().AddListener([self] {
        if (self) self->ClosePanel();
    });
    panel.SetActive(false);
    return p;
}

void DailyRewardPanel::OnFirstFrame() {
    if (LobbyUIController* hub = LobbyUIController::Instance(); hub && closeTip)
        hub->ClickTipAnimation(closeTip->GetTransform(), 1);
}

void DailyRewardPanel::OpenPanel() {
    // The close button is held back until the pop-up animation ends. If there is no hub or frame
    // to animate, settled runs directly so the panel can still be closed.
    if (Btn_close) Btn_close->SetInteractable(false);
    Owner().SetActive(true);
    const eng::Ref<DailyRewardPanel> self(this);
    auto settled = [self] {
        if (self && self->Btn_close) self->Btn_close->SetInteractable(true);
    };
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && Owner().Child(1))
        hub->PopupAni(Owner().Child(1)->GetTransform(), settled);
    else
        settled();
    Refresh();
}

// The bar covers ten days and starts over after each ten: a count of 7 fills 0.7, and 13 fills
// 0.3.
float DailyRewardPanel::BarFill(int32_t cumulativeNum) { return float(cumulativeNum % 10) / 10.0f; }

// Static so that a day cell can refresh the panel without holding it; does nothing when the hub
// has no panel.
void DailyRewardPanel::RefreshTopSignInDay() {
    if (DailyRewardPanel* panel = HubPanel()) panel->Refresh();
}

void DailyRewardPanel::Refresh() {
    const SignIn* state = CachedSignIn();
    // Without cached state the panel keeps what it showed before.
    if (!state) return;
    // A missing list counts as zero entries, which leaves the boxes vacant. Entries beyond the
    // boxes built are logged and not shown.
    const std::size_t entries = state->cumulativeReward ? state->cumulativeReward->size() : 0;
    if (entries > dailyBoxItems.size())
        GameDebug::LogError("sign-in: " + std::to_string(entries) + " cumulative boxes, showing " +
                            std::to_string(dailyBoxItems.size()));
    for (std::size_t i = 0; i < dailyBoxItems.size(); ++i) {
        DailyBoxItem* box = dailyBoxItems[i].Get();
        if (!box) continue;
        // The index is tested before at(), and a null entry is handled like a missing one.
        const CumulativeReward* entry = i < entries ? state->cumulativeReward->at(i).get() : nullptr;
        if (entry)
            box->Init(entry->day, entry->status);
        else
            box->Vacant();
    }
    for (const auto& day : DayRewardItems)
        if (day) day->Init();
    if (text_dayValue) text_dayValue->SetText(std::to_string(state->cumulativeNum));
    if (img_bar) img_bar->SetFillAmount(BarFill(state->cumulativeNum));
}

// Reads the flags left by the last redraw of the cells and boxes, not the server data, so it is as
// fresh as that redraw. One claimable day or box is enough.
bool DailyRewardPanel::RedDot() {
    const DailyRewardPanel* panel = HubPanel();
    if (!panel) return false;
    for (const auto& day : panel->DayRewardItems)
        if (day && day->IsCanGet) return true;
    for (const auto& box : panel->dailyBoxItems)
        if (box && box->IsCanGet) return true;
    return false;
}

void DailyRewardPanel::ClosePanel() {
    LobbyUIController* hub = LobbyUIController::Instance();
    // The lobby's dot is brought up to date here, after any claims made while the panel was open.
    if (hub && hub->LobbyView && hub->LobbyView->Btn_DailyRedDot) hub->LobbyView->Btn_DailyRedDot->SetActive(RedDot());
    if (auto* tip = LobbyUIController::FieldComp<TipItemFrame>(&LobbyUIController::TipItemFrame)) tip->CloseFrame();
    if (Btn_close) Btn_close->SetInteractable(false);
    Owner().SetActive(false);
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(kCloseSound);
    const auto& login = AccountManager::Instance()->LoginData;
    // A missing link anywhere in the login data counts as not unlocked, and so does a list without
    // kSignInUnlock.
    const bool unlocked = login && login->body && login->body->gameData && login->body->gameData->systemUnlock &&
                          std::count(login->body->gameData->systemUnlock->begin(),
                                     login->body->gameData->systemUnlock->end(), kSignInUnlock) > 0;
    // Comes last, when the panel is already hidden, so the unlock tip does not open over it.
    if (!unlocked)
        if (auto* tip = LobbyUIController::FieldComp<UnLockTipPanel>(&LobbyUIController::UnLockTipPanel))
            tip->OpenPanelAgain(2, 2);
}
