/*
 * Links the game to the Android side: calls go out through JavaBridge, and login and payment
 * answers come back as text to two receivers registered by name. A login answer is split into
 * fields and flags for other code to read, while a payment answer runs one of two stored actions.
 */
#include "core/services/AndroidAPI.h"

#include "core/player/Order.h"
#include "core/services/GameDebug.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/res/App.h"
#include "engine/scene/SceneObject.h"

#include <utility>

eng::Ref<AndroidAPI> AndroidAPI::Instance;
std::string AndroidAPI::curOrderId;

void AndroidAPI::OnCreate() {
    Owner().KeepAcrossLoads();
    Instance = this;
    // The names must match the strings the Java side sends to, so renaming a method here does not
    // change them.
    eng::JavaBridge::RegisterReceiver(*this, "OnLoginFinish_FromAndroid",
                                      [this](const std::string& t) { OnLoginFinish_FromAndroid(t); });
    eng::JavaBridge::RegisterReceiver(*this, "OnPayResult_FromAndroid",
                                      [this](const std::string& t) { OnPayResult_FromAndroid(t); });
}

void AndroidAPI::jInit() {
    eng::JavaValue activity = eng::JavaBridge::GetStaticField(eng::JavaBridge::kPlayerClass, "currentActivity");
    // jo is set only if the field really holds an object; otherwise it keeps its earlier value.
    if (auto* o = std::get_if<eng::JavaObject>(&activity)) jo = *o;
    jn = eng::JavaBridge::NewObject(eng::JavaBridge::kActivityClass);
}

void AndroidAPI::InitAndroidAPI() {
    eng::Log::Info("开始初始化 渠道SDK");
    jInit();
    eng::JavaBridge::CallMethod(jn, "PelkoMethod", {jo});
}

void AndroidAPI::OnFrame() {
    // On the desktop the window stands for the phone: Escape is its back key.
    if (!eng::App::Headless() && eng::Input::KeyDown(eng::Input::kBack))
        eng::JavaBridge::CallStatic(eng::JavaBridge::kActivityClass, "OnClickExitBtn");
}

void AndroidAPI::PayLaunch(const Order& order) {
    // Covers a payment made before InitAndroidAPI has run; the launch itself is a static call.
    if (!jn) jInit();
    eng::JavaBridge::CallStatic(eng::JavaBridge::kActivityClass, "PayLaunch_FromPelko",
                                {order.cp_order_id, order.product_price, order.product_id, order.product_name});
}

void AndroidAPI::OnClickPay() {
    curOrderId = "order12345678";
    eng::JavaBridge::CallStatic(eng::JavaBridge::kActivityClass, "OnPlayPayOrder",
                                {std::string("order12345678"), std::string("produce123456"), 1.0f,
                                 std::string("测试道具zarn"), std::string("测试道具描述")});
}

void AndroidAPI::OnLoginFinish_FromAndroid(const std::string& text) {
    GameDebug::LogShowy("安卓成功回调", LogKind::MainThread);
    const size_t bar = text.find('|');
    if (bar == std::string::npos) {
        GameDebug::LogError("channel login: the answer carries no token");
        IsLoginFailed = true;
        return;
    }
    const size_t next = text.find('|', bar + 1);
    std::string code = text.substr(0, bar);
    // The token ends at a second bar, if there is one. For "u1|tok|x" the bars are at 2 and 6, so
    // the code is "u1" and the token is 6 - 2 - 1 = 3 characters, "tok"; for "u1|tok" it runs to
    // the end.
    std::string token = text.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
    if (code.empty() || token.empty()) {
        GameDebug::LogError("channel login: empty unique code or token");
        IsLoginFailed = true;
        return;
    }
    // Stored only after both parts pass the checks, so a bad answer leaves the earlier code and
    // token unchanged.
    UniqueCode = std::move(code);
    Token = std::move(token);
    IsLoginFailed = false;
    IsOnLoginFinish = true;
}

void AndroidAPI::OnPayResult_FromAndroid(const std::string& text) {
    GameDebug::LogShowy("支付结束:" + text, LogKind::MainThread);
    // Only the exact text "1" counts as paid; anything else, even an empty text, is a failure.
    if (text != "1") {
        GameDebug::LogShowy("支付失败", LogKind::MainThread);
        // Emptied before the call, so the action runs once and may register a new one while
        // running.
        if (auto failed = std::exchange(OnPaysFailedAction, nullptr)) failed();
        return;
    }
    // Dropped on success, so a later failed result cannot run the failure action of this payment.
    OnPaysFailedAction = nullptr;
    if (OnPaysSuccessAction) OnPaysSuccessAction();
}
