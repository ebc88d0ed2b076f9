#include "ServerHarness.h"

#include "core/records/ReplyRecords.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

namespace {

TEST(LocalServerFaults, RefuseAnswersWithTheChosenCodeForTheChosenCount) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    h.Server().Faults().Set("getStoreData", {RouteFault::Kind::Refuse, 77, "maintenance", 0, 1});
    const auto refused = h.Call("getStoreData");
    EXPECT_EQ(refused.status, 200);
    EXPECT_EQ(refused.code, 77);
    EXPECT_EQ(refused.json["header"]["msg"], "maintenance");
    EXPECT_EQ(h.Call("getStoreData").code, 0);   // only once
    EXPECT_EQ(h.Call("getSignInData").code, 0);  // other routes unaffected
}

TEST(LocalServerFaults, DelayPastTheTimeoutTimesOutAndStopIsStillPrompt) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    h.Server().Faults().Set("checkVersion", {RouteFault::Kind::Delay, 0, "", 60000, -1});
    const auto late = h.Post("checkVersion", {{"openId", "thisOpenid"}}, 300);
    EXPECT_EQ(late.state, eng::HttpState::TimedOut);

    // A request still being delayed does not hold up Stop.
    std::thread caller([port = h.Server().Port()] {
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(20, 0);
        client.Post("/game/checkVersion", "openId=thisOpenid", "application/x-www-form-urlencoded");
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto start = std::chrono::steady_clock::now();
    h.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    caller.join();
}

TEST(LocalServerFaults, ShortDelayStillAnswers) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    h.Server().Faults().Set("checkVersion", {RouteFault::Kind::Delay, 0, "", 100, 1});
    const auto start = std::chrono::steady_clock::now();
    const auto reply = h.Post("checkVersion", {{"openId", "thisOpenid"}});
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_EQ(reply.code, 0);
}

TEST(LocalServerFaults, DropEndsTheConnectionWithoutAnAnswer) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    h.Server().Faults().Set("checkVersion", {RouteFault::Kind::Drop, 0, "", 0, 1});
    EXPECT_EQ(h.Post("checkVersion", {{"openId", "thisOpenid"}}).state, eng::HttpState::Error);
    EXPECT_EQ(h.Post("checkVersion", {{"openId", "thisOpenid"}}).code, 0);
}

TEST(LocalServerFaults, GarbleSendsABodyTheMapperRefuses) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    h.Server().Faults().Set("getMailData", {RouteFault::Kind::Garble, 0, "", 0, -1});
    const auto reply = h.Call("getMailData");
    EXPECT_EQ(reply.state, eng::HttpState::Finished);
    EXPECT_EQ(reply.status, 200);
    EXPECT_FALSE(eng::JsonMapper::Read<MailData>(reply.body).ok());
    h.Server().Faults().ClearAll();
    EXPECT_EQ(h.Call("getMailData").code, 0);
}

}  // namespace
