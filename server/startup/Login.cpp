/*
 * Runs the first scene from the logo to the lobby or the first battle. Each stage starts the next
 * from its own completion: logo fade, config tables, version check, channel login, platform login,
 * data chain, player build, unlock checks and finally Go. A stage that neither continues nor shows
 * something would therefore leave the player stuck, which is why the failure paths offer a retry,
 * show an error or skip ahead. AccountManager holds the replies that later stages read, and
 * systemIndex and ActiveIndex keep the place of the two unlock walks while a reply is awaited.
 */
#include "server/startup/Login.h"

#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RwardItem.h"

#include "core/player/GameData.h"
#include "core/player/GlabolData.h"
#include "core/player/PlayerData.h"
#include "core/services/AdManager.h"
#include "core/services/AndroidAPI.h"
#include "core/services/GameDebug.h"
#include "core/services/UIConst.h"
#include "core/services/WordsLibrary.h"
#include "core/tables/TabGet.h"
#include "core/tables/TabManager.h"
#include "core/tables/Template/static_activity_config.h"
#include "core/tables/Template/static_language_list.h"
#include "core/tables/Template/static_level_info.h"
#include "engine/res/App.h"
#include "engine/res/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "server/http/AccountManager.h"
#include "server/startup/GameEntry.h"
#include "server/startup/LoadingLevelMap.h"
#include "server/startup/LoadingScenes.h"
#include "server/startup/LogoFxs.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

namespace {

constexpr float kBarFillSeconds = 0.25f;

// The data chain after the platform login: each request is sent from the
// reply of the one before; after a reply the bar fills (when it has a value),
// then the line is logged. The last row is sent only to novice sign-in players.
struct ChainStep {
    void (AccountManager::*send)(AccountManager::Action, AccountManager::Failure);
    float fill;  // 0: none
    const char* log;
};
// The row number is the step that SendChainStep counts through, so the order here is the order of
// the requests. A fill must be larger than those before it, or the bar would run backwards.
constexpr ChainStep kChain[] = {
    {&AccountManager::getEventTrackingData, 0, "加载登录数据完成"},
    {&AccountManager::GetStoreData, 0.45f, "加载商店数据完成"},
    {&AccountManager::GetSignInData, 0.68f, "加载签到数据完成"},
    {&AccountManager::GetGrowthFundData, 0.88f, "加载成长基金数据完成"},
    {&AccountManager::GetPatrolData, 0, "加载巡逻数据完成"},
    {&AccountManager::GetMailData, 0, "加载邮件数据完成"},
    {&AccountManager::GetTaskData, 0, "加载任务数据完成"},
    {&AccountManager::GetNovice7TaskData, 0, "加载新手任务数据完成"},
    {&AccountManager::GetArtifactData, 0, "加载宝物博物馆数据完成"},
    {&AccountManager::GetDailyDealData, 0, "加载每日特惠商店数据完成"},
    {&AccountManager::GetMonthCardData, 0, "加载月卡数据完成"},
    {&AccountManager::GetCharacterMapData, 0, "加载图鉴数据完成"},
    {&AccountManager::GetPopupGiftPack, 0, "加载弹出礼包数据成功"},
    {&AccountManager::GetNoviceSignInData, 0, "加载新手签到数据完成"},
};
// Index of the last of the 14 rows, and also the end mark of the chain. A new row goes before the
// novice sign-in row, and this number then has to grow with it; otherwise the wrong row becomes
// conditional and the last one is not sent.
constexpr int kNoviceSignInStep = 13;
constexpr const char* kDataFailedText = "Your game data could not be loaded";
constexpr const char* kLoginRefusedText = "The server refused the login";

// Each link of the reply may be missing, so each is tested. The pointer is borrowed from the reply
// in AccountManager; fetch it anew after a request instead of keeping it.
const User* LoginUser() {
    const auto& login = AccountManager::Instance()->LoginData;
    return login && login->body && login->body->user ? login->body->user.get() : nullptr;
}

const LoginGameData* LoginGame() {
    const auto& login = AccountManager::Instance()->LoginData;
    return login && login->body && login->body->gameData ? login->body->gameData.get() : nullptr;
}

bool SystemUnlocked(int systemId) {
    const LoginGameData* game = LoginGame();
    // Without a login reply or an unlock list a system counts as locked.
    if (!game || !game->systemUnlock) return false;
    const auto& ids = *game->systemUnlock;
    return std::find(ids.begin(), ids.end(), systemId) != ids.end();
}

// The first descendant of that name, depth first, inactive ones included.
eng::SceneObject* FindDescendant(const eng::SceneObject& root, std::string_view name) {
    for (eng::SceneObject* child : root.Children()) {
        if (child->Name() == name) return child;
        if (eng::SceneObject* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

// A missing object is logged and gives null, so callers must test the result and go on without the
// picture.
eng::Image* ImageNamed(const eng::SceneObject& root, std::string_view name) {
    eng::SceneObject* o = FindDescendant(root, name);
    if (!o) {
        GameDebug::LogError(fmt::format("Login: the first scene has no '{}'", name));
        return nullptr;
    }
    return o->GetComp<eng::Image>();
}

// One reward cell of the update tip: the lobby's reward cell, not clickable.
void AddRewardCell(eng::SceneObject& parent, int itemId, int count) {
    RwardItem* cell = RwardItem::Make(RwardItem::kTemplate, parent);
    if (!cell) return;
    cell->Owner().SetName("RwardItem");
    cell->initData(itemId, count, false);
}

}  // namespace

void Login::OnCreate() { s_Instance = this; }

void Login::OnDestroyed() {
    // Cleared only while it still points here: a newer Login may have taken the slot before this
    // one is destroyed.
    if (s_Instance.Get() == this) s_Instance.Reset();
}

void Login::OnFirstFrame() {
    if (btn_Go) btn_Go->OnClickEvent().AddListener([this] { OnClickBtnGo(); });
    if (btn_Close) btn_Close->OnClickEvent().AddListener([this] { OnClickBtnClose(); });
    // CallLater refers to these two by name, so the strings must match those used in OnClickBtnGo
    // and RunUnlockChecks.
    RegisterMethod("CloseGoTip", [this] { CloseGoTip(); });
    RegisterMethod("Go", [this] { Go(); });
    if (trans_HealthTips) trans_HealthTips->SetActive(true);
    if (tex_ShowVersion) tex_ShowVersion->SetText(eng::App::Version());
    FadeLogo();
}

void Login::FadeLogo() {
    eng::Image* logo = ImageNamed(Owner(), "Logo");
    // With no logo there is no fade whose end could start the next stage, so the tables load at
    // once.
    if (!logo) {
        LoadTables();
        return;
    }
    if (auto* jingle = logo->GetComp<LogoFxs>()) jingle->Play();
    eng::Ref<eng::Image> ref(logo);
    // The second fade goes from 1 to 1 and serves as a pause: 1.0 + 0.5 + 1.0 gives 2.5 seconds
    // before LoadTables runs.
    eng::UiTweens::Fade(*logo, 1, 1.0f)->WhenDone([this, ref] {
        if (!ref) return;
        eng::UiTweens::Fade(*ref, 1, 0.5f)->WhenDone([this, ref] {
            if (!ref) return;
            eng::UiTweens::Fade(*ref, 0, 1.0f)->WhenDone([this] { LoadTables(); });
        });
    });
}

void Login::LoadTables() {
    // The outcome is taken from the return value, so the callback has nothing to do.
    if (!TabManager::ThreadLoad([] {})) {
        ShowLoadError(TabManager::LoadError());
        return;
    }
    // The rename check needs the word list; a missing list is logged and passes every name.
    WordsLibrary::Init();
    eng::Image* bg = ImageNamed(Owner(), "bg");
    for (const char* name : {"gameLogo", "bg1"})
        if (eng::Image* i = ImageNamed(Owner(), name)) eng::UiTweens::Fade(*i, 1, 2.0f);
    if (image) eng::UiTweens::Fade(*image, 0, 2.0f);
    // The fade of "bg" is the one that carries the start onward; the others run beside it for the
    // same 2 seconds. If "bg" is missing, the next stage is called directly.
    if (!bg) {
        OnBackdropShown();
        return;
    }
    eng::UiTweens::Fade(*bg, 1, 2.0f)->WhenDone([this] { OnBackdropShown(); });
}

// Without its data the game cannot go on: say so on the first screen and stop
// there, instead of waiting for a server reply that nothing will ask for.
void Login::ShowLoadError(const std::string& error) {
    GameDebug::LogError("Login: the config tables did not load; the start stops here");
    // Keeps the small print to one line. Without a line break find returns npos, and substr then
    // takes the whole text.
    std::string firstLine = error.substr(0, error.find('\n'));
    ShowErrorScreen(fmt::format("The game data could not be loaded.\nPlease reinstall the game.\n\n<size=22>{}</size>",
                                firstLine),
                    false);
}

// The player state could not be built from the replies. Replies that were
// missing a part may come whole on a second try of the data chain; an account
// level beyond the shipped tables will not, so that one only says so.
void Login::ShowEntryError(PlayerData::InitResult why) {
    if (why == PlayerData::InitResult::NoAccountLevel) {
        GameDebug::LogError("Login: the account level is not in the game data; the start stops here");
        ShowErrorScreen(fmt::format("The game data could not be loaded.\nPlease reinstall the game.\n\n"
                                    "<size=22>no table row for account level {}</size>",
                                    LoginGame() ? LoginGame()->lv : 0),
                        false);
        return;
    }
    ShowErrorScreen("Your game data could not be loaded from the server.\n\n<size=22>a start-up reply was "
                    "incomplete</size>",
                    true);
}

// Swaps the health tips for the error text. The button is shown and wired only when a second try
// can help.
void Login::ShowErrorScreen(const std::string& text, bool offerRetry) {
    if (tex_LoadError) tex_LoadError->SetText(text);
    if (btn_LoadRetry) {
        btn_LoadRetry->Owner().SetActive(offerRetry);
        // The screen can come up again after a failed retry; without this one click would start
        // the data chain twice.
        btn_LoadRetry->OnClickEvent().RemoveAllListeners();
        if (offerRetry) {
            eng::Ref<Login> self(this);
            btn_LoadRetry->OnClickEvent().AddListener([self] {
                if (!self) return;
                if (self->obj_LoadError) self->obj_LoadError->SetActive(false);
                if (self->trans_HealthTips) self->trans_HealthTips->SetActive(true);
                // The whole chain is requested again from the platform login on, so the bar goes
                // back to the value BeginLogin gave it. StartDataChain also sets ExitQuits again,
                // which HandOver had cleared.
                self->FillBar(0.2f);
                self->StartDataChain();
            });
        }
    }
    if (obj_LoadError) obj_LoadError->SetActive(true);
    if (trans_HealthTips) trans_HealthTips->SetActive(false);
}

void Login::OnBackdropShown() {
    if (image) image->Owner().SetActive(false);
    // Has to come before IEInit, which waits for Lock to clear and then reads VersionData.
    AccountManager::Instance()->CheckVersion();
    StartRoutine(IEInit());
}

eng::Routine Login::IEInit() {
    co_await eng::WaitUntil([] { return !AccountManager::Instance()->Lock; });
    const auto& reply = AccountManager::Instance()->VersionData;
    // If the version reply is missing or incomplete, no tip is shown and the start goes on.
    if (reply && reply->body && reply->body->version) {
        const Version& v = *reply->body->version;
        ShowVersionTip(v.newestVersion, v.versionType, v.versionDesc, v.reward ? v.reward->diamond : 0);
    }
    // Passes at once when no tip was opened. In this class only OnClickBtnClose hides the tip, and
    // its button is shown for version type 2 alone, so with type 1 the start stays here.
    co_await eng::WaitUntil([this] { return !obj_UpdateTip || !obj_UpdateTip->ActiveSelf(); });

    co_await WaitChannelLogin();

    BeginLogin();
}

// Reached once, after WaitChannelLogin has returned. Retries enter further down, at StartDataChain
// or SendPlatformLogin, so the ad SDK is not initialised again by them.
void Login::BeginLogin() {
    AdManager::Instance()->InitializeSDK();
    GameDebug::LogShowy("进入游戏");
    FillBar(0.2f);
    if (imageBarBg) imageBarBg->Owner().SetActive(true);
    StartDataChain();
}

// A tip's Exit that only closed it would leave the chain, and the player, on
// the progress bar for good: until the hand-over Exit quits and Retry goes on.
void Login::StartDataChain() {
    AccountManager::Instance()->ExitQuits = true;
    SendPlatformLogin();
}

// Retry calls this method again and not StartDataChain, because ExitQuits stays set until
// HandOver. Success starts the chain at row 0.
void Login::SendPlatformLogin() {
    eng::Ref<Login> self(this);
    // A refused login would otherwise end the start with nothing on the screen.
    AccountManager::Instance()->Init(
        [self] {
            if (self) self->SendChainStep(0);
        },
        [self] {
            UIConst::ShowServerTip(kLoginRefusedText, 2, [self] {
                if (self) self->SendPlatformLogin();
            });
        });
}

// The channel SDK may never answer, or answer with a text that holds no
// login: after the time-out (setting login.timeout, seconds) or such an
// answer, a tip offers to ask again.
eng::Routine Login::WaitChannelLogin() {
    // One pass is one attempt: ask the SDK, wait for an answer or the time-out, and on failure
    // wait for the player to press Retry.
    for (;;) {
        AndroidAPI* api = AndroidAPI::Instance.Get();
        if (!api) {
            GameDebug::LogError("Login: the first scene has no AndroidAPI; the channel login cannot start");
            // Ends only this routine; IEInit then goes on to BeginLogin without a channel login.
            co_return;
        }
        // Reset before asking, as a failure left from the previous pass would end the new wait
        // immediately.
        api->IsLoginFailed = false;
        api->InitAndroidAPI();
        const double timeout = eng::Settings::GetFloat("login.timeout", 15.0f);
        // Unscaled, because an open tip sets the time scale to 0 and would freeze a scaled clock.
        // With the default of 15, a request made at 100.0 is given up at 115.0.
        const double since = eng::Time::UnscaledNow();
        co_await eng::WaitUntil([api, since, timeout] {
            return api->IsOnLoginFinish || api->IsLoginFailed || eng::Time::UnscaledNow() - since >= timeout;
        });
        // Tested before the failure cases, so a login that arrives in the same frame as the
        // time-out still counts.
        if (api->IsOnLoginFinish) co_return;

        GameDebug::LogError(api->IsLoginFailed ? "Login: the channel login failed"
                                               : "Login: the channel login did not answer in time");
        OfferChannelLoginRetry(api->IsLoginFailed);
        // The flag is set by the tip's Retry; OfferChannelLoginRetry clears it first, so an
        // earlier press does not count for this tip.
        co_await eng::WaitUntil([this] { return retryChannelLogin_; });
    }
}

// Kept out of the routine: its awaited expressions hold only trivial captures.
void Login::OfferChannelLoginRetry(bool failed) {
    retryChannelLogin_ = false;
    eng::Ref<Login> self(this);
    UIConst::ShowServerTip(failed ? "The login failed" : "The login did not answer", 2, [self] {
        if (self) self->retryChannelLogin_ = true;
    });
}

// Sends one row and calls itself with the next number from the reply, so only one request of the
// chain is under way at a time. After row 12 comes 13: with noviceSignIn equal to 1 it is sent,
// otherwise the step becomes 14 and the chain hands over.
void Login::SendChainStep(int step) {
    if (step == kNoviceSignInStep) {
        const User* user = LoginUser();
        if (!user || user->noviceSignIn != 1) step = kNoviceSignInStep + 1;
    }
    if (step > kNoviceSignInStep) {
        HandOver();
        return;
    }
    const ChainStep& row = kChain[step];
    // Replies can arrive after this scene has gone; the Ref is tested before the object is used.
    eng::Ref<Login> self(this);
    auto onReply = [self, step] {
        if (!self) return;
        if (kChain[step].fill > 0) self->FillBar(kChain[step].fill);
        GameDebug::LogShowy(kChain[step].log);
        self->SendChainStep(step + 1);
    };
    // The event-tracking data has no tip of its own, and a refused request
    // (or one given up on) has none either: without this the chain would stop
    // here for good, with nothing on the screen to say so.
    auto onFailure = [self, step] {
        UIConst::ShowServerTip(step == 0 ? AccountManager::kTimeoutText : kDataFailedText, 2, [self, step] {
            // Retry repeats the failed row alone, not the rows before it.
            if (self) self->SendChainStep(step);
        });
    };
    (AccountManager::Instance()->*row.send)(std::move(onReply), std::move(onFailure));
}

// The chain is complete, so ExitQuits is dropped before the player is built. Entry then runs one
// of the two callbacks; if the replies were incomplete, the error screen's Retry leads back to
// StartDataChain.
void Login::HandOver() {
    AccountManager::Instance()->ExitQuits = false;
    eng::Ref<Login> self(this);
    GameEntry::Entry(
        [self] {
            if (self) self->RunUnlockChecks();
        },
        [self](PlayerData::InitResult why) {
            if (self) self->ShowEntryError(why);
        });
}

void Login::RunUnlockChecks() {
    GameDebug::LogShowy("进入游戏");
    eng::Ref<Login> self(this);
    // The checks are nested and not called in a row, because the first two may return while a
    // server reply is still awaited.
    ChackSystem([self] {
        if (!self) return;
        GameDebug::LogShowy("检测普通系统解锁完成");
        self->ChackActiveSystem([self] {
            if (!self) return;
            GameDebug::LogShowy("检测活动系统解锁完成");
            self->ChackGuide([self] {
                if (!self) return;
                GameDebug::LogShowy("检测引导完成");
                // The target lies past full so that the bar surely crosses the 0.98 at which
                // OnFrame sets it to 1. Go follows half a second after the tween has ended.
                self->FillBar(1.1f, [self] {
                    if (self) self->CallLater("Go", 0.5f);
                });
            });
        });
    });
}

// Walks the unlock table and sends at most one request at a time. When a row is due, the method
// sends its request and returns; the reply moves systemIndex on and enters the method again, which
// counts the facts afresh. If row 3 is due, for instance, the walk resumes at row 4 after the
// reply, whether it was accepted or refused.
void Login::ChackSystem(std::function<void()> action) {
    const auto& rows = Template::static_system_unlock::Tables;
    const LoginGameData* game = LoginGame();
    UnlockFacts facts;
    facts.lockLevelCount = PlayerData::LockLevelCount;
    facts.playerLevel = PlayerData::PlayerLevel;
    if (game && game->backpack) {
        for (const auto& entry : *game->backpack) {
            if (!entry) continue;
            // Adds 1 for each matching entry, not the quantity in it. Entries of the types 2, 1
            // and 1 give one equipment entry and two hero entries, which is enough for the rules
            // of systems 9 and 10.
            facts.equipmentEntries += entry->type == 2;
            facts.heroEntries += entry->type == 1;
        }
    }
    for (;; ++systemIndex) {
        // The index is a table key, not a zero-based position: with 14 rows key 14 is still looked
        // up and 15 ends the walk. A level_int of 0 skips the check altogether. The callback must
        // run here too, or the start would stop.
        if (GameData::level_int == 0 || systemIndex > rows.Count()) {
            if (action) action();
            return;
        }
        const Template::static_system_unlock* row = rows.Find(systemIndex);
        if (!row) {
            GameDebug::LogError(fmt::format("ChackSystem: no system-unlock row {}; skipped", systemIndex));
            // Continuing still runs the increment in the loop header, so a skipped row cannot be
            // visited endlessly.
            continue;
        }
        if (SystemUnlocked(row->SystemId)) continue;
        const RowVerdict verdict = CheckSystemRow(*row, facts);
        if (verdict == RowVerdict::NoRule) {
            // Without a rule the walk would stop and the start with it.
            GameDebug::LogError(fmt::format("ChackSystem: no unlock rule for system {}; skipped", row->SystemId));
            continue;
        }
        if (verdict == RowVerdict::Next) continue;
        eng::Ref<Login> self(this);
        auto next = [self, action] {
            if (!self) return;
            // The request leaves the loop by returning, which bypasses the loop's own increment,
            // so the step is made here.
            ++self->systemIndex;
            self->ChackSystem(action);
        };
        AccountManager::Instance()->UnLockSystem(
            row->SystemId,
            [next, line = UnlockLogLine(*row)] {
                GameDebug::LogShowy(line);
                next();
            },
            [next, id = row->SystemId] {
                // The server keeps it locked; the start goes on without it.
                GameDebug::LogError(fmt::format("ChackSystem: system {} stays locked", id));
                next();
            });
        return;
    }
}

// The same resumable walk as ChackSystem, over the activity table, whose keys are the row numbers
// as text. Here the data request is what interrupts the loop.
void Login::ChackActiveSystem(std::function<void()> action) {
    const auto& rows = Template::static_activity_config::Tables;
    for (;; ++ActiveIndex) {
        if (GameData::level_int == 0 || ActiveIndex > rows.Count()) {
            if (action) action();
            return;
        }
        // Handed to the reply callback by value, so that after the last row it finishes instead of
        // stepping on.
        const bool last = ActiveIndex == rows.Count();
        const Template::static_activity_config* row = rows.Find(std::to_string(ActiveIndex));
        auto user = AccountManager::Instance()->LoginData ? AccountManager::Instance()->LoginData->body : nullptr;
        User* u = user && user->user ? user->user.get() : nullptr;
        if (!row || !u || (row->ActivityId != 1 && row->ActivityId != 2)) {
            GameDebug::LogError(fmt::format("ChackActiveSystem: no rule for activity row {}; skipped", ActiveIndex));
        } else {
            // A reference into the login data, not a copy: setting it marks the activity as open
            // for later readers of that reply.
            int32_t& flag = row->ActivityId == 1 ? u->noviceSignIn : u->novice7Task;
            if (ActivityDue(row->ActivityId, row->Chapter, PlayerData::LockLevelCount, flag)) {
                // Set before the request goes out and kept if that fails. As ActivityDue wants a
                // flag of 0, another pass does not request the same activity again.
                flag = 1;
                eng::Ref<Login> self(this);
                auto next = [self, last, action] {
                    if (!self) return;
                    if (last) {
                        if (action) action();
                        return;
                    }
                    ++self->ActiveIndex;
                    self->ChackActiveSystem(action);
                };
                auto opened = [next, line = row->ActivityId == 1 ? "解锁七天签到" : "解锁七天任务"] {
                    GameDebug::LogShowy(line);
                    next();
                };
                // Without its data the activity opens in the lobby later; the start goes on.
                auto failed = [next, id = row->ActivityId] {
                    GameDebug::LogError(fmt::format("ChackActiveSystem: activity {} data not loaded", id));
                    next();
                };
                if (row->ActivityId == 1)
                    AccountManager::Instance()->GetNoviceSignInData(opened, failed);
                else
                    AccountManager::Instance()->GetNovice7TaskData(opened, failed);
                return;
            }
        }
        // Reached when the row has no rule or is not due. The last row must finish here, other
        // rows fall through to the increment.
        if (last) {
            if (action) action();
            return;
        }
    }
}

// Sets the guide mark of the systems in the login's unlock list and continues without waiting. It
// cannot decide between lobby and battle: Go reads "guide_control", a key that GuideKeyOfSystem
// does not return.
void Login::ChackGuide(std::function<void()> action) {
    const LoginGameData* game = LoginGame();
    // Missing props count as 0, which leaves system 14 without its mark.
    const int gene = PlayerData::PropsData ? PlayerData::PropsData->Gene : 0;
    if (game && game->systemUnlock) {
        for (int32_t id : *game->systemUnlock) {
            const std::string key = GuideKeyOfSystem(id, gene);
            if (!key.empty()) PlayerData::NoviceGuide[key] = 1;
        }
    }
    if (action) action();
}

void Login::Go() {
    // A mark of 0 takes the player past the lobby into the first battle, provided the server
    // accepts the start.
    if (PlayerData::NoviceGuide["guide_control"] != 0) {
        GameDebug::LogShowy("进入Lobby场景");
        eng::Scenes::Load("Lobby");
        return;
    }
    AccountManager::Instance()->StartGame(
        1, 1,
        [] {
            GameDebug::LogShowy("第一次进入游戏加载场景");
            // Must be set before the "Loading" scene runs, since LoadingScenes reads it on its
            // first frame.
            LoadingLevelMap::LoadSceneId = 3;
            eng::Scenes::Load("Loading");
            GlabolData::CurMapID = 1;
            PlayerData::NowSelectLevel = 1;
            // Taken only once the server has accepted the battle, so a refused start costs nothing
            // here; without a row for level 1 nothing is taken either.
            if (const auto* level = Template::static_level_info::GetTable(1)) PlayerData::Energy -= level->EnergyCost;
        },
        [] {
            // A battle the server will not start must not leave the player on the
            // start screen for good: the lobby is the way on from there.
            GameDebug::LogError("Login: the first battle did not start; entering the lobby");
            // The start screen has no short tip: the lobby shows the server's reason.
            LobbyUIController::OpenOtherTipOnArrival(AccountManager::Instance()->LastRefusal);
            eng::Scenes::Load("Lobby");
        });
}

// Starts a quarter-second fill towards the amount. Without a bar `done` runs at once, because
// RunUnlockChecks depends on it to reach Go.
void Login::FillBar(float amount, std::function<void()> done) {
    if (!imageBar) {
        if (done) done();
        return;
    }
    GameDebug::LogShowy(fmt::format("progress bar to {}", amount));
    // A reply may come before the previous fill has ended; two tweens would pull the same bar to
    // different values.
    eng::Tweens::StopOf(imageBar.Get());
    auto tween = eng::UiTweens::Fill(*imageBar, amount, kBarFillSeconds);
    if (done) tween->WhenDone(std::move(done));
}

void Login::OnFrame() {
    if (!imageBar || !textBar) return;
    // From 0.98 on the bar is set to full before the text is written, so the label ends on 100 and
    // not on a fraction. At 0.97 nothing is changed.
    if (imageBar->FillAmount() >= 0.98f) imageBar->SetFillAmount(1);
    textBar->SetText(fmt::format("{}%", imageBar->FillAmount() * 100));
}

// Returns true only if the tip was opened. The versions are compared for equality, not order, so
// an installed version newer than the announced one brings up the tip as well. A type other than 1
// or 2 shows nothing.
bool Login::ShowVersionTip(const std::string& newestVersion, int versionType, const std::string& versionDesc,
                           int diamond) {
    if (newestVersion == eng::App::Version()) return false;
    if (versionType != 1 && versionType != 2) return false;
    if (!obj_UpdateTip) return false;

    obj_UpdateTip->SetActive(true);
    if (tex_TipInfo) {
        // The tip always reads the English column, as the release notes are written in it.
        const int row = TabGet::Get_static_language_list_ORDERID(versionDesc);
        const Template::static_language_list* text =
            row != 0 ? Template::static_language_list::GetTable(row, false) : nullptr;
        if (!text)
            GameDebug::LogError(fmt::format("Login: update text '{}' is not in the language table", versionDesc));
        tex_TipInfo->SetText(text ? text->En : std::string());
    }
    if (tex_Version) tex_Version->SetText("v" + newestVersion);
    if (diamond != 0 && trans_Reward) AddRewardCell(*trans_Reward, 2, diamond);
    // Type 1 leaves no way to close the tip, which holds IEInit at its wait; type 2 lets the
    // player go on.
    if (btn_Close) btn_Close->Owner().SetActive(versionType == 2);
    return true;
}

// Only pops up a hint and schedules its closing; the update tip itself stays open.
void Login::OnClickBtnGo() {
    if (!obj_UpdateGoTip) return;
    eng::Transform& t = obj_UpdateGoTip->GetTransform();
    // Shrunk before it is activated, so the hint does not flash at full size before the tween
    // begins.
    t.SetLocalScale({0, 0, 0});
    obj_UpdateGoTip->SetActive(true);
    eng::TransformTweens::Scale(t, 1.0f, 0.2f)->Eased(eng::Ease::OutBack);
    CallLater("CloseGoTip", 2.0f);
}

void Login::CloseGoTip() {
    if (obj_UpdateGoTip) obj_UpdateGoTip->SetActive(false);
}

void Login::OnClickBtnClose() {
    // Hiding the tip is what releases the wait in IEInit.
    if (obj_UpdateTip) obj_UpdateTip->SetActive(false);
}

void Login::OnQuit() { LoadingScenes::SendRunTime(); }

// --- unlock rules -----------------------------------------------------------------

Login::RowVerdict Login::CheckSystemRow(const Template::static_system_unlock& row, const UnlockFacts& facts) {
    if (row.Chapter != 0) {
        if (facts.lockLevelCount > row.Chapter) return RowVerdict::Unlock;
        if (row.Level != 0 && facts.playerLevel >= row.Level) return RowVerdict::Unlock;
        return RowVerdict::Next;
    }
    if (row.Level != 0) return facts.playerLevel >= row.Level ? RowVerdict::Unlock : RowVerdict::Next;
    // Only rows with neither chapter nor level get here; their conditions are fixed by system id.
    switch (row.SystemId) {
        case 1:
            return facts.lockLevelCount >= 2 ? RowVerdict::Unlock : RowVerdict::Next;
        case 9:
            return facts.equipmentEntries >= 1 ? RowVerdict::Unlock : RowVerdict::Next;
        case 10:
            return facts.heroEntries >= 2 ? RowVerdict::Unlock : RowVerdict::Next;
        // Known but not unlocked by this walk. Next passes over it silently, whereas NoRule would
        // log an error.
        case 11:
            return RowVerdict::Next;
        default:
            return RowVerdict::NoRule;
    }
}

std::string Login::UnlockLogLine(const Template::static_system_unlock& row) {
    if (row.Chapter == 0 && row.Level == 0) {
        switch (row.SystemId) {
            case 1:
                return "解锁商店";
            case 9:
                return "解锁武器";
            case 10:
                return "解锁角色";
            // ChackSystem does not get here, as 1, 9 and 10 are the only ids that CheckSystemRow
            // unlocks without a chapter or level.
            default:
                return {};
        }
    }
    return "解锁" + row.SystemDESC;
}

// An empty result means that the system has no guide mark, and ChackGuide leaves the map alone for
// it. System 14 gets its key only with a gene value other than 0.
std::string Login::GuideKeyOfSystem(int systemId, int gene) {
    switch (systemId) {
        case 1:
            return "guide_shop";
        case 3:
            return "guide_talent";
        case 4:
            return "guide_patrol";
        case 7:
            return "guide_goldchallenge";
        case 9:
            return "guide_equipment";
        case 10:
            return "guide_character";
        case 13:
            return "guide_artifact";
        case 14:
            return gene != 0 ? "guide_elite" : std::string();
        default:
            return {};
    }
}

bool Login::ActivityDue(int activityId, int chapter, int lockLevelCount, int flag) {
    if (activityId != 1 && activityId != 2) return false;
    // The chapter itself is not enough: for chapter 2 a count of 3 is due, a count of 2 is not. A
    // flag other than 0 means the activity is not opened again.
    return lockLevelCount > chapter && flag == 0;
}
