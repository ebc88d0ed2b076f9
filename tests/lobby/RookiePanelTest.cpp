// The novice sign-in: the waiting labels and the time left, the cells for a
// cached state, and a day claimed against the local server, read back after
// a fresh start; a refused claim changes nothing and leaves the button usable.
#include "SignMail43Fixture.h"

#include "core/services/MultilingualManager.h"
#include "lobby/shell/LoadingPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace signmailtest;

namespace {

RookiePanel* Rookie() { return LobbyUIController::FieldComp<RookiePanel>(&LobbyUIController::RookiePanel); }

void CacheNovice(const std::vector<int32_t>& statuses, int64_t startTime) {
    auto data = std::make_shared<NoviceSignInData>();
    data->body = std::make_shared<GetNoviceSignInDataBody>();
    data->body->noviceSignIn = std::make_shared<NoviceSignIn>();
    data->body->noviceSignIn->signInStatus = std::make_shared<std::vector<int32_t>>(statuses);
    data->body->noviceSignIn->startTime = startTime;
    AccountManager::Instance()->NoviceSignInData = data;
}

}  // namespace

class RookieLabels : public hubtest::HubTest {};  // the texts need the tables

TEST_F(RookieLabels, WaitingTextCountsToLocalMidnight) {
    const std::string wait = MultilingualManager::GetValue(RookieRewardItem::kWaitText);
    const struct {
        int diff, hour, minute;
        std::string text;
    } cases[] = {
        {1, 21, 0, wait + "\n3h0m"},  {1, 23, 59, wait + "\n0h1m"}, {1, 0, 0, wait + "\n24h0m"},
        {1, 12, 30, wait + "\n11h30m"}, {2, 21, 0, wait},            {5, 3, 7, wait},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RookieRewardItem::WaitText(c.diff, c.hour, c.minute), c.text)
            << c.diff << " " << c.hour << ":" << c.minute;
}

TEST_F(RookieLabels, TimeLeftEndsAtZeroSecondsThenShowsTheWordAlone) {
    const std::string head = MultilingualManager::GetValue(RookiePanel::kTimeText);
    const std::string zero = RookiePanel::TimeLeftText(0);
    EXPECT_EQ(zero.rfind(head, 0), 0u);
    const std::string seconds = MultilingualManager::GetValue(1100);
    ASSERT_GE(zero.size(), seconds.size());
    EXPECT_EQ(zero.substr(zero.size() - seconds.size()), seconds);
    EXPECT_NE(zero.find('0', head.size()), std::string::npos);
    EXPECT_EQ(RookiePanel::TimeLeftText(-5), head);
}

class RookieHub : public hubtest::HubTest {
protected:
    void TearDown() override {
        AccountManager::Clock = nullptr;
        HubTest::TearDown();
    }
};

// Days 1 and 2 taken, day 3 due: its button; day 4 the wait to midnight;
// days 5 to 7 the waiting text alone. A reply longer than the row is cut.
TEST_F(RookieHub, CellsForACachedState) {
    AccountManager::Clock = [] { return kStartMs; };
    CacheNovice({2, 2, 1, 0, 0, 0, 0, 0}, kStartMs - 2 * kDayMs);
    Load();
    RookiePanel* panel = Rookie();
    ASSERT_TRUE(panel);
    eng::LogCapture log;
    panel->Fill();
    EXPECT_TRUE(log.Contains("8 day states for 7 days"));
    EXPECT_EQ(panel->NowCanGetDayIndex, 3);
    const auto& cells = panel->RookieRewardItems;
    for (int d = 1; d <= 7; ++d) {
        SCOPED_TRACE(d);
        RookieRewardItem* cell = cells[std::size_t(d - 1)].Get();
        EXPECT_EQ(cell->Btn_Get->Owner().ActiveSelf(), d == 3);
        EXPECT_EQ(cell->Img_Get->ActiveSelf(), d <= 2);
        EXPECT_EQ(cell->Time->Owner().ActiveSelf(), d >= 4);
        EXPECT_EQ(cell->BG->GetSprite(), d == 3 ? cell->Bg2 : cell->Bg1);
        EXPECT_TRUE(cell->RewardBgs[0]->Owner().ActiveSelf()) << "the day's reward row";
    }
    EXPECT_NE(cells[3]->Time->Text().find('\n'), std::string::npos);
    EXPECT_EQ(cells[4]->Time->Text(), MultilingualManager::GetValue(RookieRewardItem::kWaitText));
    // Six days left of the eight.
    EXPECT_EQ(panel->Time->Text(), RookiePanel::TimeLeftText(6 * 24 * 3600));
}

class RookieServer : public SignMailChain {
protected:
    bool OpenRookie() {
        // The button shows only while the novice sign-in runs; its handler, as a tap runs it.
        hub->LobbyView->Btn_Rookie->OnClickEvent().Invoke();
        if (!RunUntilReal([] { return Shown(Rookie()); }, 20)) return false;
        RunGame(0.6);
        return Settle(0.1) && !hub->LoadingPanel->Owner().ActiveSelf();
    }
    static constexpr const char* kDay1 = "Canvas/RookiePanel/Body/Days/Day1/Btn_Get";
};

// A new player's first day: claimed, it pays its row and shows taken; a
// fresh start shows it so, and the player flag of the first open is kept.
TEST_F(RookieServer, ClaimANoviceDay) {
    Lobby();
    ASSERT_TRUE(OpenRookie());
    RookiePanel* panel = Rookie();
    ASSERT_EQ(panel->RookieRewardItems[0]->State, 1);
    EXPECT_EQ(AccountManager::Instance()->LoginData->body->user->noviceSignIn, 1);
    const int coins = PlayerData::Coin;
    ASSERT_TRUE(eng::UiDriver::Tap(kDay1));
    ASSERT_TRUE(Settle(0.6));
    EXPECT_TRUE(Shown(Rewards()));
    EXPECT_EQ(PlayerData::Coin, coins + 500) << "row 611: 500 coins";
    EXPECT_EQ(panel->RookieRewardItems[0]->State, 2);
    EXPECT_TRUE(panel->RookieRewardItems[0]->Img_Get->ActiveSelf());
    EXPECT_FALSE(panel->RookieRewardItems[0]->Btn_Get->Owner().ActiveSelf());
    EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf());
    PutAwayRewards();
    const int shown = PlayerData::Coin;

    Restart();
    EXPECT_EQ(PlayerData::Coin, shown);
    ASSERT_TRUE(OpenRookie());
    EXPECT_EQ(Rookie()->RookieRewardItems[0]->State, 2);
    EXPECT_TRUE(Rookie()->RookieRewardItems[0]->Img_Get->ActiveSelf());
    EXPECT_EQ(Rookie()->NowCanGetDayIndex, 1);
}

// The next day is due a day later: the second cell becomes claimable.
TEST_F(RookieServer, NextDayFallsDueTheNextDay) {
    Lobby();
    ASSERT_TRUE(OpenRookie());
    EXPECT_EQ(Rookie()->RookieRewardItems[1]->State, 0);
    EXPECT_TRUE(Rookie()->RookieRewardItems[1]->Time->Owner().ActiveSelf());
    Rookie()->ClosePanel();
    NextDay();
    ASSERT_TRUE(OpenRookie());
    EXPECT_EQ(Rookie()->RookieRewardItems[1]->State, 1);
    EXPECT_EQ(Rookie()->NowCanGetDayIndex, 2);
    Rookie()->ClosePanel();
    EXPECT_TRUE(hub->LobbyView->Btn_ActiveRedDot->ActiveSelf()) << "a claimable day keeps the dot on";
}

// The claim refused: nothing paid, the day still claimable, its button usable.
TEST_F(RookieServer, RefusedClaimChangesNothing) {
    Lobby();
    ASSERT_TRUE(OpenRookie());
    const int coins = PlayerData::Coin, gems = PlayerData::Gem;
    server->Faults().Set("noviceSignIn", Refused());
    ASSERT_TRUE(eng::UiDriver::Tap(kDay1));
    ASSERT_TRUE(Settle(0.6));
    server->Faults().Clear("noviceSignIn");
    RookieRewardItem* day = Rookie()->RookieRewardItems[0].Get();
    EXPECT_EQ(PlayerData::Coin, coins);
    EXPECT_EQ(PlayerData::Gem, gems);
    EXPECT_EQ(day->State, 1);
    EXPECT_TRUE(day->Btn_Get->Interactable());
    EXPECT_TRUE(day->Btn_Get->Owner().ActiveSelf());
    EXPECT_FALSE(Shown(Rewards()));
    EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf());
    EXPECT_EQ(AccountManager::Instance()->NoviceSignInData->body->noviceSignIn->signInStatus->at(0), 1);
}
