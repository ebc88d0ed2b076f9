// The daily sign-in panel: the bar and the claimable day against cached
// replies, and the claims tapped against the local server, read back after a
// fresh start; a refused claim changes nothing and leaves the button usable.
#include "SignMail43Fixture.h"

#include "core/tables/Template/static_checkin_dailyreward.h"
#include "lobby/shell/TipRwardFrame.h"
#include "lobby/shell/UnLockTipPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace signmailtest;

namespace {

// A cached sign-in reply.
void CacheSignIn(int cumulativeNum, int signInNum, bool today, const std::vector<std::pair<int, int>>& boxes = {}) {
    auto data = std::make_shared<SignInData>();
    data->body = std::make_shared<GetSignInBody>();
    data->body->signIn = std::make_shared<SignIn>();
    data->body->signIn->cumulativeNum = cumulativeNum;
    data->body->signIn->signInNum = signInNum;
    data->body->signInToday = today;
    std::vector<eng::Shared<CumulativeReward>> list;
    for (auto [day, status] : boxes) {
        auto box = std::make_shared<CumulativeReward>();
        box->day = day;
        box->status = status;
        list.push_back(box);
    }
    data->body->signIn->cumulativeReward = std::make_shared<std::vector<eng::Shared<CumulativeReward>>>(list);
    AccountManager::Instance()->SignInData = data;
}

}  // namespace

TEST(DailyRewardBar, FillsWithTheCountWithinItsTen) {
    const struct {
        int count;
        float fill;
    } cases[] = {{0, 0}, {10, 0}, {20, 0}, {7, 0.7f}, {23, 0.3f}, {1, 0.1f}, {9, 0.9f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(DailyRewardPanel::BarFill(c.count), c.fill) << c.count;
}

class DailyRewardHub : public hubtest::HubTest {};

// Which day can be taken, and which show the taken mark, for a cached state.
TEST_F(DailyRewardHub, ClaimableDayAndTakenMarks) {
    const struct {
        const char* name;
        int signInNum;
        bool today;
        int claimable;  // 0: none
    } cases[] = {
        {"not signed, two taken", 2, false, 3},
        {"signed, three taken", 3, true, 0},
        {"not signed, all seven taken", 7, false, 0},
        {"new player", 0, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CacheSignIn(c.signInNum, c.signInNum, c.today, {{3, 0}, {7, 0}});
        Load();
        DailyRewardPanel* panel = Daily();
        ASSERT_TRUE(panel);
        panel->OpenPanel();
        ASSERT_EQ(panel->DayRewardItems.size(), 7u);
        for (const auto& day : panel->DayRewardItems) {
            const int d = day->DayIndex;
            EXPECT_EQ(day->IsCanGet, d == c.claimable) << "day " << d;
            EXPECT_EQ(day->btn_click->Owner().ActiveSelf(), d == c.claimable) << "day " << d;
            EXPECT_EQ(day->trans_tipGet->ActiveSelf(), d <= c.signInNum) << "day " << d;
            EXPECT_EQ(day->trans_GetMask->ActiveSelf(), d <= c.signInNum) << "day " << d;
        }
        EXPECT_EQ(DailyRewardPanel::RedDot(), c.claimable != 0);
    }
}

// Boxes mirror their entries; a box without an entry is out of sight; the
// red dot is on for a claimable box alone.
TEST_F(DailyRewardHub, BoxesFollowTheirEntries) {
    CacheSignIn(23, 2, true, {{3, 2}, {7, 1}, {14, 0}});
    Load();
    DailyRewardPanel* panel = Daily();
    panel->OpenPanel();
    EXPECT_EQ(panel->text_dayValue->Text(), "23");
    EXPECT_FLOAT_EQ(panel->img_bar->FillAmount(), 0.3f);
    const auto& boxes = panel->dailyBoxItems;
    EXPECT_TRUE(boxes[0]->trans_tipGet->ActiveSelf());
    EXPECT_FALSE(boxes[0]->btn_click->Interactable());
    EXPECT_EQ(boxes[0]->btn_click->Owner().GetComp<eng::Image>()->GetSprite(), boxes[0]->got);
    EXPECT_TRUE(boxes[1]->IsCanGet);
    EXPECT_TRUE(boxes[1]->Owner().Child(0)->ActiveSelf()) << "the claimable highlight";
    EXPECT_EQ(boxes[1]->text_day->Text(), "7");
    EXPECT_TRUE(boxes[2]->btn_click->Interactable());
    EXPECT_FALSE(boxes[2]->IsCanGet);
    EXPECT_FALSE(boxes[3]->Owner().ActiveSelf()) << "no entry for the fourth box";
    EXPECT_TRUE(DailyRewardPanel::RedDot()) << "the claimable box alone";
}

// Day 7 pays row 8 during the first week, row 7 afterwards.
TEST_F(DailyRewardHub, SeventhDayOfTheFirstWeekHasItsOwnRow) {
    using T = Template::static_checkin_dailyreward;
    ASSERT_TRUE(T::Tables.Get(7) && T::Tables.Get(8)) << "content loaded";
    EXPECT_EQ(DayRewardItem::RewardOfDay(7, 0), T::Tables.Get(8)->Reward);
    EXPECT_EQ(DayRewardItem::RewardOfDay(7, 7), T::Tables.Get(8)->Reward);
    EXPECT_EQ(DayRewardItem::RewardOfDay(7, 8), T::Tables.Get(7)->Reward);
    EXPECT_EQ(DayRewardItem::RewardOfDay(3, 0), T::Tables.Get(3)->Reward);
}

class DailyRewardServer : public SignMailChain {};

// Today's day: the server pays the day's row (the coins the cell shows); the
// day shows taken, and a fresh start shows it so.
TEST_F(DailyRewardServer, SignInToday) {
    Lobby();
    ASSERT_TRUE(OpenDaily());
    DailyRewardPanel* panel = Daily();
    ASSERT_TRUE(panel->DayRewardItems[0]->IsCanGet);
    const int coins = PlayerData::Coin;
    ASSERT_TRUE(eng::UiDriver::Tap(DayPath(1)));
    ASSERT_TRUE(Settle(0.6));
    EXPECT_TRUE(Shown(Rewards()));
    EXPECT_EQ(PlayerData::Coin, coins + 500) << "row 601: 500 coins";
    EXPECT_TRUE(panel->DayRewardItems[0]->trans_tipGet->ActiveSelf());
    EXPECT_FALSE(panel->DayRewardItems[1]->IsCanGet) << "one day a day";
    EXPECT_EQ(panel->text_dayValue->Text(), "1");
    EXPECT_FALSE(DailyRewardPanel::RedDot());
    const int shownCoins = PlayerData::Coin;

    Restart();
    ASSERT_TRUE(OpenDaily());
    panel = Daily();
    EXPECT_EQ(PlayerData::Coin, shownCoins);
    EXPECT_TRUE(panel->DayRewardItems[0]->trans_tipGet->ActiveSelf());
    for (const auto& day : panel->DayRewardItems) EXPECT_FALSE(day->IsCanGet) << day->DayIndex;
    EXPECT_EQ(panel->text_dayValue->Text(), "1");
}

// Three days signed: the first box (day 3) is claimable, its claim pays its
// row; the box shows claimed, and so after a fresh start.
TEST_F(DailyRewardServer, CumulativeBox) {
    Lobby();
    SignInDays(3);
    ASSERT_TRUE(OpenDaily());
    DailyRewardPanel* panel = Daily();
    DailyBoxItem* box = panel->dailyBoxItems[0].Get();
    ASSERT_EQ(box->day, 3);
    ASSERT_TRUE(box->IsCanGet);
    EXPECT_TRUE(DailyRewardPanel::RedDot());
    const int coins = PlayerData::Coin;
    ASSERT_TRUE(eng::UiDriver::Tap(BoxPath(1)));
    ASSERT_TRUE(Settle(0.6));
    EXPECT_TRUE(Shown(Rewards()));
    EXPECT_EQ(PlayerData::Coin, coins + 500) << "row 621: 500 coins";
    EXPECT_EQ(box->status, 2);
    EXPECT_TRUE(box->trans_tipGet->ActiveSelf());

    Restart();
    ASSERT_TRUE(OpenDaily());
    EXPECT_EQ(Daily()->dailyBoxItems[0]->status, 2);
    EXPECT_EQ(Daily()->text_dayValue->Text(), "3");
}

// A box not yet earned opens only the preview, 50 above the box; nothing is sent.
TEST_F(DailyRewardServer, PendingBoxOpensThePreview) {
    Lobby();
    ASSERT_TRUE(OpenDaily());
    eng::LogCapture log;
    ASSERT_TRUE(eng::UiDriver::Tap(BoxPath(1)));
    RunGame(0.5);
    EXPECT_EQ(Sent(log, "receiveCumulativeReward"), 0);
    auto* tip = LobbyUIController::FieldComp<TipRwardFrame>(&LobbyUIController::TipRwardFrame);
    ASSERT_TRUE(tip);
    EXPECT_TRUE(Shown(tip));
    EXPECT_TRUE(Daily()->dailyBoxItems[0]->btn_click->Interactable());
}

// Each claim refused: no coins, the same marks, the button usable again.
TEST_F(DailyRewardServer, RefusedClaimsChangeNothing) {
    Lobby();
    SignInDays(3);
    ASSERT_TRUE(OpenDaily());
    DailyRewardPanel* panel = Daily();
    struct Case {
        const char* route;
        std::string path;
        eng::Button* button;
    } cases[] = {
        {"signIn", DayPath(4), panel->DayRewardItems[3]->btn_click.Get()},
        {"receiveCumulativeReward", BoxPath(1), panel->dailyBoxItems[0]->btn_click.Get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        const int coins = PlayerData::Coin, gems = PlayerData::Gem;
        server->Faults().Set(c.route, Refused());
        ASSERT_TRUE(eng::UiDriver::Tap(c.path));
        ASSERT_TRUE(Settle(0.6));
        server->Faults().Clear(c.route);
        EXPECT_EQ(PlayerData::Coin, coins);
        EXPECT_EQ(PlayerData::Gem, gems);
        EXPECT_FALSE(Shown(Rewards()));
        EXPECT_TRUE(c.button->Interactable());
        EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf());
    }
    EXPECT_TRUE(panel->DayRewardItems[3]->IsCanGet);
    EXPECT_EQ(panel->dailyBoxItems[0]->status, 1);
    EXPECT_EQ(panel->text_dayValue->Text(), "3");
}

// Closing carries on the unlock sequence while sign-in (unlock 16) is not yet
// unlocked, and leaves the lobby's dot as RedDot says.
TEST_F(DailyRewardHub, CloseReopensTheUnlockTipOnlyBeforeTheUnlock) {
    const struct {
        std::vector<int32_t> unlocked;
        int isUnLock;
    } cases[] = {{{}, 2}, {{DailyRewardPanel::kSignInUnlock}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isUnLock);
        Unlocks(c.unlocked);
        CacheSignIn(2, 2, false, {{3, 0}});
        Load();
        DailyRewardPanel* panel = Daily();
        auto* tip = LobbyUIController::FieldComp<UnLockTipPanel>(&LobbyUIController::UnLockTipPanel);
        ASSERT_TRUE(panel && tip);
        tip->isUnLock = 0;
        panel->OpenPanel();
        panel->ClosePanel();
        EXPECT_FALSE(panel->Owner().ActiveSelf());
        EXPECT_EQ(tip->isUnLock, c.isUnLock);
        EXPECT_TRUE(LobbyUIController::Instance()->LobbyView->Btn_DailyRedDot->ActiveSelf()) << "day 3 is claimable";
    }
}
