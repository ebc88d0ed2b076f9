/*
 * Takes the player into the lobby: InitMapLevel raises the overlay and, after a short wait,
 * DelayInitMapLevel credits the last battle, builds the map, then offers tips, panels and a resume
 * prompt. A battle that opened a new map leaves that path early for GoToUnlockMap, which builds
 * the map itself and closes the overlay at its end. State comes from PlayerData, the replies
 * cached on AccountManager, and ReconnectionData; panels are reached through the hub, and most
 * steps do nothing when a panel or reply is absent. Level-up rewards and record-box claims are
 * separate flows that start a server request and wait on its callbacks.
 */
#include "battle/flow/ReconnectionData.h"
#include "core/player/PlayerData.h"
#include "core/player/PropsData.h"
#include "core/player/RewardProcesseData.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/UIConst.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_config_value.h"
#include "core/tables/Template/static_level_info.h"
#include "engine/anim2d/UiSkeleton.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "lobby/activities/DailyRewardPanel.h"
#include "lobby/activities/NoviceTaskPanel.h"
#include "lobby/activities/PatrolPanel.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/GuideManager.h"
#include "lobby/shell/ItemData.h"
#include "lobby/shell/LevelUpPanel.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/LobbyView.h"
#include "lobby/shell/OpenBoxPanel.h"
#include "lobby/shell/ReconnectionGamePanel.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shell/UIFX_ItemFlock.h"
#include "lobby/shell/UnLockTipPanel.h"
#include "lobby/shell/UnLockTreasurePanel.h"
#include "lobby/shop/PopUpGiftBagPanel.h"
#include "server/http/AccountManager.h"
#include "server/http/HttpServerManager.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

namespace {

using R = ReconnectEnum;

constexpr int kSwarm = 20;
// Tested with a strict greater-than, so 57600 s, exactly 16 hours, is the first value that passes;
// the 12-hour limit below works the same way.
constexpr int kRedDotAfter = 57599;    // 16 hours or more
constexpr int kSkeletonAfter = 43199;  // 12 hours or more
// One second short of eight days (8 * 86400 = 691200) and tested with <=, so the window shuts at
// exactly eight days.
constexpr int kNoviceTaskWindow = 691199;
// Compared with <=, so a stored count of 3 still gets the prompt and 4 does not.
constexpr int kMaxResumeTimes = 3;
constexpr int kArtifactUnlock = 13;

LobbyUIController* Hub() { return LobbyUIController::Instance(); }

// Takes a pointer to the hub's member, so one helper serves all panel fields. Null when there is
// no hub, the field is empty or the object lacks a T, which is why callers test the result before
// opening.
template <class T>
T* PanelOf(eng::Ref<eng::SceneObject> LobbyUIController::*field) {
    LobbyUIController* hub = Hub();
    eng::SceneObject* panel = hub ? (hub->*field).Get() : nullptr;
    return panel ? panel->GetComp<T>() : nullptr;
}

bool PanelActive() {
    const LobbyUIController* hub = Hub();
    return hub && hub->HasPanelActive();
}

void CloseOverlay() {
    if (LobbyUIController* hub = Hub(); hub && hub->LoadingPanel) hub->LoadingPanel->ClosePanel();
}

// A guide with no entry reads as 0, the same as one stored at 0. The lookup uses find so that
// asking does not insert an entry.
int Guide(const char* name) {
    const auto it = PlayerData::NoviceGuide.find(name);
    return it == PlayerData::NoviceGuide.end() ? 0 : it->second;
}

const User* LoginUser() {
    const auto& login = AccountManager::Instance()->LoginData;
    return login && login->body ? login->body->user.get() : nullptr;
}

// An incomplete login reply counts as locked, so a feature is not offered on missing data.
bool Unlocked(int id) {
    const auto& login = AccountManager::Instance()->LoginData;
    if (!login || !login->body || !login->body->gameData || !login->body->gameData->systemUnlock) return false;
    for (int32_t listed : *login->body->gameData->systemUnlock)
        if (listed == id) return true;
    return false;
}

// Best record of the first map entry in seconds, 0 when the list is empty or its first entry is
// null; the 180 s tests then fail.
int FirstLevelRecord() {
    const auto& map = PlayerData::AllLevelMap;
    return !map.empty() && map.front() ? map.front()->Record : 0;
}

void OpenUnlockTip(int type) {
    if (auto* tip = PanelOf<UnLockTipPanel>(&LobbyUIController::UnLockTipPanel)) tip->OpenPanel(type, nullptr);
}

eng::Ref<eng::Button> TabButton(int tab) {
    LobbyUIController* hub = Hub();
    return hub && hub->DownBtns ? hub->DownBtns->Btn(ClickBtnType(tab)) : eng::Ref<eng::Button>();
}

void SpecialUnlockTip(int icon, int row, int tab) {
    if (auto* tip = PanelOf<UnLockTipPanel>(&LobbyUIController::UnLockTipPanel))
        tip->SpecialOpenPanel(icon, row, TabButton(tab), false, nullptr);
}

// A swarm of `type` icons from the canvas centre to `target`'s position.
void Swarm(int type, const eng::SceneObject* target) {
    LobbyUIController* hub = Hub();
    UIFX_ItemFlock* flock = hub && hub->UIFX_ItemFlock ? hub->UIFX_ItemFlock->GetComp<UIFX_ItemFlock>() : nullptr;
    if (!flock) return;
    // With no target the flock ends at the canvas centre, where it also starts.
    eng::Vec2 end{0, 0};
    if (target) {
        const eng::Vec3 at = target->GetTransform().Position();
        end = UIConst::GetScreenPointToLocalPoint({at.x, at.y});
    }
    flock->SpawnItem1Flock(kSwarm, {0, 0, 0}, {end.x, end.y, 0}, type, [] {
        // The hub is looked up again because the lobby may be gone by the time the flock calls
        // back.
        if (LobbyUIController* h = Hub(); h && h->TopInfos) h->TopInfos->RefreshTextInfo();
    });
}

// The top bar's icon beside a counter: the third child of the counter's group.
const eng::SceneObject* CounterIcon(const eng::Label* counter) {
    const eng::SceneObject* group = counter ? counter->Owner().Parent() : nullptr;
    const eng::SceneObject* icon = group ? group->Child(2) : nullptr;
    // Falls back to the counter itself when its group has no third child, and to null when there
    // is no counter, which Swarm accepts.
    return icon ? icon : (counter ? &counter->Owner() : nullptr);
}

std::optional<int> PatrolAutoOpenHours() {
    const auto* row = Template::static_config_value::Tables.Find("21");
    int hours = 0;
    if (row) {
        const std::string& text = row->Value;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), hours);
        // The whole text must be one integer: "4" gives 4, while "4h", " 4", an empty text or a
        // number too large for int gives nullopt. The caller then leaves the patrol panel closed
        // rather than using a default.
        if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return hours;
    }
    GameDebug::LogError("static_config_value: config value 21 (patrol hours) is missing or not an integer");
    return std::nullopt;
}

int PatrolElapsed() {
    const auto& reply = AccountManager::Instance()->PatrolData;
    // Without a patrol reply the elapsed time is 0, which gives the button its plain look with no
    // dot or animation.
    if (!reply || !reply->body || !reply->body->patrol) return 0;
    return AccountManager::GetResidueTime(reply->body->patrol->patrolTime, AccountManager::GetNowTime());
}

// The entry's routines run on the hub, which stays active while the elite
// screen or another view hides the home view; the overlay they close blocks
// the lobby until they end.
eng::Component& RoutineHost(LobbyView& view) {
    LobbyUIController* hub = Hub();
    return hub ? static_cast<eng::Component&>(*hub) : view;
}

}  // namespace

void LobbyView::InitMapLevel() {
    if (LobbyUIController* hub = Hub(); hub && hub->LoadingPanel) hub->LoadingPanel->OpenPanel(false);
    eng::Ref<LobbyView> self = this;
    // The lambda captures nothing and takes the view as a parameter, because the coroutine frame
    // keeps its own copy of parameters, while captures would die with the temporary lambda. The
    // Ref is tested after the wait in case the view has gone.
    const eng::RoutineHandle entry = RoutineHost(*this).StartRoutine([](eng::Ref<LobbyView> view) -> eng::Routine {
        co_await eng::WaitForSeconds(0.1);
        if (view) view->DelayInitMapLevel();
        co_await eng::NextFrame();
    }(self));
    // The entry must still run when the routine cannot start, since DelayInitMapLevel is what
    // takes the overlay down again.
    if (!entry.Running()) {
        GameDebug::LogError("LobbyView: the lobby entry could not wait; it runs at once");
        DelayInitMapLevel();
    }
}

void LobbyView::DelayInitMapLevel() {
    LobbyUIController* hub = Hub();
    AccountManager* server = AccountManager::Instance();
    if (hub && hub->LoadingPanel) hub->LoadingPanel->OpenPanel(false);

    // 2. The battle just played.
    if (server->LevelClearingData) {
        // Counts this battle under its own level key, for example LevelCount3 going from 2 to 3.
        // The level equal to LockLevelCount is left out, as is a battle that has just unlocked a
        // map.
        if (PlayerData::NowSelectLevel != PlayerData::LockLevelCount && !PlayerData::IsUnlockNewMap) {
            const std::string key = fmt::format("LevelCount{}", PlayerData::NowSelectLevel);
            eng::Prefs::SetInt(key, eng::Prefs::GetInt(key, 0) + 1);
        }
        // The doubled reward is credited in addition to the base reward below, and only if the
        // player took it. The icon swarms follow the base reward alone.
        const auto& dbl = server->DoubleLevelRewardData;
        if (dbl && dbl->body && dbl->body->reward && PlayerData::IsDoubleGet) server->GetReward(dbl->body->reward);
        const auto& body = server->LevelClearingData->body;
        const Reward* reward = body && body->reward ? body->reward.get() : nullptr;
        if (reward) {
            server->GetReward(*reward);
            const TopInfo* top = hub ? hub->TopInfos.Get() : nullptr;
            if (reward->gold != 0) Swarm(1, CounterIcon(top ? top->text_coin.Get() : nullptr));
            if (reward->exp != 0) Swarm(3, image_PlayerxpBar1 ? &image_PlayerxpBar1->Owner() : nullptr);
            if (reward->diamond != 0) Swarm(2, CounterIcon(top ? top->text_gem.Get() : nullptr));
        }
        if (PlayerData::IsElite) {
            // The reply arrives later, while the entry carries on below, so the callback keeps no
            // pointer to the view and fetches the hub afresh. The top bar and bottom tabs are
            // hidden before the elite view opens.
            server->GetEliteData([] {
                LobbyUIController* h = Hub();
                if (!h) return;
                if (h->TopInfos) h->TopInfos->Owner().SetActive(false);
                if (h->DownBtns) h->DownBtns->Owner().SetActive(false);
                h->OpenView(ViewType::Elite);
                if (Guide("guide_coretalent") == 0 && PlayerData::PropsData && PlayerData::PropsData->Gene != 0)
                    GuideManager::GuideStepAction("guide_coretalent", 0);
            });
        }
        if (PlayerData::IsUnlockNewMap) {
            isUnLockNewLevel = true;
            // Returning here skips all the later steps, so GoToUnlockMap repeats the ones it
            // needs: the map, the first-purchase offer, the gift-bag call and the sign-in day. It
            // also closes the overlay; if it cannot start, that has to happen here or the lobby
            // stays blocked.
            if (!RoutineHost(*this).StartRoutine(GoToUnlockMap()).Running()) CloseOverlay();
            return;
        }
        if (HttpServerManager::AppId == "273") PopUpGiftBagPanel::OpenCountAndType();
    }

    // 3.-7. The map and the tips the tutorials call for.
    InitLevelMap();
    DailyRewardPanel::RefreshTopSignInDay();
    if (Guide("guide_talent") == 0 && PlayerData::LockLevelCount == 1) OpenUnlockTip(1);
    // Cannot coincide with the tip above, as that one needs guide_talent at 0 and this one at 1.
    if (Guide("guide_talent") == 1 && PlayerData::LockLevelCount == 1 && FirstLevelRecord() >= 180 &&
        Guide("guide_shop") == 0)
        SpecialUnlockTip(0, 1, 1);
    OfferFirstPurchase();

    // 8.-9. The patrol button, and the patrol panel on the run's first entry.
    const int elapsed = PatrolElapsed();
    RefreshPatrolButton(elapsed);
    // Read once and kept, because the steps below depend on it: a pending resume holds back both
    // auto-opened panels so that the prompt does not compete with them.
    const bool resumable = ReconnectionData::GetValue(R::ReConnect) == 1;
    if (Guide("guide_patrol") == 1 && PlayerData::IsFristOpenPatrol && !resumable) {
        const std::optional<int> hours = PatrolAutoOpenHours();
        // The configured value is in hours and elapsed in seconds: with 4 configured, the panel
        // opens from 14400 s on.
        if (hours && elapsed >= *hours * 3600)
            if (auto* patrol = PanelOf<PatrolPanel>(&LobbyUIController::PatrolPanel)) patrol->OpenPanel();
    }
    // Cleared whether or not the panel opened, so later entries in the same run do not try again.
    PlayerData::IsFristOpenPatrol = false;

    // 10. The seven-day tasks, while they run and for eight days.
    const User* user = LoginUser();
    // Comes after the patrol step on purpose: if the patrol panel has just opened, PanelActive is
    // true and the tasks stay closed.
    if (user && user->novice7Task == 1 && PlayerData::LockLevelCount >= 2 && PlayerData::IsFirstOpenNoviceTask &&
        !PanelActive() && !resumable) {
        server->GetNovice7TaskData([] {
            const auto& reply = AccountManager::Instance()->Novice7TaskData;
            if (!reply || !reply->body || !reply->body->novice7Task) return;
            // The eight-day window can only be checked here, since the start time comes with this
            // reply.
            const int since =
                AccountManager::GetResidueTime(reply->body->novice7Task->startTime, AccountManager::GetNowTime());
            if (since <= kNoviceTaskWindow)
                if (auto* tasks = PanelOf<NoviceTaskPanel>(&LobbyUIController::NoviceTaskPanel)) tasks->OpenPanel();
        });
    }
    PlayerData::IsFirstOpenNoviceTask = false;

    // 11. The resume prompt, for a snapshot the battle itself would take.
    std::optional<ReconnectionData::Snapshot> offer;
    // OfferResume is called only when the flag is set and the count is within the limit; otherwise
    // offer stays empty and the branch below clears the stored state.
    if (resumable && ReconnectionData::GetValue(R::ReConnectTimes) <= kMaxResumeTimes)
        offer = ReconnectionData::OfferResume();
    if (offer) {
        if (auto* prompt = PanelOf<ReconnectionGamePanel>(&LobbyUIController::ReconnectionGamePanel)) {
            // The snapshot is moved into the prompt before it opens, so the panel has it from the
            // start; the local offer must not be used afterwards.
            prompt->offer = std::move(offer);
            prompt->OpenPanel();
        }
    } else {
        // OfferResume has dropped a bad one already; this covers the rest.
        ReconnectionData::SetValue(R::ReConnect, 0);
        // The count goes back to zero together with the flag, so the next interrupted battle
        // starts with its full number of prompts.
        ReconnectionData::SetValue(R::ReConnectTimes, 0);
        eng::Prefs::SetInt("TryHERO", 0);
    }

    CloseOverlay();
}

eng::Routine LobbyView::GoToUnlockMap() {
    co_await eng::WaitForSeconds(1);
    InitLevelMap();
    co_await eng::WaitForSeconds(1);

    // The first matching case wins, so from the third case on guide_patrol is known to be
    // non-zero. With guide_patrol at 0, a LockLevelCount of 2 or more opens tip 2 and a lower one
    // tip 1.
    if (Guide("guide_patrol") == 0 && PlayerData::LockLevelCount >= 2) {
        OpenUnlockTip(2);
    } else if (Guide("guide_patrol") == 0) {
        OpenUnlockTip(1);
    } else if (Guide("guide_shop") == 1 && Guide("guide_character") == 1 && Guide("guide_equipment") == 0) {
        SpecialUnlockTip(9, 9, 2);
    } else if (Guide("guide_shop") == 0 && Guide("guide_talent") == 1) {
        SpecialUnlockTip(0, 1, 1);
    } else {
        // Only this fallback waits for open panels to close before showing its tip; the cases
        // above open theirs at once.
        co_await eng::WaitUntil([] { return !PanelActive(); });
        OpenUnlockTip(2);
    }
    OfferFirstPurchase();

    if (Unlocked(kArtifactUnlock)) {
        const Artifact* chosen = ArtifactToReveal();
        // Copied: the artifact list may be replaced while the routine waits.
        std::optional<Artifact> artifact = chosen ? std::optional<Artifact>(*chosen) : std::nullopt;
        co_await eng::WaitUntil([] { return !PanelActive(); });
        // The preference is read again because the wait can be long and the artifact may have been
        // revealed meanwhile. The artifact's id is itself the preference key.
        if (artifact && eng::Prefs::GetInt(artifact->id, 0) == 0)
            if (auto* reveal = PanelOf<UnLockTreasurePanel>(&LobbyUIController::UnLockTreasurePanel))
                reveal->OpenPanel(*artifact);
    }

    if (HttpServerManager::AppId == "273") PopUpGiftBagPanel::OpenCountAndType();
    DailyRewardPanel::RefreshTopSignInDay();
    CloseOverlay();
    co_await eng::NextFrame();
}

// Goes through the reply in its own order and skips null entries. The pointer returned points into
// ArtifactData, so copy the artifact before holding it across a wait.
const Artifact* LobbyView::ArtifactToReveal() {
    const auto& reply = AccountManager::Instance()->ArtifactData;
    if (!reply || !reply->body || !reply->body->artifact) return nullptr;
    for (const auto& a : *reply->body->artifact)
        if (a && a->progress >= a->target && a->level == 0 && eng::Prefs::GetInt(a->id, 0) == 0) return a.get();
    return nullptr;
}

// The image and the skeleton replace each other at the same second. At 43199 s the image is opaque
// and the skeleton off; at 43200 s the image is transparent and "Patroling" runs; at 57600 s
// "Finish" runs and the red dot shows.
LobbyView::PatrolLook LobbyView::PatrolLookAt(int elapsed) {
    PatrolLook look;
    look.redDot = elapsed > kRedDotAfter;
    look.skeleton = elapsed > kSkeletonAfter;
    look.imageAlpha = elapsed < kSkeletonAfter + 1 ? 1.0f : 0.0f;
    if (elapsed > kRedDotAfter) {
        look.animation = "Finish";
        look.track = 0;
    } else if (elapsed > kSkeletonAfter) {
        look.animation = "Patroling";
        look.track = 1;
    }
    return look;
}

void LobbyView::RefreshPatrolButton(int elapsed) {
    const PatrolLook look = PatrolLookAt(elapsed);
    if (Btn_PatrolRedDot) Btn_PatrolRedDot->SetActive(look.redDot);
    if (eng::Image* image = Btn_Patrol ? Btn_Patrol->Owner().GetComp<eng::Image>() : nullptr)
        image->SetColor({1, 1, 1, look.imageAlpha});
    if (Btn_PatrolSkeleton) {
        Btn_PatrolSkeleton->Owner().SetActive(look.skeleton);
        // A null animation, meaning under 12 hours, starts nothing; the skeleton object has just
        // been switched off.
        if (look.animation) Btn_PatrolSkeleton->State().Play(look.track, look.animation, true);
    }
}

void LobbyView::OfferFirstPurchase() {
    const User* user = LoginUser();
    // No offer without login data, when firstRecharge is 2, or while the first level's record is
    // under 180 s.
    if (!user || user->firstRecharge == 2 || FirstLevelRecord() < 180) return;
    // The right column's background is refreshed from the callback, after the button's own refresh
    // has reported back. The Ref covers a view destroyed in between.
    RefreshFirstPurchaseBtn([self = eng::Ref<LobbyView>(this)] {
        if (self) self->RefreShBtnBG(self->BtnRightBG.Get());
    });
}

void LobbyView::StartLevelUpReward() {
    if (!RoutineHost(*this).StartRoutine(IEReceiveLvReward()).Running())
        GameDebug::LogError("LobbyView: the level-up reward routine could not start");
}

eng::Routine LobbyView::IEReceiveLvReward() {
    AccountManager* server = AccountManager::Instance();
    // Waits until no other request holds the server lock, then until no panel is open, before
    // asking for the reward.
    co_await eng::WaitUntil([server] { return !server->Lock; });
    co_await eng::WaitUntil([] { return !PanelActive(); });

    // Each routine keeps its own outcome: two level-ups in a row run two.
    auto outcome = std::make_shared<int>(0);  // 1 granted, -1 refused or given up
    // The callbacks share ownership of the result, so a late reply writes to live memory even if
    // this routine has already been stopped.
    server->ReceiveLvReward([outcome] { *outcome = 1; }, [outcome] { *outcome = -1; });
    // The wait holds a plain pointer: the frame keeps `outcome` alive, and a
    // co_await temporary owning a shared count is destroyed twice by GCC 12.
    const int* replied = outcome.get();
    // Needs both an outcome and a released lock, so the panel does not open while a request is
    // still holding the server.
    co_await eng::WaitUntil([server, replied] { return *replied != 0 && !server->Lock; });
    if (*outcome < 0) {
        GameDebug::LogError("LobbyView: the level reward was not granted; no level-up panel");
        co_return;
    }
    co_await eng::WaitUntil([] { return !PanelActive(); });
    const auto& reply = server->LevelUpRewardData;
    if (auto* panel = PanelOf<LevelUpPanel>(&LobbyUIController::LevelUpPanel))
        panel->OpenPanel(reply && reply->body ? reply->body->reward.get() : nullptr);
    // The unlock tip waits until the level-up panel is closed, so the two do not overlap.
    co_await eng::WaitUntil([] { return !PanelActive(); });
    OpenUnlockTip(1);
    co_await eng::NextFrame();
}

eng::Routine LobbyView::AtoGetReward() {
    IsAtoGetRewards = true;
    // Must be reset before GetReward, which can set it to true within the call when there is
    // nothing to claim; resetting it afterwards would leave the wait below hanging.
    getFinish = false;
    GetReward(1);
    co_await eng::WaitUntil([this] { return getFinish; });
    OpenBoxPanel* box = PanelOf<OpenBoxPanel>(&LobbyUIController::OpenBoxPanel);
    const eng::Shared<Reward> all = _allRewards.empty() ? nullptr : RewardProcesseData::GetAllReward(_allRewards);
    if (!all || !box) {
        // With nothing to show, no panel will close later to clear the flag, so it is cleared at
        // once. Otherwise it stays true until the chest panel runs AcClose.
        IsAtoGetRewards = false;
    } else {
        eng::Ref<LobbyView> self = this;
        box->AcClose = [self] {
            if (self) self->IsAtoGetRewards = false;
        };
        box->OpenPanel(*all, nullptr);
    }
    co_await eng::NextFrame();
}

// Handles one box and then calls itself for the next, directly or from the reply, so claims go out
// one at a time. Each way the run can end sets getFinish, which AtoGetReward waits for.
void LobbyView::GetReward(int indexBox) {
    // Gives a zero-based map index, held at 0 or above. With LockLevelCount 5 it is 4, or 3 if a
    // new map was just unlocked; the server is sent b + 1, so level 5 or 4.
    const int last = PlayerData::IsUnlockNewMap ? PlayerData::LockLevelCount - 2 : PlayerData::LockLevelCount - 1;
    const int b = last < 1 ? 0 : last;
    const auto& map = PlayerData::AllLevelMap;
    if (indexBox < 1 || indexBox > 3 || b >= int(map.size()) || !map[std::size_t(b)]) {
        GameDebug::LogError(fmt::format("LobbyView: no record box {} of map entry {}", indexBox, b));
        getFinish = true;
        return;
    }
    // A shared copy, also captured by the callback, keeps the entry alive so its box can be marked
    // after the view has gone or the list has changed.
    const std::shared_ptr<ItemData> entry = map[std::size_t(b)];
    const std::string& state = entry->box[std::size_t(indexBox - 1)];
    // State "1" is claimed and "2" is passed over; another state ends the run. With "2", "1", "0"
    // the first box is skipped, the second claimed, and the third stops it.
    if (state == "1") {
        eng::Ref<LobbyView> self = this;
        AccountManager::Instance()->ReceiveLevelAward(
            b + 1, indexBox,
            [self, entry, indexBox] {
                const auto& reply = AccountManager::Instance()->ReceiveLevelAwardData;
                if (reply && reply->body && reply->body->reward) {
                    PlayerData::AnalysisGet(*reply->body->reward, 49);
                    if (self) self->_allRewards.push_back(reply->body->reward);
                }
                // Boxes 1, 2 and 3 map to positions 1, 3 and 5. The box is marked "2" before the
                // next claim, even when the reply carries no reward.
                entry->RefreshAccountBoxData(indexBox * 2 - 1, "2");
                entry->RefreshData();
                if (!self) return;
                if (indexBox < 3)
                    self->GetReward(indexBox + 1);
                else
                    self->getFinish = true;
            },
            [self] {
                // A refused claim ends the run with what was claimed so far.
                if (self) self->getFinish = true;
            });
    } else if (state == "2" && indexBox < 3) {
        GetReward(indexBox + 1);
    } else {
        getFinish = true;
    }
}
