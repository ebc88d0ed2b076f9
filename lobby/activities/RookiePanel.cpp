/*
 * Lays out seven day cells once, hidden, and redraws them from the server's state on each open.
 * OpenPanel asks for that state, Fill counts the due days and hands each cell its status, and the
 * cell draws itself from it: 0 waiting, 1 claimable, 2 claimed. A claim goes from the cell to the
 * server and, on success, updates that cell alone without fetching the state again. Cells read the
 * panel's due-day count to choose their waiting text, so the count has to be current before a cell
 * redraws. Claiming and closing both update the lobby's red dots.
 */
#include "lobby/activities/RookiePanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/records/ActivityRecords.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_checkin_newbie.h"
#include "core/tables/Template/static_reward_data.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "lobby/activities/DailyRewardPanel.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shell/RwardItem.h"
#include "lobby/shell/TapAwayDialog.h"
#include "lobby/shell/TipItemFrame.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

using W = HudWidgets;

// The ItemType of reward rows drawn as an icon cell; rows of another type leave the cell
// untouched.
constexpr int kItemRow = 1;
constexpr int kSlots = 3;
constexpr int kCloseSound = 33;
constexpr int kMinutesADay = 1440;
constexpr eng::Vec2 kFrame{1000, 1500};
constexpr eng::Vec2 kCell{900, 160};
constexpr eng::Vec2 kSlot{130, 130};

void Show(eng::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

// Null while there is no hub or it has no loading panel; callers then go on without the overlay.
LoadingPanel* Overlay() {
    LobbyUIController* hub = LobbyUIController::Instance();
    return hub ? hub->LoadingPanel.Get() : nullptr;
}

// Passes null through, so a missing lobby button simply counts as having no dot in Show and
// ShownSelf.
eng::SceneObject* FirstChild(eng::Component* c) { return c ? c->Owner().Child(0) : nullptr; }

bool ShownSelf(eng::SceneObject* o) { return o && o->ActiveSelf(); }

}  // namespace

// --- day cell -----------------------------------------------------------------------------

std::string RookieRewardItem::WaitText(int diff, int hour, int minute) {
    const std::string wait = MultilingualManager::GetValue(kWaitText);
    // Only the next day gets a countdown; a day two or more ahead shows the plain waiting text.
    if (diff != 1) return wait;
    // Whole minutes to local midnight: 21:00 is 3h0m, never 2h60m.
    const int left = kMinutesADay - (hour * 60 + minute);
    // At 21:30, left is 1440 - 1290 = 150 and the text ends in "2h30m"; at exactly 0:00 it ends in
    // "24h0m".
    return wait + "\n" + fmt::format("{0}h{1}m", left / 60, left % 60);
}

// Runs for each cell every time Fill gets a state, so each step has to bear repeating on a cell
// that is already set up.
void RookieRewardItem::Init(int32_t state) {
    State = state;
    if (Btn_Get) {
        // Drops the listener of the previous open; otherwise one tap would run OnTap once for each
        // time the panel was filled.
        Btn_Get->OnClickEvent().RemoveAllListeners();
        const eng::Ref<RookieRewardItem> self(this);
        Btn_Get->OnClickEvent().AddListener([self] {
            if (self) self->OnTap();
        });
    }
    const auto* day = Template::static_checkin_newbie::Tables.Get(DayIndex);
    if (!day) GameDebug::LogError("novice sign-in: no day row " + std::to_string(DayIndex));
    // A missing day row gives an empty list: no slot is filled, but the cell still shows its state
    // below.
    const std::vector<int> rows = day ? TabGet::Get_static_reward_data_ORDERIDs(day->Reward) : std::vector<int>{};
    // Ends at the shorter of the two lists, so with three slots built, a fourth reward row is not
    // drawn.
    for (std::size_t k = 0; k < rows.size() && k < RewardBgs.size(); ++k) {
        eng::Image* slot = RewardBgs[k].Get();
        if (!slot) continue;
        slot->Owner().SetActive(true);
        const auto* row = Template::static_reward_data::Tables.Get(rows[k]);
        if (!row || row->ItemType != kItemRow) continue;
        eng::SceneObject* icon = slot->Owner().Child(0);
        RwardItem* cell = icon ? icon->GetComp<RwardItem>() : nullptr;
        // Build already put a cell in each slot, so this normally reuses it; making one each time
        // would pile up cells over repeated opens.
        if (!cell) cell = RwardItem::Make(DayRewardItem::RewardCellTemplate(), slot->Owner());
        if (cell) cell->initData(std::atoi(row->ItemId.c_str()), DayRewardItem::ShownAmount(*row), true);
    }
    refreshItem();
}

// Draws from State and the panel's due count alone, so it serves both a fresh reply and a claim
// that has just succeeded.
void RookieRewardItem::refreshItem() {
    const bool claimable = State == 1;
    if (BG) BG->SetSprite(claimable ? Bg2 : Bg1);
    for (const auto& slot : RewardBgs)
        if (slot) slot->SetSprite(claimable ? ItemBg2 : ItemBg1);
    Show(Btn_Get ? &Btn_Get->Owner() : nullptr, claimable);
    Show(Img_Get.Get(), State == 2);
    // Without a panel the due count is 0, and every day then reads as still to come.
    const int32_t due = panel ? panel->NowCanGetDayIndex : 0;
    if (!Time) return;
    Time->Owner().SetActive(due < DayIndex);
    // A day already due needs no waiting text, so the clock is not read for it.
    if (due >= DayIndex) return;
    // The account clock runs in milliseconds, while localtime_r takes whole seconds.
    const std::time_t seconds = std::time_t(AccountManager::GetNowTime() / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // With two days due, day 3 passes 1 and gets the countdown, while day 4 passes 2 and gets the
    // plain text.
    Time->SetText(WaitText(DayIndex - due, local.tm_hour, local.tm_min));
}

void RookieRewardItem::OnTap() {
    if (!Btn_Get) return;
    const eng::Ref<RookieRewardItem> self(this);
    // The claim waits for PressThen's callback, which tests the handle in case the cell has gone
    // by then.
    DayRewardItem::PressThen(*Btn_Get, Btn_Get->Owner(), [self] {
        if (self) self->btnClickEvent();
    });
}

void RookieRewardItem::btnClickEvent() {
    if (LoadingPanel* overlay = Overlay()) overlay->OpenPanel(true);
    const eng::Ref<RookieRewardItem> self(this);
    // Shared by success and failure, so either way the button takes taps again and the overlay
    // closes. On failure nothing else runs: State stays as it was and the day can be claimed
    // again.
    auto done = [self] {
        if (self && self->Btn_Get) self->Btn_Get->SetInteractable(true);
        if (LoadingPanel* overlay = Overlay()) overlay->ClosePanel();
    };
    AccountManager::Instance()->GetNoviceSignInRewardData(
        DayIndex,
        [self, done] {
            // The overlay closes before the reward panel opens.
            done();
            const auto& reply = AccountManager::Instance()->NoviceSignInRewardData;
            if (reply && reply->body && reply->body->reward)
                if (auto* pop = LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel))
                    pop->OpenPanel(*reply->body->reward, 0, nullptr);
            // The overlay and the reward panel don't depend on this cell, so they are handled
            // before this test; what follows changes the cell itself.
            if (!self) return;
            // Set before the two calls below, since refreshItem draws from it and RefreshRedDot
            // looks for cells still at 1.
            self->State = 2;
            self->refreshItem();
            if (self->panel) self->panel->RefreshRedDot();
        },
        done);
}

// --- panel --------------------------------------------------------------------------------

RookiePanel* RookiePanel::Build(eng::SceneObject& panel) {
    RwardItem::Register();
    const TapAwayDialog::Parts dialog = TapAwayDialog::Build(panel, "Btn_close", "closeTip", {0, 40}, kFrame);
    auto* p = panel.AddComp<RookiePanel>();
    p->Btn_close = dialog.close;
    p->closeTip = dialog.closeTip;
    eng::SceneObject* frame = dialog.frame;
    W::Text("Title", frame, {0, 680}, {800, 90}, 56,
            MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID("sys_5")));
    p->Time = W::Text("Time", frame, {0, 600}, {800, 60}, 34);
    const eng::SpriteRef bg1 = eng::Sprite::LoadOrPlaceholder("UI/rookie_bg1", kCell);
    const eng::SpriteRef bg2 = eng::Sprite::LoadOrPlaceholder("UI/rookie_bg2", kCell);
    const eng::SpriteRef slot1 = eng::Sprite::LoadOrPlaceholder("UI/rookie_item1", kSlot);
    const eng::SpriteRef slot2 = eng::Sprite::LoadOrPlaceholder("UI/rookie_item2", kSlot);
    eng::SceneObject* days = &W::Node("Days", frame, {0, -40}, {kCell.x, 7 * 175})->Owner();
    for (int d = 1; d <= kDays; ++d) {
        // Day 1 sits at y 525, day 4 at 0 and day 7 at -525; steps of 175 leave 15 between cells
        // 160 high.
        eng::Image* bg = W::Picture("Day" + std::to_string(d), days, {0, (4.0f - float(d)) * 175}, kCell);
        bg->SetSprite(bg1);
        auto* cell = bg->Owner().AddComp<RookieRewardItem>();
        cell->DayIndex = d;
        cell->panel = p;
        cell->BG = bg;
        cell->Bg1 = bg1;
        cell->Bg2 = bg2;
        cell->ItemBg1 = slot1;
        cell->ItemBg2 = slot2;
        W::Text("DayText", &bg->Owner(), {-360, 0}, {160, 60}, 36, std::to_string(d));
        for (int k = 0; k < kSlots; ++k) {
            // Slots stand at x -200, -50 and 100, which leaves 20 between pictures 130 wide.
            eng::Image* slot = W::Picture("Slot" + std::to_string(k + 1), &bg->Owner(), {-200.0f + 150 * float(k), 0}, kSlot);
            slot->SetSprite(slot1);
            RwardItem::Make(DayRewardItem::RewardCellTemplate(), slot->Owner());
            // Hidden until Init finds a reward row for it, so a day with fewer than three rewards
            // shows no empty slot.
            slot->Owner().SetActive(false);
            cell->RewardBgs.push_back(slot);
        }
        // The button, the tick and the waiting text share the place at x 330. All start hidden,
        // and refreshItem picks between them by state and due count.
        cell->Btn_Get = W::Button("Btn_Get", &bg->Owner(), {330, 0}, {200, 100}, "Claim", {0.3f, 0.75f, 0.4f, 1});
        cell->Btn_Get->Owner().SetActive(false);
        cell->Img_Get = &W::Picture("Img_Get", &bg->Owner(), {330, 0}, {100, 100}, {0.3f, 0.85f, 0.4f, 1})->Owner();
        W::Text("Text", cell->Img_Get.Get(), {0, 0}, {100, 100}, 56, "\u2713");
        cell->Img_Get->SetActive(false);
        cell->Time = W::Text("Time", &bg->Owner(), {330, 0}, {220, 110}, 28);
        cell->Time->Owner().SetActive(false);
        p->RookieRewardItems.push_back(cell);
    }
    const eng::Ref<RookiePanel> self(p);
    p->Btn_close->OnClickEvent().AddListener([self] {
        if (self) self->ClosePanel();
    });
    panel.SetActive(false);
    return p;
}

void RookiePanel::OnFirstFrame() {
    if (LobbyUIController* hub = LobbyUIController::Instance(); hub && closeTip)
        hub->ClickTipAnimation(closeTip->GetTransform(), 2);
}

std::string RookiePanel::TimeLeftText(int32_t secondsLeft) {
    // When the formatter returns no value, the localised label stands alone.
    return MultilingualManager::GetValue(kTimeText) +
           AccountManager::ToTimeFormat(float(secondsLeft), true, false).value_or("");
}

// Starts two things that finish independently: the pop-up animation, which gives the close button
// back, and the request, which closes the overlay and fills the cells.
void RookiePanel::OpenPanel() {
    // Fill only adds to this count, so without the reset a second open would carry on from the
    // last one's total.
    NowCanGetDayIndex = 0;
    if (LoadingPanel* overlay = Overlay()) overlay->OpenPanel(true);
    Owner().SetActive(true);
    if (Btn_close) Btn_close->SetInteractable(false);
    const eng::Ref<RookiePanel> self(this);
    auto settled = [self] {
        if (self && self->Btn_close) self->Btn_close->SetInteractable(true);
    };
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && Owner().Child(1))
        hub->PopupAni(Owner().Child(1)->GetTransform(), settled);
    else
        settled();
    AccountManager::Instance()->GetNoviceSignInData(
        [self] {
            // Closed before the panel is tested, so the overlay goes away even if the panel no
            // longer exists.
            if (LoadingPanel* overlay = Overlay()) overlay->ClosePanel();
            if (self) self->Fill();
        },
        [] {
            // The cells keep what the last open showed.
            if (LoadingPanel* overlay = Overlay()) overlay->ClosePanel();
        });
}

void RookiePanel::Fill() {
    AccountManager* account = AccountManager::Instance();
    // Raises the cached login flag from 0 to 1 and leaves other values alone. This comes before
    // the reply is checked, so it happens even when the reply holds no state.
    if (account->LoginData && account->LoginData->body && account->LoginData->body->user &&
        account->LoginData->body->user->noviceSignIn == 0)
        account->LoginData->body->user->noviceSignIn = 1;
    const auto& data = account->NoviceSignInData;
    const NoviceSignIn* state = data && data->body && data->body->noviceSignIn ? data->body->noviceSignIn.get() : nullptr;
    if (!state) {
        GameDebug::LogError("novice sign-in: the reply holds no state");
        // The cells and the time text keep what they showed before.
        return;
    }
    // A missing list counts as zero entries: the mismatch is logged and all the days are drawn as
    // waiting. Entries beyond the last cell are ignored.
    const std::size_t entries = state->signInStatus ? state->signInStatus->size() : 0;
    if (entries != RookieRewardItems.size())
        GameDebug::LogError("novice sign-in: " + std::to_string(entries) + " day states for " +
                            std::to_string(RookieRewardItems.size()) + " days");
    for (std::size_t i = 0; i < RookieRewardItems.size(); ++i) {
        // A day the reply leaves out is not yet due.
        const int32_t status = i < entries ? state->signInStatus->at(i) : 0;
        // Counted before Init, because the cell reads the running count while drawing. For states
        // 2, 1, 0, 0, days 2 and 3 both see 2, so day 3 is next. This relies on the due days
        // coming first in the list.
        if (status > 0) ++NowCanGetDayIndex;
        if (RookieRewardItems[i]) RookieRewardItems[i]->Init(status);
    }
    // The period ends eight days after startTime; both arguments are in milliseconds.
    const int32_t left = AccountManager::GetResidueTime(AccountManager::GetNowTime(), state->startTime + kPeriodMs);
    if (Time) Time->SetText(TimeLeftText(left));
}

void RookiePanel::RefreshRedDot() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub || !hub->LobbyView) return;
    for (const auto& cell : RookieRewardItems)
        if (cell && cell->State == 1) {
            Show(FirstChild(hub->LobbyView->Btn_Rookie.Get()), true);
            Show(hub->LobbyView->Btn_ActiveRedDot.Get(), true);
        }
}

void RookiePanel::ClosePanel() {
    // Has to come before the last step, which reads the dot this call may turn on.
    RefreshRedDot();
    if (auto* tip = LobbyUIController::FieldComp<TipItemFrame>(&LobbyUIController::TipItemFrame)) tip->CloseFrame();
    // Stays off until the next open has finished its animation.
    if (Btn_close) Btn_close->SetInteractable(false);
    Owner().SetActive(false);
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(kCloseSound);
    LobbyUIController* hub = LobbyUIController::Instance();
    // The shared activity dot is on if either the sign-in dot or the novice task dot is on; unlike
    // RefreshRedDot, this can also turn it off.
    if (hub && hub->LobbyView)
        Show(hub->LobbyView->Btn_ActiveRedDot.Get(), ShownSelf(FirstChild(hub->LobbyView->Btn_Rookie.Get())) ||
                                                         ShownSelf(hub->LobbyView->Btn_NoviceTaskRedDot.Get()));
}
