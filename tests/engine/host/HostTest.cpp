#include "engine/host/AdSdk.h"
#include "engine/host/Attribution.h"
#include "engine/host/DeviceLogin.h"
#include "engine/host/Haptics.h"
#include "engine/host/JavaBridge.h"
#include "engine/host/QuitDialog.h"
#include "engine/log/Log.h"
#include "engine/res/App.h"
#include "engine/res/Res.h"
#include "engine/res/Settings.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

class Inbox : public eng::Component {
public:
    std::vector<std::string> logins, pays;

protected:
    void OnCreate() override {
        eng::JavaBridge::RegisterReceiver(*this, "OnLoginFinish_FromAndroid",
                                          [this](const std::string& t) { logins.push_back(t); });
        eng::JavaBridge::RegisterReceiver(*this, "OnPayResult_FromAndroid",
                                          [this](const std::string& t) { pays.push_back(t); });
    }
};

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("qm_host_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        eng::App::SetUserDataFolder(dir_);
        eng::Settings::Clear();
        eng::DeviceLogin::Forget();
        eng::JavaBridge::Reset();
        eng::Scenes::ResetAll();
    }
    void TearDown() override {
        eng::Scenes::ResetAll();
        eng::JavaBridge::Reset();
        eng::Settings::Clear();
        eng::App::ClearQuit();
        std::filesystem::remove_all(dir_);
    }
    Inbox* MakeReceiver() { return eng::SceneObject::Create("AndroidAPI")->AddComp<Inbox>(); }
    std::filesystem::path dir_;
};

TEST_F(HostTest, LoginAnswersNextFrameWithTheInstallCode) {
    Inbox* inbox = MakeReceiver();
    auto activity = eng::JavaBridge::NewObject(eng::JavaBridge::kActivityClass);
    auto current = eng::JavaBridge::GetStaticField(eng::JavaBridge::kPlayerClass, "currentActivity");
    eng::JavaBridge::CallMethod(activity, "PelkoMethod", {current});
    EXPECT_TRUE(inbox->logins.empty());  // Java answers later, not inside the call
    eng::Loop::RunFrames(1);
    ASSERT_EQ(inbox->logins.size(), 1u);
    const std::string text = inbox->logins[0];
    ASSERT_NE(text.find('|'), std::string::npos);

    // The same install keeps its code and token.
    eng::DeviceLogin::Forget();
    eng::JavaBridge::CallMethod(activity, "PelkoMethod", {current});
    eng::Loop::RunFrames(1);
    EXPECT_EQ(inbox->logins.at(1), text);
}

TEST_F(HostTest, LoginSettingsChooseTheAnswer) {
    Inbox* inbox = MakeReceiver();
    auto activity = eng::JavaBridge::NewObject(eng::JavaBridge::kActivityClass);
    eng::Settings::Set("login.code", "c1");
    eng::Settings::Set("login.token", "t1");
    eng::JavaBridge::CallMethod(activity, "PelkoMethod");
    eng::Settings::Set("login.text", "broken");
    eng::JavaBridge::CallMethod(activity, "PelkoMethod");
    eng::Settings::Set("login.answer", "none");
    eng::JavaBridge::CallMethod(activity, "PelkoMethod");
    eng::Loop::RunFrames(3);
    EXPECT_EQ(inbox->logins, (std::vector<std::string>{"c1|t1", "broken"}));
}

// A device_login that is not UTF-8 would be refused on every login: it is kept
// aside (a second one in the same second beside the first, not over it) and a
// new login is made; a well-formed one, non-ASCII too, is used as it stands.
TEST_F(HostTest, DeviceLoginThatIsNotUtf8IsKeptAsideAndMadeAnew) {
    const auto file = dir_ / "device_login";
    const struct {
        const char* name;
        std::string text;
        bool kept;
    } cases[] = {
        {"stray byte", "dev-\xff\ntoken\n", true},        {"cut sequence", "c\xE4\xB8\nt\n", true},
        {"overlong slash", "\xC0\xAF\nt\n", true},        {"surrogate", "\xED\xA0\x80\nt\n", true},
        {"second in the same second", "\x80\nt\n", true}, {"well-formed", "c\xC3\xA9-\xEF\xBF\xBD\nt1\n", false},
    };
    std::vector<std::string> keptTexts;
    for (const auto& c : cases) {
        eng::DeviceLogin::Forget();
        std::filesystem::create_directories(dir_);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;  // closed at the statement's end
        eng::LogCapture log;
        const std::string code = eng::DeviceLogin::Code();
        const std::string token = eng::DeviceLogin::Token();
        if (!c.kept) {
            EXPECT_EQ(code + "\n" + token + "\n", c.text) << c.name;
            EXPECT_FALSE(log.Contains("not UTF-8")) << c.name;
            continue;
        }
        keptTexts.push_back(c.text);
        EXPECT_EQ(code.rfind("dev-", 0), 0u) << c.name << ": " << code;
        EXPECT_EQ(token.size(), 32u) << c.name;
        EXPECT_TRUE(log.Contains("is not UTF-8; kept as")) << c.name;
        EXPECT_EQ(eng::ReadFileText(file), code + "\n" + token + "\n") << c.name;
        // Every bad file is still there, each under its own name.
        std::vector<std::string> aside;
        for (const auto& e : std::filesystem::directory_iterator(dir_))
            if (e.path().filename().string().rfind("device_login.bad-", 0) == 0)
                aside.push_back(eng::ReadFileText(e.path()).value_or(""));
        std::sort(aside.begin(), aside.end());
        std::vector<std::string> want = keptTexts;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(aside, want) << c.name;
    }
}

TEST_F(HostTest, PaymentAndExit) {
    Inbox* inbox = MakeReceiver();
    const std::string cls = eng::JavaBridge::kActivityClass;
    eng::JavaBridge::CallStatic(cls, "PayLaunch_FromPelko",
                                {std::string("o1"), std::string("6"), std::string("p1"), std::string("gems")});
    eng::Settings::Set("pay.result", "0");
    eng::JavaBridge::CallStatic(cls, "PayLaunch_FromPelko",
                                {std::string("o2"), std::string("6"), std::string("p1"), std::string("gems")});
    eng::Loop::RunFrames(1);
    EXPECT_EQ(inbox->pays, (std::vector<std::string>{"1", "0"}));
    EXPECT_FALSE(eng::App::QuitRequested());
    // Exit asks first: Stay leaves the game running, Quit ends it.
    eng::JavaBridge::CallStatic(cls, "OnClickExitBtn");
    ASSERT_TRUE(eng::QuitDialog::IsOpen());
    EXPECT_FALSE(eng::App::QuitRequested());
    eng::QuitDialog* dialog = eng::SceneObject::FindAll<eng::QuitDialog>().at(0);
    dialog->btn_Stay->Press();
    EXPECT_FALSE(eng::QuitDialog::IsOpen());
    EXPECT_FALSE(eng::App::QuitRequested());
    eng::JavaBridge::CallStatic(cls, "OnClickExitBtn");
    eng::JavaBridge::CallStatic(cls, "OnClickExitBtn");  // the dialog is up already: still one
    EXPECT_EQ(eng::SceneObject::FindAll<eng::QuitDialog>().size(), 1u);
    ASSERT_TRUE(eng::QuitDialog::IsOpen());
    dialog->btn_Quit->Press();
    EXPECT_TRUE(eng::App::QuitRequested());
    ASSERT_EQ(eng::JavaBridge::Calls().size(), 5u);
    EXPECT_EQ(eng::JavaBridge::Calls()[0].method, "PayLaunch_FromPelko");
    EXPECT_TRUE(eng::JavaBridge::Calls()[0].isStatic);
}

TEST_F(HostTest, PaymentAnswersItsResultOrNothing) {
    Inbox* inbox = MakeReceiver();
    const std::string cls = eng::JavaBridge::kActivityClass;
    auto pay = [&cls] {
        eng::JavaBridge::CallStatic(cls, "PayLaunch_FromPelko",
                                    {std::string("o1"), std::string("6"), std::string("p1"), std::string("gems")});
        eng::Loop::RunFrames(1);
    };
    for (const char* result : {"1", "0", "2", ""}) {
        eng::Settings::Set("pay.result", result);
        pay();
    }
    EXPECT_EQ(inbox->pays, (std::vector<std::string>{"1", "0", "2", ""}));
    eng::Settings::Set("pay.answer", "none");
    pay();
    eng::Loop::RunFrames(3);
    EXPECT_EQ(inbox->pays.size(), 4u) << "a sheet that never comes back answers nothing";
    EXPECT_EQ(eng::JavaBridge::Calls().size(), 5u) << "the launch itself is still made";
    eng::Settings::Remove("pay.answer");
    eng::Settings::Remove("pay.result");
}

TEST_F(HostTest, UnknownClassesAndMissingReceiversAreLoggedNotFatal) {
    eng::LogCapture log;
    EXPECT_FALSE(eng::JavaBridge::NewObject("com.example.Nope"));
    eng::JavaBridge::CallMethod(eng::JavaObject{}, "PelkoMethod");
    eng::JavaBridge::SendToNative("Nobody", "OnLoginFinish_FromAndroid", "x|y");
    eng::Loop::RunFrames(1);
    EXPECT_TRUE(log.Contains("no class com.example.Nope"));
    EXPECT_TRUE(log.Contains("no receiver Nobody.OnLoginFinish_FromAndroid"));
}

TEST_F(HostTest, TokensNeverReachTheLog) {
    eng::LogCapture log;
    Inbox* inbox = MakeReceiver();
    auto activity = eng::JavaBridge::NewObject(eng::JavaBridge::kActivityClass);
    eng::JavaBridge::CallMethod(activity, "PelkoMethod");
    eng::Loop::RunFrames(1);
    ASSERT_EQ(inbox->logins.size(), 1u);
    const std::string token = inbox->logins[0].substr(inbox->logins[0].find('|') + 1);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find(token), std::string::npos) << line;
}

TEST_F(HostTest, AttributionHoldsEventsUntilStartThenWritesJsonLines) {
    eng::Attribution::Reset();
    eng::Attribution::SetRecording(false);
    const auto file = dir_ / "analytics.jsonl";
    eng::Attribution::SetOutputFile(file);
    eng::Attribution::SendEvent("early", {{"a", "1"}});
    EXPECT_FALSE(std::filesystem::exists(file));
    eng::Attribution::Init("key", "");
    eng::Attribution::Start();
    eng::Attribution::SendEvent("late", {{"b", "中文"}});
    auto text = eng::ReadFileText(file);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\"event\":\"early\""), std::string::npos);
    EXPECT_NE(text->find("\"b\":\"中文\""), std::string::npos);
    EXPECT_EQ(std::count(text->begin(), text->end(), '\n'), 2);
    eng::Attribution::Reset();
    eng::Attribution::SetOutputFile({});
}

struct AdLog : eng::RewardVideoListener, eng::RewardAdInteractionListener {
    std::vector<std::string> events;
    std::shared_ptr<eng::RewardAd> ad;
    void OnError(int, const std::string& m) override { events.push_back("error:" + m); }
    void OnRewardVideoAdLoad(std::shared_ptr<eng::RewardAd> a) override {
        events.push_back("load");
        ad = a;
    }
    void OnAdShow() override { events.push_back("show"); }
    void OnVideoError() override { events.push_back("video-error"); }
    void OnVideoComplete() override { events.push_back("complete"); }
    void OnRewardArrived(bool valid, int, const std::map<std::string, std::string>&) override {
        events.push_back(valid ? "reward" : "no-reward");
    }
    void OnAdClose() override { events.push_back("close"); }
};

TEST_F(HostTest, AdOutcomesFollowTheSetting) {
    struct Case {
        const char* outcome;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"reward", {"load", "show", "complete", "reward", "close"}},
        {"fail", {"load", "show", "video-error"}},
        {"nofill", {"error:no fill"}},
    };
    for (const auto& c : cases) {
        eng::AdSdk::Reset();
        eng::Settings::Set("ads.outcome", c.outcome);
        eng::Settings::Set("ads.delay", "0");
        auto log = std::make_shared<AdLog>();
        eng::AdSdk::CreateAdNative()->LoadRewardVideoAd({}, log);
        eng::Loop::RunFrames(2);
        // The ad holds the log as its listener, so the log must not hold the ad.
        const std::shared_ptr<eng::RewardAd> ad = std::move(log->ad);
        if (ad) {
            ad->SetInteractionListener(log);
            ad->Show();
        }
        eng::Loop::RunFrames(4);
        EXPECT_EQ(log->events, c.expected) << c.outcome;
    }
}

TEST_F(HostTest, AdSdkStartReportsOnceAndHapticsCount) {
    int calls = 0;
    bool ok = false;
    eng::AdSdk::Init([&](bool success, const std::string&) {
        ++calls;
        ok = success;
    });
    eng::Loop::RunFrames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ok);
    eng::Haptics::Reset();
    eng::Haptics::LightImpact();
    eng::Haptics::LightImpact();
    EXPECT_EQ(eng::Haptics::LightImpacts(), 2);
}

}  // namespace
