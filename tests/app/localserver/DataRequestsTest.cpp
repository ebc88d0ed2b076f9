#include "ServerHarness.h"

#include "app/localserver/ServerTables.h"
#include "core/records/ReplyRecords.h"
#include "core/tables/StaticDataManager.h"
#include "core/tables/Template/static_mission_data.h"
#include "core/tables/Template/static_product_data.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The start-up's data requests in the order the game sends them; each reply
// must read into its record with the parts the start-up and lobby read present.
struct DataCase {
    const char* route;
    std::function<bool(ServerHarness&, const ServerHarness::Reply&)> check;
};

template <class Data>
std::shared_ptr<Data> Body(ServerHarness& h, const ServerHarness::Reply& r) {
    auto record = h.Read<Data>(r);
    return record && record->header && record->header->code == 0 && record->body ? record : nullptr;
}

TEST(LocalServerData, StartUpRequestsAnswerWithTheirRecordShapes) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    const auto version = h.Read<VersionData>(h.Post("checkVersion", {{"openId", "thisOpenid"}}));
    ASSERT_TRUE(version && version->body && version->body->version);
    EXPECT_FALSE(version->body->version->newestVersion.empty());
    ASSERT_NE(h.Login(), 0);

    const DataCase cases[] = {
        {"getEventTrackingData", [](auto& h, auto& r) { return Body<EventTrackingData>(h, r) != nullptr; }},
        {"getStoreData",
         [](auto& h, auto& r) {
             auto d = Body<StoreData>(h, r);
             return d && d->body->store && d->body->store->supplyCrate && d->body->store->supplyCrate->size() == 3 &&
                    d->body->store->dailyGoods && d->body->store->dailyGoods->size() == 6 &&
                    d->body->store->goldPurchase && d->body->store->spree && d->body->store->diamond;
         }},
        {"getSignInData",
         [](auto& h, auto& r) {
             auto d = Body<SignInData>(h, r);
             return d && d->body->signIn && d->body->signIn->cumulativeReward && !d->body->signInToday;
         }},
        {"getGrowthFundData",
         [](auto& h, auto& r) {
             auto d = Body<GrowthFundData>(h, r);
             // The bought tiers stay absent until bought.
             return d && d->body->growthFund && d->body->growthFund->firstAward && !d->body->growthFund->secondAward;
         }},
        {"getPatrolData",
         [](auto& h, auto& r) {
             auto d = Body<PatrolData>(h, r);
             return d && d->body->patrol && d->body->quickPatrol && d->body->patrol->patrolTime == h.now;
         }},
        {"getMailData",
         [](auto& h, auto& r) {
             auto d = Body<MailData>(h, r);
             return d && d->body->mail && !d->body->mail->empty();
         }},
        {"getTaskData",
         [](auto& h, auto& r) {
             auto d = Body<TaskData>(h, r);
             return d && d->body->achievement && d->body->weeklyTask && d->body->dailyTask &&
                    d->body->dailyTask->task && d->body->dailyTask->activeReward;
         }},
        {"getNovice7TaskData",
         [](auto& h, auto& r) {
             auto d = Body<Novice7TaskData>(h, r);
             return d && d->body->novice7Task && d->body->novice7Task->taskStatus &&
                    d->body->novice7Task->taskStatus->size() == 7;
         }},
        {"getArtifactData",
         [](auto& h, auto& r) {
             auto d = Body<ArtifactData>(h, r);
             return d && d->body->artifact && !d->body->artifact->empty() &&
                    d->body->artifact->size() == ServerTables::Get().ArtifactIds().size();
         }},
        {"getDiscountsGiftPackageData",
         [](auto& h, auto& r) {
             auto d = Body<DailyDealData>(h, r);
             return d && d->body->DiscountsGiftPackage && d->body->DiscountsGiftPackage->dailyGiftPackage &&
                    d->body->DiscountsGiftPackage->totalRechargeDay;
         }},
        {"getMonthCardData",
         [](auto& h, auto& r) {
             auto d = Body<MonthCardData>(h, r);
             return d && d->body->monthCard && d->body->monthCard->monthCardLitter == 0;
         }},
        {"getCharacterMapData",
         [](auto& h, auto& r) {
             auto d = Body<CharacterMapData>(h, r);
             if (!d || !d->body->characterMap) return false;
             for (const auto& entry : *d->body->characterMap)
                 if (entry->itemId == "C018") return entry->status == 1;  // the starter hero is owned
             return false;
         }},
        {"getPopupGiftPack",
         [](auto& h, auto& r) {
             auto d = Body<PopupGiftPackData>(h, r);
             return d && d->body->popupGiftPack;
         }},
        {"getNoviceSignInData",
         [](auto& h, auto& r) {
             auto d = Body<NoviceSignInData>(h, r);
             return d && d->body->noviceSignIn && d->body->noviceSignIn->signInStatus &&
                    int32_t(d->body->noviceSignIn->signInStatus->size()) == ServerTables::Get().NoviceSignInDays() &&
                    d->body->noviceSignIn->signInStatus->at(0) == 1;
         }},
    };
    for (const DataCase& c : cases) {
        const auto reply = h.Call(c.route);
        EXPECT_EQ(reply.state, eng::HttpState::Finished) << c.route;
        EXPECT_TRUE(c.check(h, reply)) << c.route << ": " << reply.body;
    }
}

TEST(LocalServerData, EveryOperationAnswersWithAnEnvelope) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    const auto names = h.Server().Routes().Names();
    EXPECT_EQ(names.size(), 70u);
    for (const std::string& name : names) {
        const auto reply = h.Call(name);  // no fields: a success or a clear refusal
        EXPECT_EQ(reply.status, 200) << name;
        EXPECT_GE(reply.code, 0) << name << ": " << reply.body;
        EXPECT_NE(reply.code, 1001) << name;
        EXPECT_TRUE(reply.json["body"].is_object()) << name;
    }
}

}  // namespace

namespace {

// The ids the server sends are rows of the client's tables.
TEST(LocalServerData, MissionAndGoodsIdsAreRowsOfTheTables) {
    const auto missions = StaticDataManager::LoadData<int32_t, Template::static_mission_data>("static_mission_data");
    const auto products = StaticDataManager::LoadData<int32_t, Template::static_product_data>("static_product_data");
    ASSERT_TRUE(missions.ok && products.ok);
    const auto hasTask = [&](int32_t id) {
        for (const auto& row : missions.table)
            if (row.TaskId == id) return true;
        return false;
    };
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    const auto tasks = h.Read<TaskData>(h.Call("getTaskData"));
    ASSERT_TRUE(tasks && tasks->body && tasks->body->dailyTask && tasks->body->weeklyTask && tasks->body->achievement);
    for (const auto& t : *tasks->body->dailyTask->task) EXPECT_TRUE(hasTask(t->taskId)) << t->taskId;
    for (const auto& t : *tasks->body->weeklyTask->task) EXPECT_TRUE(hasTask(t->taskId)) << t->taskId;
    for (const auto& t : *tasks->body->achievement) EXPECT_TRUE(hasTask(t->taskId)) << t->taskId;
    const auto store = h.Read<StoreData>(h.Call("getStoreData"));
    ASSERT_TRUE(store && store->body && store->body->store && store->body->store->dailyGoods);
    for (const auto& goods : *store->body->store->dailyGoods) {
        bool found = false;
        for (const auto& row : products.table) found = found || row.ProductId == goods->productId;
        EXPECT_TRUE(found) << goods->productId;
    }
}

}  // namespace
