// The three pop-up packs on the local server: on offer and not started until
// the client starts one, then running for two hours; bought through a
// real-money order they grant their product row's reward (the gear pack's row
// by the highest playable level) and are over for the day.
#include "ServerHarness.h"

#include "app/localserver/PlayerRules.h"
#include "app/localserver/ReplyCode.h"
#include "core/records/ReplyRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int64_t kTwoHours = 2 * 3600 * 1000;

struct Pack {
    int32_t state = 0;
    int64_t limit = 0;
    bool operator==(const Pack&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Pack& p) { return out << "state " << p.state << ", end " << p.limit; }

Pack Of(const PopupGiftPack& p, int type) {
    if (type == 1) return {p.energyGiftPack, p.energyLimitTime};
    if (type == 2) return {p.characterGiftPack, p.characterLimitTime};
    return {p.gearGiftPack, p.gearLimitTime};
}

Pack Read(ServerHarness& h, int type) {
    const auto data = h.Read<PopupGiftPackData>(h.Call("getPopupGiftPack"));
    if (!data || !data->body || !data->body->popupGiftPack) return {-1, -1};
    return Of(*data->body->popupGiftPack, type);
}

Pack Start(ServerHarness& h, int type) {
    const auto data = h.Read<PopupGiftPackRefreshData>(h.Call("giftPackPopup", {{"giftPackType", std::to_string(type)}}));
    if (!data || !data->body || !data->body->popupGiftPack) return {-1, -1};
    return Of(*data->body->popupGiftPack, type);
}

// A real-money order of pop-up pack `type`, paid and delivered.
ServerHarness::Reply Buy(ServerHarness& h, int type) {
    const auto order = h.Read<OrderIdData>(
        h.Call("getOrderId", {{"goodsType", "5"}, {"goodsId", std::to_string(type)}, {"amount", "1"}}));
    if (!order || !order->body) return {};
    return h.Call("getOrderUpdatedData", {{"cpOrderId", order->body->cp_order_id}});
}

TEST(LocalServerPopupPacks, APackIsOnOfferWithoutAnEndUntilStartedAndThenRunsTwoHoursOnce) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    for (int type = 1; type <= 3; ++type) EXPECT_EQ(Read(h, type), (Pack{1, 0})) << "pack " << type;

    EXPECT_EQ(Start(h, 1), (Pack{1, h.now + kTwoHours}));
    EXPECT_EQ(Read(h, 2), (Pack{1, 0})) << "the others stay unstarted";
    const int64_t end = h.now + kTwoHours;
    h.now += 60 * 1000;
    EXPECT_EQ(Start(h, 1), (Pack{1, end})) << "a second start keeps the end";

    // Past its end it is over for the day, and does not start again that day.
    h.now = end;
    EXPECT_EQ(Read(h, 1), (Pack{0, 0}));
    EXPECT_EQ(Start(h, 1), (Pack{0, 0}));
    h.now += PlayerRules::kDayMs;
    EXPECT_EQ(Read(h, 1), (Pack{1, 0})) << "on offer again the next day";
}

TEST(LocalServerPopupPacks, ABoughtPackGrantsItsProductRewardOnceAndIsOverForTheDay) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    // Not started: nothing to deliver.
    EXPECT_EQ(Buy(h, 1).code, ReplyCode::NotAvailable);

    ASSERT_EQ(Start(h, 1).state, 1);
    const ServerHarness::Reply reply = Buy(h, 1);
    ASSERT_EQ(reply.code, 0) << reply.body;
    const auto done = h.Read<OrderUpdatedData>(reply);
    ASSERT_TRUE(done && done->body && done->body->reward && done->body->popupGiftPack);
    // Energy pack: product row 24, reward 801 (30 energy).
    EXPECT_EQ(done->body->reward->energy, 30);
    EXPECT_EQ(done->body->reward->diamond, 0);
    EXPECT_EQ(Of(*done->body->popupGiftPack, 1), (Pack{0, 0}));
    EXPECT_EQ(Start(h, 1), (Pack{0, 0})) << "bought today: not started again";
    EXPECT_EQ(Buy(h, 1).code, ReplyCode::NotAvailable) << "nothing to buy twice";

    // Hero pack: row 400, reward 413 (hero C003).
    ASSERT_EQ(Start(h, 2).state, 1);
    const auto hero = h.Read<OrderUpdatedData>(Buy(h, 2));
    ASSERT_TRUE(hero && hero->body && hero->body->reward && hero->body->reward->backpack);
    ASSERT_EQ(hero->body->reward->backpack->size(), 1u);
    EXPECT_EQ(hero->body->reward->backpack->front()->itemId, "C003");
}

TEST(LocalServerPopupPacks, TheGearPackGrantsTheRowOfTheHighestPlayableLevel) {
    struct Case {
        int level;
        int gems;  // the row's reward: Index 0..4 -> groups 301..305 (20..100 gems and an E201)
    };
    const Case cases[] = {{1, 20}, {9, 20}, {10, 40}, {15, 40}, {49, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ServerHarness h;
        ASSERT_TRUE(h.Start());
        ASSERT_NE(h.Login(), 0);
        ASSERT_TRUE(h.EditProfile([&](PlayerProfile& p) { p.level = c.level; }));
        ASSERT_EQ(Start(h, 3).state, 1);
        const auto done = h.Read<OrderUpdatedData>(Buy(h, 3));
        ASSERT_TRUE(done && done->body && done->body->reward && done->body->reward->backpack);
        EXPECT_EQ(done->body->reward->diamond, c.gems);
        ASSERT_EQ(done->body->reward->backpack->size(), 1u);
        EXPECT_EQ(done->body->reward->backpack->front()->itemId, "E201");
    }
}

TEST(LocalServerPopupPacks, AGearPackWithNoRowForTheLevelIsRefusedAndKeepsRunning) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    ASSERT_TRUE(h.EditProfile([](PlayerProfile& p) { p.level = 50; }));
    const Pack running = Start(h, 3);
    ASSERT_EQ(running.state, 1);
    EXPECT_EQ(Buy(h, 3).code, ReplyCode::NotAvailable);
    EXPECT_EQ(Read(h, 3), running);
}

}  // namespace
