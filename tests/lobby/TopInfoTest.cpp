// The top bar: the energy count-down and cap, the local regeneration tick and
// its one-second clock, the coin and gem count-up and the drop-down.
#include "TopbarFixture.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using topbartest::TopbarTest;

// The count-down follows the server's period start until the first local
// tick: the last energy reply's when there is one, else the login's.
TEST_F(TopbarTest, CountDownFollowsTheServersPeriodStart) {
    struct Case {
        int loginAgo;
        std::optional<int> replyAgo;
        const char* shows;
    };
    const Case cases[] = {{90, std::nullopt, "00:30"}, {10, std::nullopt, "01:50"}, {90, 60, "01:00"}};
    SetPeriodRow("2");
    PlayerData::Energy = 29;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        AccountManager::ResetInstance();
        LoginPeriodStart(c.loginAgo);
        if (c.replyAgo) EnergyReplyPeriodStart(*c.replyAgo);
        eng::Loop::RunFrames(1);
        EXPECT_TRUE(Shown(top->text_countDown));
        EXPECT_EQ(Text(top->text_countDown), c.shows);
        EXPECT_EQ(PlayerData::Energy, 29);
    }
}

// Energy 29 of 30, a 2-minute period that began 1 min 30 s ago: 00:30 left;
// 30 s later energy is 30, the label 30/30 and the count-down hides.
TEST_F(TopbarTest, TheLastHalfMinuteFillsTheCapAndHidesTheCountDown) {
    SetPeriodRow("2");
    PlayerData::Energy = 29;
    LoginPeriodStart(90);
    top->LoginRefreshTextInfo();
    eng::Loop::RunFrames(1);
    EXPECT_EQ(Text(top->text_countDown), "00:30");
    EXPECT_EQ(Text(top->text_energy), "29/30");

    RunSeconds(29.5);
    EXPECT_EQ(Text(top->text_countDown), "00:01");
    EXPECT_EQ(PlayerData::Energy, 29);
    RunSeconds(1);
    EXPECT_EQ(PlayerData::Energy, 30);
    EXPECT_EQ(Text(top->text_energy), "30/30");
    EXPECT_FALSE(Shown(top->text_countDown));
    EXPECT_FALSE(top->isFirst);
}

// The cap is 50 while the premium card runs, else 30; at or above it the
// count-down hides, and the label shows the stored energy whatever the cap.
TEST_F(TopbarTest, TheCapFollowsThePremiumCard) {
    struct Case {
        int energy;
        int card;
        const char* label;
        bool counting;
    };
    const Case cases[] = {
        {30, 1, "30/50", true},  {30, 0, "30/30", false}, {49, 1, "49/50", true},
        {50, 1, "50/50", false}, {45, 0, "45/30", false}, {12, 0, "12/30", true},
    };
    LoginPeriodStart(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PlayerData::Energy = c.energy;
        PlayerData::MonthCardPro = c.card;
        top->RefreshTextInfo(true);
        eng::Loop::RunFrames(2);
        EXPECT_EQ(Text(top->text_energy), c.label);
        EXPECT_EQ(Shown(top->text_countDown), c.counting);
        EXPECT_EQ(PlayerData::Energy, c.energy);
    }
}

// After the first local tick the one-second "Down" call counts the period;
// the next energy comes a whole period later.
TEST_F(TopbarTest, AfterTheFirstTickTheSecondsCountTheNextPeriod) {
    SetPeriodRow("2");
    PlayerData::Energy = 28;
    LoginPeriodStart(200);  // more than a period ago: one energy at once, not two
    eng::Loop::RunFrames(1);
    EXPECT_EQ(PlayerData::Energy, 29);
    EXPECT_FALSE(top->isFirst);
    EXPECT_FALSE(Shown(top->text_countDown));  // for the tick's frame
    eng::Loop::RunFrames(1);
    EXPECT_EQ(Text(top->text_countDown), "02:00");

    RunSeconds(60.5);
    EXPECT_EQ(Text(top->text_countDown), "01:00");
    RunSeconds(58.5);
    EXPECT_EQ(PlayerData::Energy, 29);
    RunSeconds(1.5);
    EXPECT_EQ(PlayerData::Energy, 30);
    EXPECT_EQ(Text(top->text_energy), "30/30");
}

// A long stay at the cap keeps the period full: energy spent afterwards comes
// back a whole period later, not on the first frame below the cap.
TEST_F(TopbarTest, AStayAtTheCapHoldsThePeriodFull) {
    SetPeriodRow("2");
    PlayerData::Energy = 29;
    LoginPeriodStart(120);
    eng::Loop::RunFrames(1);
    ASSERT_EQ(PlayerData::Energy, 30);
    RunSeconds(600);
    EXPECT_EQ(top->temp, 120);

    PlayerData::Energy = 25;  // a battle start
    eng::Loop::RunFrames(1);
    EXPECT_EQ(PlayerData::Energy, 25);
    EXPECT_EQ(Text(top->text_countDown), "02:00");
    RunSeconds(118.5);
    EXPECT_EQ(PlayerData::Energy, 25);
    RunSeconds(2);
    EXPECT_EQ(PlayerData::Energy, 26);
}

// Without a period (config value "2" missing or not a positive whole number)
// or without a period start from the server the bar predicts nothing and says
// so once.
TEST_F(TopbarTest, NoPeriodOrNoPeriodStartPredictsNothing) {
    struct Case {
        const char* name;
        std::optional<std::string> period;
        bool login;
    };
    const Case cases[] = {
        {"no row", std::nullopt, true}, {"text", "six", true},    {"zero", "0", true},
        {"negative", "-2", true},       {"trailing", "2m", true}, {"no login", "2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Scenes::ResetAll();
        AccountManager::ResetInstance();
        BuildLobby();
        SetPeriodRow(c.period);
        if (c.login) LoginPeriodStart(600);
        PlayerData::Energy = 10;
        eng::LogCapture log;
        RunSeconds(5);
        EXPECT_EQ(PlayerData::Energy, 10);
        EXPECT_FALSE(Shown(top->text_countDown));
        int lines = 0;
        for (const std::string& line : log.Lines()) lines += line.find("TopInfo:") != std::string::npos;
        EXPECT_EQ(lines, 1);
    }
}

// Coins 9,950 to 10,240 after a reward: the label counts from 9950 through
// 10.0k to 10.2k within the half second, then shows the final value.
TEST_F(TopbarTest, CoinsCountUpThroughThousands) {
    PlayerData::Coin = 9950;
    PlayerData::Gem = 80;
    top->LoginRefreshTextInfo();
    top->RefreshTextInfo();
    RunSeconds(0.6);
    ASSERT_FALSE(top->isChange);
    EXPECT_EQ(Text(top->text_coin), "9950");

    PlayerData::Coin = 10240;
    PlayerData::Gem = 95;
    top->RefreshTextInfo();
    std::vector<std::string> shown;
    for (int frame = 0; frame < 30; ++frame) {
        eng::Loop::RunFrames(1);
        if (shown.empty() || shown.back() != Text(top->text_coin)) shown.push_back(Text(top->text_coin));
        if (frame < 28) {
            EXPECT_TRUE(top->isChange) << frame;
        }
    }
    RunSeconds(0.05);
    EXPECT_FALSE(top->isChange);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "9950");
    EXPECT_EQ(shown.back(), "10.2k");
    EXPECT_NE(std::find(shown.begin(), shown.end(), "10.0k"), shown.end());
    EXPECT_LT(std::find(shown.begin(), shown.end(), "10.0k"), std::find(shown.begin(), shown.end(), "10.1k"));
    EXPECT_EQ(Text(top->text_gem), "95");
    EXPECT_EQ(top->lastCoin, 10240);
}

// A second count-up started while one runs takes over from the value reached.
TEST_F(TopbarTest, ACountUpStartedDuringAnotherEndsOnTheNewValue) {
    PlayerData::Coin = 100;
    top->LoginRefreshTextInfo();
    PlayerData::Coin = 500;
    top->RefreshTextInfo();
    RunSeconds(0.25);
    const int reached = top->targetCoin;
    EXPECT_GT(reached, 100);
    EXPECT_LT(reached, 500);
    PlayerData::Coin = 300;
    top->RefreshTextInfo();
    EXPECT_EQ(top->targetCoin, 500) << "starts from the value last copied, the player's";
    RunSeconds(0.6);
    EXPECT_FALSE(top->isChange);
    EXPECT_EQ(Text(top->text_coin), "300");
}

// The instant refresh shows every counter at once with the lobby's short numbers.
TEST_F(TopbarTest, TheInstantRefreshShowsShortNumbers) {
    struct Case {
        int value;
        const char* text;
    };
    const Case cases[] = {{0, "0"}, {9999, "9999"}, {10240, "10.2k"}, {9999999, "10000.0k"}, {10000000, "9999+"}};
    for (const Case& c : cases) {
        PlayerData::Coin = c.value;
        PlayerData::Gem = c.value;
        PlayerData::PropsData->Gene = 7;
        PlayerData::PropsData->ResurrectionCoin = 2;
        PlayerData::PropsData->ExpBottle = 12000;
        top->RefreshTextInfo(true);
        EXPECT_EQ(Text(top->text_coin), c.text);
        EXPECT_EQ(Text(top->text_gem), c.text);
        EXPECT_EQ(top->lastCoin, c.value);
    }
    EXPECT_EQ(Text(top->text_DNA), "7");
    EXPECT_EQ(Text(top->text_Revive), "2");
    EXPECT_EQ(Text(top->text_Pill), "12000");
}

// Two quick taps on the drop-down's button: the second is ignored until the
// first size tween has ended; then a tap closes it again.
TEST_F(TopbarTest, TheDropDownTogglesOnceAtATime) {
    eng::Loop::RunFrames(2);
    const std::string button = "Canvas/TopInfos/OpenShow";
    eng::SceneObject* arrow = eng::UiDriver::Find(button + "/Icon");
    ASSERT_TRUE(arrow && top->topBG);
    eng::SceneObject* row = top->topBG->Owner().Child(0);
    ASSERT_TRUE(row);
    const auto alpha = [row] { return row->ChildByName("value")->GetComp<eng::Visual>()->Alpha(); };

    ASSERT_TRUE(eng::UiDriver::Tap(button));
    EXPECT_FALSE(top->btn_OpenShow->Interactable());
    eng::Loop::RunFrames(3);
    eng::UiDriver::Tap(button);  // the button is off until the tween ends
    RunSeconds(TopInfo::kDropSeconds + 0.1);
    EXPECT_FLOAT_EQ(top->topBG->SizeDelta().y, TopInfo::kDropHeight);
    EXPECT_FLOAT_EQ(top->topBG->SizeDelta().x, TopInfo::kDropWidth);
    EXPECT_NEAR(std::abs(arrow->GetTransform().LocalEulerZ()), 180, 0.01);
    EXPECT_TRUE(top->btn_OpenShow->Interactable());
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(alpha(), 1);

    ASSERT_TRUE(eng::UiDriver::Tap(button));
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(top->topBG->SizeDelta().y, 0);
    EXPECT_NEAR(arrow->GetTransform().LocalEulerZ(), 0, 0.01);
    EXPECT_FLOAT_EQ(alpha(), 0);
    EXPECT_TRUE(top->btn_OpenShow->Interactable());

    // The home view's catcher closes it the same way, with the completion run.
    bool ran = false;
    top->OnClickBtnOpen(1, [&ran] { ran = true; });
    RunSeconds(0.4);
    EXPECT_TRUE(ran);
    EXPECT_FLOAT_EQ(top->topBG->SizeDelta().y, TopInfo::kDropHeight);
}

}  // namespace
