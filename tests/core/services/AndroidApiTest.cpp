/*
 * Acts as the Android side of the login and payment bridge and checks how the component turns
 * result texts into flags, stored values and callbacks. Requests go out through the Java bridge
 * and are answered on a later frame, while other tests call the handlers directly to try texts the
 * bridge would not send by default. The quit dialog and survival across scene loads are covered
 * too.
 */
#include "core/player/Order.h"
#include "core/services/AndroidAPI.h"
#include "engine/host/JavaBridge.h"
#include "engine/host/QuitDialog.h"
#include "engine/input/Input.h"
#include "engine/res/App.h"
#include "engine/res/Settings.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace {

class AndroidApiTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Scenes::ResetAll();
        eng::Settings::Clear();
        eng::JavaBridge::Reset();
        // The scene object owns the component, so api is a plain pointer that must not be used
        // after the scenes are reset.
        api = eng::SceneObject::Create(AndroidAPI::kObjectName)->AddComp<AndroidAPI>();
    }
    void TearDown() override {
        eng::Scenes::ResetAll();
        eng::Settings::Clear();
        eng::JavaBridge::Reset();
        eng::App::ClearQuit();
        // The back key test turns headless mode off, so it is restored here.
        eng::App::SetHeadless(true);
    }
    AndroidAPI* api = nullptr;
};

TEST_F(AndroidApiTest, LoginThroughTheBridgeSetsCodeAndToken) {
    eng::Settings::Set("login.code", "u-42");
    eng::Settings::Set("login.token", "tok");
    api->InitAndroidAPI();
    // The request only sends; the answer comes with the next frame, so callers have to watch the
    // flag.
    EXPECT_FALSE(api->IsOnLoginFinish);
    eng::Loop::RunFrames(1);
    EXPECT_TRUE(api->IsOnLoginFinish);
    EXPECT_EQ(api->UniqueCode, "u-42");
    EXPECT_EQ(api->Token, "tok");
    EXPECT_EQ(AndroidAPI::Instance.Get(), api);
    ASSERT_FALSE(eng::JavaBridge::Calls().empty());
    EXPECT_EQ(eng::JavaBridge::Calls().back().method, "PelkoMethod");
}

// Both of the first two parts must be non-empty. "a|b|c" gives code "a" and token "b", while "|b"
// and "a|" fail and leave both fields empty instead of storing the half that was there.
TEST_F(AndroidApiTest, LoginTexts) {
    struct Case {
        const char* text;
        bool finished, failed;
        const char* code;
        const char* token;
    };
    const Case cases[] = {
        {"a|b", true, false, "a", "b"},
        {"a|b|c", true, false, "a", "b"},  // a third part is ignored
        {"nobar", false, true, "", ""},    // never a made-up token
        {"|b", false, true, "", ""},
        {"a|", false, true, "", ""},
    };
    for (const Case& c : cases) {
        // One component serves all cases, so its fields are cleared by hand. Otherwise the "a"
        // from an earlier case would still be there when "nobar" expects an empty code.
        api->IsOnLoginFinish = false;
        api->IsLoginFailed = false;
        api->UniqueCode.clear();
        api->Token.clear();
        api->OnLoginFinish_FromAndroid(c.text);
        EXPECT_EQ(api->IsOnLoginFinish, c.finished) << c.text;
        EXPECT_EQ(api->IsLoginFailed, c.failed) << c.text;
        EXPECT_EQ(api->UniqueCode, c.code) << c.text;
        EXPECT_EQ(api->Token, c.token) << c.text;
    }
}

TEST_F(AndroidApiTest, PaymentRunsTheSuccessActionOnlyWhenPaid) {
    int paid = 0;
    api->OnPaysSuccessAction = [&] { ++paid; };
    api->PayLaunch(Order{"o1", "6", "gem_60", "60 gems"});
    eng::Loop::RunFrames(1);
    EXPECT_EQ(paid, 1);
    const auto& call = eng::JavaBridge::Calls().back();
    EXPECT_EQ(call.method, "PayLaunch_FromPelko");
    ASSERT_EQ(call.args.size(), 4u);
    // The third argument is the order's third field, so the order of the fields is part of the
    // contract with the Java method.
    EXPECT_EQ(std::get<std::string>(call.args[2]), "gem_60");
    api->OnPayResult_FromAndroid("0");
    EXPECT_EQ(paid, 1);
    api->OnPayResult_FromAndroid("1");  // a second success runs it again
    EXPECT_EQ(paid, 2);
}

// Success is an exact match with "1": "11" counts as a failure although it begins with it. Each
// text is sent twice, and the failure action is used up by the first.
TEST_F(AndroidApiTest, AnyResultButOneRunsThePendingFailureActionOnce) {
    for (const char* result : {"0", "2", "", "cancel", "11"}) {
        int paid = 0, failed = 0;
        // Both actions are set anew each round, since the previous ones refer to counters that no
        // longer exist.
        api->OnPaysSuccessAction = [&] { ++paid; };
        api->OnPaysFailedAction = [&] { ++failed; };
        api->OnPayResult_FromAndroid(result);
        api->OnPayResult_FromAndroid(result);
        EXPECT_EQ(paid, 0) << "[" << result << "]";
        EXPECT_EQ(failed, 1) << "[" << result << "]";
    }
    // A success drops the failure action: a late failure text finds nothing to undo.
    int failed = 0;
    api->OnPaysSuccessAction = [] {};
    api->OnPaysFailedAction = [&] { ++failed; };
    api->OnPayResult_FromAndroid("1");
    api->OnPayResult_FromAndroid("0");
    EXPECT_EQ(failed, 0);
    api->OnPaysSuccessAction = nullptr;
}

TEST_F(AndroidApiTest, BackKeyAsksToQuitOnlyWithAWindow) {
    eng::App::SetHeadless(true);
    eng::Input::PressKey(eng::Key::Escape);
    eng::Loop::RunFrames(1);
    eng::Input::ReleaseKey(eng::Key::Escape);
    // A frame with the key up separates the two presses, so the second one counts as new.
    eng::Loop::RunFrames(1);
    EXPECT_FALSE(eng::App::QuitRequested());
    EXPECT_FALSE(eng::QuitDialog::IsOpen());
    eng::App::SetHeadless(false);
    eng::Input::PressKey(eng::Key::Escape);
    eng::Loop::RunFrames(1);
    eng::Input::ReleaseKey(eng::Key::Escape);
    // The key opens the dialog only; the quit itself is not requested yet.
    EXPECT_TRUE(eng::QuitDialog::IsOpen());
    EXPECT_FALSE(eng::App::QuitRequested());
}

TEST_F(AndroidApiTest, SurvivesSceneLoads) {
    eng::Scenes::Register("Next", 1, [](eng::Scene&) {});
    eng::Scenes::Load("Next");
    // The load is carried out by this frame. The handle must still be set afterwards, so the
    // component's object has to outlive the scene it was created in.
    eng::Loop::RunFrames(1);
    EXPECT_TRUE(AndroidAPI::Instance);
    eng::Scenes::ClearRegistry();
}

}  // namespace
