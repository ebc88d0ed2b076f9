/*
 * Runs the account operations against a fake HTTP server and checks the requests sent, the cached
 * records, the player's balances and the Lock flag. A test queues canned replies with Answer,
 * calls an operation, then pumps until a callback has run or a tip has opened. An unreadable or
 * missing reply to most operations here opens a tip and keeps Lock set until Retry succeeds or
 * Exit is pressed, while a refusal with a non-zero code frees Lock and runs the failure callback.
 * The account manager is a singleton and balances are static, so effects add up within a test.
 */
#include "ClientFixture.h"

#include "core/services/AndroidAPI.h"
#include "core/services/MultilingualManager.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"

#include <algorithm>

using namespace httptest;

namespace {

AccountManager& Account() { return *AccountManager::Instance(); }

const char* kReward100 = R"({"reward":{"gold":100,"diamond":5}})";

}  // namespace

// Fields go out in the table's order, to the operation's route.
TEST_F(ClientTest, FieldsInTheTablesOrder) {
    struct Case {
        const char* path;
        std::function<void()> send;
        const char* body;
    };
    // Bodies are compared as exact strings, so field order and escaping both count: "1,2" becomes
    // 1%2C2 and the space in "Ann Lee" becomes %20. An absent optional drops its field altogether,
    // as the first /game/complex case shows, instead of sending it empty.
    const Case cases[] = {
        {"/user/visitorLogin", [] { Account().VisitorLogin(); }, "openId=thisOpenid"},
        {"/game/startGame", [] { Account().StartGame(1, 0, nullptr); }, "gameType=1&level=0"},
        {"/game/levelClearing", [] { Account().LevelClearing(1, 3, 1, 95, 40, 1, -2, nullptr); },
         "gameType=1&level=3&result=1&survivalTime=95&killMonster=40&killBoss=1&goldBonus=-2"},
        {"/game/purchaseSupplyCrate", [] { Account().BuySupply(7, "4", "2", nullptr); }, "id=7&payType=4&supplyType=2"},
        {"/game/complex", [] { Account().Complex(3, std::nullopt, nullptr); }, "complexType=3"},
        {"/game/complex", [] { Account().Complex(1, std::string("1,2"), nullptr); }, "complexType=1&ids=1%2C2"},
        {"/game/receiveGrowthFundAward", [] { Account().ReceiveGrowthFundAward("2", "5", nullptr); }, "fundId=2&id=5"},
        {"/user/noviceGuide", [] { Account().NoviceGuide("guide_shop", nullptr); }, "guideId=guide_shop"},
        {"/user/guideReward", [] { Account().NoviceGuideReward("guide_1st5pick1", "9", nullptr); },
         "guideId=guide_1st5pick1&id=9"},
        {"/game/checkVersion", [] { Account().CheckVersion(); }, "openId=thisOpenid"},
        {"/game/createOrder", [] { Account().CreateOrder("o", "p", "t", "g", "i", "1", nullptr); },
         "orderId=o&productId=p&purchaseTime=t&goodsType=g&goodsId=i&amount=1"},
        {"/game/getEventTrackingData", [] { Account().getEventTrackingData(nullptr); }, ""},
        {"/game/updateArtifactStatus", [] { Account().updateArtifactStatus("W001", "W002", nullptr); },
         "removeId=W001&setId=W002"},
        {"/game/receiveMonthCardAward", [] { Account().ReceiveMonthCardAward(2, 1, nullptr); },
         "cardType=2&awardType=1"},
        {"/game/renameNickname", [] { Account().RenameNickname("Ann Lee", nullptr); }, "nickname=Ann%20Lee"},
        {"/game/getOrderId", [] { Account().GetOrderIdData("3", "12", "1", nullptr); },
         "goodsType=3&goodsId=12&amount=1"},
        {"/game/getOrderUpdatedData", [] { Account().GetOrderUpdataData("CP1", nullptr); }, "cpOrderId=CP1"},
    };
    for (const auto& c : cases) {
        // Clearing the record first makes the size check below mean exactly one request for this
        // operation. PumpIdle then lets the exchange finish before the next case starts.
        server->ClearSeen();
        c.send();
        PumpIdle();
        const auto seen = server->Seen();
        ASSERT_EQ(seen.size(), 1u) << c.path;
        EXPECT_EQ(seen[0].path, c.path);
        EXPECT_EQ(seen[0].body, c.body) << c.path;
    }
}

TEST_F(ClientTest, PlatformLoginSendsTheBridgeSecretsAndSetsUidWithoutLoggingThem) {
    eng::SceneObject* bridgeObject = eng::SceneObject::Create(AndroidAPI::kObjectName);
    AndroidAPI* bridge = bridgeObject->AddComp<AndroidAPI>();
    AndroidAPI::Instance = bridge;
    bridge->UniqueCode = "UNIQUE-77";
    bridge->Token = "TOKEN-88";
    // The id is 2^53 + 1, which a double cannot hold: read through one it would end in 992 instead
    // of 993. The reply also repeats both secrets, so logging the reply would be caught just like
    // logging the request.
    Answer("/user/platformLogin",
           Envelope(R"({"user":{"id":9007199254740993,"openId":"UNIQUE-77","account":"TOKEN-88"}})"));
    // Debug output is switched on so that the search below covers the most verbose logging as
    // well.
    eng::Log::SetDebugEnabled(true);
    eng::LogCapture capture;
    int ran = 0;
    Account().Init([&] { ++ran; });
    ASSERT_TRUE(PumpUntil([&] { return ran == 1; }));
    eng::Log::SetDebugEnabled(false);

    EXPECT_EQ(HttpServerManager::Uid, "9007199254740993");
    EXPECT_EQ(Account().GetUid(), 9007199254740993LL);
    EXPECT_FALSE(Account().Lock);
    EXPECT_EQ(server->Seen().at(0).body, "uniqueCode=UNIQUE-77&token=TOKEN-88");
    for (const auto& line : capture.Lines()) {
        EXPECT_EQ(line.find("UNIQUE-77"), std::string::npos) << line;
        EXPECT_EQ(line.find("TOKEN-88"), std::string::npos) << line;
    }
    // The pointer is static and would otherwise carry this bridge into later tests.
    AndroidAPI::Instance = nullptr;
}

// A login that fits its record but names no user is as unreadable as a garbled
// one: the tip opens, nothing is kept, and Retry sends the same login again.
TEST_F(ClientTest, LoginReplyWithoutItsUserOpensTheTipAndRetryLogsInAgain) {
    const struct {
        const char* name;
        std::string reply;
    } cases[] = {
        {"no body", R"({"header":{"code":0,"msg":"","time":"1"}})"},
        {"null body", Envelope("null")},
        {"no user", Envelope(R"({"wallet":{}})")},
        {"user without id", Envelope(R"({"user":{"nickName":"x"}})")},
    };
    for (const auto& c : cases) {
        // Gives each case a fresh client and server. The test framework has already called SetUp
        // once and calls TearDown again at the end, so both must tolerate being run twice in a
        // row.
        SetUp();
        // This reply serves one request; the one queued after it then answers the retry.
        Answer("/user/platformLogin", c.reply, 1);
        Answer("/user/platformLogin", Envelope(R"({"user":{"id":41}})"));
        int ran = 0, failed = 0;
        Account().Init([&] { ++ran; }, [&] { ++failed; });
        ASSERT_TRUE(PumpUntil([] { return OpenTips().size() == 1; })) << c.name;
        EXPECT_EQ(ran, 0) << c.name;
        EXPECT_FALSE(Account().LoginData) << c.name;
        EXPECT_EQ(Account().GetUid(), 0) << c.name;

        OpenTips()[0]->btn_Retry->Press();
        ASSERT_TRUE(PumpUntil([&] { return ran == 1; })) << c.name;
        // Opening the tip is not reported as a failure: the caller hears nothing until Retry has
        // brought a usable reply, and then only the success callback runs.
        EXPECT_EQ(failed, 0) << c.name;
        EXPECT_EQ(Account().GetUid(), 41) << c.name;
        const auto seen = server->Seen();
        ASSERT_EQ(seen.size(), 2u) << c.name;
        EXPECT_EQ(seen[1].path, "/user/platformLogin") << c.name;
        EXPECT_EQ(seen[1].body, seen[0].body) << c.name;
        TearDown();
    }
}

// Operations 4-41 run the callback before clearing Lock; 46-69 after.
TEST_F(ClientTest, CallbackAndLockOrderOfTheTwoGroups) {
    // StartGame's callback still sees Lock set and sends GetEliteData from inside itself. Lock is
    // cleared after that callback returns, so the second reply is handled with Lock already free,
    // giving "after:locked" and then "first:free".
    Answer("/game/startGame", Envelope(R"({"energyTimer":5})"));
    Answer("/game/getEliteData", Envelope(R"({"LevelData":[]})"));
    std::vector<std::string> order;
    Account().StartGame(1, 1, [&] {
        order.push_back(std::string("after:") + (Account().Lock ? "locked" : "free"));
        // The next request of a chain is out while Lock is already false again.
        Account().GetEliteData([&] { order.push_back(std::string("first:") + (Account().Lock ? "locked" : "free")); });
    });
    // No pumping has happened yet, so Lock must be set during the call itself, not when the
    // request completes.
    EXPECT_TRUE(Account().Lock);
    ASSERT_TRUE(PumpUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"after:locked", "first:free"}));
    EXPECT_FALSE(Account().Lock);
    ASSERT_TRUE(Account().StartGameData);
    EXPECT_EQ(Account().StartGameData->body->energyTimer, 5);
}

TEST_F(ClientTest, OperationsThatNeverTouchLockLeaveIt) {
    Answer("/game/doubleLevelReward", Envelope(kReward100));
    // Set by hand so that an operation which clears Lock can be told from one that leaves it
    // alone.
    Account().Lock = true;
    bool done = false;
    Account().GetDoubleLevelReward([&] { done = true; });
    ASSERT_TRUE(PumpUntil([&] { return done; }));
    EXPECT_TRUE(Account().Lock);
    EXPECT_EQ(PlayerData::Coin, 0);  // granted later by the home view
}

TEST_F(ClientTest, TimeoutOpensTheTipRetryResendsAndExitFreesLock) {
    // Drops the first request only; the re-send gets the reward queued below.
    CannedReply drop;
    drop.drop = true;
    drop.times = 1;
    server->Answer("/game/receiveLevelAward", drop);
    Answer("/game/receiveLevelAward", Envelope(kReward100));
    LobbyUIController* lobby = MakeLobby();

    int done = 0, failed = 0;
    Account().ReceiveLevelAward(
        4, 2, [&] { ++done; }, [&] { ++failed; });
    ASSERT_TRUE(PumpUntil([] { return OpenTips().size() == 1; }));
    // While the tip is open the operation counts as unfinished: Lock stays set and the time scale
    // is 0. Both are restored once the retry succeeds.
    EXPECT_TRUE(Account().Lock);
    EXPECT_EQ(eng::Time::Scale(), 0.0f);
    ServerTipPanel* tip = OpenTips()[0];
    EXPECT_EQ(tip->text_tip->Text(), "Connection to the server timed out");

    tip->btn_Retry->Press();
    // Checked before any pumping, so Press itself has to open the overlay.
    EXPECT_TRUE(lobby->LoadingPanel->Owner().ActiveSelf());  // overlay before the re-send answers
    ASSERT_TRUE(PumpUntil([&] { return done == 1; }));
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
    EXPECT_FALSE(Account().Lock);
    EXPECT_EQ(PlayerData::Coin, 100);
    EXPECT_FALSE(lobby->LoadingPanel->Owner().ActiveSelf());
    const auto seen = server->Seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].body, "level=4&boxIndex=2");
    // The retry repeats the stored request unchanged, so the server sees the same level and box
    // twice.
    EXPECT_EQ(seen[1].body, seen[0].body);

    // Exit on a kind-1 tip: nothing re-sent, Lock free, the caller hears of it.
    eng::Settings::Set("server.url", "http://127.0.0.1:" + std::to_string(FakeServer::ClosedPort()));
    // The URL now points at a port where nobody listens, so this request fails without reaching
    // the fake server. The counters carry on from the first half: `done` must stay at 1 and
    // `failed` goes from 0 to 1.
    Account().ReceiveLevelAward(
        4, 3, [&] { ++done; }, [&] { ++failed; });
    ASSERT_TRUE(PumpUntil([] { return OpenTips().size() == 1; }));
    OpenTips()[0]->btn_Exit->Press();
    EXPECT_FALSE(Account().Lock);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(OpenTips().empty());
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
}

TEST_F(ClientTest, RefusalChangesNothingAndGivesTheButtonBack) {
    LobbyUIController* lobby = MakeLobby();
    // The refused reply still carries a full reward of 100 gold. The non-zero code has to be
    // judged before the body is used, or Coin would end at 100 and the record would be cached.
    Answer("/game/receiveLevelAward", Envelope(kReward100, 1005, "Already claimed"));
    Answer("/game/unlockSystem", Envelope("{}", 7));
    // Builds the login record down to its game data, so that the last check can show that
    // systemUnlock was left unset by the refused unlock.
    Account().LoginData = std::make_shared<LoginData>();
    Account().LoginData->body = std::make_shared<LoginBody>();
    Account().LoginData->body->gameData = std::make_shared<LoginGameData>();

    int done = 0, failed = 0;
    // Opens the overlay in advance, since the refusal is expected to close it.
    lobby->LoadingPanel->OpenPanel(true);
    Account().ReceiveLevelAward(
        1, 1, [&] { ++done; }, [&] { ++failed; });
    ASSERT_TRUE(PumpUntil([&] { return failed == 1; }));
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(Account().Lock);
    EXPECT_EQ(PlayerData::Coin, 0);
    EXPECT_FALSE(Account().ReceiveLevelAwardData);
    EXPECT_FALSE(lobby->LoadingPanel->Owner().ActiveSelf());
    // A refusal shows the server's message in the lobby's own tip; the tip with Retry and Exit
    // stays closed because the server did answer.
    EXPECT_EQ(lobby->LastOtherTip(), "Already claimed");
    EXPECT_TRUE(OpenTips().empty());

    // An operation acting on its own arguments does not act on a refusal either.
    Account().UnLockSystem(
        12, [&] { ++done; }, [&] { ++failed; });
    ASSERT_TRUE(PumpUntil([&] { return failed == 2; }));
    EXPECT_FALSE(Account().LoginData->body->gameData->systemUnlock);
}

TEST_F(ClientTest, GarbledRefusedAndSlowRepliesOpenTheTip) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // Covers replies that are not JSON, lack a header or do not fit the record, then a connection
    // that is refused and one that is too slow. All must end the same way: tip open, Lock held, no
    // record kept and no success callback.
    const Case cases[] = {
        {"garbled", [this] { Answer("/game/getTaskData", "<html>busy</html>"); }},
        {"no header", [this] { Answer("/game/getTaskData", R"({"body":{}})"); }},
        {"wrong shape", [this] { Answer("/game/getTaskData", Envelope(R"({"achievement":{"x":1}})")); }},
        {"refused",
         [] { eng::Settings::Set("server.url", "http://127.0.0.1:" + std::to_string(FakeServer::ClosedPort())); }},
        {"slow",
         [this] {
             // The client gives up after 300 ms while the reply is held back for 1500 ms, so the
             // timeout wins by a wide margin.
             eng::Settings::Set("http.timeout_ms", "300");
             CannedReply slow;
             slow.delayMs = 1500;
             server->Answer("/game/getTaskData", slow);
         }},
    };
    for (const auto& c : cases) {
        // The last two cases change settings, so the surrounding SetUp and TearDown have to
        // restore them. Otherwise the slow case would still use the closed port and not test the
        // timeout.
        SetUp();
        c.arrange();
        int done = 0;
        Account().GetTaskData([&] { ++done; });
        ASSERT_TRUE(PumpUntil([] { return OpenTips().size() == 1; })) << c.name;
        EXPECT_EQ(done, 0) << c.name;
        EXPECT_TRUE(Account().Lock) << c.name;
        EXPECT_FALSE(Account().TaskData) << c.name;
        TearDown();
    }
}

TEST_F(ClientTest, SilentOperationsLogAndRunTheFailurePath) {
    Answer("/game/recoverEnergy", "not json");
    eng::LogCapture capture;
    int failed = 0;
    // This operation opens no tip on an unreadable reply, so the failure callback and a log line
    // naming the operation are the only signs of it. The success callback is null on purpose.
    Account().RecoverEnergy(nullptr, [&] { ++failed; });
    ASSERT_TRUE(PumpUntil([&] { return failed == 1; }));
    EXPECT_TRUE(OpenTips().empty());
    const auto lines = capture.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("recoverEnergy") != std::string::npos; }));
}

TEST_F(ClientTest, GiftCodeSpecialCodes) {
    LobbyUIController* lobby = MakeLobby();
    // The three replies are used up in order, one per call. The two refusals carry 999 gold, so a
    // balance other than 100 would reveal a reward taken from a refused reply.
    Answer("/game/receivedRewardByCode", Envelope(kReward100), 1);
    Answer("/game/receivedRewardByCode", Envelope(R"({"reward":{"gold":999}})", 44587), 1);
    Answer("/game/receivedRewardByCode", Envelope(R"({"reward":{"gold":999}})", 3, "Unknown code"), 1);

    int done = 0, failed = 0;
    Account().ReceivedRewardByCode(
        "GOOD", [&] { ++done; }, [&] { ++failed; });
    ASSERT_TRUE(PumpUntil([&] { return done == 1; }));
    EXPECT_EQ(PlayerData::Coin, 100);
    // Keeps the first record so that the later comparison can show that a refusal does not replace
    // it.
    const auto first = Account().RewardByCodeData;
    ASSERT_TRUE(first);

    lobby->LoadingPanel->OpenPanel(true);
    Account().ReceivedRewardByCode(
        "USED", [&] { ++done; }, [&] { ++failed; });
    ASSERT_TRUE(PumpUntil([&] { return failed == 1; }));
    EXPECT_FALSE(Account().Lock);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(PlayerData::Coin, 100);
    EXPECT_EQ(Account().RewardByCodeData, first);
    EXPECT_TRUE(lobby->OtherTipShowing());
    // Code 44587 shows the client's own text for key 1157, whereas code 3 below shows the message
    // sent by the server.
    EXPECT_EQ(lobby->LastOtherTip(), MultilingualManager::GetValue(1157));
    EXPECT_FALSE(lobby->LoadingPanel->Owner().ActiveSelf());

    // Waits for the previous tip to disappear before the next refusal is sent, so that the two
    // messages do not overlap.
    PumpUntil([&] { return !lobby->OtherTipShowing(); });
    Account().ReceivedRewardByCode(
        "BAD", [&] { ++done; }, [&] { ++failed; });
    ASSERT_TRUE(PumpUntil([&] { return failed == 2; }));
    EXPECT_EQ(PlayerData::Coin, 100);
    EXPECT_EQ(lobby->LastOtherTip(), "Unknown code");
}

TEST_F(ClientTest, OverlappingOperationsEachGetTheirOwnReply) {
    // The first request is answered after 300 ms, so the second can overtake it. The sum 10 + 1 =
    // 11 shows that each reward was granted once; delivering one reply to both operations would
    // give 20 or 2.
    CannedReply slow;
    slow.delayMs = 300;
    slow.body = Envelope(R"({"reward":{"gold":10}})");
    server->Answer("/game/receiveLvReward", slow);
    Answer("/game/sweepGoldLevel", Envelope(R"({"reward":{"gold":1}})"));
    int lv = 0, sweep = 0;
    Account().ReceiveLvReward([&] { ++lv; });
    Account().SweepGoldLevel(2, 0, [&] { ++sweep; });
    ASSERT_TRUE(PumpUntil([&] { return lv == 1 && sweep == 1; }));
    EXPECT_EQ(PlayerData::Coin, 11);
}

TEST_F(ClientTest, ReplyEffectsOnCachedRecords) {
    // Level merge: an existing level replaced in place, one new level appended on a victory.
    Answer("/game/getArtifactData",
           Envelope(R"({"artifact":[{"id":"W001","status":1},{"id":"W002","status":0},{"id":"W003","level":1}]})"));
    bool ok = false;
    Account().GetArtifactData([&] { ok = true; });
    ASSERT_TRUE(PumpUntil([&] { return ok; }));

    Answer("/game/updateArtifactStatus", Envelope("{}"));
    ok = false;
    // The same id is removed and set. W002 starts at status 0 and must end at 1, so the removal
    // has to come before the setting; the other order would leave it at 0. W001 is not named and
    // keeps its 1.
    Account().updateArtifactStatus("W002", "W002", [&] { ok = true; });
    ASSERT_TRUE(PumpUntil([&] { return ok; }));
    const auto& list = *Account().ArtifactData->body->artifact;
    EXPECT_EQ(list[0]->status, 1);
    EXPECT_EQ(list[1]->status, 1);  // removeId == setId stays equipped

    // The upgrade reply holds a single artifact rather than a list. It is matched by id, so W003
    // changes from level 1 to 2 in its old position.
    Answer("/game/upgradeArtifact", Envelope(R"({"artifact":{"id":"W003","level":2}})"));
    ok = false;
    Account().UpgradeArtifact("W003", [&] { ok = true; });
    ASSERT_TRUE(PumpUntil([&] { return ok; }));
    EXPECT_EQ((*Account().ArtifactData->body->artifact)[2]->level, 2);

    Account().LoginData = std::make_shared<LoginData>();
    Account().LoginData->body = std::make_shared<LoginBody>();
    // A reference into the login record, so the checks below see what the operation writes there.
    auto& game = Account().LoginData->body->gameData = std::make_shared<LoginGameData>();
    game->levelData = std::make_shared<std::vector<eng::Shared<LevelData>>>();
    auto one = std::make_shared<LevelData>();
    one->level = 1;
    game->levelData->push_back(one);
    Answer("/game/levelClearing",
           Envelope(R"({"reward":{"gold":50},"levelData":[{"level":1,"box":"1,0,0"},{"level":2},{"level":3}]})"));
    ok = false;
    // The cache knows only level 1, and the reply lists levels 1, 2 and 3. Entry 1 is replaced and
    // gains its box, then the reply's first entry is appended, so the cache ends with two entries,
    // both of level 1.
    Account().LevelClearing(1, 2, 1, 60, 1, 0, 0, [&] { ok = true; });
    ASSERT_TRUE(PumpUntil([&] { return ok; }));
    ASSERT_EQ(game->levelData->size(), 2u);
    EXPECT_EQ((*game->levelData)[0]->box, "1,0,0");
    EXPECT_EQ((*game->levelData)[1]->level, 1);  // only the reply's first entry is appended
    EXPECT_EQ(PlayerData::Coin, 0);              // the home view grants it
}

// A progress reply's list becomes the cached artifact list; a later progress
// reply without a body replaces the progress record and leaves that list alone.
TEST_F(ClientTest, ArtifactProgressReplyBecomesTheCachedList) {
    Answer("/game/getArtifactData", Envelope(R"({"artifact":[{"id":"W001","level":1}]})"));
    bool ok = false;
    Account().GetArtifactData([&] { ok = true; });
    ASSERT_TRUE(PumpUntil([&] { return ok; }));

    // Used once; the reply with the null body, queued next, then answers the second progress call.
    Answer("/game/updateArtifactProgress", Envelope(R"({"artifact":[{"id":"W001","level":1},{"id":"W003","level":2}]})"),
           1);
    Answer("/game/updateArtifactProgress", Envelope("null"));
    ok = false;
    Account().UpdateArtifactProgress("W003", [&] { ok = true; });
    ASSERT_TRUE(PumpUntil([&] { return ok; }));
    // Taken from the progress record so that it can be compared with the list held in the artifact
    // record.
    const auto progressList = Account().UpdateArtifactProgressData->body->artifact;
    EXPECT_EQ(Account().ArtifactData->body->artifact, progressList);

    ok = false;
    Account().UpdateArtifactProgress("W003", [&] { ok = true; });
    ASSERT_TRUE(PumpUntil([&] { return ok; }));
    // The new record has no body, so the list must come from the artifact record, which still
    // holds both entries of the first reply.
    EXPECT_FALSE(Account().UpdateArtifactProgressData->body);
    const auto& kept = Account().ArtifactData->body->artifact;
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->size(), 2u);
    EXPECT_EQ((*kept)[1]->id, "W003");
    EXPECT_EQ((*kept)[1]->level, 2);
}

TEST_F(ClientTest, CheckVersionRetryAndNullCallbacksStillClearLock) {
    CannedReply drop;
    drop.drop = true;
    drop.times = 1;
    server->Answer("/game/checkVersion", drop);
    Answer("/game/checkVersion", Envelope(R"({"version":{"newestVersion":"9.9","versionType":2}})"));
    // CheckVersion is called without callbacks, so the test can follow it only through the tip and
    // Lock.
    Account().CheckVersion();
    ASSERT_TRUE(PumpUntil([] { return OpenTips().size() == 1; }));
    EXPECT_TRUE(Account().Lock);
    OpenTips()[0]->btn_Retry->Press();
    ASSERT_TRUE(PumpUntil([] { return !Account().Lock; }));
    ASSERT_TRUE(Account().VersionData);
    EXPECT_EQ(Account().VersionData->body->version->newestVersion, "9.9");

    // With a null callback Lock must still be set at the call and cleared by the reply, or the
    // operation would leave it stuck.
    Account().UpdateGearStatus(5, 1, nullptr);
    EXPECT_TRUE(Account().Lock);
    ASSERT_TRUE(PumpUntil([] { return !Account().Lock; }));
}

TEST_F(ClientTest, PurchaseAndClaimEffects) {
    Account().LoginData = std::make_shared<LoginData>();
    Account().LoginData->body = std::make_shared<LoginBody>();
    auto& user = Account().LoginData->body->user = std::make_shared<User>();
    // Queues one reply, passes the operation a callback and waits for it. A failed ASSERT_TRUE
    // inside a lambda leaves only the lambda, so the checks after the call would still run.
    auto run = [&](const char* path, const std::string& body, const std::function<void(AccountManager::Action)>& send) {
        Answer(path, body, 1);
        bool done = false;
        send([&] { done = true; });
        ASSERT_TRUE(PumpUntil([&] { return done; })) << path;
    };

    // Gems only, and the first purchase is marked.
    run("/game/purchaseDiamond", Envelope(R"({"reward":{"gold":50,"diamond":60}})"),
        [](auto a) { Account().BuyDiamond(3, "5", a); });
    // The reply names 50 gold as well, but this purchase credits only the 60 diamonds.
    EXPECT_EQ(PlayerData::Gem, 60);
    EXPECT_EQ(PlayerData::Coin, 0);
    EXPECT_EQ(user->firstRecharge, 1);

    // The month card's items are not owned items; its counters are granted.
    run("/game/getMonthCardData", Envelope(R"({"monthCard":{"monthCardPro":0,"proDailyAward":1}})"),
        [](auto a) { Account().GetMonthCardData(a); });
    // Claiming marks the card as owned and uses up its daily award: monthCardPro goes from 0 to 1
    // and proDailyAward from 1 to 0. The reply carries neither, so the client updates them itself.
    // The 7 gold is credited, but item E001 stays out of the backpack.
    run("/game/receiveMonthCardAward",
        Envelope(R"({"reward":{"gold":7,"backpack":[{"id":77,"itemId":"E001","type":2,"subtype":2}]}})"),
        [](auto a) { Account().ReceiveMonthCardAward(2, 1, a); });
    EXPECT_EQ(PlayerData::Coin, 7);
    EXPECT_TRUE(GameData::PlayerData->backpackItemDatas.empty());
    EXPECT_EQ(Account().MonthCardData->body->monthCard->monthCardPro, 1);
    EXPECT_EQ(Account().MonthCardData->body->monthCard->proDailyAward, 0);

    // Novice sign-in day 3 is taken.
    run("/game/getNoviceSignInData", Envelope(R"({"noviceSignIn":{"signInStatus":[2,1,1,0]}})"),
        [](auto a) { Account().GetNoviceSignInData(a); });
    run("/game/noviceSignIn", Envelope(R"({"reward":{"gold":1}})"),
        [](auto a) { Account().GetNoviceSignInRewardData(3, a); });
    // Days count from 1, so day 3 is index 2: its status turns from 1 to 2 and the other entries
    // keep their values.
    EXPECT_EQ(*Account().NoviceSignInData->body->noviceSignIn->signInStatus, (std::vector<int32_t>{2, 1, 2, 0}));
    // Day 9 lies beyond the four statuses. The success callback must still run, because the helper
    // waits for it.
    run("/game/noviceSignIn", Envelope(R"({"reward":{"gold":1}})"),
        [](auto a) { Account().GetNoviceSignInRewardData(9, a); });  // no such day: logged, nothing indexed

    // An order update replaces only the parts it has.
    run("/game/getPopupGiftPack", Envelope(R"({"popupGiftPack":{"energyGiftPack":1}})"),
        [](auto a) { Account().GetPopupGiftPack(a); });
    // Held to show that an order reply without a monthCard part leaves this very record in place,
    // while energyGiftPack from the same reply drops from 1 to 0.
    const auto card = Account().MonthCardData->body->monthCard;
    run("/game/getOrderUpdatedData", Envelope(R"({"popupGiftPack":{"energyGiftPack":0}})"),
        [](auto a) { Account().GetOrderUpdataData("CP", a); });
    EXPECT_EQ(Account().PopupGiftPackData->body->popupGiftPack->energyGiftPack, 0);
    EXPECT_EQ(Account().MonthCardData->body->monthCard, card);

    // The reply is empty, so the new name can come only from the argument passed to the call.
    run("/game/renameNickname", Envelope("{}"), [](auto a) { Account().RenameNickname("Wren", a); });
    EXPECT_EQ(user->nickName, "Wren");
    run("/game/receiveFirstRechargeReward", Envelope(R"({"reward":{"gold":1}})"),
        [](auto a) { Account().ReceiveFirstRechargeReward(a); });
    // The purchase above set this to 1; claiming the first-recharge reward moves it on to 2.
    EXPECT_EQ(user->firstRecharge, 2);
}
