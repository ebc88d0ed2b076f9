/*
 * Imitates an ad service with a queue of delayed callbacks: After queues a step, and a loop hook
 * in the Network phase calls RunDue to run those whose time has come. A load takes one step and a
 * successful show two, the second queued when the first runs, so at the default delay of 0.05 s
 * the closing callbacks come at least 0.1 s after Show. The queue, the load counter and the hook
 * id share one static state.
 */
#include "engine/host/AdSdk.h"

#include "engine/res/Settings.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Time.h"

#include <vector>

namespace eng {
namespace {

struct Queued {
    double due;
    std::function<void()> fn;
};

struct AdState {
    std::vector<Queued> queue;
    int loads = 0;
    int hook = 0;
};

AdState& State() {
    static AdState s;
    return s;
}

}  // namespace

void AdSdk::After(std::function<void()> fn) {
    // The hook is added on first use; 0 means there is none yet.
    if (State().hook == 0) State().hook = Loop::AddHook(Phase::Network, [] { AdSdk::RunDue(); });
    const double delay = Settings::GetFloat("ads.delay", 0.05f);
    State().queue.push_back({Time::RealSinceStart() + delay, std::move(fn)});
}

void AdSdk::RunDue() {
    const double now = Time::RealSinceStart();
    // Due callbacks are moved out before any runs, because a callback may call After, and growing
    // the queue would invalidate the iterator. They run in the order queued.
    std::vector<std::function<void()>> due;
    auto& q = State().queue;
    for (auto it = q.begin(); it != q.end();) {
        if (it->due <= now) {
            due.push_back(std::move(it->fn));
            it = q.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& fn : due) fn();
}

void AdSdk::Init(std::function<void(bool, const std::string&)> done) {
    After([done = std::move(done)] {
        const bool ok = Settings::Get("ads.start", "ok") == "ok";
        if (done) done(ok, ok ? "init success" : "init failed");
    });
}

std::shared_ptr<AdNative> AdSdk::CreateAdNative() { return std::make_shared<AdNative>(); }
void AdSdk::RequestPermissionIfNecessary() {}
int AdSdk::LoadsRequested() { return State().loads; }

void AdSdk::Reset() {
    int hook = State().hook;
    State() = AdState{};
    // The hook is still registered with the loop, so its id must survive, or the next After would
    // add a second one.
    State().hook = hook;
}

std::map<std::string, std::string> RewardAd::GetMediaExtraInfo() const {
    return {{"expireTimestamp", "0"}, {"materialMetaIsFromPreload", "false"}};
}

void AdNative::LoadRewardVideoAd(const AdRequest& /*request*/, std::shared_ptr<RewardVideoListener> listener,
                                 bool /*callbackOnMainThread*/) {
    ++State().loads;
    AdSdk::After([listener] {
        // Read when the step runs, so a setting changed after the load call still counts; Show
        // reads its outcome at the call.
        if (Settings::Get("ads.outcome", "reward") == "nofill") {
            listener->OnError(20001, "no fill");
            return;
        }
        auto ad = std::make_shared<RewardAd>();
        listener->OnRewardVideoAdLoad(ad);
        listener->OnRewardVideoCached();
        listener->OnRewardVideoCached(ad);
    });
}

void RewardAd::Show() {
    auto listener = interaction_;
    if (!listener || disposed_) return;
    const bool fail = Settings::Get("ads.outcome", "reward") == "fail";
    // The step holds the listener itself, not the ad, so callbacks still arrive if the ad is
    // released or disposed after Show.
    AdSdk::After([listener, fail] {
        listener->OnAdShow();
        if (fail) {
            listener->OnVideoError();
            return;
        }
        AdSdk::After([listener] {
            listener->OnVideoComplete();
            listener->OnRewardVerify(true, 1, "reward", 0, 0);
            listener->OnRewardArrived(true, 0, {});
            listener->OnAdClose();
        });
    });
}

}  // namespace eng
