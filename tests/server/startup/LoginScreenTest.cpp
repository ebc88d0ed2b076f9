/*
 * Drives the first screen through its logo and backdrop fades, the progress bar, the update tip,
 * the run-time event on quit and the stop when no tables can be read. LoginTest loads the Start
 * scene and keeps its Login, and the tests then advance simulated time and read the canvas by
 * path. Loading Start again creates a new screen, so the login pointer has to be fetched again
 * after it. The last test uses the plain StartupTest fixture because it must take the data away
 * before the scene loads.
 */
#include "StartupFixture.h"

#include "core/services/ContentCheck.h"
#include "core/services/WordsLibrary.h"
#include "engine/audio/SoundSource.h"
#include "engine/res/Res.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDriver.h"
#include "server/startup/Login.h"

#include <unistd.h>
#include <filesystem>

namespace {

using eng::UiDriver;
using startuptest::StartupTest;

// The path must name an object with an Image, as the result is used without a null check.
float AlphaOf(const char* path) { return UiDriver::ImageOf(path)->Alpha(); }

class LoginTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // Recording and the version are set before the scene loads, because the logo sound and the
        // version label belong to the first moments of the screen.
        eng::SoundSource::SetRecording(true);
        eng::SoundSource::ClearPlayed();
        eng::App::SetVersion("1.0.0");
        eng::Scenes::LoadNow("Start");
        login = Login::Instance();
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use login
        // without checking it.
        ASSERT_NE(login, nullptr);
        eng::Loop::RunFrames(1);
    }
    Login* login = nullptr;
};

TEST_F(LoginTest, LogoFadesThenTheTablesLoadAndTheBackdropFadesIn) {
    // Words left over from an earlier test would hide a missing load, so the list starts empty and
    // must be filled by this start.
    WordsLibrary::Reset();
    EXPECT_EQ(UiDriver::TextOf("Canvas/Version"), "1.0.0");
    EXPECT_TRUE(UiDriver::IsActive("Canvas/HealthTips"));
    EXPECT_EQ(eng::SoundSource::Played(), std::vector<std::string>{"Sounds/sfx_VANTORELlogo"});
    auto between = [](float a, float lo, float hi) { return a > lo && a < hi; };
    // Checkpoints add up along the logo's timeline: 0.5 s is inside the fade-in (0 to 1), 1.3 s in
    // the hold (1 to 1.5), 2.0 s in the fade-out (1.5 to 2.5), and 2.6 s just past it. The ranges
    // are wide because the exact alpha depends on frame steps and easing.
    RunSeconds(0.5);
    EXPECT_PRED3(between, AlphaOf("Canvas/image/Logo"), 0.2f, 0.95f);  // 1 s in
    RunSeconds(0.8);
    EXPECT_FLOAT_EQ(AlphaOf("Canvas/image/Logo"), 1);  // the 0.5 s hold
    EXPECT_EQ(AlphaOf("Canvas/bg"), 0);
    RunSeconds(0.7);
    EXPECT_PRED3(between, AlphaOf("Canvas/image/Logo"), 0.05f, 0.8f);  // 1 s out
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(AlphaOf("Canvas/image/Logo"), 0);
    EXPECT_TRUE(TabManager::s_Loaded);
    // The word list came with the tables, so the rename check finds the shipped words.
    const std::string name = "the管理员";
    const auto found = ContentCheck::FindSensitiveWords(&name);
    EXPECT_EQ(found.error, "");
    EXPECT_EQ(found.words, std::vector<std::string>{"管理员"});
    RunSeconds(1.0);  // halfway through the 2 s backdrop fades
    for (const char* p : {"Canvas/bg", "Canvas/bg1", "Canvas/gameLogo"})
        EXPECT_PRED3(between, AlphaOf(p), 0.3f, 0.95f) << p;
    // The cover image fades out while the backdrop fades in, and is switched off once it is done,
    // as checked 1.1 s later.
    EXPECT_PRED3(between, AlphaOf("Canvas/image"), 0.05f, 0.7f);
    EXPECT_TRUE(UiDriver::IsActive("Canvas/image"));
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(AlphaOf("Canvas/bg"), 1);
    EXPECT_FALSE(UiDriver::IsActive("Canvas/image"));
    EXPECT_FALSE(UiDriver::IsActive("Canvas/LoadError"));
}

TEST_F(LoginTest, BarFillsInAQuarterSecondAndItsLabelRoundsUpNearTheEnd) {
    struct Step {
        float fill;
        float shown;
        const char* label;
    };
    // The last step asks for 1.1 and must stop at a full bar, with "100%" rather than "110%".
    const Step steps[] = {
        {0.2f, 0.2f, "20%"}, {0.45f, 0.45f, "45%"}, {0.68f, 0.68f, "68%"}, {0.88f, 0.88f, "88%"}, {1.1f, 1.0f, "100%"}};
    for (const Step& s : steps) {
        bool done = false;
        login->FillBar(s.fill, [&] { done = true; });
        // The fill takes 0.25 s, so done must still be false at 0.2 s and true at 0.3 s.
        RunSeconds(0.2);
        EXPECT_FALSE(done) << s.fill;
        RunSeconds(0.1);
        EXPECT_TRUE(done) << s.fill;
        EXPECT_NEAR(UiDriver::ImageOf("Canvas/BarBg/Bar")->FillAmount(), s.shown, 1e-4);
        // The label follows the bar's fill amount on a frame update, so one more frame runs before
        // it is read.
        eng::Loop::RunFrames(1);
        EXPECT_EQ(UiDriver::TextOf("Canvas/BarBg/BarText"), s.label);
    }
    // A new fill stops the one running: the bar heads for the newest value.
    login->FillBar(0.3f);
    RunSeconds(0.1);
    login->FillBar(0.5f);
    // 0.3 s is enough for the second fill to finish. Had the first one gone on, it could have
    // pulled the bar back towards 0.3.
    RunSeconds(0.3);
    EXPECT_NEAR(UiDriver::ImageOf("Canvas/BarBg/Bar")->FillAmount(), 0.5f, 1e-4);
    // Set directly, without FillBar, to show that the label reads the bar itself: 0.98 already
    // gives "100%", while 0.88 above still gave "88%".
    UiDriver::ImageOf("Canvas/BarBg/Bar")->SetFillAmount(0.98f);
    eng::Loop::RunFrames(1);
    EXPECT_EQ(UiDriver::TextOf("Canvas/BarBg/BarText"), "100%");
}

TEST_F(LoginTest, VersionTipByKindOfUpdate) {
    // Loading the tables here lets the tip be opened at once, without sitting through the logo.
    ASSERT_TRUE(TabManager::ThreadLoad([] {}));
    struct Case {
        const char* version;
        int type;
        int diamond;
        bool tip;
        bool close;
        int cells;
    };
    const Case cases[] = {
        {"1.0.0", 1, 50, false, false, 0},  // our own version: no tip whatever the type
        {"1.1.0", 2, 50, true, true, 1},    // optional: can be closed; gems shown
        {"1.1.0", 1, 0, true, false, 0},    // required: no way on; no gems
        {"1.1.0", 3, 50, false, false, 0},  // unknown kind: no tip
    };
    for (const Case& c : cases) {
        // A fresh scene for each case keeps a tip opened by the previous one from counting for the
        // next, notably before the last case, which expects none.
        eng::Scenes::LoadNow("Start");
        login = Login::Instance();
        eng::Loop::RunFrames(1);
        EXPECT_EQ(login->ShowVersionTip(c.version, c.type, "no_such_text", c.diamond), c.tip) << c.type;
        EXPECT_EQ(UiDriver::IsActive("Canvas/UpdateTip"), c.tip);
        if (!c.tip) continue;
        EXPECT_EQ(UiDriver::TextOf("Canvas/UpdateTip/Dialog/Version"), "v1.1.0");
        EXPECT_EQ(UiDriver::TextOf("Canvas/UpdateTip/Dialog/TipInfo"), "");  // no such text row
        EXPECT_EQ(UiDriver::IsActive("Canvas/UpdateTip/Dialog/BtnClose"), c.close);
        // A diamond reward makes one cell, and an amount of 0 makes none instead of a cell reading
        // "x0".
        EXPECT_EQ(UiDriver::Find("Canvas/UpdateTip/Dialog/Reward")->ChildCount(), c.cells);
        if (c.cells) {
            EXPECT_EQ(UiDriver::TextOf("Canvas/UpdateTip/Dialog/Reward/RwardItem/Num"), "x50");
        }
    }
}

TEST_F(LoginTest, OptionalUpdateClosesAndRequiredOnlyFlashesTheNotice) {
    ASSERT_TRUE(TabManager::ThreadLoad([] {}));
    ASSERT_TRUE(login->ShowVersionTip("2.0.0", 2, "", 0));
    ASSERT_TRUE(UiDriver::Tap("Canvas/UpdateTip/Dialog/BtnClose"));
    EXPECT_FALSE(UiDriver::IsActive("Canvas/UpdateTip"));

    // The first tip was closed, so the required kind is tried on a new screen with a new Login.
    eng::Scenes::LoadNow("Start");
    login = Login::Instance();
    eng::Loop::RunFrames(1);
    ASSERT_TRUE(login->ShowVersionTip("2.0.0", 1, "", 0));
    EXPECT_FALSE(UiDriver::IsActive("Canvas/UpdateTip/Dialog/BtnClose"));
    ASSERT_TRUE(UiDriver::Tap("Canvas/UpdateTip/Dialog/BtnGo"));
    EXPECT_TRUE(UiDriver::IsActive("Canvas/UpdateTip/GoTip"));
    // The notice grows to full size within 0.25 s and is gone about 2 s after the tap, while the
    // tip itself stays open.
    RunSeconds(0.25);
    EXPECT_NEAR(UiDriver::Find("Canvas/UpdateTip/GoTip")->GetTransform().LocalScale().x, 1, 1e-3);
    RunSeconds(1.8);
    EXPECT_FALSE(UiDriver::IsActive("Canvas/UpdateTip/GoTip"));
    EXPECT_TRUE(UiDriver::IsActive("Canvas/UpdateTip"));
}

TEST_F(LoginTest, QuitSendsTheRunTime) {
    RunSeconds(3);
    eng::Loop::NotifyQuit();
    ASSERT_EQ(EventCount("Event_GameRunTime"), 1);
    // The time is sent as whole seconds in a string; the extra frame run in SetUp does not show.
    EXPECT_EQ(eng::Attribution::Recorded().back().values.at("time"), "3");
}

// A build without readable game data says so on the first screen and goes no further.
TEST_F(StartupTest, TableLoadFailureShowsTheErrorAndStops) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto empty = std::filesystem::temp_directory_path() / ("qm_startup_nodata_" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    eng::Res::SetRoots({empty});
    // Tables loaded by an earlier test would let the start succeed, so they are dropped once the
    // roots point at the empty folder.
    TabManager::ResetForTests();

    eng::Scenes::LoadNow("Start");
    // A normal start has its backdrop fully in after about 4.7 s, so after 6 s a dark backdrop
    // means the start has stopped, not that it is slow.
    RunSeconds(6);
    EXPECT_TRUE(UiDriver::IsActive("Canvas/LoadError"));
    EXPECT_NE(UiDriver::TextOf("Canvas/LoadError/Text").find("could not be loaded"), std::string::npos);
    EXPECT_NE(UiDriver::TextOf("Canvas/LoadError/Text").find("no table data"), std::string::npos);
    EXPECT_EQ(AlphaOf("Canvas/bg"), 0);  // the backdrop never came
    EXPECT_FALSE(UiDriver::IsActive("Canvas/BarBg"));

    // Roots and tables are static, so they are put back for the tests that follow. The checks
    // above are non-fatal, so this runs even when one fails.
    eng::Res::ResetRoots();
    TabManager::ResetForTests();
    std::filesystem::remove_all(empty);
}

}  // namespace
