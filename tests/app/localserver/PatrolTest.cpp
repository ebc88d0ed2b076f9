// The patrol routes pay the award table's rates of the player's highest
// playable level and its tier, cap the patrol at sixteen hours, drop a piece
// per whole interval, give quick patrols by the day, and the patrol
// tutorial's end pays its 2500 coins and 1000 exp once.
#include "ServerHarness.h"

#include "app/localserver/BattleContent.h"
#include "app/localserver/PatrolRoutes.h"
#include "app/localserver/PlayerRules.h"
#include "app/localserver/PlayerStore.h"
#include "app/localserver/ReplyCode.h"
#include "app/localserver/SqliteDb.h"
#include "core/records/ReplyRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int64_t kHourMs = 3600LL * 1000;

// The stored record of main level `level` with these box states.
bool StoreBoxes(ServerHarness& h, int32_t level, const std::string& box) {
    // Writes straight to the server's database file while the server runs, so a test can set box
    // states without playing a battle. False means that the file could not be opened.
    SqliteDb db;
    std::string error;
    if (!db.Open(h.DbFile().string(), error)) return false;
    PlayerStore store(db);
    LevelData record;
    record.level = level;
    record.gameResult = 1;
    record.survivalTime = 600;
    record.box = box;
    store.SaveLevel(h.Uid(), BattleContent::kMain, record);
    return true;
}

// Null when the reply has no body or no patrol. Reading claims nothing, so repeated calls at the
// same clock time show the same amounts.
std::shared_ptr<Patrol> PatrolNow(ServerHarness& h) {
    const auto data = h.Read<PatrolData>(h.Call("getPatrolData"));
    return data && data->body ? data->body->patrol : nullptr;
}

}  // namespace

TEST(LocalServerPatrol, TiersFollowTheFrontierLevelsBoxes) {
    // The expected tier is the number of non-zero boxes before the first '0', and at least 1.
    // {'2', '1', '0'} has two, giving tier 2, while {'0', '2', '2'} stops at once and stays at
    // tier 1. The states are characters, so '0' is not the number 0.
    const struct {
        std::vector<char> boxes;
        int32_t tier;
    } cases[] = {
        {{'0', '0', '0'}, 1}, {{'1', '0', '0'}, 1}, {{'0', '2', '2'}, 1},
        {{'2', '1', '0'}, 2}, {{'2', '2', '1'}, 3}, {{}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PatrolRoutes::Tier(c.boxes), c.tier) << std::string(c.boxes.begin(), c.boxes.end());
}

// Twenty hours gather sixteen: the table's rates of level 1, tier by its
// boxes, one drop per whole interval.
TEST(LocalServerPatrol, TheIncomeStopsAtSixteenHoursAtTheTiersRates) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    // Moves the harness clock on by 1200 minutes, well past the cap of 960.
    h.now += 20 * kHourMs;
    const int32_t minutes = PatrolRoutes::kMaxMinutes;
    // Pins the constant to 16 * 60, since the amounts below are computed from it and would follow
    // any change to it.
    ASSERT_EQ(minutes, 960);
    // The rows share one patrol that is never claimed, so only the boxes differ between them. An
    // empty string stores no level record at all, while "[]" stores one without boxes; both mean
    // tier 1.
    for (const auto& [box, tier] :
         std::vector<std::pair<std::string, int32_t>>{{"", 1}, {"[]", 1}, {"[1,1,0]", 2}, {"[2,2,1]", 3}}) {
        SCOPED_TRACE(box);
        if (!box.empty()) {
            ASSERT_TRUE(StoreBoxes(h, 1, box));
        }
        const PatrolRoutes::Rates r = PatrolRoutes::RatesOf(1, tier);
        // A rate of zero would let the gold check pass without proving anything.
        ASSERT_GT(r.goldPerMin, 0);
        const auto patrol = PatrolNow(h);
        ASSERT_TRUE(patrol);
        EXPECT_EQ(patrol->gold, minutes * r.goldPerMin);
        EXPECT_EQ(patrol->exp, minutes * r.expPerMin);
        // Integer division drops the unfinished interval: with one of 70 minutes, 960 / 70 gives
        // 13 pieces and the last 50 minutes give none.
        EXPECT_EQ(patrol->gear, minutes / r.gearInterval);
        EXPECT_EQ(patrol->paper, minutes / r.paperInterval);
        EXPECT_EQ(patrol->expBottle, minutes / r.bottleInterval);
    }
}

// A claim pays what the data showed and starts again; nothing to claim is refused.
TEST(LocalServerPatrol, AClaimPaysWhatWasShownAndStartsAgain) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    EXPECT_EQ(h.Call("receivePatrolAward").code, ReplyCode::NotAvailable) << "nothing gathered yet";
    // Three hours stay below the cap, so the amounts depend on the time passed.
    h.now += 3 * kHourMs;
    // The clock does not move between this read and the claim, so both must give equal amounts.
    const auto shown = PatrolNow(h);
    ASSERT_TRUE(shown);
    const auto claim = h.Read<ReceivePatrolData>(h.Call("receivePatrolAward"));
    ASSERT_TRUE(claim && claim->body && claim->body->reward && claim->body->patrol);
    EXPECT_EQ(claim->body->reward->gold, shown->gold);
    EXPECT_EQ(claim->body->reward->exp, shown->exp);
    EXPECT_EQ(claim->body->patrol->patrolTime, h.now);
    EXPECT_EQ(claim->body->patrol->gold, 0);
    // A second read shows that the restart was stored, not just written into the claim's reply.
    EXPECT_EQ(PatrolNow(h)->gold, 0);
}

TEST(LocalServerPatrol, QuickPatrolsCountByTheDayAndEnergyPaysTheConfigPrice) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    // Lists what is left today in the order of quickType 1, 2 and 3: free, by ad, by energy. A
    // missing part falls back to a default QuickPatrol, so the comparison can run without
    // dereferencing null.
    const auto counts = [&h] {
        const auto data = h.Read<PatrolData>(h.Call("getPatrolData"));
        const QuickPatrol q = data && data->body && data->body->quickPatrol ? *data->body->quickPatrol : QuickPatrol{};
        return std::vector<int32_t>{q.free, q.watchAds, q.energy};
    };
    const auto energy = [&h] {
        const auto login =
            h.Read<LoginData>(h.Post("platformLogin", {{"uniqueCode", "player-1"}, {"token", "token-1"}}));
        return login->body->wallet->curEnergy;
    };
    ASSERT_EQ(counts(), (std::vector<int32_t>{1, 2, 2}));
    const PatrolRoutes::Rates r = PatrolRoutes::RatesOf(1, 1);
    const auto free = h.Read<ReceiveQuickPatrolData>(h.Call("receiveQuickPatrolAward", {{"quickType", "1"}}));
    ASSERT_TRUE(free && free->body && free->body->reward);
    EXPECT_EQ(free->body->reward->gold, PatrolRoutes::QuickMinutes() * r.goldPerMin);
    EXPECT_EQ(free->body->reward->exp, PatrolRoutes::QuickMinutes() * r.expPerMin);
    EXPECT_EQ(h.Call("receiveQuickPatrolAward", {{"quickType", "1"}}).code, ReplyCode::NotAvailable);
    ASSERT_EQ(h.Call("receiveQuickPatrolAward", {{"quickType", "2"}}).code, 0);
    // Read just before the energy patrol, so the difference is that patrol's price alone.
    const int32_t before = energy();
    ASSERT_EQ(h.Call("receiveQuickPatrolAward", {{"quickType", "3"}}).code, 0);
    EXPECT_EQ(energy(), before - PatrolRoutes::QuickEnergyCost());
    EXPECT_EQ(PatrolRoutes::QuickEnergyCost(), 15) << "config \"10\"";
    EXPECT_EQ(counts(), (std::vector<int32_t>{0, 1, 1}));

    // Without the energy nothing is spent or counted.
    ASSERT_TRUE(h.EditProfile([](PlayerProfile& p) { p.energy = 3; }));
    // One energy patrol is still left today, so the refusal comes from the price: 3 energy against
    // 15.
    EXPECT_EQ(h.Call("receiveQuickPatrolAward", {{"quickType", "3"}}).code, ReplyCode::NotEnough);
    EXPECT_EQ(counts(), (std::vector<int32_t>{0, 1, 1}));

    // A full day always crosses into the next one, whatever time the clock started at.
    h.now += PlayerRules::kDayMs;
    EXPECT_EQ(counts(), (std::vector<int32_t>{1, 2, 2})) << "a new day";
}

TEST(LocalServerPatrol, ThePatrolTutorialPaysItsCoinsAndExpOnce) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    const auto first = h.Read<NoviceGuideData>(h.Call("noviceGuide", {{"guideId", "guide_patrol"}}));
    ASSERT_TRUE(first && first->body && first->body->reward);
    EXPECT_EQ(first->body->reward->gold, 2500);
    EXPECT_EQ(first->body->reward->exp, 1000);
    // Repeating a finished guide still returns a body; only the reward is absent from it.
    const auto again = h.Read<NoviceGuideData>(h.Call("noviceGuide", {{"guideId", "guide_patrol"}}));
    ASSERT_TRUE(again && again->body);
    EXPECT_FALSE(again->body->reward) << "once";
    // Finishing one guide must not use up another's reward, so a different guide is tried on the
    // same player.
    const auto other = h.Read<NoviceGuideData>(h.Call("noviceGuide", {{"guideId", "guide_shop"}}));
    ASSERT_TRUE(other && other->body && other->body->reward);
    EXPECT_EQ(other->body->reward->gold, 100) << "the other tutorials keep theirs";
}
