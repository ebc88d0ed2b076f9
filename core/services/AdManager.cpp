/*
 * Runs the rewarded-ad cycle: load an ad, show it on request, pay the stored action when the SDK
 * reports a valid reward, then load the next. The manager holds one ad plus one pending reward
 * (click), one pending failure (failact) and the position asked for (adFrom); the SDK listeners
 * below work on these fields through a Ref to the manager. A failure action has to be registered
 * before the ad is requested, because a request that finds no ad fails within the same call. Each
 * pending action is cleared before it is run, so it runs at most once.
 */
#include "core/services/AdManager.h"

#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/services/AnalysisManager.h"
#include "core/services/ThreadManager.h"
#include "engine/log/Log.h"
#include "engine/res/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <fmt/format.h>

// Stays 0 until OnCreate stores the creating thread's id, so OnMainThread gives a meaningful
// answer only after that.
int AdManager::mainThreadId = 0;
int AdManager::mNextPlayAgainCount = 0;
// Handed to the SDK with each load request to choose where its callbacks run; the thread flag in
// the log lines shows the outcome.
bool AdManager::callbackOnMainThread = true;

namespace {

constexpr const char* kNoAd = "rewardVideoAd not ready: a new ad is being loaded";

void Info(const std::string& line) { eng::Log::Info(line); }
void Error(const std::string& line) { eng::Log::Error(line); }

// Short form for the listeners' log lines, giving the text "True" or "False" for the thread the
// callback arrived on.
std::string Flag() { return AdManager::OnMainThread(); }

}  // namespace

std::string AdManager::OnMainThread() { return ThreadManager::CurrentThreadId() == mainThreadId ? "True" : "False"; }

// Calls the ZarnBehaviour step directly, passing over ZarnSingleton's own. The thread that runs
// this becomes the one OnMainThread compares with, so the manager has to be created on the main
// thread.
void AdManager::OnCreate() {
    ZarnBehaviour::OnCreate();
    Owner().KeepAcrossLoads();
    eng::Time::SetTargetFrameRate(60);
    mainThreadId = ThreadManager::CurrentThreadId();
}

void AdManager::InitializeSDK() {
    // The callback may come after the manager is destroyed, so it holds a Ref and checks it
    // instead of capturing this. Analytics is started outside that check and so does not depend on
    // the manager still being there.
    eng::Ref<AdManager> self(this);
    eng::AdSdk::Init([self](bool success, const std::string& message) {
        Info(fmt::format("ad sdk start finished: success={} message={}", success, message));
        if (AdManager* m = self.Get()) m->LoadRewardAd();
        AnalysisManager::Instance()->initAnalysic();
    });
}

// Replaces any earlier failure action. Call it before IsVip or ShowRewardVideo, since the no-ad
// path runs the action before those return.
void AdManager::FailAction(std::function<void()> action) { Instance()->failact = std::move(action); }

// With MonthCardPro at 1 the action runs inside this call: no ad is shown, no event is sent and
// the pending click is not touched. Any other value goes through ShowRewardVideo, where the action
// waits for a valid reward.
void AdManager::IsVip(int Id, std::function<void()> action) {
    if (PlayerData::MonthCardPro == 1) {
        if (action) action();
        return;
    }
    Instance()->ShowRewardVideo(Id, std::move(action));
}

// Reads the level at the moment of sending and turns both numbers into text, so position 7 at
// level 12 goes out as level_int "12" and ad_position "7".
void AdManager::SendAdEvent(const std::string& eventName, int position) {
    AnalysisManager::Instance()->Analysis(eventName, {{"level_int", std::to_string(GameData::level_int)},
                                                      {"ad_type", "rv"},
                                                      {"ad_position", std::to_string(position)}});
}

void AdManager::ShowRewardVideo(int _adFrom, std::function<void()> act) {
    // Stored before Show, so the reward callback finds the action of this request.
    click = std::move(act);
    SendAdEvent("ad_button_click", _adFrom);
    // Remembered because the listeners send their events later and the SDK callbacks carry no
    // position.
    adFrom = _adFrom;
    if (rewardAd) {
        rewardAd->Show();
        return;
    }
    // The load only starts here; its result reaches OnRewardVideoAdLoad. This request does not
    // wait for it: the failure path below drops click, so the ad being loaded serves a later
    // request.
    LoadRewardAd();
    Error(kNoAd);
    // With no ad ready the caller's failure path runs, so nobody waits forever.
    RunFailureOnce();
}

void AdManager::RunFailureOnce() {
    // Used once: a later error must not run an old caller's failure again.
    auto fail = std::move(failact);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    failact = nullptr;
    click = nullptr;
    // Called last, from a local copy: the action may register a new failure or request another ad,
    // and clearing the fields afterwards would wipe out what it had just set.
    if (fail) fail();
}

// Unlike ShowRewardVideo, this sends no click event and leaves adFrom as it was; the event name is
// ignored.
void AdManager::ShowRewardedAd(const std::string& /*eventName*/, std::function<void()> data) {
    click = std::move(data);
    if (rewardAd)
        rewardAd->Show();
    else
        Error(kNoAd);
}

// The code id and user id come from settings, with the literals as fallbacks; the remaining fields
// are fixed, including the 1080 by 1920 portrait size.
eng::AdRequest AdManager::BuildRequest() {
    eng::AdRequest r;
    r.codeId = eng::Settings::Get("ads.code_id", "286553035");
    r.supportDeepLink = true;
    r.imageWidth = 1080;
    r.imageHeight = 1920;
    r.userId = eng::Settings::Get("ads.user_id", "user123");
    r.mediaExtra = "media_extra";
    r.orientation = 1;
    return r;
}

void AdManager::LoadRewardAd() {
    // Only one ad is held, so the old one is disposed of before a new one is requested. From here
    // until OnRewardVideoAdLoad stores the result, rewardAd is empty and ShowRewardVideo takes its
    // no-ad path.
    if (rewardAd) {
        rewardAd->Dispose();
        rewardAd.reset();
    }
    // The loader object is created on the first load and reused; the listener is made anew for
    // each request.
    if (!adNative) adNative = eng::AdSdk::CreateAdNative();
    eng::AdSdk::RequestPermissionIfNecessary();
    adNative->LoadRewardVideoAd(BuildRequest(), std::make_shared<RewardVideoAdListener>(this), callbackOnMainThread);
}

// --- loading -------------------------------------------------------------------

void RewardVideoAdListener::OnError(int /*code*/, const std::string& message) {
    Error(fmt::format("OnRewardError: {}  on main thread: {}", message, Flag()));
    AdManager* m = example.Get();
    if (!m) return;
    m->LoadRewardAd();
    // Tells a waiting caller that its ad failed. With no failure action registered, it only drops
    // the pending click.
    m->RunFailureOnce();
}

void RewardVideoAdListener::OnRewardVideoAdLoad(std::shared_ptr<eng::RewardAd> ad) {
    auto info = ad->GetMediaExtraInfo();
    Info("OnRewardVideoAdLoad info:  expireTimestamp=" + info["expireTimestamp"] +
         ",materialMetaIsFromPreload=" + info["materialMetaIsFromPreload"]);
    Info(fmt::format("OnRewardVideoAdLoad on main thread: {}", Flag()));
    AdManager* m = example.Get();
    if (!m) return;
    // All listeners are attached before the ad is stored in rewardAd, so ShowRewardVideo cannot
    // show an ad whose reward would go unheard.
    ad->SetInteractionListener(std::make_shared<RewardAdInteractionListener>(m));
    ad->SetAgainInteractionListener(std::make_shared<RewardAgainAdInteractionListener>(m));
    ad->SetDownloadListener(std::make_shared<AppDownloadListener>(m));
    ad->SetPlayAgainController(std::make_shared<RewardAdPlayAgainController>());
    // Leaves ad empty, so any further use of the loaded ad must go through m->rewardAd.
    m->rewardAd = std::move(ad);
    // A load has no position of its own: adFrom still holds that of the last ShowRewardVideo, or 0
    // if there has been none.
    m->SendAdEvent("ad_play", m->adFrom);
}

void RewardVideoAdListener::OnRewardVideoCached() {
    Info(fmt::format("OnRewardVideoCached  on main thread: {}", Flag()));
}

void RewardVideoAdListener::OnRewardVideoCached(std::shared_ptr<eng::RewardAd>) {
    Info(fmt::format("OnRewardVideoCached RewardVideoAd ad on main thread: {}", Flag()));
}

// --- the ad being shown ------------------------------------------------------------

void RewardAdInteractionListener::OnAdShow() { Info(fmt::format("rewardVideoAd show  on main thread: {}", Flag())); }

void RewardAdInteractionListener::OnAdVideoBarClick() {
    Info(fmt::format("rewardVideoAd bar click  on main thread: {}", Flag()));
}

void RewardAdInteractionListener::OnAdClose() {
    Info(fmt::format("rewardVideoAd close  on main thread: {}", Flag()));
    AdManager* m = example.Get();
    if (!m) return;
    // Releases the closed ad first, so LoadRewardAd finds the slot empty and skips its own
    // disposal.
    if (m->rewardAd) {
        m->rewardAd->Dispose();
        m->rewardAd.reset();
    }
    m->LoadRewardAd();
}

void RewardAdInteractionListener::OnVideoSkip() {
    Info(fmt::format("rewardVideoAd skip  on main thread: {}", Flag()));
    if (AdManager* m = example.Get()) m->LoadRewardAd();
}

void RewardAdInteractionListener::OnVideoComplete() {
    Info(fmt::format("rewardVideoAd complete  on main thread: {}", Flag()));
    if (AdManager* m = example.Get()) m->LoadRewardAd();
}

void RewardAdInteractionListener::OnVideoError() {
    Error(fmt::format("rewardVideoAd error  on main thread: {}", Flag()));
    AdManager* m = example.Get();
    if (!m) return;
    m->LoadRewardAd();
    m->RunFailureOnce();
}

// Logs only. The reward is paid in OnRewardArrived, so paying here as well would grant it twice.
void RewardAdInteractionListener::OnRewardVerify(bool verify, int amount, const std::string& name, int /*type*/,
                                                 float /*propose*/) {
    Info(fmt::format("rewardVideoAd verify:{} amount:{} name:{} on main thread: {}", verify ? "True" : "False",
                     amount, name, Flag()));
}

void RewardAdInteractionListener::OnRewardArrived(bool valid, int rewardType,
                                                  const std::map<std::string, std::string>& extraInfo) {
    std::string extra;
    // Joins the pairs in key order, each closed by a semicolon: a=1 and b=2 give "a=1;b=2;".
    for (const auto& [k, v] : extraInfo) extra += k + "=" + v + ";";
    Info(fmt::format("OnRewardArrived verify:{} rewardType:{} extraInfo:{} on main thread: {}",
                     valid ? "True" : "False", rewardType, extra, Flag()));
    AdManager* m = example.Get();
    if (!m) return;
    if (valid) {
        // Used once: the reward must not be granted again by a later ad.
        auto reward = std::move(m->click);
        m->click = nullptr;
        // The request has succeeded, so its failure action is dropped too; otherwise a later ad
        // error would report a failure for a reward already paid.
        m->failact = nullptr;
        // Runs from the local copy after both fields are empty, so a reward action that requests
        // another ad keeps its new click and failact.
        if (reward) reward();
    }
    m->SendAdEvent("ad_succes", m->adFrom);
}

// --- the play-again ad only logs ---------------------------------------------------------

void RewardAgainAdInteractionListener::OnAdShow() {
    Info(fmt::format("again rewardVideoAd show  on main thread: {}", Flag()));
}
void RewardAgainAdInteractionListener::OnAdVideoBarClick() {
    Info(fmt::format("again rewardVideoAd bar click  on main thread: {}", Flag()));
}
void RewardAgainAdInteractionListener::OnAdClose() { Info("OnAdClose"); }
void RewardAgainAdInteractionListener::OnVideoSkip() {
    Info(fmt::format("again rewardVideoAd skip  on main thread: {}", Flag()));
}
void RewardAgainAdInteractionListener::OnVideoComplete() {
    Info(fmt::format("again rewardVideoAd complete  on main thread: {}", Flag()));
}
void RewardAgainAdInteractionListener::OnVideoError() {
    Error(fmt::format("again rewardVideoAd error  on main thread: {}", Flag()));
}
void RewardAgainAdInteractionListener::OnRewardVerify(bool verify, int amount, const std::string& name, int,
                                                      float) {
    Info(fmt::format("again rewardVideoAd verify:{} amount:{} name:{} on main thread: {}", verify ? "True" : "False",
                     amount, name, Flag()));
}
// Leaves click and failact alone, so a valid answer for the repeated ad pays nothing; the extra
// info is not logged either.
void RewardAgainAdInteractionListener::OnRewardArrived(bool valid, int rewardType,
                                                       const std::map<std::string, std::string>&) {
    Info(fmt::format("again OnRewardArrived verify:{} rewardType:{} on main thread: {}", valid ? "True" : "False",
                     rewardType, Flag()));
}

// --- downloads ------------------------------------------------------------------------

void AppDownloadListener::OnDownloadActive(long total, long current, const std::string& file, const std::string& app) {
    Info(fmt::format("download active {}/{} {} {}", current, total, file, app));
}
void AppDownloadListener::OnDownloadPaused(long total, long current, const std::string& file, const std::string& app) {
    Info(fmt::format("download paused {}/{} {} {}", current, total, file, app));
}
void AppDownloadListener::OnDownloadFailed(long total, long current, const std::string& file, const std::string& app) {
    Error(fmt::format("download failed {}/{} {} {}", current, total, file, app));
}
void AppDownloadListener::OnDownloadFinished(long total, const std::string& file, const std::string& app) {
    Info(fmt::format("download finished {} {} {}", total, file, app));
}
void AppDownloadListener::OnInstalled(const std::string& file, const std::string& app) {
    Info(fmt::format("installed {} {}", file, app));
}

void RewardAdPlayAgainController::GetPlayAgainCondition(int nextPlayAgainCount,
                                                        std::function<void(eng::PlayAgainInfo)> callback) {
    Info("Reward GetPlayAgainCondition");
    // Kept in a static, so the last count is shared by all controllers and remains readable after
    // the ad that reported it is gone.
    AdManager::mNextPlayAgainCount = nextPlayAgainCount;
    if (callback) callback({true, "???", "??" + std::to_string(nextPlayAgainCount)});
}
