// The sign-in routes against the client: each day, box and novice day pays
// the reward rows its cell shows (the first week's last day its own row),
// once; a second sign-in the same day is refused and pays nothing.
#include "LocalServerFixture.h"

#include <atomic>
#include <cstdint>

using namespace httptest;

namespace {

constexpr int64_t kDayMs = 24LL * 3600 * 1000;
constexpr int64_t kStartMs = 1798538400000LL;  // 2026-12-29 10:00 UTC

class SignInRoutes : public LocalServerClientTest {
protected:
    void SetUp() override {
        LocalServerClientTest::SetUp();
        local->SetClock([this] { return now.load(); });
        ASSERT_TRUE(LogIn());
    }
    // The reward of the last sign-in reply, as (gold, gems).
    static std::pair<int, int> Paid(const eng::Shared<Reward>& r) { return r ? std::pair{r->gold, r->diamond} : std::pair{-1, -1}; }

    std::atomic<int64_t> now{kStartMs};
};

}  // namespace

TEST_F(SignInRoutes, EachDayPaysTheRowItsCellShows) {
    // Rows 601..607 alternate 500 coins and 20 gems; row 8 (608, 20 gems) is
    // the first week's seventh day, row 7 (607, 500 coins) the later weeks'.
    const std::pair<int, int> paid[] = {{500, 0}, {0, 20}, {500, 0}, {0, 20}, {500, 0}, {0, 20}, {0, 20},
                                        {500, 0}, {0, 20}, {500, 0}, {0, 20}, {500, 0}, {0, 20}, {500, 0}};
    int day = 0;
    for (const auto& want : paid) {
        ++day;
        SCOPED_TRACE(day);
        ASSERT_TRUE(Run([](auto a, auto f) { Account().ReceiveOfSignInData(a, f); }));
        ASSERT_TRUE(Account().ReceiveSignInData && Account().ReceiveSignInData->body);
        EXPECT_EQ(Paid(Account().ReceiveSignInData->body->reward), want);
        EXPECT_EQ(Account().ReceiveSignInData->body->signIn->cumulativeNum, day);
        EXPECT_EQ(Account().ReceiveSignInData->body->signIn->signInNum, (day - 1) % 7 + 1);
        now += kDayMs;
    }
}

TEST_F(SignInRoutes, ASecondSignInTheSameDayIsRefusedAndPaysNothing) {
    ASSERT_TRUE(Run([](auto a, auto f) { Account().ReceiveOfSignInData(a, f); }));
    const int coins = PlayerData::Coin, gems = PlayerData::Gem;
    EXPECT_FALSE(Run([](auto a, auto f) { Account().ReceiveOfSignInData(a, f); }));
    EXPECT_EQ(PlayerData::Coin, coins);
    EXPECT_EQ(PlayerData::Gem, gems);
    ASSERT_TRUE(Run([](auto a, auto f) { Account().GetSignInData(a, f); }));
    EXPECT_EQ(Account().SignInData->body->signIn->cumulativeNum, 1);
    EXPECT_TRUE(Account().SignInData->body->signInToday);
}

TEST_F(SignInRoutes, BoxesPayTheirRowsOnceEarned) {
    for (int d = 0; d < 7; ++d) {
        ASSERT_TRUE(Run([](auto a, auto f) { Account().ReceiveOfSignInData(a, f); }));
        now += kDayMs;
    }
    const struct {
        int day;
        std::pair<int, int> paid;
    } boxes[] = {{3, {500, 0}}, {7, {0, 20}}};  // rows 621 and 622
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.day);
        ASSERT_TRUE(Run([&](auto a, auto f) { Account().ReceiveCumulativeReward(box.day, a, f); }));
        EXPECT_EQ(Paid(Account().ReceiveCumulativeSignInData->body->reward), box.paid);
        EXPECT_FALSE(Run([&](auto a, auto f) { Account().ReceiveCumulativeReward(box.day, a, f); })) << "once";
    }
    EXPECT_FALSE(Run([](auto a, auto f) { Account().ReceiveCumulativeReward(14, a, f); })) << "not earned yet";
}

TEST_F(SignInRoutes, NoviceDaysPayTheirRows) {
    ASSERT_TRUE(Run([](auto a, auto f) { Account().GetNoviceSignInData(a, f); }));
    ASSERT_TRUE(Run([](auto a, auto f) { Account().GetNoviceSignInRewardData(1, a, f); }));
    EXPECT_EQ(Paid(Account().NoviceSignInRewardData->body->reward), std::pair(500, 0));  // row 611
    EXPECT_EQ(Account().NoviceSignInData->body->noviceSignIn->signInStatus->at(0), 2);
    EXPECT_FALSE(Run([](auto a, auto f) { Account().GetNoviceSignInRewardData(2, a, f); })) << "not due yet";
    now += kDayMs;
    ASSERT_TRUE(Run([](auto a, auto f) { Account().GetNoviceSignInRewardData(2, a, f); }));
    EXPECT_EQ(Paid(Account().NoviceSignInRewardData->body->reward), std::pair(0, 20));  // row 612
}
