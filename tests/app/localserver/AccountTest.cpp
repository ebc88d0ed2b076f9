/*
 * Checks how the local server opens, finds again, charges and refuses accounts. Each test starts a
 * ServerHarness of its own, posts login forms to it and judges the records or reply codes that
 * come back. State is mostly read through a further login, so a check covers what the server kept
 * and not just what it answered. The rename test sets the gem balance through EditProfile first,
 * and the burst test goes round the harness with its own HTTP clients.
 */
#include "ServerHarness.h"

#include "app/localserver/ReplyCode.h"
#include "core/records/LoginRecords.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <set>
#include <thread>
#include <vector>

namespace {

// Returns the first backpack entry with this item id, or null if there is none. The pointer
// belongs to the login record and lasts only as long as it does. Body, gameData and backpack are
// dereferenced unchecked, so they must be present.
const Backpack* FindItem(const LoginData& login, const std::string& itemId) {
    for (const auto& item : *login.body->gameData->backpack)
        if (item->itemId == itemId) return item.get();
    return nullptr;
}

TEST(LocalServerAccounts, LoginCreatesThenReloadsTheAccount) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    const auto first = h.Read<LoginData>(h.Post("platformLogin", {{"uniqueCode", "code-7"}, {"token", "tok"}}));
    // ASSERT rather than EXPECT: the lines below dereference these parts, so the test has to stop
    // here if one is absent.
    ASSERT_TRUE(first && first->header && first->body && first->body->user && first->body->gameData);
    EXPECT_EQ(first->header->code, 0);
    const int64_t uid = first->body->user->id;
    EXPECT_GT(uid, 0);
    // A new player: first tutorial not done, full energy, a starter hero in use and some gear.
    ASSERT_TRUE(first->body->user->noviceGuide);
    EXPECT_TRUE(first->body->user->noviceGuide->empty());
    EXPECT_EQ(first->body->wallet->curEnergy, 30);
    EXPECT_EQ(first->body->gameData->level, 1);
    const Backpack* hero = FindItem(*first, "C018");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->type, 1);
    EXPECT_EQ(hero->status, 2);
    int gear = 0;
    for (const auto& item : *first->body->gameData->backpack) gear += item->type == 2 ? 1 : 0;
    EXPECT_GE(gear, 1);

    // The tracking data marks the registering login, and only that one.
    auto tracking = h.Read<EventTrackingData>(h.PostAs(uid, "getEventTrackingData"));
    ASSERT_TRUE(tracking && tracking->body);
    EXPECT_EQ(tracking->body->register_, 1);

    // After the restart the same code and token must lead to the stored account.
    ASSERT_TRUE(h.Restart());
    const auto again = h.Read<LoginData>(h.Post("platformLogin", {{"uniqueCode", "code-7"}, {"token", "tok"}}));
    ASSERT_TRUE(again && again->body);
    EXPECT_EQ(again->body->user->id, uid);
    // An equal count shows that the starter items were not handed out a second time.
    EXPECT_EQ(again->body->gameData->backpack->size(), first->body->gameData->backpack->size());
    tracking = h.Read<EventTrackingData>(h.PostAs(uid, "getEventTrackingData"));
    EXPECT_EQ(tracking->body->register_, 0);

    // Another code is another account.
    const auto other = h.Read<LoginData>(h.Post("platformLogin", {{"uniqueCode", "code-8"}, {"token", "tok"}}));
    ASSERT_TRUE(other && other->body);
    EXPECT_NE(other->body->user->id, uid);
}

// A new name costs 100 gems: with 99 it is refused and nothing changes, with
// exactly 100 it goes through and leaves none, and the next login shows both.
TEST(LocalServerAccounts, RenamingChargesAHundredGemsAndIsRefusedBelowThat) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    const auto login = [&h] {
        return h.Read<LoginData>(h.Post("platformLogin", {{"uniqueCode", "player-1"}, {"token", "token-1"}}));
    };
    // The cases share one account and run in order, so the name carries over: 99 gems keep the old
    // name, 100 - 100 leaves 0 as "Wren", 250 - 100 leaves 150 as "Ash".
    const struct {
        int32_t gems;
        int32_t code;
        int32_t left;
        const char* name;
    } cases[] = {{99, ReplyCode::NotEnough, 99, ""}, {100, ReplyCode::Ok, 0, "Wren"}, {250, ReplyCode::Ok, 150, "Ash"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gems);
        const std::string before = login()->body->user->nickName;
        ASSERT_TRUE(h.EditProfile([&c](PlayerProfile& p) { p.diamond = c.gems; }));
        // The refused case sends a valid name too, since an empty one would give BadField instead
        // of NotEnough.
        const std::string wanted = c.code == ReplyCode::Ok ? c.name : "Never";
        EXPECT_EQ(h.Call("renameNickname", {{"nickname", wanted}}).code, c.code);
        const auto after = login();
        ASSERT_TRUE(after && after->body && after->body->wallet && after->body->user);
        EXPECT_EQ(after->body->wallet->curDiamond, c.left);
        EXPECT_EQ(after->body->user->nickName, c.code == ReplyCode::Ok ? wanted : before);
    }
    // A bad name is refused before any gem is taken.
    ASSERT_TRUE(h.EditProfile([](PlayerProfile& p) { p.diamond = 100; }));
    // The balance covers the price exactly, so only the name can be the reason for the refusal.
    EXPECT_EQ(h.Call("renameNickname", {{"nickname", ""}}).code, ReplyCode::BadField);
    EXPECT_EQ(login()->body->wallet->curDiamond, 100);
}

TEST(LocalServerAccounts, AKnownCodeWithAnotherTokenIsRefusedAndTheTokenNeverLogged) {
    eng::LogCapture log;
    eng::Log::SetDebugEnabled(true);
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login("code-9", "secret-token-1"), 0);
    const auto refused = h.Post("platformLogin", {{"uniqueCode", "code-9"}, {"token", "secret-token-2"}});
    // A refusal still arrives as HTTP 200; the reply header's code and message carry it.
    EXPECT_EQ(refused.status, 200);
    EXPECT_NE(refused.code, 0);
    EXPECT_FALSE(refused.json["header"]["msg"].get<std::string>().empty());
    eng::Log::SetDebugEnabled(false);
    // The search text is the shared start of both tokens, so it finds the accepted one as well as
    // the refused one.
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
}

TEST(LocalServerAccounts, VisitorLoginKeepsOneAccountPerOpenId) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    const auto a = h.Read<LoginData>(h.Post("visitorLogin", {{"openId", "thisOpenid"}}));
    const auto b = h.Read<LoginData>(h.Post("visitorLogin", {{"openId", "thisOpenid"}}));
    ASSERT_TRUE(a && b && a->body && b->body);
    EXPECT_EQ(a->body->user->id, b->body->user->id);
    EXPECT_EQ(a->body->user->openId, "thisOpenid");
}

// Many first logins at once (more than httplib's compiled-in backlog): each
// gets its own account, none is lost.
TEST(LocalServerAccounts, ConcurrentFirstLoginsGetDistinctAccounts) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    constexpr int kClients = 24;
    // Each thread writes only its own slot and the vector keeps its size, so no lock is needed. A
    // slot left at 0 marks a failed login.
    std::vector<int64_t> uids(kClients, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < kClients; ++i) {
        // i is copied because the loop goes on changing it; uids is shared by reference and
        // outlives the threads, which are joined below.
        threads.emplace_back([&, i, port = h.Server().Port()] {
            httplib::Client client("127.0.0.1", port);
            const auto res = client.Post("/user/platformLogin", "uniqueCode=burst-" + std::to_string(i) + "&token=t",
                                         "application/x-www-form-urlencoded");
            if (!res) return;
            const auto login = eng::JsonMapper::Read<LoginData>(res->body);
            if (login.ok() && login.record->body && login.record->body->user) uids[i] = login.record->body->user->id;
        });
    }
    for (auto& t : threads) t.join();
    const std::set<int64_t> distinct(uids.begin(), uids.end());
    EXPECT_EQ(distinct.size(), std::size_t(kClients));
    // The size check alone would miss a single failure: 23 ids and one 0 also make 24 distinct
    // values.
    EXPECT_EQ(distinct.count(0), 0u);
}

}  // namespace
