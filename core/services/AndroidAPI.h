// AndroidAPI: the game's link to its own Java side: the channel SDK's login,
// the channel's payment and the back key. Lives on a first-scene object named
// "AndroidAPI" that survives scene loads; Java answers by sending texts to it.
#pragma once

#include "engine/host/JavaBridge.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>
#include <string>

struct Order;

class AndroidAPI : public eng::Component {
public:
    static constexpr const char* kObjectName = "AndroidAPI";
    static eng::Ref<AndroidAPI> Instance;
    static std::string curOrderId;

    eng::JavaObject jn;
    eng::JavaObject jo;
    bool IsOnLoginFinish = false;
    // Set when the login text could not be read (no '|', or an empty part):
    // no platform login is sent with a made-up token.
    bool IsLoginFailed = false;
    std::string UniqueCode;
    std::string Token;
    // The pending payment's success action: run by each "1" (a later order replaces it).
    std::function<void()> OnPaysSuccessAction;
    // The pending payment's failure action: run once by the first result that is
    // not "1" (failure, cancel), so the seller can enable its buttons again.
    std::function<void()> OnPaysFailedAction;

    void InitAndroidAPI();
    void jInit();
    void PayLaunch(const Order& order);
    void OnClickPay();

    void OnLoginFinish_FromAndroid(const std::string& text);
    void OnPayResult_FromAndroid(const std::string& text);

protected:
    void OnCreate() override;
    void OnFrame() override;
};
