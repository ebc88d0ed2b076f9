/*
 * Builds the idle patrol window, fills it from the cached patrol reply and claims what has
 * gathered. OpenPanel shows what the client already knows, then asks for the patrol data;
 * FillPatrol draws the time and reward cells once that reply is cached in AccountManager. A claim
 * takes one of two ways: GuideClaimed finishes the tutorial's request, Claimed the ordinary one.
 * Both requests hold the loading overlay open until they succeed or fail, and each outcome has to
 * close it and enable the claim button again. The callbacks hold a Ref to the panel and test it
 * before use, as they may run after the panel is gone.
 */
#include "lobby/activities/PatrolPanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/records/ActivityRecords.h"
#include "core/records/PatrolRecords.h"
#include "core/services/AnalysisManager.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "core/services/UIConst.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_award_level.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectNode.h"
#include "lobby/activities/DailyRewardPanel.h"
#include "lobby/activities/QuickPatrolPanel.h"
#include "lobby/shell/GuideManager.h"
#include "lobby/shell/ItemData.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "server/http/AccountManager.h"

#include <algorithm>
#include <string>

namespace {

using W = HudWidgets;

constexpr int kCloseSound = 33;
constexpr int kClaimText = 358;
constexpr int kCoin = 3, kExp = 14, kGear = 17, kPaper = 16, kBottle = 5;
constexpr int kQuickFromLevel = 3;  // drawn normal from this level; opens past the next
constexpr float kWalkTo = 1000;
constexpr float kWalkSeconds = 1;
constexpr eng::Vec2 kFrame{1000, 1300};

// The overlay is looked up at each use instead of being kept, and without a lobby controller there
// is none, so OverlayOn and OverlayOff then do nothing.
LoadingPanel* Overlay() {
    LobbyUIController* hub = LobbyUIController::Instance();
    return hub ? hub->LoadingPanel.Get() : nullptr;
}

void OverlayOn() {
    if (LoadingPanel* overlay = Overlay()) overlay->OpenPanel(true);
}

void OverlayOff() {
    if (LoadingPanel* overlay = Overlay()) overlay->ClosePanel();
}

RewardOnLobbyPanel* Rewards() {
    return LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel);
}

// Disabled, pressed, then `then`: the lobby's button press.
void Press(eng::Button* button, std::function<void()> then) {
    // PressThen leaves the button disabled, so each path through `then` has to enable it again or
    // see that a later callback does. With a null button `then` does not run at all.
    if (button) DayRewardItem::PressThen(*button, button->Owner(), std::move(then));
}

// The map entry of the highest unlocked level. LockLevelCount counts from 1 and the map from 0, so
// a count of 1 reads entry 0. A count of 0 or one past the map's end gives null, and OpenPanel
// then shows an empty level name.
const ItemData* FrontierEntry() {
    const int index = PlayerData::LockLevelCount - 1;
    if (index < 0 || index >= int(PlayerData::AllLevelMap.size())) return nullptr;
    return PlayerData::AllLevelMap[std::size_t(index)].get();
}

}  // namespace

// The order of creation matters: OpenPanel finds the frame to pop up as child 1, so the shade has
// to come first and nothing may be put between the two.
PatrolPanel* PatrolPanel::Build(eng::SceneObject& panel) {
    RwardItem::Register();
    if (!panel.GetComp<eng::RectNode>()) panel.AddComp<eng::RectNode>()->Stretch();
    // As a raycast target the full-screen shade takes the taps beside the frame, which would
    // otherwise reach the lobby behind it.
    W::Picture("Shade", &panel, {0, 0}, {1080, 1920}, {0, 0, 0, 0.6f})->SetRaycastTarget(true);
    eng::SceneObject* body = &W::Picture("Body", &panel, {0, 0}, kFrame, {0.14f, 0.17f, 0.24f, 1})->Owner();
    auto* p = panel.AddComp<PatrolPanel>();

    W::Text("Title", body, {0, 580}, {800, 90}, 56,
            MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID("sys_4")));
    p->text_level = W::Text("text_level", body, {0, 480}, {800, 60}, 40);
    p->text_levelName = W::Text("text_levelName", body, {0, 420}, {800, 50}, 34);

    // The road the figure walks along, clipped to the frame.
    eng::Image* road = W::Picture("Road", body, {0, 240}, {kWalkTo, 200}, {0.22f, 0.3f, 0.22f, 1});
    road->Owner().AddComp<eng::RectMask>();
    eng::Image* figure = W::Picture("obj_lu", &road->Owner(), {0, 0}, {120, 160});
    figure->SetSprite(eng::Sprite::LoadOrPlaceholder("UI/home_patrol", {120, 160}));
    if (auto* rect = figure->Owner().GetComp<eng::RectNode>()) {
        // Anchored to the road's left edge, the figure has its x measured from there. The road is
        // kWalkTo wide, so a walk from 0 to 1000 crosses it exactly; changing the anchors would
        // shift both ends.
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetAnchoredPosition({0, 0});
    }
    p->obj_lu = &figure->Owner();

    p->text_patrolTime = W::Text("text_patrolTime", body, {0, 90}, {800, 70}, 48);
    p->text_maxTime = W::Text("text_maxTime", body, {0, 30}, {800, 44}, 30,
                              "Max " + AccountManager::ToTimeFormat(float(kMaxSeconds), true, false).value_or(""));
    W::Picture("img_coin", body, {-300, -60}, {60, 60})
        ->SetSprite(eng::Sprite::LoadOrPlaceholder("Sprite/gold", {60, 60}));
    p->text_coinTimeSpeed = W::Text("text_coinTimeSpeed", body, {-150, -60}, {240, 60}, 36);
    W::Picture("img_xp", body, {80, -60}, {60, 60})->SetSprite(eng::Sprite::LoadOrPlaceholder("Sprite/exp", {60, 60}));
    p->text_xpTimeSpeed = W::Text("text_xpTimeSpeed", body, {230, -60}, {240, 60}, 36);

    eng::RectNode* content = W::Node("trans_content", body, {0, -240}, {900, 170});
    auto* row = content->Owner().AddComp<eng::HorizontalLayout>();
    row->SetSpacing(20);
    row->SetChildAlignment(eng::TextAnchor::MiddleCenter);
    p->trans_content = &content->Owner();

    p->btn_quickPatrol = W::Button("btn_quickPatrol", body, {-220, -480}, {340, 110},
                                   MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID("sys_12")),
                                   {0.85f, 0.6f, 0.2f, 1});
    p->btn_get = W::Button("btn_get", body, {220, -480}, {340, 110}, MultilingualManager::GetValue(kClaimText),
                           {0.3f, 0.75f, 0.4f, 1});
    eng::Button* close = W::Button("Button_close", body, {430, 580}, {100, 100}, "X", {0.6f, 0.25f, 0.25f, 1});
    p->Button_close = &close->Owner();

    // The listeners share this handle instead of the raw pointer, so a click that outlives the
    // panel finds it empty and is ignored.
    const eng::Ref<PatrolPanel> self(p);
    close->OnClickEvent().AddListener([self] {
        if (self) self->ClosePanel();
    });
    p->btn_quickPatrol->OnClickEvent().AddListener([self] {
        if (self) self->btnQuickPatrolEvent();
    });
    p->btn_get->OnClickEvent().AddListener([self] {
        if (self) self->btnGetEvent();
    });
    return p;
}

// A guide missing from the map and one stored as 0 both count as not done. Looking it up with find
// keeps the question from inserting an entry.
bool PatrolPanel::GuideDone() {
    const auto it = PlayerData::NoviceGuide.find(kGuide);
    return it != PlayerData::NoviceGuide.end() && it->second != 0;
}

// The elapsed seconds are held between 0 and kMaxSeconds: a patrol begun 70000 seconds ago shows
// the time for 57600, and one that seems to begin 5 seconds from now shows zero.
std::string PatrolPanel::PatrolTimeText(int64_t patrolTime, int64_t now) {
    // A start ahead of the device's clock shows no time rather than none at all.
    const int32_t elapsed = std::clamp(AccountManager::GetResidueTime(patrolTime, now), 0, kMaxSeconds);
    return AccountManager::ToTimeFormat(float(elapsed), true, false).value_or("");
}

// Empty amounts get no cell, except that coins and exp both appear until the tutorial is done.
// With 40 gold, 0 exp and 2 gear gathered, the cells are 2500 coins, 1000 exp and 2 gear before
// the tutorial, and 40 coins and 2 gear after it. Gear, paper and bottles are the gathered amounts
// in both cases.
std::vector<PatrolPanel::Cell> PatrolPanel::WaitingCells(const Patrol& patrol, bool guideDone) {
    std::vector<Cell> cells;
    if (patrol.gold != 0 || !guideDone) cells.push_back({kCoin, guideDone ? patrol.gold : kGuideGold});
    if (patrol.exp != 0 || !guideDone) cells.push_back({kExp, guideDone ? patrol.exp : kGuideExp});
    if (patrol.gear != 0) cells.push_back({kGear, patrol.gear});
    if (patrol.paper != 0) cells.push_back({kPaper, patrol.paper});
    if (patrol.expBottle != 0) cells.push_back({kBottle, patrol.expBottle});
    return cells;
}

void PatrolPanel::MakeCells(const std::vector<Cell>& cells, eng::SceneObject& parent) const {
    for (const Cell& c : cells)
        if (RwardItem* cell = RwardItem::Make(rewardIremPre, parent)) cell->initData(c.itemId, c.amount, true);
}

// The loop runs over a copy of the child list, so it does not depend on what Destroy does to the
// list itself. Hiding matters to btnGetEvent as well: it counts active children only, so cells
// waiting for their end no longer pass for rewards.
void PatrolPanel::DestroyCells(eng::SceneObject& parent) {
    // Hidden at once so a layout of the same frame skips them; gone at its end.
    for (eng::SceneObject* child : std::vector<eng::SceneObject*>(parent.Children())) {
        child->SetActive(false);
        eng::SceneObject::Destroy(child);
    }
}

// Can be called again at any time: it resets the buttons, texts and walk before asking for fresh
// data. The time and cells wait for the reply. If that fails after an earlier ClosePanel, there
// are no cells, and once the tutorial is done a tap on the claim button sends nothing.
void PatrolPanel::OpenPanel() {
    Owner().SetActive(true);
    const eng::Ref<PatrolPanel> self(this);
    // Runs when the pop-up animation ends, so the tutorial's step and the close button wait for a
    // frame that is in place. Without a controller or a frame there is no animation to wait for,
    // and it is called directly.
    auto opened = [self] {
        GuideManager::GuideStepAction(kGuide, 0);
        if (self && self->Button_close)
            if (auto* close = self->Button_close->GetComp<eng::Button>()) close->SetEnabled(true);
    };
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && Owner().Child(1))
        hub->PopupAni(Owner().Child(1)->GetTransform(), opened);
    else
        opened();
    // The last press may have left either button disabled, so both start usable on each opening.
    SetGetEnabled(true);
    if (btn_quickPatrol) {
        btn_quickPatrol->SetInteractable(true);
        // The grey look and the press use different limits: at level 2 the button is grey and a
        // press gives the unlock tip, at level 3 it looks normal but still gives the tip, and from
        // level 4 it opens the quick patrol. A null material brings the normal look back.
        if (auto* image = btn_quickPatrol->Owner().GetComp<eng::Image>())
            image->SetMaterial(PlayerData::LockLevelCount < kQuickFromLevel && hub ? hub->LOCK_material : nullptr);
    }
    const ItemData* entry = FrontierEntry();
    if (text_level)
        text_level->SetText(MultilingualManager::GetValue(kLevelText) + std::to_string(PlayerData::LockLevelCount));
    if (text_levelName) text_levelName->SetText(entry ? entry->LevelName : std::string());
    // Without an award row for the player the rates read 0 instead of stopping the opening.
    const auto* row = UIConst::GetPatrolAward();
    const std::string perMinute = MultilingualManager::GetValue(kPerMinuteText);
    if (text_coinTimeSpeed) text_coinTimeSpeed->SetText(std::to_string(row ? row->GoldPerMin : 0) + perMinute);
    if (text_xpTimeSpeed) text_xpTimeSpeed->SetText(std::to_string(row ? row->ExpPerMin : 0) + perMinute);
    AccountManager::Instance()->GetPatrolData(
        [self] {
            if (self) self->FillPatrol();
        },
        [] { GameDebug::LogError("patrol: no patrol data; the panel keeps what it showed"); });
    StartWalk();
}

// The earlier walk is stopped first, since two tweens moving the same figure would fight over its
// position. The figure then starts from the left edge again, and the tween is kept in walk_
// because a looping walk needs ClosePanel to stop it.
void PatrolPanel::StartWalk() {
    if (walk_) walk_->Stop();
    auto* rect = obj_lu ? obj_lu->GetComp<eng::RectNode>() : nullptr;
    if (!rect) return;
    rect->SetAnchoredPosition({0, 0});
    const eng::Vec2 end{kWalkTo, rect->AnchoredPosition().y};
    auto tween = eng::UiTweens::MoveAnchored(*rect, end, kWalkSeconds);
    tween->EasedBy(Animation).Looped(-1);
    walk_ = tween;
}

// Draws from the cache alone and sends no request, so the cache has to be up to date before the
// call. Without a patrol it returns before touching anything, and the old time and cells stay on
// show.
void PatrolPanel::FillPatrol() {
    const auto& data = AccountManager::Instance()->PatrolData;
    const Patrol* patrol = data && data->body ? data->body->patrol.get() : nullptr;
    if (!patrol) {
        GameDebug::LogError("patrol: the patrol data holds no patrol");
        return;
    }
    if (text_patrolTime) text_patrolTime->SetText(PatrolTimeText(patrol->patrolTime, AccountManager::GetNowTime()));
    if (!trans_content) return;
    // The old cells go first; otherwise each refill would add another set beside them.
    DestroyCells(*trans_content);
    MakeCells(WaitingCells(*patrol, GuideDone()), *trans_content);
}

void PatrolPanel::ClosePanel() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(kCloseSound);
    Owner().SetActive(false);
    if (walk_) walk_->Stop();
    walk_.reset();
    if (trans_content) DestroyCells(*trans_content);
}

void PatrolPanel::SetGetEnabled(bool on) {
    if (btn_get) btn_get->SetInteractable(on);
}

// The lock is tested after the press animation, not before, so a locked button still answers with
// a tip.
void PatrolPanel::btnQuickPatrolEvent() {
    const eng::Ref<PatrolPanel> self(this);
    Press(btn_quickPatrol.Get(), [self] {
        // Enabled before the level check because both outcomes, the tip and the opened panel,
        // leave this button needed again.
        if (self && self->btn_quickPatrol) self->btn_quickPatrol->SetInteractable(true);
        LobbyUIController* hub = LobbyUIController::Instance();
        if (PlayerData::LockLevelCount <= kQuickFromLevel) {
            if (hub) hub->OpenUnLockTip(kQuickUnlockRow);
            return;
        }
        if (auto* quick = LobbyUIController::FieldComp<QuickPatrolPanel>(&LobbyUIController::QuickPatrolPanel))
            quick->OpenPanel();
        AnalysisManager::Instance()->Analysis(
            "gt_all_button_click", {{"level_int", std::to_string(GameData::level_int)}, {"button_name", "12"}});
    });
}

void PatrolPanel::btnGetEvent() {
    const eng::Ref<PatrolPanel> self(this);
    Press(btn_get.Get(), [self] {
        if (!self) return;
        // The shared way out for both requests: whatever went wrong, the overlay goes and the
        // button can be pressed again. Nothing in the cached patrol has changed by then.
        auto failed = [self] {
            OverlayOff();
            if (self) self->SetGetEnabled(true);
        };
        // The tutorial's claim skips the check for waiting cells, because its reward comes with
        // finishing the guide and not from the patrol's gathered amounts.
        if (!GuideDone()) {
            if (!GuideManager::Self) {
                GameDebug::LogError("patrol: no tutorial manager to finish the patrol tutorial");
                return failed();
            }
            OverlayOn();
            GuideManager::CompleteGuide(
                kGuide,
                [self] {
                    OverlayOff();
                    if (self) self->GuideClaimed();
                },
                failed);
            return;
        }
        // The visible cells decide whether there is anything to claim, so an empty or not yet
        // loaded patrol sends no request and just gets its button back.
        const bool anything =
            self->trans_content &&
            std::any_of(self->trans_content->Children().begin(), self->trans_content->Children().end(),
                        [](const eng::SceneObject* c) { return c->ActiveSelf(); });
        if (!anything) return self->SetGetEnabled(true);
        OverlayOn();
        AccountManager::Instance()->ReceivePatrolAward(
            [self] {
                OverlayOff();
                if (self) self->Claimed();
            },
            failed);
    });
}

void PatrolPanel::GuideClaimed() {
    SetGetEnabled(true);
    // The tutorial's coins and exp are the server's to give: the reply's reward, already applied.
    const auto& reply = AccountManager::Instance()->NoviceGuideData;
    const eng::Shared<Reward> reward = reply && reply->body ? reply->body->reward : nullptr;
    if (!reward) {
        GameDebug::LogError("patrol: the tutorial's end came back without its reward");
        FillPatrol();
        return;
    }
    // The balance is reported after the reward, since the reply has already been applied to
    // PlayerData when this runs.
    PlayerData::UseGetGameCoin("gt_get_res", "coin", "10045", "3", std::to_string(reward->gold),
                               std::to_string(PlayerData::Coin));
    if (RewardOnLobbyPanel* pop = Rewards()) pop->OpenPanel(*reward, RewardOnLobbyPanel::Guide{1}, nullptr);
}

// The order matters: the cached patrol is replaced before FillPatrol reads it, and the cells and
// red dot are settled before the reward is checked. A reply without a reward therefore still shows
// the new patrol and only misses the reward pop-up.
void PatrolPanel::Claimed() {
    SetGetEnabled(true);
    AccountManager* account = AccountManager::Instance();
    const auto& reply = account->ReceivePatrolData;
    const receivePatrolBody* body = reply ? reply->body.get() : nullptr;
    // The patrol begins again: the cells show the fresh patrol, not what was just taken.
    if (body && body->patrol && account->PatrolData && account->PatrolData->body)
        account->PatrolData->body->patrol = body->patrol;
    FillPatrol();
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && hub->LobbyView && hub->LobbyView->Btn_PatrolRedDot) hub->LobbyView->Btn_PatrolRedDot->SetActive(false);
    if (!body || !body->reward) {
        GameDebug::LogError("patrol: the claim came back without a reward");
        return;
    }
    PlayerData::AnalysisGet(*body->reward, 45);
    // Closing the lobby's patrol skeleton is left to the pop-up's callback, which looks the
    // controller up anew because the lobby may have changed by the time it runs.
    if (RewardOnLobbyPanel* pop = Rewards())
        pop->OpenPanel(*body->reward, 0, [] {
            if (LobbyUIController* h = LobbyUIController::Instance(); h && h->LobbyView)
                h->LobbyView->ClosePatrolSkeleton();
        });
}
