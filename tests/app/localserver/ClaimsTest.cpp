/*
 * Drives a local game server through its routes and checks that purchases, one-time claims,
 * tutorials, orders, missions and artifact upgrades change a player's state exactly once. Each
 * test builds its own harness, starts it and logs in before any other request, because the later
 * calls and the wallet readings rely on that player. The usual pattern is to read a balance, send
 * a request, check the reply code and read again, so that a refusal is judged by what stayed the
 * same as well as by its code. Days pass only by moving the harness's clock forward. One test
 * leaves the harness's own calls aside and sends raw HTTP from many threads, to check that
 * requests of one player do not overlap.
 */
#include "ServerHarness.h"

#include "app/localserver/PlayerRules.h"
#include "app/localserver/PlayerStore.h"
#include "app/localserver/ReplyCode.h"
#include "app/localserver/ServerTables.h"
#include "app/localserver/SqliteDb.h"
#include "core/player/PlayerData.h"
#include "core/records/ReplyRecords.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <map>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// A snapshot of the balances at one moment. WalletOf fills it by position, so the order of the
// fields must match its return statement.
struct Wallet2 {
    int gold, gems, energy;
};

// Gets the balances by logging in again with fixed credentials and reading the wallet in the
// reply. The reply's pointers are followed unchecked, so the server must be running and the login
// must succeed. Tests compare two of these readings for equality, which works only as long as a
// repeated login leaves gold and gems alone.
Wallet2 WalletOf(ServerHarness& h) {
    const auto login = h.Read<LoginData>(h.Post("platformLogin", {{"uniqueCode", "player-1"}, {"token", "token-1"}}));
    return {login->body->wallet->curGold, login->body->wallet->curDiamond, login->body->wallet->curEnergy};
}

// Checks both directions of a trade: a successful purchase moves gems and gold by exact amounts,
// and one beyond the wallet leaves both as they were.
TEST(LocalServerClaims, APurchaseCostsItsPriceAndARefusedOneCostsNothing) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    const Wallet2 before = WalletOf(h);
    const ServerTables::GoldPack* pack = nullptr;
    // Takes the cheapest pack that has a gem price and fits the wallet. A pack costing 0 gems
    // would make the price check below pass without proving anything, and one too dear would be
    // refused for lack of gems.
    for (const auto& p : ServerTables::Get().GoldPacks())
        if (p.gemCost > 0 && p.gemCost <= before.gems && (!pack || p.gemCost < pack->gemCost)) pack = &p;
    ASSERT_NE(pack, nullptr);
    const auto bought =
        h.Read<BuyGoldData>(h.Call("purchaseGold", {{"id", std::to_string(pack->id)}, {"payType", "4"}}));
    ASSERT_TRUE(bought && bought->body && bought->body->reward);
    EXPECT_EQ(bought->header->code, 0);
    EXPECT_GT(bought->body->reward->gold, 0);
    const Wallet2 after = WalletOf(h);
    EXPECT_EQ(after.gems, before.gems - pack->gemCost);
    // The expected gain is taken from the reply, so this ties what the server announced to what it
    // really credited.
    EXPECT_EQ(after.gold, before.gold + bought->body->reward->gold);

    // Ten black-chest draws cost more gems than a new player has: nothing changes.
    const auto refused = h.Call("purchaseSupplyCrate", {{"id", "2"}, {"payType", "4"}, {"supplyType", "2"}});
    EXPECT_EQ(refused.code, ReplyCode::NotEnough);
    // Compared with the reading after the purchase, not with the first one, since the purchase has
    // already changed both balances.
    const Wallet2 still = WalletOf(h);
    EXPECT_EQ(still.gems, after.gems);
    EXPECT_EQ(still.gold, after.gold);

    // The free white-chest draw: once a day, and it lists what it drew.
    const auto draw =
        h.Read<SupplyData>(h.Call("purchaseSupplyCrate", {{"id", "1"}, {"payType", "1"}, {"supplyType", "1"}}));
    ASSERT_TRUE(draw && draw->body && draw->body->reward && draw->body->reward->backpack);
    EXPECT_EQ(draw->body->reward->backpack->size(), 1u);
    // The same request again with the clock unmoved must be refused, which shows that the draw
    // above used up the day's allowance.
    EXPECT_EQ(h.Call("purchaseSupplyCrate", {{"id", "1"}, {"payType", "1"}, {"supplyType", "1"}}).code,
              ReplyCode::NotAvailable);
    // Moves the server's time on by a whole day. Without this step the next draw would still fall
    // on the day already used.
    h.now += PlayerRules::kDayMs;
    EXPECT_EQ(h.Call("purchaseSupplyCrate", {{"id", "1"}, {"payType", "1"}, {"supplyType", "1"}}).code, 0);
}

// Claims that may be taken once: the first grants, the second is refused.
TEST(LocalServerClaims, AClaimGrantsItsRewardOnce) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    ASSERT_EQ(h.Call("getMailData").code, 0);
    // One request that is sent twice unchanged. The route also serves as the label in failure
    // messages.
    struct Claim {
        const char* route;
        ServerHarness::Fields fields;
    };
    // The entries run in this order against one player, so each is judged by its own wallet
    // readings and not by a common starting balance.
    const Claim claims[] = {
        {"signIn", {}},
        {"noviceSignIn", {{"id", "1"}}},
        {"receiveCharacterMapAward", {{"id", "C018"}}},
        {"updateMailStatus", {{"id", "1"}, {"status", "2"}}},
        {"receivedRewardByCode", {{"code", "WELCOME"}}},
        {"guideReward", {{"guideId", "guide_1st5pick1"}, {"id", "C005"}}},
    };
    for (const Claim& c : claims) {
        const Wallet2 before = WalletOf(h);
        const auto first = h.Call(c.route, c.fields);
        EXPECT_EQ(first.code, 0) << c.route << ": " << first.body;
        // This reading separates the two attempts: the first must have changed the wallet by now,
        // and the second must leave it at these values.
        const Wallet2 between = WalletOf(h);
        // The guide reward is let off because it grants a hero, which does not show in gold or
        // gems. The route is a plain character pointer, so wrapping one side in std::string makes
        // this compare the text and not the addresses.
        EXPECT_TRUE(between.gold != before.gold || between.gems != before.gems || c.route == std::string("guideReward"))
            << c.route;
        const auto second = h.Call(c.route, c.fields);
        // Any nonzero code will do here, as the loop covers several routes. The exact code for
        // gift codes is checked after the loop.
        EXPECT_NE(second.code, 0) << c.route;
        const Wallet2 after = WalletOf(h);
        EXPECT_EQ(after.gold, between.gold) << c.route;
        EXPECT_EQ(after.gems, between.gems) << c.route;
    }
    // A used gift code answers the code the client shows as a tip.
    EXPECT_EQ(h.Call("receivedRewardByCode", {{"code", "WELCOME"}}).code, ReplyCode::GiftCodeInvalid);
    // A code that does not exist gets the same answer as one already used, so the reply does not
    // tell the two apart.
    EXPECT_EQ(h.Call("receivedRewardByCode", {{"code", "NOSUCHCODE"}}).code, ReplyCode::GiftCodeInvalid);
}

// Sends the same tutorial twice, then restarts the server to see that the record of it was stored
// and not merely held in memory.
TEST(LocalServerClaims, TutorialsAreRememberedAndTheirRewardGivenOnce) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    const auto first = h.Read<NoviceGuideData>(h.Call("noviceGuide", {{"guideId", "guide_control"}}));
    ASSERT_TRUE(first && first->body && first->body->reward);
    const auto again = h.Read<NoviceGuideData>(h.Call("noviceGuide", {{"guideId", "guide_control"}}));
    ASSERT_TRUE(again && again->body);
    // Repeating a tutorial counts as a success with the reward left out, unlike a repeated hero
    // pick, which answers AlreadyDone.
    EXPECT_EQ(again->header->code, 0);
    EXPECT_FALSE(again->body->reward);  // no reward the second time
    ASSERT_TRUE(h.Restart());
    const auto login = h.Read<LoginData>(h.Post("platformLogin", {{"uniqueCode", "player-1"}, {"token", "token-1"}}));
    ASSERT_TRUE(login->body->user->noviceGuide);
    // Exactly one entry is expected although the tutorial was sent twice, so the repeat must not
    // add a duplicate.
    EXPECT_EQ(*login->body->user->noviceGuide, std::vector<std::string>{"guide_control"});
}

// Made-up tutorial names, picks the tutorial does not offer and codex claims
// for heroes outside the codex earn nothing; a real tutorial pays once.
TEST(LocalServerClaims, OnlyTheGamesTutorialsAndTheirPicksPay) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    {
        // A hero no grant gives, as an old database may hold one.
        SqliteDb db;
        std::string error;
        // Opens the server's own database file directly, because no route would hand out this
        // hero. The connection lives only inside this block and is gone before the requests below
        // are sent.
        ASSERT_TRUE(db.Open(h.DbFile().string(), error)) << error;
        Backpack fake;
        fake.itemId = "C999";
        fake.type = 1;
        fake.subtype = 1;
        fake.quality = 2;
        fake.lv = 1;
        fake.amount = 1;
        // The item is stored under the logged-in player's id, so the login has to come first.
        // Owning C999 makes the codex case below meaningful: its refusal cannot be put down to the
        // player simply not having the hero.
        PlayerStore(db).AddItem(h.Uid(), fake);
    }
    // The baseline for the whole list of refusals. It is read once, so a payment by any one of
    // them would show up in the comparison after the loop.
    const Wallet2 start = WalletOf(h);
    // One request that must be refused. The first field only names the case in a failure message.
    struct Case {
        const char* what;
        const char* route;
        ServerHarness::Fields fields;
    };
    const Case refused[] = {
        {"made-up tutorial", "noviceGuide", {{"guideId", "guide_free_coins"}}},
        {"a key the client keeps to itself", "noviceGuide", {{"guideId", "guide_elite"}}},
        {"a key in another case", "noviceGuide", {{"guideId", "GUIDE_CONTROL"}}},
        {"made-up pick tutorial", "guideReward", {{"guideId", "guide_9th5pick1"}, {"id", "C005"}}},
        {"a tutorial without a pick", "guideReward", {{"guideId", "guide_control"}, {"id", "C005"}}},
        {"a hero the pick does not offer", "guideReward", {{"guideId", "guide_1st5pick1"}, {"id", "C018"}}},
        {"a made-up hero", "guideReward", {{"guideId", "guide_1st5pick1"}, {"id", "C999"}}},
        {"equipment", "guideReward", {{"guideId", "guide_1st5pick1"}, {"id", "E601"}}},
        {"codex of a made-up hero", "receiveCharacterMapAward", {{"id", "C999"}}},
    };
    // Several of these cases name guide_1st5pick1, and the same tutorial must still pay out
    // further down. A refused pick therefore must not mark the tutorial as done.
    for (const Case& c : refused) EXPECT_NE(h.Call(c.route, c.fields).code, 0) << c.what;
    const Wallet2 after = WalletOf(h);
    EXPECT_EQ(after.gold, start.gold);
    EXPECT_EQ(after.gems, start.gems);

    // Every real tutorial pays once, and only once.
    for (const char* key : PlayerData::NoviceGuideKeys) {
        const auto first = h.Read<NoviceGuideData>(h.Call("noviceGuide", {{"guideId", key}}));
        ASSERT_TRUE(first && first->body && first->body->reward) << key;
        EXPECT_GT(first->body->reward->gold, 0) << key;
        const auto again = h.Read<NoviceGuideData>(h.Call("noviceGuide", {{"guideId", key}}));
        ASSERT_TRUE(again && again->body) << key;
        EXPECT_FALSE(again->body->reward) << key;
    }
    const Wallet2 paid = WalletOf(h);
    // The patrol tutorial pays the 2500 coins its panel shows; the others 100.
    EXPECT_EQ(paid.gold - after.gold, 100 * int(PlayerData::NoviceGuideKeys.size() - 1) + 2500);

    // Each pick gives the chosen hero once; its codex entry then pays.
    const auto pick =
        h.Read<NoviceGuideRewardData>(h.Call("guideReward", {{"guideId", "guide_1st5pick1"}, {"id", "C005"}}));
    ASSERT_TRUE(pick && pick->body && pick->body->reward && pick->body->reward->backpack);
    ASSERT_EQ(pick->body->reward->backpack->size(), 1u);
    EXPECT_EQ(pick->body->reward->backpack->front()->itemId, "C005");
    // Asks for a different hero than the first time, which shows that the pick is spent per
    // tutorial and not per hero. The next line shows that another tutorial's pick is still open.
    EXPECT_EQ(h.Call("guideReward", {{"guideId", "guide_1st5pick1"}, {"id", "C002"}}).code, ReplyCode::AlreadyDone);
    EXPECT_EQ(h.Call("guideReward", {{"guideId", "guide_2nd5pick1"}, {"id", "C003"}}).code, 0);
    EXPECT_EQ(h.Call("receiveCharacterMapAward", {{"id", "C005"}}).code, 0);
    // The codex entry for C005 is worth 50 gems. Since the comparison starts from the reading
    // before the picks, it also shows that the two picks added no gems themselves.
    EXPECT_EQ(WalletOf(h).gems, paid.gems + 50);
}

// Requests of one player at once, with reads running beside them: a claim
// that may be taken once is taken once, and purchases never spend more gems
// than there are.
TEST(LocalServerClaims, RacingRequestsOfOnePlayerAreAppliedOneAfterTheOther) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    const ServerTables::GoldPack* pack = nullptr;
    // Takes the dearest pack this time. Whether the player can pay for it does not matter, because
    // the balance is set to suit it just below.
    for (const auto& p : ServerTables::Get().GoldPacks())
        if (p.gemCost > 0 && (!pack || p.gemCost > pack->gemCost)) pack = &p;
    ASSERT_NE(pack, nullptr);
    constexpr int kAffordable = 3;
    // Sets the gems to three and a half prices, so the fourth purchase is the first to fail. At a
    // price of 100 that is 350 gems: three purchases leave 50, too few for another.
    ASSERT_TRUE(h.EditProfile([&](PlayerProfile& p) { p.diamond = kAffordable * pack->gemCost + pack->gemCost / 2; }));
    // A request to be sent by many threads at once. Path and body are written out in full because
    // the raw HTTP client is used here and not the harness's Call.
    struct Race {
        const char* what;
        std::string path;
        std::string body;
        int mostWins;
    };
    const Race races[] = {
        {"purchases past the wallet", "/game/purchaseGold", "id=" + std::to_string(pack->id) + "&payType=4",
         kAffordable},
        {"a once-only claim", "/game/receiveCharacterMapAward", "id=C018", 1},
    };
    for (const Race& race : races) {
        // Read anew for each race, since the purchases have already lowered the gems by the time
        // the claim is raced.
        const Wallet2 before = WalletOf(h);
        constexpr int kRacers = 32;
        std::atomic<int> wins{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < kRacers; ++i) {
            // The index and the port are copied into the thread, while the race, the counter and
            // the harness are used by reference. Those must outlive the threads, which the joins
            // below ensure. Each thread opens its own client, so the requests travel on separate
            // connections.
            threads.emplace_back([&, i, port = h.Server().Port()] {
                httplib::Client client("127.0.0.1", port);
                const httplib::Headers uid{{"uid", std::to_string(h.Uid())}};
                // Every other racer reads first, so reads and writes overlap.
                if (i % 2) client.Post("/game/getStoreData", uid, "", "application/x-www-form-urlencoded");
                const auto res = client.Post(race.path.c_str(), uid, race.body, "application/x-www-form-urlencoded");
                // Success is read from the raw text. The comma after the zero makes sure the whole
                // value is 0, and a request that got no response does not count as a win.
                if (res && res->body.find("\"code\":0,") != std::string::npos) ++wins;
            });
        }
        // All threads must have ended before the wallet is read, or late purchases could fall
        // between the reading and the count of wins.
        for (auto& t : threads) t.join();
        const Wallet2 after = WalletOf(h);
        // The number must be met exactly. More wins would mean a double grant or overspending, and
        // fewer would mean that a request which could be served was turned away.
        EXPECT_EQ(wins.load(), race.mostWins) << race.what;
        // A limit of 1 is what marks the codex claim here, so another race added with that limit
        // would also be expected to bring 50 gems.
        if (race.mostWins == 1) {
            EXPECT_EQ(after.gems, before.gems + 50) << race.what;
        } else {
            // Ties the balance to the number of successes. With a price of 100, 350 gems and three
            // wins must leave exactly 50, so a lost update shows even when the count is right.
            EXPECT_EQ(after.gems, before.gems - wins.load() * pack->gemCost) << race.what;
            EXPECT_GE(after.gems, 0) << race.what;
        }
    }
}

// Follows one order from its id through delivery to the rewards that the purchase opens, asking
// for each of them twice.
TEST(LocalServerClaims, OrdersDeliverOnceWithTheRefreshedStates) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    const auto order =
        h.Read<OrderIdData>(h.Call("getOrderId", {{"goodsType", "2"}, {"goodsId", "2"}, {"amount", "1"}}));
    ASSERT_TRUE(order && order->body);
    ASSERT_FALSE(order->body->cp_order_id.empty());
    const auto done =
        h.Read<OrderUpdatedData>(h.Call("getOrderUpdatedData", {{"cpOrderId", order->body->cp_order_id}}));
    // The delivery reply must carry all four state blocks, not only the month card that this order
    // changes.
    ASSERT_TRUE(done && done->body && done->body->monthCard && done->body->growthFund && done->body->popupGiftPack &&
                done->body->DiscountsGiftPackage);
    EXPECT_EQ(done->body->monthCard->monthCardPro, 1);
    // The order id is the key to delivery: presenting it a second time is refused, so one order
    // cannot be delivered twice.
    EXPECT_EQ(h.Call("getOrderUpdatedData", {{"cpOrderId", order->body->cp_order_id}}).code, ReplyCode::AlreadyDone);
    const auto login = h.Read<LoginData>(h.Post("platformLogin", {{"uniqueCode", "player-1"}, {"token", "token-1"}}));
    // Read through a fresh login, which shows that the purchase was recorded on the player and not
    // just reported in the delivery reply.
    EXPECT_EQ(login->body->user->firstRecharge, 1);
    // The first-purchase reward: once, then the state is 2.
    EXPECT_EQ(h.Call("receiveFirstRechargeReward").code, 0);
    EXPECT_EQ(h.Call("receiveFirstRechargeReward").code, ReplyCode::AlreadyDone);
    // The card's daily award: once a day.
    EXPECT_EQ(h.Call("receiveMonthCardAward", {{"cardType", "2"}, {"awardType", "2"}}).code, 0);
    EXPECT_EQ(h.Call("receiveMonthCardAward", {{"cardType", "2"}, {"awardType", "2"}}).code, ReplyCode::AlreadyDone);
}

}  // namespace

namespace {

// Missions follow the mission table; one measured in battles played becomes
// claimable once enough battles were started, and is claimed once.
TEST(LocalServerClaims, AMissionBecomesClaimableByPlayingAndIsClaimedOnce) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    auto tasks = h.Read<TaskData>(h.Call("getTaskData"));
    ASSERT_TRUE(tasks && tasks->body && tasks->body->dailyTask && tasks->body->dailyTask->task);
    // Shares ownership of the chosen task, so it stays valid when the task list is fetched again
    // and replaces the old reply near the end of the test.
    std::shared_ptr<DailyTask> battles;
    // Of the daily missions counted in battles, takes the one with the lowest target, to keep the
    // number of battles and the energy they cost small.
    for (const auto& t : *tasks->body->dailyTask->task)
        if (t->targetType == 1 && (!battles || t->target < battles->target)) battles = t;
    ASSERT_TRUE(battles);
    // Makes sure that 30 energy pays for enough battles. At a cost of 5 per battle, for example,
    // the target could be at most 6; beyond that the loop below would run out of energy.
    ASSERT_LE(battles->target, 30 / ServerTables::Get().LevelEnergyCost(1));
    const std::string taskId = std::to_string(battles->taskId);
    // The claim is tried before any battle, to show that it is playing that opens it.
    EXPECT_EQ(h.Call("receiveTaskAward", {{"missionType", "1"}, {"taskId", taskId}}).code, ReplyCode::NotAvailable);
    // Starting the battles is enough for this mission; none of them is reported as finished.
    for (int i = 0; i < battles->target; ++i)
        ASSERT_EQ(h.Call("startGame", {{"gameType", "1"}, {"level", "1"}}).code, 0);
    const auto claimed =
        h.Read<GetTaskAwardData>(h.Call("receiveTaskAward", {{"missionType", "1"}, {"taskId", taskId}}));
    ASSERT_TRUE(claimed && claimed->body && claimed->body->reward && claimed->body->dailyTask);
    EXPECT_EQ(claimed->header->code, 0);
    EXPECT_GT(claimed->body->dailyTask->active, 0);
    EXPECT_EQ(h.Call("receiveTaskAward", {{"missionType", "1"}, {"taskId", taskId}}).code, ReplyCode::AlreadyDone);
    // The next day the daily mission starts over.
    h.now += PlayerRules::kDayMs;
    tasks = h.Read<TaskData>(h.Call("getTaskData"));
    for (const auto& t : *tasks->body->dailyTask->task)
        if (t->taskId == battles->taskId) {
            EXPECT_EQ(t->status, 0);
        }
}

}  // namespace

namespace {

// A battle of the first level with these kills and bosses, won or lost, long enough for them.
void PlayBattle(ServerHarness& h, int kills, int bosses = 0, bool won = true) {
    ASSERT_EQ(h.Call("startGame", {{"gameType", "1"}, {"level", "1"}}).code, 0);
    h.now += 600 * 1000;
    const auto cleared = h.Call("levelClearing", {{"gameType", "1"},
                                                  {"level", "1"},
                                                  {"result", won ? "1" : "0"},
                                                  {"survivalTime", "600"},
                                                  {"killMonster", std::to_string(kills)},
                                                  {"killBoss", std::to_string(bosses)},
                                                  {"goldBonus", "0"}});
    ASSERT_EQ(cleared.code, 0) << cleared.body;
}

// A report may carry at most what the battles since the last report can have
// earned a worn artifact; a refused one changes nothing.
TEST(LocalServerClaims, ArtifactProgressIsBoundByTheBattlesSinceTheLastReport) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    const auto list = h.Read<ArtifactData>(h.Call("getArtifactData"));
    ASSERT_TRUE(list && list->body && list->body->artifact);
    // Points into the list fetched above, which must stay in scope for the whole test. Only the
    // goal, type and id are read from it later; current progress is fetched afresh.
    const Artifact* worn = nullptr;
    int wornOfType = 0;
    // The first worn artifact with a goal fixes the type, and from then on only worn ones of that
    // same type are counted.
    for (const auto& a : *list->body->artifact)
        if (a->status == 1 && a->target > 0 && (!worn || a->targetType == worn->targetType)) {
            if (!worn) worn = a.get();
            ++wornOfType;
        }
    ASSERT_NE(worn, nullptr);
    const std::string type = std::to_string(worn->targetType);
    // Fetches the artifact's progress from the server on each call. It gives -1 if the id is no
    // longer listed, which can match no expected value.
    const auto progressOf = [&] {
        const auto now = h.Read<ArtifactData>(h.Call("getArtifactData"));
        for (const auto& a : *now->body->artifact)
            if (a->id == worn->id) return a->progress;
        return -1;
    };
    std::string tooMany;
    // Builds one entry more than there are worn artifacts of the type. With two worn of type 3
    // this gives "3,1|3,1|3,1|". Each entry asks for just 1, so it is the number of entries that
    // is at fault and not the amount.
    for (int i = 0; i <= wornOfType; ++i) tooMany += type + ",1|";
    struct Case {
        const char* what;
        int battleKills;  // -1: no battle before the report
        std::string report;
        int32_t code;
    };
    // The order matters, as the cases share one player. The figure of 200 lies above the 60 kills
    // of the two battles fought by then, and the last case relies on the accepted report before it
    // having used up the battles.
    const Case cases[] = {
        {"no battle, nothing to report", -1, type + ",0|", ReplyCode::Ok},
        {"no battle, a figure", -1, type + ",1|", ReplyCode::NotAvailable},
        {"a million in one go", 30, type + ",1000000|", ReplyCode::NotAvailable},
        {"past the kills", 30, type + ",200|", ReplyCode::NotAvailable},
        {"more artifacts than worn", 30, tooMany, ReplyCode::BadField},
        {"an unworn type", 30, "99,1|", ReplyCode::BadField},
        {"within the kills", 30, type + ",25|", ReplyCode::Ok},
        {"the same battle again", -1, type + ",25|", ReplyCode::NotAvailable},
    };
    int expected = progressOf();
    for (const Case& c : cases) {
        if (c.battleKills >= 0) PlayBattle(h, c.battleKills);
        EXPECT_EQ(h.Call("updateArtifactProgress", {{"artifactProgress", c.report}}).code, c.code) << c.what;
        // Only accepted reports move the expectation. Skipping the type and its comma leaves the
        // amount, and std::stoi stops at the bar: "3,25|" gives 25. The sum is capped at the goal,
        // as the server is expected to do.
        if (c.code == ReplyCode::Ok)
            expected = std::min(worn->target, expected + std::stoi(c.report.substr(type.size() + 1)));
        EXPECT_EQ(progressOf(), expected) << c.what;
    }
}

// A locked artifact cannot be worn, so no report speaks for it: every battle
// end advances its unlock mission by that mission's kind (battles played,
// monsters or bosses defeated), up to its target, and it unlocks once met.
// Worn and unlocked free ones move only by reports.
TEST(LocalServerClaims, LockedArtifactsUnlockByPlaying) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    // Copies the artifacts into a map by id, so snapshots taken at different times can be
    // compared. A failed request gives an empty map, which the check on the first snapshot
    // catches.
    const auto byId = [&h] {
        std::map<std::string, Artifact> out;
        const auto now = h.Read<ArtifactData>(h.Call("getArtifactData"));
        if (now && now->body && now->body->artifact)
            for (const auto& a : *now->body->artifact) out[a->id] = *a;
        return out;
    };
    const auto start = byId();
    ASSERT_FALSE(start.empty());
    // Every unlock mission is of a kind a battle end counts.
    std::map<int32_t, std::string> lockedOfKind;
    for (const auto& [id, a] : start) {
        // Level 0 means locked. Artifacts above it are left out here and looked at after the
        // battles instead.
        if (a.level != 0) continue;
        SCOPED_TRACE(id);
        EXPECT_GT(a.target, 0);
        EXPECT_TRUE(a.targetType == 1 || a.targetType == 3 || a.targetType == 5) << a.targetType;
        EXPECT_EQ(a.progress, 0);
        // Since emplace does not overwrite, the first locked artifact of each kind is kept and
        // later ones of the same kind are passed over.
        lockedOfKind.emplace(a.targetType, id);
    }
    ASSERT_EQ(lockedOfKind.size(), 3u) << "battles, monsters and bosses";
    const std::string battles = lockedOfKind.at(1), monsters = lockedOfKind.at(3), bosses = lockedOfKind.at(5);

    // Together the two battles make 2 played, 60 monsters and 3 bosses. The second one is lost on
    // purpose: its figures must count as well.
    PlayBattle(h, 30, 2, true);
    PlayBattle(h, 30, 1, false);
    const auto after = byId();
    EXPECT_EQ(after.at(battles).progress, std::min(2, start.at(battles).target));
    EXPECT_EQ(after.at(monsters).progress, std::min(60, start.at(monsters).target)) << "capped at the target";
    EXPECT_EQ(after.at(bosses).progress, std::min(3, start.at(bosses).target));
    for (const auto& [id, a] : after)
        if (a.level > 0) EXPECT_EQ(a.progress, start.at(id).progress) << id << " moves by reports only";

    // Met: it unlocks; short: refused and unchanged.
    ASSERT_GE(after.at(monsters).progress, after.at(monsters).target);
    const auto unlocked = h.Read<UpgradeArtifactData>(h.Call("upgradeArtifact", {{"id", monsters}}));
    ASSERT_TRUE(unlocked && unlocked->body && unlocked->body->artifact);
    EXPECT_EQ(unlocked->body->artifact->level, 1);
    EXPECT_EQ(unlocked->body->artifact->status, 0) << "unlocked, not worn";
    EXPECT_EQ(unlocked->body->artifact->progress, 0);
    ASSERT_LT(after.at(battles).progress, after.at(battles).target);
    EXPECT_EQ(h.Call("upgradeArtifact", {{"id", battles}}).code, ReplyCode::NotEnough);
    EXPECT_EQ(byId().at(battles).level, 0);

    // Unlocked, it leaves the battle-end count: its next level is a worn one's.
    PlayBattle(h, 30, 0, true);
    // The battle just played had 30 kills, so a count still running for this artifact would show
    // as progress above 0.
    EXPECT_EQ(byId().at(monsters).progress, 0);
}

// An equipped artifact gathers a battle's report of its goal and then rises a level.
TEST(LocalServerClaims, AnArtifactRisesOnceItsGoalIsMet) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    const auto list = h.Read<ArtifactData>(h.Call("getArtifactData"));
    ASSERT_TRUE(list && list->body && list->body->artifact && !list->body->artifact->empty());
    // A copy, so the values from before the upgrade remain at hand for building the report and for
    // the comparisons.
    const Artifact first = *list->body->artifact->front();
    ASSERT_GT(first.target, 0);
    EXPECT_EQ(h.Call("upgradeArtifact", {{"id", first.id}}).code, ReplyCode::NotEnough);
    ASSERT_EQ(first.status, 1) << "worn from the start";
    // Plays one battle with as many kills as the goal asks for, so that the report below may claim
    // the whole goal at once without going past what the battle allows.
    PlayBattle(h, first.target);
    const std::string report = std::to_string(first.targetType) + "," + std::to_string(first.target) + "|";
    const auto progressed =
        h.Read<UpdateArtifactProgressData>(h.Call("updateArtifactProgress", {{"artifactProgress", report}}));
    ASSERT_TRUE(progressed && progressed->body && progressed->body->artifact);
    EXPECT_EQ(progressed->body->artifact->front()->progress, first.target);
    const auto upgraded = h.Read<UpgradeArtifactData>(h.Call("upgradeArtifact", {{"id", first.id}}));
    ASSERT_TRUE(upgraded && upgraded->body && upgraded->body->artifact);
    // A worn artifact begins at level 1, so the first rise leads to 2, and the progress starts
    // again from 0 for the next goal.
    EXPECT_EQ(upgraded->body->artifact->level, 2);
    EXPECT_EQ(upgraded->body->artifact->progress, 0);
    // An unknown id is told apart from an unmet goal, which answered NotEnough at the start of the
    // test.
    EXPECT_EQ(h.Call("upgradeArtifact", {{"id", "W999"}}).code, ReplyCode::NotAvailable);
}

}  // namespace
