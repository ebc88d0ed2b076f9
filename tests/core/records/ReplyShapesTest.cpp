// Reply texts as the server sends them, read into their records: key names,
// absent parts, the keys with odd spelling and values shared between caches.
#include "core/records/ReplyRecords.h"
#include "engine/json/JsonDocument.h"
#include "engine/json/JsonMapper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// A file that cannot be opened is not reported here: the stream just yields no text, so the
// failure first shows where the caller reads the reply.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(QM_TESTS_ROOT) + "/fixtures/replies/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The checks here are EXPECT and not ASSERT, because ASSERT can only be used in a function that
// returns void. A failed read is therefore recorded but the record pointer still goes back to the
// caller, which must test it before going deeper if it may be null. Keys that name no member do
// not add to the skipped count, as the lower-case keys in the tests below show.
template <class T>
eng::Shared<T> ReadOk(const std::string& text) {
    auto read = eng::JsonMapper::Read<T>(text);
    EXPECT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.skipped, 0);
    return read.record;
}

TEST(ReplyShapes, LoginReplyFillsEveryPart) {
    const auto login = ReadOk<LoginData>(Fixture("login.json"));
    // Stops the test before the dereferences below, which would crash on an absent record.
    ASSERT_TRUE(login && login->body);
    const LoginBody& body = *login->body;
    EXPECT_EQ(login->header->code, 0);
    EXPECT_EQ(body.wallet->curGold, 12500);
    // This value is far above the 32-bit limit of 2147483647, so it comes back intact only if the
    // whole path is 64 bits wide.
    EXPECT_EQ(body.wallet->energyTimer, 1798365600000LL);
    EXPECT_EQ(body.gameData->lv, 7);
    ASSERT_EQ(body.gameData->levelData->size(), 3u);
    EXPECT_EQ((*body.gameData->levelData)[2]->box, "1,0,0");
    ASSERT_EQ(body.gameData->backpack->size(), 8u);
    EXPECT_EQ(body.gameData->backpack->back()->amount, 230);
    EXPECT_EQ(body.gameData->talent->gene, 2);
    EXPECT_EQ(*body.gameData->systemUnlock, (std::vector<int32_t>{1, 2, 5}));
    // All 64 bits of the user id, and its decimal text for the "uid" header.
    EXPECT_EQ(body.user->id, 9007199254740993LL);
    // The id is 2^53 + 1, the first whole number a double cannot hold. A detour through floating
    // point would turn the final 3 into a 2.
    EXPECT_EQ(std::to_string(body.user->id), "9007199254740993");
    EXPECT_EQ(*body.user->noviceGuide, (std::vector<std::string>{"guide_control", "guide_character", "guide_tavern"}));
    EXPECT_EQ(body.user->firstRecharge, 0);
}

// Absent and empty are two different states. With no "reward" key the pointer stays null, while {}
// creates a record whose numbers are 0 and whose own lists are still null, so code using a reward
// has to check both levels.
TEST(ReplyShapes, MissingRewardIsAbsentAndEmptyRewardHasNoItemList) {
    const auto none = ReadOk<GetTaskAwardData>(R"({"header":{"code":0},"body":{"achievement":[]}})");
    EXPECT_FALSE(none->body->reward);
    const auto empty = ReadOk<GetTaskAwardData>(R"({"header":{"code":0},"body":{"reward":{}}})");
    ASSERT_TRUE(empty->body->reward);
    EXPECT_EQ(empty->body->reward->gold, 0);
    EXPECT_FALSE(empty->body->reward->backpack);
}

// A missing body and an explicit null end the same way: the read succeeds and the body pointer is
// null. Callers cannot take a good read as proof of a body.
TEST(ReplyShapes, TutorialReplyWithoutBodyIsReadable) {
    const auto noBody = ReadOk<NoviceGuideData>(R"({"header":{"code":0,"msg":"","time":""}})");
    ASSERT_TRUE(noBody);
    EXPECT_FALSE(noBody->body);
    const auto nullBody = ReadOk<NoviceGuideRewardData>(R"({"header":{"code":0},"body":null})");
    EXPECT_FALSE(nullBody->body);
}

// Keys match by exact case, and the members carry the server's spelling. The first reply holds
// both forms: levelData has one entry and LevelData two, so a size of 2 with "k120" in front shows
// that the lower-case list was neither merged in nor read instead.
TEST(ReplyShapes, CapitalKeysAreTheOnlyOnesRead) {
    const auto challenge = ReadOk<ChallengeData>(
        R"({"body":{"goldLevel":2,"levelData":[{"level":9}],"LevelData":[{"level":1,"box":"k120"},{"level":2}]}})");
    EXPECT_EQ(challenge->body->goldLevel, 2);
    ASSERT_EQ(challenge->body->LevelData->size(), 2u);
    EXPECT_EQ((*challenge->body->LevelData)[0]->box, "k120");

    const auto elite = ReadOk<EliteData>(R"({"body":{"levelData":[{"level":9}]}})");
    EXPECT_FALSE(elite->body->LevelData);

    const auto deal = ReadOk<DailyDealData>(
        R"({"body":{"DiscountsGiftPackage":{"dailyGiftPackage":[{"totallyFree":1}],"totalRechargeDay":
            {"active":3,"activeReward":[1,0]}}}})");
    EXPECT_EQ((*deal->body->DiscountsGiftPackage->dailyGiftPackage)[0]->totallyFree, 1);
    EXPECT_EQ(deal->body->DiscountsGiftPackage->totalRechargeDay->active, 3);
    // With only the lower-case key present the read still succeeds, and the sole sign of the
    // mismatch is a null member.
    const auto lower = ReadOk<OrderUpdatedData>(R"({"body":{"discountsGiftPackage":{}}})");
    EXPECT_FALSE(lower->body->DiscountsGiftPackage);

    const auto order = ReadOk<OrderIdData>(R"({"body":{"cp_order_id":"Q-20261227-7"}})");
    EXPECT_EQ(order->body->cp_order_id, "Q-20261227-7");
}

TEST(ReplyShapes, BooleansAndListsOfLists) {
    const auto signIn = ReadOk<SignInData>(
        R"({"body":{"signIn":{"cumulativeNum":4,"cumulativeReward":[{"day":3,"status":1}],"signInNum":2},
            "signInToday":true}})");
    EXPECT_TRUE(signIn->body->signInToday);
    EXPECT_EQ((*signIn->body->signIn->cumulativeReward)[0]->day, 3);

    const auto tasks = ReadOk<Novice7TaskData>(
        R"({"body":{"novice7Task":{"active":40,"taskStatus":[[0,1,2],[2]],"task":[{"targetType":3,"progress":9}],
            "startTime":1798365600000}}})");
    // The reference points into the record that tasks owns, so tasks has to outlive it.
    const Novice7Task& n7 = *tasks->body->novice7Task;
    ASSERT_EQ(n7.taskStatus->size(), 2u);
    // Rows are lists of their own and may differ in length, here 3 and 1. Each is held through a
    // pointer too, hence the second dereference.
    EXPECT_EQ(*(*n7.taskStatus)[0], (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ((*n7.task)[0]->progress, 9);
    EXPECT_EQ(n7.startTime, 1798365600000LL);
}

// The key is "register", a reserved word in C++, so the member has a trailing underscore while the
// JSON name stays without it.
TEST(ReplyShapes, EventTrackingBodyReadsLikeAnyOther) {
    const auto tracking = ReadOk<EventTrackingData>(R"({"body":{"levelInt":12,"register":1}})");
    EXPECT_EQ(tracking->body->levelInt, 12);
    EXPECT_EQ(tracking->body->register_, 1);
}

// The code is a number in the reply but is fetched as text by its path, with no record class
// involved.
TEST(ReplyShapes, GiftCodeIsReadAsTextBeforeMapping) {
    const std::string reply = R"({"header":{"code":44587,"msg":"used","time":""},"body":{}})";
    const auto doc = eng::JsonDocument::Parse(reply);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->TextAt({"header", "code"}), "44587");
}

// Four ways to fail: text cut off halfway, a number over the 32-bit limit, an object where a list
// belongs and a list where a record belongs. One bad value deep inside fails the whole read, and
// 3000000000 is refused instead of being wrapped or clamped.
TEST(ReplyShapes, MalformedRepliesGiveNoRecord) {
    const std::string login = Fixture("login.json");
    const std::string bad[] = {
        login.substr(0, login.size() / 2),
        R"({"header":{"code":0},"body":{"wallet":{"curGold":3000000000}}})",
        R"({"body":{"gameData":{"backpack":{"id":1}}}})",
        R"({"body":[]})",
    };
    for (const std::string& text : bad) {
        const auto read = eng::JsonMapper::Read<LoginData>(text);
        EXPECT_FALSE(read.ok());
        EXPECT_FALSE(read.error.empty());
    }
}

}  // namespace
