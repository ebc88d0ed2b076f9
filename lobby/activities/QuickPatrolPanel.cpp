/*
 * Offers an instant patrol for a free turn, a watched ad or energy. The remaining counts live in
 * the patrol reply that PatrolPanel loads, so this panel sends no request of its own to open;
 * Counts reads them and Done lowers them in place. Each button checks its terms after the press
 * animation and hands a quick type to Send, which covers the screen with the overlay until the
 * server answers. Done then closes both patrol panels and shows the reward from the reply. For
 * energy it also takes the price off the player's local energy and starts a sync.
 */
#include "lobby/activities/QuickPatrolPanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/PlayerData.h"
#include "core/records/PatrolRecords.h"
#include "core/services/AdManager.h"
#include "core/services/AnalysisManager.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "core/services/UIConst.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_award_level.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/activities/DailyRewardPanel.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shop/BuyTipPanel.h"
#include "lobby/shop/PopUpGiftBagPanel.h"
#include "server/http/AccountManager.h"
#include "server/http/HttpServerManager.h"

#include <algorithm>
#include <string>

namespace {

using W = HudWidgets;

constexpr int kCloseSound = 33;
constexpr int kCoin = 3, kExp = 14, kGear = 17, kPaper = 16, kBottle = 5;
// Keys for BuyTipPanel::ConfigNumber: the first gives the minutes that the preview covers, the
// second the energy price.
constexpr const char* kMinutesKey = "8";
constexpr const char* kPriceKey = "10";
constexpr eng::Vec2 kFrame{900, 1000};

LoadingPanel* Overlay() {
    LobbyUIController* hub = LobbyUIController::Instance();
    return hub ? hub->LoadingPanel.Get() : nullptr;
}

PatrolPanel* ThePatrolPanel() { return LobbyUIController::FieldComp<PatrolPanel>(&LobbyUIController::PatrolPanel); }

// The button and every picture under it in the greyed look, or not.
void LockLook(eng::Button* button, bool locked) {
    if (!button) return;
    const LobbyUIController* hub = LobbyUIController::Instance();
    // Only the look changes here; whether the button can be pressed is set apart from it. A null
    // material restores the normal drawing.
    const auto material = locked && hub ? hub->LOCK_material : nullptr;
    for (eng::Image* image : button->Owner().GetCompsInChildren<eng::Image>(true)) image->SetMaterial(material);
}

// Whole drops only: 300 minutes at one drop per 90 give 3, and the rest is cut off. An interval of
// 0 means no drops and keeps the division from failing.
int32_t Drops(int32_t minutes, int32_t interval) { return interval > 0 ? minutes / interval : 0; }

}  // namespace

// The backdrop belongs to the panel itself, which leaves Body as child 0, the index OpenPanel
// animates. This differs from PatrolPanel, where the shade is a child and the frame comes second.
QuickPatrolPanel* QuickPatrolPanel::Build(eng::SceneObject& panel) {
    RwardItem::Register();
    W::Backdrop(panel, {0, 0, 0, 0.6f})->SetRaycastTarget(true);
    eng::SceneObject* body = &W::Picture("Body", &panel, {0, 0}, kFrame, {0.14f, 0.17f, 0.24f, 1})->Owner();
    auto* p = panel.AddComp<QuickPatrolPanel>();
    W::Text("Title", body, {0, 420}, {700, 90}, 52,
            MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID("sys_12")));
    eng::RectNode* content = W::Node("trans_content", body, {0, 120}, {820, 170});
    auto* row = content->Owner().AddComp<eng::HorizontalLayout>();
    row->SetSpacing(20);
    row->SetChildAlignment(eng::TextAnchor::MiddleCenter);
    p->trans_content = &content->Owner();

    p->btn_get = W::Button("btn_get", body, {-200, -250}, {320, 120}, "", {0.3f, 0.75f, 0.4f, 1});
    // Both captions lie on the same button at the same place, so only one may be active at a time;
    // Refresh chooses which.
    p->trans_Free = &W::Text("trans_Free", &p->btn_get->Owner(), {0, 0}, {300, 100}, 40, "Free")->Owner();
    p->trans_viewFree = &W::Node("trans_viewFree", &p->btn_get->Owner(), {0, 0}, {300, 100})->Owner();
    W::Picture("img_video", p->trans_viewFree.Get(), {-90, 0}, {70, 60})
        ->SetSprite(eng::Sprite::LoadOrPlaceholder("Sprite/watch_ad", {70, 60}));
    W::Text("Text", p->trans_viewFree.Get(), {40, 0}, {180, 100}, 40, "Ad");

    p->btn_getOfEnengy = W::Button("btn_getOfEnengy", body, {200, -250}, {320, 120}, "", {0.25f, 0.55f, 0.95f, 1});
    W::Picture("img_energy", &p->btn_getOfEnengy->Owner(), {-90, 0}, {60, 60})
        ->SetSprite(eng::Sprite::LoadOrPlaceholder("Sprite/energy", {60, 60}));
    W::Text("text_price", &p->btn_getOfEnengy->Owner(), {30, 0}, {180, 100}, 40,
            std::to_string(BuyTipPanel::ConfigNumber(kPriceKey)));
    p->text_getOfEnengyTime = W::Text("text_getOfEnengyTime", body, {200, -360}, {320, 60}, 34);

    p->Btn_close = W::Button("Btn_close", body, {390, 440}, {100, 100}, "X", {0.6f, 0.25f, 0.25f, 1});
    const eng::Ref<QuickPatrolPanel> self(p);
    p->Btn_close->OnClickEvent().AddListener([self] {
        LobbyUIController* hub = LobbyUIController::Instance();
        if (!self || !self->Btn_close) return;
        // Without a controller there is no click animation to wait for, so the panel closes at
        // once.
        if (!hub) return self->ClosePanel();
        hub->ClickAni(self->Btn_close->Owner().GetTransform(), [self] {
            if (self) self->ClosePanel();
        });
    });
    p->btn_get->OnClickEvent().AddListener([self] {
        if (self) self->btnGetEvent();
    });
    p->btn_getOfEnengy->OnClickEvent().AddListener([self] {
        if (self) self->btnGetOfEnengyEvent();
    });
    return p;
}

// What the minutes are worth at the row's rates, with empty amounts left out. For 120 minutes at
// 10 gold a minute, an equipment interval of 50 and a paper interval of 0, the coins are 1200, the
// gear 2, and paper gets no cell. This is for display: the reward shown after a claim is the one
// in the server's reply.
std::vector<PatrolPanel::Cell> QuickPatrolPanel::Preview(int32_t minutes, const Template::static_award_level& row) {
    const PatrolPanel::Cell all[] = {{kCoin, minutes * row.GoldPerMin},
                                     {kExp, minutes * row.ExpPerMin},
                                     {kGear, Drops(minutes, row.EquipmentDropInterval)},
                                     {kPaper, Drops(minutes, row.PaperDropInterval)},
                                     {kBottle, Drops(minutes, row.PillDropInterval)}};
    std::vector<PatrolPanel::Cell> cells;
    for (const PatrolPanel::Cell& c : all)
        if (c.amount != 0) cells.push_back(c);
    return cells;
}

// Points into the cached patrol reply, so a change made through it is what the next Refresh shows.
// It is null until that reply holds counts. The callers ask again after each wait instead of
// keeping the pointer, as the cache can be replaced meanwhile.
QuickPatrol* QuickPatrolPanel::Counts() {
    const auto& data = AccountManager::Instance()->PatrolData;
    QuickPatrol* counts = data && data->body ? data->body->quickPatrol.get() : nullptr;
    if (!counts) GameDebug::LogError("quick patrol: no counts yet; nothing offered");
    return counts;
}

void QuickPatrolPanel::OpenPanel() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && Owner().Child(0)) hub->PopupAni(Owner().Child(0)->GetTransform(), nullptr);
    Owner().SetActive(true);
    Refresh();
    if (!trans_content) return;
    // The preview is rebuilt on each opening, because the award row and the configured minutes may
    // give other amounts than last time.
    PatrolPanel::DestroyCells(*trans_content);
    const auto* row = UIConst::GetPatrolAward();
    const PatrolPanel* patrol = ThePatrolPanel();
    // The cells come from the patrol panel's own template, so without that panel, or without an
    // award row, the preview stays empty.
    if (row && patrol) patrol->MakeCells(Preview(BuyTipPanel::ConfigNumber(kMinutesKey), *row), *trans_content);
}

void QuickPatrolPanel::Refresh() {
    // Stands in when there are no counts, so the panel still draws itself through the same lines
    // below.
    const QuickPatrol none{};
    const QuickPatrol* counts = Counts();
    if (!counts) counts = &none;
    // Free turns come before ads: with 1 free turn left the button says it is free, and at 0 it
    // shows the ad caption, even when no ads remain.
    if (trans_Free) trans_Free->SetActive(counts->free > 0);
    if (trans_viewFree) trans_viewFree->SetActive(counts->free <= 0);
    // Both buttons stay pressable even when grey. The energy button needs this to answer with a
    // tip, and a press on the other one simply ends with it enabled again.
    SetEnabled(btn_get.Get(), true);
    LockLook(btn_get.Get(), counts->free <= 0 && counts->watchAds <= 0);
    if (text_getOfEnengyTime) text_getOfEnengyTime->SetText(std::to_string(counts->energy));
    needEnergy = BuyTipPanel::ConfigNumber(kPriceKey);
    SetEnabled(btn_getOfEnengy.Get(), true);
    LockLook(btn_getOfEnengy.Get(), counts->energy <= 0 || PlayerData::Energy < needEnergy);
}

void QuickPatrolPanel::SetEnabled(eng::Button* button, bool on) {
    if (button) button->SetInteractable(on);
}

// Uses up free turns first: with 1 free and 2 ads left it sends the free claim, with 0 and 2 it
// starts an ad. With neither, or without counts, the button is just given back.
void QuickPatrolPanel::btnGetEvent() {
    if (!btn_get) return;
    const eng::Ref<QuickPatrolPanel> self(this);
    DayRewardItem::PressThen(*btn_get, btn_get->Owner(), [self] {
        if (!self) return;
        const QuickPatrol* counts = Counts();
        if (counts && counts->free > 0) return self->Send(kFree);
        if (!counts || counts->watchAds <= 0) return self->SetEnabled(self->btn_get.Get(), true);
        // Set before the ad is asked for, so that a failure finds its handler: a tip and a usable
        // button. The success callback clears it again, or a later ad failure elsewhere could run
        // this panel's handler.
        AdManager::FailAction([self] {
            if (LobbyUIController* hub = LobbyUIController::Instance()) hub->OpenOtherTip(kNoAdText, nullptr);
            if (self) self->SetEnabled(self->btn_get.Get(), true);
        });
        AdManager::IsVip(kAdPlacement, [self] {
            AdManager::FailAction(nullptr);
            AnalysisManager::Instance()->Analysis("VideoEvent", {{"WatchVideoTimes", "VideoFinish"}});
            if (self) self->Send(kAd);
        });
    });
}

void QuickPatrolPanel::btnGetOfEnengyEvent() {
    if (!btn_getOfEnengy) return;
    const eng::Ref<QuickPatrolPanel> self(this);
    DayRewardItem::PressThen(*btn_getOfEnengy, btn_getOfEnengy->Owner(), [self] {
        if (!self) return;
        // Read again at the press and kept in the member, because Done later takes off this same
        // value; the check and the charge then use one price.
        self->needEnergy = BuyTipPanel::ConfigNumber(kPriceKey);
        const QuickPatrol* counts = Counts();
        // Both limits must hold: with a price of 20, an energy of 19 is refused even with turns
        // left, and so is an energy of 50 with no turns.
        if (PlayerData::Energy < self->needEnergy || !counts || counts->energy < 1) {
            if (LobbyUIController* hub = LobbyUIController::Instance()) hub->OpenOtherTip(kShortText, nullptr);
            return self->SetEnabled(self->btn_getOfEnengy.Get(), true);
        }
        self->Send(kEnergy);
    });
}

void QuickPatrolPanel::Send(int quickType) {
    if (LoadingPanel* overlay = Overlay()) overlay->OpenPanel(true);
    const eng::Ref<QuickPatrolPanel> self(this);
    // Chosen before the request so that the failure callback can free the very button that was
    // pressed, without needing the panel.
    const eng::Ref<eng::Button> button = quickType == kEnergy ? btn_getOfEnengy : btn_get;
    AccountManager::Instance()->ReceiveQuickPatrolAward(
        quickType,
        [self, quickType] {
            if (LoadingPanel* overlay = Overlay()) overlay->ClosePanel();
            if (self) self->Done(quickType);
        },
        [button] {
            // Refused or lost: nothing counted, nothing paid, the button usable again.
            if (LoadingPanel* overlay = Overlay()) overlay->ClosePanel();
            if (button) button->SetInteractable(true);
        });
}

// Settles a successful claim. The reward is taken from the reply first, then the panels close, and
// the reward pop-up opens last so that it is not left under them. A reply without a reward is
// logged, but the turn and any energy are still counted as spent.
void QuickPatrolPanel::Done(int quickType) {
    SetEnabled(quickType == kEnergy ? btn_getOfEnengy.Get() : btn_get.Get(), true);
    const auto& reply = AccountManager::Instance()->ReceiveQuickPatrolData;
    const eng::Shared<Reward> reward = reply && reply->body ? reply->body->reward : nullptr;
    if (quickType != kEnergy && reward) PlayerData::AnalysisGet(*reward, 47);
    ClosePanel();
    if (QuickPatrol* counts = Counts()) {
        // A reference to the one count that this type uses, so lowering it changes the cached
        // reply and the next opening shows it without a reload. The max keeps a count already at 0
        // from going negative.
        int32_t& left = quickType == kFree ? counts->free : quickType == kAd ? counts->watchAds : counts->energy;
        left = std::max(0, left - 1);
    }
    // Taken off before the report and the top bar's refresh below, since both read the new
    // balance. With 50 energy and a price of 20 they see 30.
    if (quickType == kEnergy) PlayerData::Energy -= needEnergy;
    if (PatrolPanel* patrol = ThePatrolPanel()) patrol->ClosePanel();
    if (!reward) GameDebug::LogError("quick patrol: the claim came back without a reward");
    if (auto* pop = LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel);
        pop && reward)
        pop->OpenPanel(*reward, 0, nullptr);
    if (quickType != kEnergy) return;
    PlayerData::UseGetGameCoin("gt_cost_res", "energy", "30048", "15", std::to_string(needEnergy),
                               std::to_string(PlayerData::Energy));
    if (LobbyUIController* hub = LobbyUIController::Instance(); hub && hub->TopInfos) hub->TopInfos->RefreshTextInfo();
    // The local energy is already lowered by now. If the sync fails it stays that way and the
    // claim stands; only a log line is written.
    AccountManager::Instance()->RecoverEnergy(
        [] {
            if (HttpServerManager::AppId == "273") PopUpGiftBagPanel::OpenCountAndType();
        },
        [] { GameDebug::LogError("quick patrol: the energy was not synced; the next sync catches up"); });
}

// The cells go with the panel, as OpenPanel makes new ones each time.
void QuickPatrolPanel::ClosePanel() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(kCloseSound);
    Owner().SetActive(false);
    if (trans_content) PatrolPanel::DestroyCells(*trans_content);
}
