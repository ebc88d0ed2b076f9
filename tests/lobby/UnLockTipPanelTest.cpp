// The unlock tips: which tip each player level and chapter announce, the one
// unlock request of a system tip (none for an activity), the flight of the
// icon to its button on real time, the follow-up at its end and the tips that
// chain 0.2 s after the panel hides.
#include "HubFixture.h"
#include "tests/battle/flow/WindowPicture.h"
#include "tests/fixtures/FreshDir.h"
#include "tests/fixtures/OffscreenWindow.h"
#include "tests/fixtures/RealTimeFrames.h"

#include "app/localserver/LocalServer.h"
#include "core/services/AndroidAPI.h"
#include "engine/net/HttpClient.h"
#include "server/http/HttpServerManager.h"

#include "core/services/MultilingualManager.h"
#include "core/services/UIConst.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_system_unlock.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/res/Settings.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiDriver.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/UnLockTipPanel.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using hubtest::HubTest;

// The expected text is the localised name for the key followed by text row 838, which is the same
// for systems and activities.
std::string Announced(const char* name) {
    return MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(name)) +
           MultilingualManager::GetValue(838);
}

// Each test gets its own server, database folder, login and hub, while the player's state lives in
// statics that SetUp and TearDown must put back.
class UnLockTipTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // A logged-in account on the local server: the unlock requests are
        // answered while the tips go on without waiting for them.
        dir = testdirs::Fresh("qm_unlocktip_", ++serial);
        eng::App::SetUserDataFolder(dir);
        // Port 0 lets the system pick a free port, which is why the address is read from the
        // server only after Start.
        server = std::make_unique<LocalServer>(LocalServer::Options{.port = 0, .dbFile = (dir / "server.db").string()});
        ASSERT_TRUE(server->Start());
        eng::Settings::Set("server.url", server->BaseUrl());
        HttpServerManager::Uid.clear();
        // The login takes its code and token from this bridge, so it has to stand before Init is
        // called.
        bridge = eng::SceneObject::Create(AndroidAPI::kObjectName)->AddComp<AndroidAPI>();
        AndroidAPI::Instance = bridge;
        bridge->UniqueCode = "unlock-tip-test";
        bridge->Token = "unlock-tip-token";
        bool loggedIn = false;
        AccountManager::Instance()->Init([&loggedIn] { loggedIn = true; });
        ASSERT_TRUE(realtime::RunUntilReal([&loggedIn] { return loggedIn; }, 10));
        // LoginUser() follows this chain of pointers without checking it, so each link is
        // confirmed once here.
        ASSERT_TRUE(AccountManager::Instance()->LoginData && AccountManager::Instance()->LoginData->body &&
                    AccountManager::Instance()->LoginData->body->user);
        // The lobby's entry (0.1 s in) announces nothing at player level 4;
        // each test then sets the state its tip is due for.
        PlayerData::PlayerLevel = 4;
        PlayerData::LockLevelCount = 1;
        PlayerData::NoviceGuide["guide_patrol"] = 0;
        hub = Load();
        ASSERT_NE(hub, nullptr);
        // Runs past the lobby's entry at 0.1 s while level 4 is still set. Setting level 1 any
        // earlier would let the entry show the level 1 tip.
        RunSeconds(0.2);
        PlayerData::PlayerLevel = 1;
        ASSERT_TRUE(hub->UnLockTipPanel);
        tip = hub->UnLockTipPanel->GetComp<UnLockTipPanel>();
        ASSERT_NE(tip, nullptr);
    }
    void TearDown() override {
        AndroidAPI::Instance = nullptr;
        // The client is drained while the server still runs, so unlock requests nobody waited for
        // can finish before Stop.
        eng::HttpClient::Drain(2000);
        server->Stop();
        eng::Settings::Clear();
        HttpServerManager::Uid.clear();
        // These are statics and would otherwise carry the last test's level and chapter into the
        // next one.
        PlayerData::PlayerLevel = 0;
        PlayerData::LockLevelCount = 1;
        HubTest::TearDown();
        // With an error code the removal reports a failure instead of throwing, so a file still
        // held open can't fail the test.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Returns a reference, so the tests can set the novice flags straight on the login data that
    // the panel reads.
    static User& LoginUser() { return *AccountManager::Instance()->LoginData->body->user; }
    bool Shown() const { return tip->Owner().ActiveSelf(); }
    std::string Text() const { return tip->tex_Info->Text(); }
    // A line must hold both the request marker and the route, so other lines that merely mention
    // the route don't count. The total covers the whole test, so later checks compare it with an
    // earlier value.
    int UnlockRequests() const {
        const auto lines = log.Lines();
        return int(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("请求BASEURL") != std::string::npos &&
                   line.find("/game/unlockSystem") != std::string::npos;
        }));
    }
    // Reads the id from the parameters the account manager keeps, and gives an empty string when
    // there is none. It is meant to be read right after the tip that sent the request.
    static std::string LastUnlockId() {
        for (const auto& [key, value] : AccountManager::Instance()->m_TempDict)
            if (key == "id") return value;
        return "";
    }
    // Taps the shown tip away and runs frames until the 0.6 s flight has landed.
    void CloseAndLand() {
        eng::Loop::RunFrames(1);  // the close is wired before the panel's first frame
        tip->btn_Close->Press();
        // The 45 frames are 0.75 s at 60 a second, enough for the 0.6 s flight. The loop stops
        // once the panel hides, so the 0.2 s wait for a chained tip has barely begun when this
        // returns.
        for (int frame = 0; frame < 45 && Shown(); ++frame) eng::Loop::RunFrames(1);
    }
    // A member, so it is capturing before SetUp starts and begins anew with each test.
    eng::LogCapture log;
    std::filesystem::path dir;
    std::unique_ptr<LocalServer> server;
    AndroidAPI* bridge = nullptr;
    // Shared by all tests in the process and raised before use, so the first folder gets number 1.
    static inline int serial = 0;
    LobbyUIController* hub = nullptr;
    UnLockTipPanel* tip = nullptr;
};

TEST_F(UnLockTipTest, NoTipDueShowsNothingAndLeavesInputOn) {
    // Type 1 goes by the player level and type 2 by the chapter; other types announce nothing,
    // even at a level or chapter that has a tip. Chapter 3 has only the sign-in activity, so
    // noviceSignIn = 1 leaves it empty.
    const struct {
        const char* name;
        int type, level, chapter, noviceSignIn;
    } cases[] = {{"player level 4", 1, 4, 1, 0},     {"player level 9", 1, 9, 1, 0}, {"chapter 1", 2, 1, 1, 0},
                 {"chapter 8", 2, 1, 8, 0},          {"type 3", 3, 1, 2, 0},         {"type 0", 0, 2, 4, 0},
                 {"chapter 3 signed in", 2, 1, 3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData::PlayerLevel = c.level;
        PlayerData::LockLevelCount = c.chapter;
        LoginUser().noviceSignIn = c.noviceSignIn;
        tip->OpenPanel(c.type, nullptr);
        EXPECT_FALSE(Shown());
        EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf());
        // A call that shows nothing must not leave the overlay up or the event system off, since
        // no close would follow to undo it.
        EXPECT_TRUE(hub->EventSystem->ActiveSelf());
    }
    EXPECT_EQ(UnlockRequests(), 0);
}

TEST_F(UnLockTipTest, EachLevelAndChapterTipAnnouncesItsRowWithOneUnlockRequest) {
    // The column is the value of isUnLock and picks among the tips of one chapter. At chapter 4, 0
    // gives row 12, 1 gives row 14, and 2 or 7 give row 17; at chapter 5, 0 gives row 5 and
    // anything else listed gives row 16.
    const struct {
        int type, level, chapter, column;
        int row;
        const char* name;
    } cases[] = {{1, 1, 1, 0, 4, "sys_4"},   {1, 2, 1, 0, 3, "sys_3"},   {1, 3, 1, 0, 6, "sys_6"},
                 {2, 1, 2, 0, 8, "sys_8"},   {2, 1, 2, 2, 8, "sys_8"},   {2, 1, 4, 0, 12, "sys_12"},
                 {2, 1, 4, 1, 14, "sys_14"}, {2, 1, 4, 2, 17, "sys_17"}, {2, 1, 4, 7, 17, "sys_17"},
                 {2, 1, 5, 0, 5, "sys_5"},   {2, 1, 5, 1, 16, "sys_16"}, {2, 1, 5, 2, 16, "sys_16"},
                 {2, 1, 6, 0, 2, "sys_2"},   {2, 1, 6, 1, 13, "sys_13"}, {2, 1, 7, 0, 7, "sys_7"}};
    int sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " row " + std::to_string(c.row));
        PlayerData::PlayerLevel = c.level;
        PlayerData::LockLevelCount = c.chapter;
        // Set anew for each case, because hiding the panel puts it back to 0.
        tip->isUnLock = c.column;
        tip->OpenPanel(c.type, nullptr);
        EXPECT_TRUE(Shown());
        EXPECT_EQ(tip->orderId, c.row);
        EXPECT_FALSE(tip->isActivity);
        EXPECT_EQ(Text(), Announced(c.name));
        EXPECT_EQ(UnlockRequests(), ++sent) << "one request per tip";
        // The request carries the row's SystemId, not the row number, so the expected value is
        // looked up in the table.
        EXPECT_EQ(LastUnlockId(), std::to_string(Template::static_system_unlock::GetTable(c.row)->SystemId));
        tip->Owner().SetActive(false);
        tip->CancelAllCalls();  // the chained tips are other tests' business
    }
}

TEST_F(UnLockTipTest, AgainWithTwoAtChapterFourShowsTheMonthCardTipDirectly) {
    PlayerData::LockLevelCount = 4;
    // The column is passed as an argument here, and it leads to the same row 17 as isUnLock = 2
    // does through OpenPanel.
    tip->OpenPanelAgain(2, 2);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(tip->orderId, 17);
    EXPECT_EQ(Text(), Announced("sys_17"));
}

TEST_F(UnLockTipTest, TheIconFliesToItsButtonOnRealTimeWithLobbyInputOff) {
    eng::Button* mission = hub->LobbyView->Btn_Mission.Get();  // the home view's own missions button
    ASSERT_NE(mission, nullptr);
    PlayerData::LockLevelCount = 2;
    PlayerData::NoviceGuide["guide_patrol"] = 1;  // no patrol tip follows here
    tip->OpenPanel(2, nullptr);
    RunSeconds(0.4);
    EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf()) << "the overlay closes when the body has popped up";
    // The expected target is worked out from the button's present place with the same conversion
    // to local coordinates, so the test holds wherever the layout puts the button.
    const eng::Vec3 world = mission->GetTransform().Position();
    const eng::Vec2 local = UIConst::GetScreenPointToLocalPoint({world.x, world.y});
    EXPECT_NEAR(tip->endPos.x, local.x, 0.01f);
    EXPECT_NEAR(tip->endPos.y, local.y, 0.01f);

    eng::Loop::RunFrames(1);
    tip->btn_Close->Press();
    // With the scale at 0 scaled time stands still, so a flight that used it would never land.
    eng::Time::SetScale(0);  // the flight runs on real time
    EXPECT_FALSE(hub->EventSystem->ActiveSelf());
    EXPECT_FALSE(tip->obj_BG->ActiveSelf());
    EXPECT_FALSE(tip->obj_trans->ActiveSelf());
    EXPECT_TRUE(tip->img_AnimationIcon->Owner().ActiveSelf());
    EXPECT_FALSE(tip->btn_Close->Interactable());
    // The flight takes 0.6 s: at 0.3 s it must still be under way, and after 0.35 s more, 0.65 s
    // in all, it must be over.
    RunSeconds(0.3);
    EXPECT_TRUE(Shown()) << "still flying";
    RunSeconds(0.35);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(hub->EventSystem->ActiveSelf());
    EXPECT_TRUE(tip->btn_Close->Interactable());
    // The icon keeps its last position after the panel hides, so the landing point can still be
    // read here.
    const eng::Vec3 landed = tip->img_AnimationIcon->GetTransform().LocalPosition();
    EXPECT_NEAR(landed.x, local.x, 0.01f);
    EXPECT_NEAR(landed.y, local.y, 0.01f);
    // The time scale is global, so it is put back for whatever runs next.
    eng::Time::SetScale(1);
}

TEST_F(UnLockTipTest, ChapterFourChainsEliteThenMonthCardThenTheNoviceTasks) {
    PlayerData::LockLevelCount = 4;
    // 0 means the seven-day tasks haven't been opened yet, which is the condition for the last
    // link of the chain.
    LoginUser().novice7Task = 0;
    tip->isUnLock = 1;
    tip->OpenPanel(2, nullptr);
    ASSERT_EQ(tip->orderId, 14);
    CloseAndLand();
    EXPECT_EQ(tip->isUnLock, 0) << "reset when the panel hides";
    // The chained tip is due 0.2 s after the hide, so 0.15 s falls before it and the further 0.1 s
    // brings the total to 0.25 s, just past it.
    RunSeconds(0.15);
    EXPECT_FALSE(Shown()) << "the next tip comes 0.2 s after the hide";
    RunSeconds(0.1);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(tip->orderId, 17);
    EXPECT_EQ(Text(), Announced("sys_17"));
    // Taken while tip 17 is up, so its own request is already included and the activity tip must
    // leave the number as it is.
    const int sent = UnlockRequests();
    CloseAndLand();
    RunSeconds(0.25);
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(tip->isActivity);
    // Order ids of activities are counted apart from those of systems: this 2 goes with "act_2",
    // while row 2 of the systems is "sys_2".
    EXPECT_EQ(tip->orderId, 2);
    EXPECT_EQ(Text(), Announced("act_2"));
    EXPECT_EQ(UnlockRequests(), sent) << "an activity tip sends nothing";
    CloseAndLand();
    EXPECT_TRUE(hub->NoviceTaskPanel->ActiveSelf()) << "the seven-day tasks open at the end of the flight";
    EXPECT_FALSE(PlayerData::IsFirstOpenNoviceTask);
    RunSeconds(0.5);
    EXPECT_FALSE(Shown()) << "the activity chains nothing";
}

TEST_F(UnLockTipTest, TheMonthCardTipChainsNothingOnceTheNoviceTasksWereOpened) {
    PlayerData::LockLevelCount = 4;
    LoginUser().novice7Task = 1;
    tip->OpenPanelAgain(2, 2);
    CloseAndLand();
    // More than twice the 0.2 s delay, so a chained tip would have shown by now.
    RunSeconds(0.5);
    EXPECT_FALSE(Shown());
}

TEST_F(UnLockTipTest, MissionsChainThePlayerLevelTipOnlyWhilePatrolIsNotDone) {
    // Both values run on the same panel, and 0 goes first: its chained tip is hidden by hand at
    // the end so that the second round starts with the panel closed.
    for (const int patrolDone : {0, 1}) {
        SCOPED_TRACE("guide_patrol " + std::to_string(patrolDone));
        PlayerData::NoviceGuide["guide_patrol"] = patrolDone;
        PlayerData::LockLevelCount = 2;
        PlayerData::PlayerLevel = 1;
        tip->OpenPanel(2, nullptr);
        ASSERT_EQ(tip->orderId, 8);
        CloseAndLand();
        RunSeconds(0.25);
        EXPECT_EQ(Shown(), patrolDone == 0);
        if (Shown()) {
            EXPECT_EQ(tip->orderId, 4);
            // The chained level tip opens with the column at 2, unlike one opened directly, which
            // has 0.
            EXPECT_EQ(tip->isUnLock, 2);
            tip->Owner().SetActive(false);
        }
    }
}

// One panel serves both kinds of tip, so isActivity must be set again on each opening. If it
// stayed true from the sign-in tip, the level tip would skip its system follow-up and the Talent
// dot would stay dark.
TEST_F(UnLockTipTest, ALevelTipAfterAnActivityTipRunsItsSystemFollowUp) {
    PlayerData::LockLevelCount = 3;
    LoginUser().noviceSignIn = 0;
    tip->OpenPanel(2, nullptr);
    ASSERT_TRUE(tip->isActivity);
    EXPECT_EQ(tip->orderId, 1);
    EXPECT_EQ(Text(), Announced("act_1"));
    CloseAndLand();
    EXPECT_FALSE(Shown());

    PlayerData::PlayerLevel = 2;
    tip->OpenPanel(1, nullptr);
    EXPECT_FALSE(tip->isActivity);
    EXPECT_EQ(tip->orderId, 3);
    CloseAndLand();
    EXPECT_TRUE(hub->DownBtns->RedDotActive(ClickBtnType::Talent));
}

TEST_F(UnLockTipTest, ASpecialSystemTipLightsItsTabAndAnActivityTipSendsNothing) {
    DownBtns& bar = *hub->DownBtns;
    // Switched off beforehand, so that the lit dot at the end can only come from the tip.
    bar.SetRedDotActive(ClickBtnType::Equip, false);
    tip->SpecialOpenPanel(9, 9, bar.equipBtn, false, nullptr);
    EXPECT_EQ(Text(), Announced("sys_9"));
    EXPECT_EQ(UnlockRequests(), 1);
    EXPECT_EQ(LastUnlockId(), "9");
    CloseAndLand();
    EXPECT_TRUE(bar.RedDotActive(ClickBtnType::Equip));

    bool ran = false;
    // The activity tip is given no target button, and it must still show and close.
    tip->SpecialOpenPanel(10, 1, nullptr, true, [&ran] { ran = true; });
    EXPECT_TRUE(Shown());
    // Still 1 from the system tip above, because the count runs over the whole test.
    EXPECT_EQ(UnlockRequests(), 1);
    CloseAndLand();
    EXPECT_FALSE(ran) << "an activity's action never runs";
}

}  // namespace

namespace {

// In a real GL window: the missions tip over the dimmed lobby, its icon's
// picture in the body and its text in light glyphs. Skipped where no GL window opens.
TEST_F(UnLockTipTest, InAWindowTheTipShowsItsIconAndTextOverTheDimmedLobby) {
    testwindow::OffscreenWindow offscreen(540, 960);
    if (!offscreen.IsOpen()) GTEST_SKIP() << "no GL window here";
    eng::Window& window = offscreen.Get();
    // The screen takes the window's real size, and the renderer is installed only once the window
    // is open.
    eng::App::SetScreenSize(window.Width(), window.Height());
    eng::Renderer::Install();

    PlayerData::LockLevelCount = 2;
    tip->OpenPanel(2, nullptr);
    // By then 30 frames, or 0.5 s at 60 a second, have run, so the body has finished popping up
    // before the picture is read.
    const battletest::WindowPicture picture = battletest::RunAndRead(window, 30);
    battletest::SaveFrame(window, std::filesystem::temp_directory_path() / "qm_unlock_tip.png");
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/UnLockTipPanel/obj_trans/img_Icon"));

    const auto corner = picture.At(4, 4);
    // The sum covers three channels of up to 255 each, so staying under 120 means an average below
    // 40.
    EXPECT_LT(corner[0] + corner[1] + corner[2], 120) << "the lobby is dimmed";
    // The sprite's most common colour stands in for the whole icon, so the check needs no stored
    // reference picture.
    const eng::Color tint = battletest::MostlyShown(*tip->img_Icon->GetSprite());
    const eng::Vec2 icon = eng::UiDriver::ScreenCentre(tip->img_Icon->Owner());
    int near = 0, total = 0;
    // Samples a 5 by 5 grid around the icon's centre, 10 units apart, which makes 25 points.
    for (float dx : {-20.f, -10.f, 0.f, 10.f, 20.f})
        for (float dy : {-20.f, -10.f, 0.f, 10.f, 20.f}) {
            const auto [x, y] = picture.Pixel(icon + eng::Vec2{dx, dy});
            near += battletest::Near(picture.At(x, y), tint, 48);
            ++total;
        }
    // At least half must match: 13 of 25 pass and 12 don't, which leaves room for the icon's other
    // colours and transparent spots.
    EXPECT_GE(near * 2, total) << near << " of " << total;
    const eng::Vec2 text = eng::UiDriver::ScreenCentre(tip->tex_Info->Owner());
    int light = 0;
    // Scans a strip of 241 by 25 points around the text's centre. Glyphs fill only a small part of
    // it, so a little over 20 light points are enough.
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -120; dx <= 120; ++dx) {
            const auto [x, y] = picture.Pixel(text + eng::Vec2{float(dx), float(dy)});
            const auto p = picture.At(x, y);
            // All three channels must be above 180, so a bright but coloured pixel isn't taken for
            // text.
            light += p[0] > 180 && p[1] > 180 && p[2] > 180;
        }
    EXPECT_GT(light, 20) << "the text's glyphs";
}

}  // namespace
