// The mission routes of the local server against the client: daily and weekly
// claims pay points only, the boxes open at the thresholds of the mission
// reward table and pay its reward rows, achievements pay their row's reward
// and keep their chain's place.
#include "LocalServerFixture.h"

#include "app/localserver/PlayerRules.h"
#include "core/tables/StaticDataManager.h"
#include "core/tables/Template/static_mission_reward.h"

#include <fmt/format.h>

#include <string>
#include <vector>

using namespace httptest;

namespace {

constexpr int64_t kWednesday = 1798624800000;  // 2026-12-30 10:00 UTC

// Reads the numbers of a row's Point column, which are separated by bars. For "20|40" the first
// bar is at 2, giving 20; the next search finds none and falls back to the length 5, giving 40,
// and then at is 6 and the loop ends. An unknown row gives an empty list. Each part must hold a
// number, because std::stoi throws on an empty one.
std::vector<int> Thresholds(int row) {
    static const auto rows =
        StaticDataManager::LoadData<int32_t, Template::static_mission_reward>("static_mission_reward");
    std::vector<int> out;
    const auto* r = rows.table.Find(row);
    if (!r) return out;
    std::size_t at = 0;
    while (at <= r->Point.size()) {
        const std::size_t bar = std::min(r->Point.find('|', at), r->Point.size());
        out.push_back(std::stoi(r->Point.substr(at, bar - at)));
        at = bar + 1;
    }
    return out;
}

class TaskRoutesTest : public LocalServerClientTest {
protected:
    void SetUp() override {
        LocalServerClientTest::SetUp();
        // Server and client get the same fixed time before the login, so both agree on the day and
        // week, and the day in Today() matches the server's.
        local->SetClock([] { return kWednesday; });
        AccountManager::Clock = [] { return kWednesday; };
        ASSERT_TRUE(LogIn());
        uid = Account().GetUid();
    }
    void TearDown() override {
        // The client's clock is static and outlives the fixture, so it has to be cleared here.
        AccountManager::Clock = nullptr;
        LocalServerClientTest::TearDown();
    }
    // Writes a counter straight into the store, which stands in for playing the battles a task
    // asks for.
    void Mark(const std::string& family, const std::string& key, int64_t value) {
        WithStore([&](PlayerStore& s) { s.SetMark(uid, family, key, value); });
    }
    std::string Today() const { return std::to_string(PlayerRules::DayOf(kWednesday)); }
    // The stored balance, so that a payment shown only in the reply does not count as paid.
    int Gems() {
        int gems = 0;
        WithStore([&](PlayerStore& s) { gems = s.LoadProfile(uid)->diamond; });
        return gems;
    }
    // Type "1" is the daily list and "3" the achievements. False means that the claim was refused
    // or that a tip opened.
    bool Claim(const std::string& type, int taskId) {
        return Run([&](auto a, auto f) { Account().GetTaskAward(type, std::to_string(taskId), a, f); });
    }
    // Boxes are numbered from 1, while the states in activeReward are indexed from 0.
    bool Box(const std::string& type, int index) {
        return Run([&](auto a, auto f) { Account().GetActiveAward(type, index, a, f); });
    }
    int64_t uid = 0;
};

TEST_F(TaskRoutesTest, ADailyClaimPaysPointsOnlyAndTheBoxesOpenAtTheTablesThresholds) {
    // The key joins the counter's name to the day number, so a count stored for another day would
    // not complete the task.
    Mark("stat", "1@d" + Today(), 2);  // task 101: two battles today
    const int gems = Gems();
    ASSERT_TRUE(Claim("1", 101));
    const auto& reply = Account().GetTaskAwardData;
    ASSERT_TRUE(reply && reply->body && reply->body->dailyTask && reply->body->reward);
    EXPECT_EQ(reply->body->dailyTask->active, 20);
    EXPECT_EQ(reply->body->reward->gold, 0);
    EXPECT_EQ(reply->body->reward->diamond, 0);
    EXPECT_EQ(reply->body->reward->exp, 0);
    EXPECT_EQ(Gems(), gems);

    // The states follow row 1's thresholds.
    const std::vector<int> points = Thresholds(1);
    ASSERT_EQ(points.size(), 5u);
    const auto& states = *reply->body->dailyTask->activeReward;
    ASSERT_EQ(states.size(), points.size());
    // The claim brought 20 points, so a box whose threshold is at most 20 can be opened (1) and
    // the others are still closed (0).
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_EQ(states[i], points[i] <= 20 ? 1 : 0) << i;

    // Box 1 pays reward 400 (50 gems); box 2 is not reached; box 1 only once.
    ASSERT_TRUE(Box("1", 1));
    EXPECT_EQ(Account().GetActiveAwardData->body->reward->diamond, 50);
    EXPECT_EQ(Gems(), gems + 50);
    EXPECT_FALSE(Box("1", 2));
    EXPECT_FALSE(Box("1", 1));
    EXPECT_FALSE(Box("1", 6)) << "no sixth box";
    EXPECT_EQ(Gems(), gems + 50);
}

TEST_F(TaskRoutesTest, TheSevenDayTrackHasTheEightBoxesOfItsRow) {
    ASSERT_TRUE(Run([](auto a, auto f) { Account().GetNovice7TaskData(a, f); }));
    const auto& data = Account().Novice7TaskData;
    ASSERT_TRUE(data && data->body && data->body->novice7Task && data->body->novice7Task->activeReward);
    // Compares the reply with the table, and the next line fixes the count at 8; without it, two
    // empty lists would pass as equal.
    EXPECT_EQ(data->body->novice7Task->activeReward->size(), Thresholds(3).size());
    EXPECT_EQ(Thresholds(3).size(), 8u);
}

// Chain 301 is tasks 311, 312, 313; chain 302 is 321, 322, 323.
TEST_F(TaskRoutesTest, AnAchievementPaysItsRewardAndItsChainKeepsItsPlace) {
    // The key has no day suffix, so this is the running total. It is high enough to complete all
    // three tasks at once, which lets them be claimed one after another.
    Mark("stat", "1", 1000);  // battles in total: the whole of chain 301
    // Sends a new request on each call and returns (task id, status) pairs in the order of the
    // reply, so it shows the list as the server has it at that moment.
    auto listed = [this] {
        std::vector<std::pair<int, int>> out;
        Run([](auto a, auto f) { Account().GetTaskData(a, f); });
        for (const auto& a : *Account().TaskData->body->achievement) out.emplace_back(a->taskId, a->status);
        return out;
    };
    ASSERT_EQ(listed().front(), (std::pair<int, int>{311, 1}));
    // Counted before the first claim; the replies below must keep this length even when the chain
    // is finished.
    const std::size_t chains = listed().size();
    const int gems = Gems();
    for (int task : {311, 312, 313}) {
        SCOPED_TRACE(task);
        ASSERT_TRUE(Claim("3", task));
        const auto& after = *Account().GetTaskAwardData->body->achievement;
        ASSERT_EQ(after.size(), chains) << "the claimed chain keeps its place";
        // Claiming 311 puts 312 first with status 1, ready to claim. After 313 there is no next
        // task, so 313 itself stays first with status 2, claimed.
        EXPECT_EQ(after.front()->taskId, task == 313 ? 313 : task + 1);
        EXPECT_EQ(after.front()->status, task == 313 ? 2 : 1);
        EXPECT_EQ(Account().GetTaskAwardData->body->reward->diamond, 50) << "reward 400";
    }
    // Three claims of 50 gems each, checked against the store.
    EXPECT_EQ(Gems(), gems + 150);
    // The claim's reply still held the finished chain, but a newly requested list drops it, so
    // chain 302 moves to the front with its first task.
    EXPECT_EQ(listed().front().first, 321) << "a finished chain is no longer listed";
    EXPECT_FALSE(Claim("3", 313)) << "claimed";
    EXPECT_FALSE(Claim("3", 322)) << "not the chain's current task";
}

}  // namespace
