// The whole start against the local server stand-in: version check, channel
// login, platform login, the data chain, game entry and the move onwards.
#include "StartupChainFixture.h"

#include "app/localserver/LocalServer.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/records/ReplyRecords.h"
#include "core/services/AndroidAPI.h"
#include "core/tables/Template/static_account_level.h"
#include "core/tables/Template/static_system_unlock.h"
#include "engine/host/DeviceLogin.h"
#include "engine/host/JavaBridge.h"
#include "engine/log/Log.h"
#include "engine/res/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDriver.h"
#include "lobby/shell/LobbyUIController.h"
#include "server/http/AccountManager.h"
#include "server/http/HttpServerManager.h"
#include "server/http/ServerTipPanel.h"
#include "server/startup/LoadingLevelMap.h"
#include "server/startup/Login.h"

#include <httplib.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

namespace {

using startuptest::StartupChain;

const std::vector<std::string> kChain = {
    "/game/checkVersion",       "/user/platformLogin",       "/game/getEventTrackingData",
    "/game/getStoreData",       "/game/getSignInData",       "/game/getGrowthFundData",
    "/game/getPatrolData",      "/game/getMailData",         "/game/getTaskData",
    "/game/getNovice7TaskData", "/game/getArtifactData",     "/game/getDiscountsGiftPackageData",
    "/game/getMonthCardData",   "/game/getCharacterMapData", "/game/getPopupGiftPack"};


TEST_F(StartupChain, NewPlayerGoesFromLaunchIntoTheFirstBattle) {
    eng::LogCapture log;
    eng::Scenes::LoadNow("Start");
    ASSERT_TRUE(RunUntilReal([] { return SceneIs("Game"); })) << "stuck in " << ActiveScene();

    std::vector<std::string> sent = Requests(log);
    ASSERT_GE(sent.size(), kChain.size() + 1);
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + kChain.size()), kChain);
    // A new account is in its novice sign-in days: the fourteenth request follows.
    EXPECT_EQ(AccountManager::Instance()->LoginData->body->user->noviceSignIn, 1);
    EXPECT_EQ(sent[kChain.size()], "/game/getNoviceSignInData");
    EXPECT_EQ(sent.back(), "/game/startGame");
    for (const char* line :
         {"progress bar to 0.2", "progress bar to 0.45", "progress bar to 0.68", "progress bar to 0.88",
          "progress bar to 1.1", "加载弹出礼包数据成功", "检测引导完成", "第一次进入游戏加载场景"})
        EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_TRUE(log.Contains("Loading' loaded"));
    EXPECT_EQ(LoadingLevelMap::LoadSceneId, 3);
    EXPECT_EQ(PlayerData::NowSelectLevel, 1);
    ASSERT_TRUE(GameData::PlayerData);
}

// The unlock and activity walks wait for the first battle started: a new
// player's start-up has level_int 0 and sends none of their requests; the
// start-up after that battle has 1 and walks them.
TEST_F(StartupChain, UnlocksAndActivitiesWaitForTheFirstBattleStarted) {
    const auto walked = [](const std::vector<std::string>& sent) {
        return std::count_if(sent.begin() + kChain.size(), sent.end(), [](const std::string& path) {
            return path == "/game/unlockSystem" || path == "/game/getNovice7TaskData";
        });
    };
    {
        eng::LogCapture log;
        eng::Scenes::LoadNow("Start");
        ASSERT_TRUE(RunUntilReal([] { return SceneIs("Game"); })) << "stuck in " << ActiveScene();
        EXPECT_EQ(GameData::level_int, 0);
        const std::vector<std::string> sent = Requests(log);
        ASSERT_GE(sent.size(), kChain.size());
        EXPECT_EQ(walked(sent), 0);
    }
    eng::Scenes::ResetAll();
    eng::JavaBridge::Reset();
    AccountManager::ResetInstance();
    eng::LogCapture log;
    eng::Scenes::LoadNow("Start");
    ASSERT_TRUE(RunUntilReal([] { return SceneIs("Game"); })) << "stuck in " << ActiveScene();
    EXPECT_EQ(GameData::level_int, 1);
    EXPECT_GT(walked(Requests(log)), 0);
}

TEST_F(StartupChain, PlayerPastTheFirstTutorialGoesToTheLobbyAndNoviceSignInEndsTheChain) {
    eng::Scenes::LoadNow("Start");
    ASSERT_TRUE(RunUntilReal([] { return SceneIs("Game"); }));
    bool marked = false;
    AccountManager::Instance()->NoviceGuide("guide_control", [&] { marked = true; });
    ASSERT_TRUE(RunUntilReal([&] { return marked; }));

    // Past the novice sign-in days the chain ends with the pop-up packs.
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    server->SetClock([now] { return now + 40LL * 24 * 3600 * 1000; });
    AccountManager::ResetInstance();
    eng::LogCapture log;
    eng::Scenes::LoadNow("Start");
    ASSERT_TRUE(RunUntilReal([] { return SceneIs("Lobby"); })) << "stuck in " << ActiveScene();
    EXPECT_EQ(AccountManager::Instance()->LoginData->body->user->noviceSignIn, 0);
    // With a battle started the unlocks a new player qualifies for are sent now
    // (the starter kit's equipment and its two heroes open their tabs);
    // nothing else: no novice sign-in, no battle start.
    std::vector<std::string> want = kChain;
    want.insert(want.end(), 3, "/game/unlockSystem");
    EXPECT_EQ(Requests(log), want);
    EXPECT_TRUE(log.Contains("进入Lobby场景"));
}

// A request that gets no answer opens the server tip; Retry sends it again
// and the start goes on to the first battle.
TEST_F(StartupChain, EveryStartRequestRecoversFromATimeoutThroughRetry) {
    std::vector<std::string> routes = kChain;
    routes.push_back("/game/getNoviceSignInData");
    routes.push_back("/game/unlockSystem");
    routes.push_back("/game/startGame");
    for (const std::string& path : routes) {
        const std::string route = path.substr(path.rfind('/') + 1);
        eng::App::SetUserDataFolder(dir / route);  // a new account each time: the battle start costs energy
        eng::DeviceLogin::Forget();
        AccountManager::ResetInstance();
        if (route == "unlockSystem") StartUpOnce();
        server->Faults().Set(route,
                             {.kind = RouteFault::Kind::Drop, .code = 1, .message = "", .delayMs = 0, .times = 1});
        eng::Scenes::LoadNow("Start");
        ASSERT_TRUE(RunUntilReal([] { return OpenTip() != nullptr || SceneIs("Game"); })) << route;
        ServerTipPanel* tip = OpenTip();
        ASSERT_NE(tip, nullptr) << route;
        EXPECT_EQ(ActiveScene(), "Start") << route;
        EXPECT_EQ(tip->text_tip->Text(), "Connection to the server timed out") << route;
        PressRetry(tip);
        ASSERT_TRUE(RunUntilReal([] { return SceneIs("Game"); })) << route << ": stuck in " << ActiveScene();
        eng::Scenes::ResetAll();  // a fresh start for the next route
        eng::JavaBridge::Reset();
    }
}

TEST_F(StartupChain, ChannelLoginThatNeverAnswersOrCannotBeReadOffersRetry) {
    eng::Settings::Set("login.timeout", "1");
    for (const char* fault : {"login.answer", "login.text"}) {
        AccountManager::ResetInstance();
        eng::Settings::Set(fault, std::string(fault) == "login.answer" ? "none" : "no token here");
        eng::Scenes::LoadNow("Start");
        ASSERT_TRUE(RunUntilReal([] { return OpenTip() != nullptr; })) << fault;
        EXPECT_FALSE(AndroidAPI::Instance->IsOnLoginFinish);
        eng::Settings::Remove(fault);
        PressRetry(OpenTip());
        ASSERT_TRUE(RunUntilReal([] { return SceneIs("Game"); })) << fault << ": stuck in " << ActiveScene();
        eng::Scenes::ResetAll();  // a fresh channel bridge for the next case
        eng::JavaBridge::Reset();
    }
}

// The version check against a server that knows a newer version.
class VersionCheck : public StartupChain {
protected:
    void Answer(int versionType) {
        const std::string reply =
            R"({"header":{"code":0,"msg":"","time":0},"body":{"version":{"newestVersion":"9.9.9",)"
            R"("versionType":)" +
            std::to_string(versionType) + R"(,"versionDesc":"","reward":{"diamond":30}}}})";
        fake.Post("/game/checkVersion", [reply](const httplib::Request&, httplib::Response& res) {
            res.set_content(reply, "application/json");
        });
        fake.set_keep_alive_max_count(1);  // no lingering connection to wait out at the end
        const int port = fake.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { fake.listen_after_bind(); });
        eng::Settings::Set("server.url", "http://127.0.0.1:" + std::to_string(port));
    }
    void TearDown() override {
        fake.stop();
        if (thread.joinable()) thread.join();
        StartupChain::TearDown();
    }
    static bool ChannelLoginStarted() {
        for (const auto& call : eng::JavaBridge::Calls())
            if (call.method == "PelkoMethod") return true;
        return false;
    }
    httplib::Server fake;
    std::thread thread;
};

TEST_F(VersionCheck, OptionalUpdateCanBeClosedAndTheStartGoesOn) {
    Answer(2);
    eng::Scenes::LoadNow("Start");
    ASSERT_TRUE(RunUntilReal([] { return eng::UiDriver::IsActive("Canvas/UpdateTip"); }));
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/UpdateTip/Dialog/Version"), "v9.9.9");
    EXPECT_EQ(eng::UiDriver::Find("Canvas/UpdateTip/Dialog/Reward")->ChildCount(), 1);
    RunSeconds(1);
    EXPECT_FALSE(ChannelLoginStarted());
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/UpdateTip/Dialog/BtnClose"));
    ASSERT_TRUE(RunUntilReal([] { return ChannelLoginStarted(); }));
}

TEST_F(VersionCheck, RequiredUpdateOffersNoWayOn) {
    Answer(1);
    eng::Scenes::LoadNow("Start");
    ASSERT_TRUE(RunUntilReal([] { return eng::UiDriver::IsActive("Canvas/UpdateTip"); }));
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/UpdateTip/Dialog/BtnClose"));
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/UpdateTip/Dialog/BtnGo"));
    RunSeconds(5);
    EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/UpdateTip"));
    EXPECT_FALSE(ChannelLoginStarted());
}

// The unlock walk over rows of our own: a row without a rule and a gap in the
// keys are skipped with an error line instead of stopping the start.
TEST_F(StartupChain, UnlockWalkSkipsRowsWithoutARuleAndGoesOn) {
    auto row = [](int key, int systemId, int chapter, int level) {
        Template::static_system_unlock r;
        r.OrderId = key;
        r.SystemId = systemId;
        r.SystemDESC = "sys" + std::to_string(systemId);
        r.Chapter = chapter;
        r.Level = level;
        return r;
    };
    auto& rows = Template::static_system_unlock::Tables;
    const auto shipped = rows;
    rows.Reset();
    rows.Add(1, row(1, 12, 0, 0));  // no rule for system 12
    rows.Add(2, row(2, 3, 0, 1));   // player level 1 reached
    rows.Add(4, row(4, 5, 9, 0));   // key 3 missing; chapter 9 not passed
    rows.MarkLoaded();

    StartUpOnce();
    eng::LogCapture log;
    eng::Scenes::LoadNow("Start");
    const bool reached = RunUntilReal([] { return SceneIs("Game"); });
    rows = shipped;
    ASSERT_TRUE(reached) << "stuck in " << ActiveScene();
    EXPECT_TRUE(log.Contains("no unlock rule for system 12; skipped"));
    EXPECT_TRUE(log.Contains("解锁sys3"));
    EXPECT_FALSE(log.Contains("解锁sys5"));
    const std::vector<std::string> sent = Requests(log);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "/game/unlockSystem"), 1);
    const auto& unlocked = *AccountManager::Instance()->LoginData->body->gameData->systemUnlock;
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), 3), unlocked.end());
}

// A refusal has no tip of its own: the login or a data request the server refuses offers a
// retry, and an unlock it refuses is passed over.
TEST_F(StartupChain, RefusedRequestsDoNotStopTheStart) {
    for (const char* route : {"platformLogin", "getTaskData", "getEventTrackingData", "unlockSystem"}) {
        eng::App::SetUserDataFolder(dir / route);
        eng::DeviceLogin::Forget();
        AccountManager::ResetInstance();
        if (std::string(route) == "unlockSystem") StartUpOnce();
        server->Faults().Set(
            route, {.kind = RouteFault::Kind::Refuse, .code = 7, .message = "busy", .delayMs = 0, .times = 1});
        eng::Scenes::LoadNow("Start");
        ASSERT_TRUE(RunUntilReal([] { return OpenTip() != nullptr || SceneIs("Game"); })) << route;
        if (std::string(route) != "unlockSystem") {
            ASSERT_NE(OpenTip(), nullptr) << route;
            PressRetry(OpenTip());
        }
        ASSERT_TRUE(RunUntilReal([] { return SceneIs("Game"); })) << route << ": stuck in " << ActiveScene();
        eng::Scenes::ResetAll();
        eng::JavaBridge::Reset();
    }
}

// A new player who quits the first battle at once, six times: each start pays
// the first level's energy; the seventh is refused and the lobby says why.
TEST_F(StartupChain, TheSeventhQuickStartShowsTheRefusalInTheLobby) {
    for (int start = 1; start <= 6; ++start) {
        eng::Scenes::LoadNow("Start");
        ASSERT_TRUE(RunUntilReal([] { return SceneIs("Game"); })) << start << ": stuck in " << ActiveScene();
        eng::Scenes::ResetAll();
        eng::JavaBridge::Reset();
        AccountManager::ResetInstance();
    }
    eng::Scenes::LoadNow("Start");
    ASSERT_TRUE(RunUntilReal([] { return SceneIs("Lobby") || SceneIs("Game"); }));
    ASSERT_EQ(ActiveScene(), "Lobby");
    eng::Loop::RunFrames(2);
    ASSERT_NE(LobbyUIController::Instance(), nullptr);
    EXPECT_EQ(LobbyUIController::Instance()->LastOtherTip(), "Not enough energy");
    EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/SystemLockTip"));
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/SystemLockTip/Text"), "Not enough energy");
    RunSeconds(1.5);
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/SystemLockTip"));  // a short tip
}

// During the data chain a failed request's tip is the only one, and its Exit
// quits: a tip that only closed would leave the player on the progress bar
// with no way on. The unlock checks after it keep the closing Exit, as the
// start goes on without the unlock.
TEST_F(StartupChain, ExitOnADataRequestTipQuitsAndOnAnUnlockTipGoesOn) {
    for (const char* route : {"getTaskData", "getStoreData", "getEventTrackingData", "unlockSystem"}) {
        eng::App::SetUserDataFolder(dir / route);
        eng::DeviceLogin::Forget();
        eng::App::ClearQuit();
        AccountManager::ResetInstance();
        if (std::string(route) == "unlockSystem") StartUpOnce();
        server->Faults().Set(route,
                             {.kind = RouteFault::Kind::Drop, .code = 1, .message = "", .delayMs = 0, .times = 1});
        eng::Scenes::LoadNow("Start");
        ASSERT_TRUE(RunUntilReal([] { return OpenTip() != nullptr; })) << route;
        RunSeconds(0.5);
        EXPECT_EQ(eng::SceneObject::FindAll<ServerTipPanel>().size(), 1u) << route;
        ASSERT_TRUE(OpenTip()->btn_Exit) << route;
        OpenTip()->btn_Exit->Press();
        eng::Loop::RunFrames(2);
        if (std::string(route) == "unlockSystem") {
            EXPECT_FALSE(eng::App::QuitRequested()) << route;
            ASSERT_TRUE(RunUntilReal([] { return SceneIs("Game"); })) << route << ": stuck in " << ActiveScene();
        } else {
            EXPECT_TRUE(eng::App::QuitRequested()) << route;
            EXPECT_EQ(eng::SceneObject::FindAll<ServerTipPanel>().size(), 1u) << route;  // no second tip
        }
        eng::Scenes::ResetAll();
        eng::JavaBridge::Reset();
    }
    eng::App::ClearQuit();
}

// Replies that arrive without a part the player state needs: the first
// screen says so and offers to fetch the data again, which then goes on.
TEST_F(StartupChain, IncompleteRepliesShowTheErrorWithARetryOfTheDataChain) {
    GameData::PlayerData.reset();
    eng::LogCapture log;
    eng::Scenes::LoadNow("Start");
    ASSERT_TRUE(RunUntilReal([] { return AccountManager::Instance()->MonthCardData != nullptr; }));
    AccountManager::Instance()->StoreData->body->store.reset();
    ASSERT_TRUE(RunUntilReal([] { return eng::UiDriver::IsActive("Canvas/LoadError"); }))
        << "stuck in " << ActiveScene();
    EXPECT_NE(eng::UiDriver::TextOf("Canvas/LoadError/Text").find("could not be loaded from the server"),
              std::string::npos);
    EXPECT_EQ(ActiveScene(), "Start");
    EXPECT_FALSE(log.Contains("zarn:Entry--->InitPlayerData---Finish"));
    EXPECT_FALSE(GameData::PlayerData);
    ASSERT_TRUE(eng::UiDriver::IsActive("Canvas/LoadError/BtnRetry"));

    const size_t before = Requests(log).size();
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/LoadError/BtnRetry"));
    ASSERT_TRUE(RunUntilReal([] { return SceneIs("Game"); })) << "stuck in " << ActiveScene();
    const std::vector<std::string> sent = Requests(log);
    ASSERT_GT(sent.size(), before);
    EXPECT_EQ(sent[before], "/user/platformLogin");  // the chain from its start
    ASSERT_TRUE(GameData::PlayerData);
}

// An account level the shipped tables do not know cannot be fixed by asking
// again: the same message as for unreadable tables, and no retry.
TEST_F(StartupChain, AnAccountLevelWithoutATableRowStopsWithTheDataError) {
    GameData::PlayerData.reset();
    auto& rows = Template::static_account_level::Tables;
    const auto shipped = rows;
    rows.Reset();
    rows.MarkLoaded();
    eng::Scenes::LoadNow("Start");
    const bool shown = RunUntilReal([] { return eng::UiDriver::IsActive("Canvas/LoadError"); });
    RunSeconds(1);
    rows = shipped;
    ASSERT_TRUE(shown) << "stuck in " << ActiveScene();
    const std::string text = eng::UiDriver::TextOf("Canvas/LoadError/Text");
    EXPECT_NE(text.find("The game data could not be loaded"), std::string::npos) << text;
    EXPECT_NE(text.find("no table row for account level 1"), std::string::npos) << text;
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/LoadError/BtnRetry"));
    EXPECT_EQ(ActiveScene(), "Start");
    EXPECT_FALSE(GameData::PlayerData);
}

}  // namespace
