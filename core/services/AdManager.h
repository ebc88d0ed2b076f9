// AdManager: rewarded video ads. A caller asks for an ad at a numbered
// position with a reward action; a player with the pro monthly card gets the
// reward at once. One ad is kept loaded and reloaded after every use or
// error; "ad_button_click", "ad_play" and "ad_succes" go to analytics.
#pragma once

#include "core/services/ZarnSingleton.h"
#include "engine/host/AdSdk.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class AdManager;

class RewardVideoAdListener : public eng::RewardVideoListener {
public:
    explicit RewardVideoAdListener(AdManager* m) : example(m) {}
    void OnError(int code, const std::string& message) override;
    void OnRewardVideoAdLoad(std::shared_ptr<eng::RewardAd> ad) override;
    void OnExpressRewardVideoAdLoad(std::shared_ptr<eng::RewardAd>) override {}
    void OnRewardVideoCached() override;
    void OnRewardVideoCached(std::shared_ptr<eng::RewardAd> ad) override;
    eng::Ref<AdManager> example;
};

class RewardAdInteractionListener : public eng::RewardAdInteractionListener {
public:
    explicit RewardAdInteractionListener(AdManager* m) : example(m) {}
    void OnAdShow() override;
    void OnAdVideoBarClick() override;
    void OnAdClose() override;
    void OnVideoSkip() override;
    void OnVideoComplete() override;
    void OnVideoError() override;
    void OnRewardVerify(bool verify, int amount, const std::string& name, int type, float propose) override;
    void OnRewardArrived(bool valid, int rewardType, const std::map<std::string, std::string>& extraInfo) override;
    eng::Ref<AdManager> example;
};

class RewardAgainAdInteractionListener : public eng::RewardAdInteractionListener {
public:
    explicit RewardAgainAdInteractionListener(AdManager* m) : example(m) {}
    void OnAdShow() override;
    void OnAdVideoBarClick() override;
    void OnAdClose() override;
    void OnVideoSkip() override;
    void OnVideoComplete() override;
    void OnVideoError() override;
    void OnRewardVerify(bool verify, int amount, const std::string& name, int type, float propose) override;
    void OnRewardArrived(bool valid, int rewardType, const std::map<std::string, std::string>& extraInfo) override;
    eng::Ref<AdManager> example;
};

class AppDownloadListener : public eng::AppDownloadListener {
public:
    explicit AppDownloadListener(AdManager* m) : example(m) {}
    void OnDownloadActive(long total, long current, const std::string& file, const std::string& app) override;
    void OnDownloadPaused(long total, long current, const std::string& file, const std::string& app) override;
    void OnDownloadFailed(long total, long current, const std::string& file, const std::string& app) override;
    void OnDownloadFinished(long total, const std::string& file, const std::string& app) override;
    void OnInstalled(const std::string& file, const std::string& app) override;
    eng::Ref<AdManager> example;
};

class RewardAdPlayAgainController : public eng::RewardPlayAgainController {
public:
    void GetPlayAgainCondition(int nextPlayAgainCount, std::function<void(eng::PlayAgainInfo)> callback) override;
};

class AdManager : public ZarnSingleton<AdManager> {
public:
    static int mainThreadId;
    static int mNextPlayAgainCount;
    static bool callbackOnMainThread;

    std::function<void()> click;
    std::function<void()> failact;
    int adFrom = 0;
    std::shared_ptr<eng::RewardAd> rewardAd;
    std::shared_ptr<eng::AdNative> adNative;

    void InitializeSDK();
    static void FailAction(std::function<void()> action);
    static void IsVip(int Id, std::function<void()> action);
    void ShowRewardVideo(int _adFrom, std::function<void()> act);
    void LoadRewardAd();
    void ShowRewardedAd(const std::string& eventName, std::function<void()> data);

    // The request the ad SDK is asked for; ids and extras are settings.
    static eng::AdRequest BuildRequest();
    void SendAdEvent(const std::string& eventName, int position);
    // Runs and clears the failure action (and drops the pending reward).
    void RunFailureOnce();
    // "True" when called on the thread that created the manager.
    static std::string OnMainThread();

protected:
    // Its own creation step only: recorded by Instance, never de-duplicated.
    void OnCreate() override;
};
