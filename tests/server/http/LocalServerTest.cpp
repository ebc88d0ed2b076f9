// The client against the in-process local server: a login and a run of the
// start-up and lobby operations, then the server's refusal, garbling and drop.
#include "LocalServerFixture.h"

#include "engine/ui/Button.h"

using namespace httptest;

// The login goes through Init directly, so its callback is checked here before a lobby request is
// sent. The first operation that depends on it would otherwise fail with a less clear cause.
TEST_F(LocalServerClientTest, LoginAndTheLobbyOperationsReadEveryReply) {
    bool loggedIn = false;
    Account().Init([&] { loggedIn = true; });
    ASSERT_TRUE(PumpUntil([&] { return loggedIn; }));
    ASSERT_FALSE(HttpServerManager::Uid.empty());
    EXPECT_EQ(HttpServerManager::Uid, std::to_string(Account().GetUid()));

    using A = AccountManager::Action;
    using F = AccountManager::Failure;
    // One operation with both callbacks left open, so that Run can supply its own; name labels the
    // failure messages.
    struct Case {
        const char* name;
        std::function<void(A, F)> send;
    };
    const Case cases[] = {
        {"store", [](A a, F f) { Account().GetStoreData(a, f); }},
        {"tasks", [](A a, F f) { Account().GetTaskData(a, f); }},
        {"sign-in", [](A a, F f) { Account().GetSignInData(a, f); }},
        {"patrol", [](A a, F f) { Account().GetPatrolData(a, f); }},
        {"mail", [](A a, F f) { Account().GetMailData(a, f); }},
        {"growth fund", [](A a, F f) { Account().GetGrowthFundData(a, f); }},
        {"artifacts", [](A a, F f) { Account().GetArtifactData(a, f); }},
        {"month card", [](A a, F f) { Account().GetMonthCardData(a, f); }},
        {"deals", [](A a, F f) { Account().GetDailyDealData(a, f); }},
        {"pop-up packs", [](A a, F f) { Account().GetPopupGiftPack(a, f); }},
        {"codex", [](A a, F f) { Account().GetCharacterMapData(a, f); }},
        {"novice sign-in", [](A a, F f) { Account().GetNoviceSignInData(a, f); }},
        {"seven-day tasks", [](A a, F f) { Account().GetNovice7TaskData(a, f); }},
        {"challenges", [](A a, F f) { Account().GetChallengeData(a, f); }},
        {"start", [](A a, F f) { Account().StartGame(1, 1, a, f); }},
        // A defeat: the server refuses a win the battle cannot have reached yet.
        {"clear", [](A a, F f) { Account().LevelClearing(1, 1, 0, 120, 30, 1, 0, a, f); }},
    };
    // Run returns true only when the success callback fires; a failure callback or an opened tip
    // ends the wait with false. The lock must be free after each reply, and the expectations do
    // not abort, so one bad operation still lets the later ones run.
    for (const auto& c : cases) {
        EXPECT_TRUE(Run(c.send)) << c.name;
        EXPECT_FALSE(Account().Lock) << c.name;
        EXPECT_TRUE(OpenTips().empty()) << c.name;
    }
    ASSERT_TRUE(Account().StoreData && Account().StoreData->body);
    ASSERT_TRUE(Account().LevelClearingData && Account().LevelClearingData->body);
}

TEST_F(LocalServerClientTest, ServerFaultsReachTheCaller) {
    bool loggedIn = false;
    Account().Init([&] { loggedIn = true; });
    ASSERT_TRUE(PumpUntil([&] { return loggedIn; }));

    // A refusal is a readable reply with an error code, so it goes to the failure callback: the
    // lock is released, no tip is needed and StoreData stays empty. With times = 1 it hits a
    // single request.
    local->Faults().Set("getStoreData", {.kind = RouteFault::Kind::Refuse, .code = 9, .message = "closed", .times = 1});
    bool done = false, failed = false;
    Account().GetStoreData([&] { done = true; }, [&] { failed = true; });
    ASSERT_TRUE(PumpUntil([&] { return failed; }));
    EXPECT_FALSE(done);
    EXPECT_FALSE(Account().Lock);
    EXPECT_FALSE(Account().StoreData);

    // An unreadable reply and a dropped connection take the other path: a tip opens and the lock
    // stays held until its retry is answered. No failure callback is passed, because the retry
    // button is what carries the request on.
    for (auto kind : {RouteFault::Kind::Garble, RouteFault::Kind::Drop}) {
        RouteFault fault;
        fault.kind = kind;
        fault.times = 1;
        local->Faults().Set("getTaskData", fault);
        // done is still true from the previous round; without the reset the wait after the retry
        // would end at once.
        done = false;
        Account().GetTaskData([&] { done = true; });
        ASSERT_TRUE(PumpUntil([] { return OpenTips().size() == 1; }));
        EXPECT_TRUE(Account().Lock);
        OpenTips()[0]->btn_Retry->Press();  // the fault is used up: the retry is answered
        ASSERT_TRUE(PumpUntil([&] { return done; }));
        EXPECT_FALSE(Account().Lock);
        EXPECT_TRUE(Account().TaskData);
    }
}
