// The desktop stand-in of the rewarded-video ad SDK. Start, load and show work
// like the phone's SDK, with every listener callback, on the main thread and
// on real (unscaled) time, since ads play while the game is paused.
// Settings: ads.outcome = "reward" (default), "fail" (the video errors when
// shown) or "nofill" (every load fails); ads.delay = seconds before each
// callback (default 0.05); ads.start = "ok" (default) or "fail".
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace eng {

struct AdRequest {
    std::string codeId;
    bool supportDeepLink = false;
    int imageWidth = 0, imageHeight = 0;
    std::string userId;
    std::string mediaExtra;
    int orientation = 1;
};

struct PlayAgainInfo {
    bool allowed = false;
    std::string rewardName;
    std::string rewardAmount;
};

class RewardAd;

class RewardVideoListener {
public:
    virtual ~RewardVideoListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnRewardVideoAdLoad(std::shared_ptr<RewardAd> ad) = 0;
    virtual void OnExpressRewardVideoAdLoad(std::shared_ptr<RewardAd>) {}
    virtual void OnRewardVideoCached() {}
    virtual void OnRewardVideoCached(std::shared_ptr<RewardAd>) {}
};

class RewardAdInteractionListener {
public:
    virtual ~RewardAdInteractionListener() = default;
    virtual void OnAdShow() {}
    virtual void OnAdVideoBarClick() {}
    virtual void OnAdClose() {}
    virtual void OnVideoSkip() {}
    virtual void OnVideoComplete() {}
    virtual void OnVideoError() {}
    virtual void OnRewardVerify(bool /*verify*/, int /*amount*/, const std::string& /*name*/, int /*type*/,
                                float /*propose*/) {}
    virtual void OnRewardArrived(bool /*valid*/, int /*rewardType*/,
                                 const std::map<std::string, std::string>& /*extraInfo*/) {}
};

class AppDownloadListener {
public:
    virtual ~AppDownloadListener() = default;
    virtual void OnIdle() {}
    virtual void OnDownloadActive(long /*total*/, long /*current*/, const std::string& /*file*/,
                                  const std::string& /*app*/) {}
    virtual void OnDownloadPaused(long, long, const std::string&, const std::string&) {}
    virtual void OnDownloadFailed(long, long, const std::string&, const std::string&) {}
    virtual void OnDownloadFinished(long, const std::string&, const std::string&) {}
    virtual void OnInstalled(const std::string&, const std::string&) {}
};

class RewardPlayAgainController {
public:
    virtual ~RewardPlayAgainController() = default;
    virtual void GetPlayAgainCondition(int nextPlayAgainCount, std::function<void(PlayAgainInfo)> callback) = 0;
};

class RewardAd {
public:
    std::map<std::string, std::string> GetMediaExtraInfo() const;
    void SetInteractionListener(std::shared_ptr<RewardAdInteractionListener> l) { interaction_ = std::move(l); }
    void SetAgainInteractionListener(std::shared_ptr<RewardAdInteractionListener> l) { again_ = std::move(l); }
    void SetDownloadListener(std::shared_ptr<AppDownloadListener> l) { download_ = std::move(l); }
    void SetPlayAgainController(std::shared_ptr<RewardPlayAgainController> c) { playAgain_ = std::move(c); }
    // Plays the ad; its callbacks follow on later frames.
    void Show();
    void Dispose() { disposed_ = true; }
    bool Disposed() const { return disposed_; }

private:
    std::shared_ptr<RewardAdInteractionListener> interaction_, again_;
    std::shared_ptr<AppDownloadListener> download_;
    std::shared_ptr<RewardPlayAgainController> playAgain_;
    bool disposed_ = false;
};

class AdNative {
public:
    void LoadRewardVideoAd(const AdRequest& request, std::shared_ptr<RewardVideoListener> listener,
                           bool callbackOnMainThread = true);
};

class AdSdk {
public:
    static void Init(std::function<void(bool success, const std::string& message)> done);
    static std::shared_ptr<AdNative> CreateAdNative();
    static void RequestPermissionIfNecessary();
    static int LoadsRequested();
    static void Reset();  // drops queued callbacks and counters

    // Runs a callback after the configured delay (real time); used by the stand-in itself.
    static void After(std::function<void()> fn);
    static void RunDue();
};

}  // namespace eng
