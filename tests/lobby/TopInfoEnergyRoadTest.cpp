// The energy "+" against the in-process local server, tapped as a finger
// would: the overlay blocks the lobby until the server's answer (held back
// here, as a slow server would), then the energy dialog opens with the
// purchases the server says are left.
#include "Home37Session.h"
#include "TopbarFixture.h"

#include "tests/fixtures/RealTimeFrames.h"

#include <functional>

namespace {

class TopbarServerTest : public topbartest::TopbarTest {
protected:
    void SetUp() override {
        TopbarTest::SetUp();
        ASSERT_TRUE(server.Open("topbar", ++serial));
    }
    void TearDown() override {
        server.Close();
        TopbarTest::TearDown();
        server.Remove();
    }

    static bool RunUntilReal(const std::function<bool()>& pred) { return realtime::RunUntilReal(pred, 10); }

    hometest::LocalSession server;
    static inline int serial = 0;
};

TEST_F(TopbarServerTest, EnergyPlusBlocksInputUntilTheReplyThenOpensTheDialog) {
    eng::Loop::RunFrames(2);
    server->Faults().Set("getPurchaseEnergyData",
                         {.kind = RouteFault::Kind::Delay, .code = 0, .message = {}, .delayMs = 400, .times = 1});
    const std::string toggle = "Canvas/TopInfos/OpenShow";

    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/TopInfos/Energy/Add"));
    EXPECT_TRUE(lobby->LoadingPanel->Owner().ActiveSelf());
    EXPECT_FALSE(eventSystem->ActiveSelf());
    EXPECT_FALSE(eng::UiDriver::Tap(toggle)) << "the overlay lets no tap through";

    // Until the answer is in, the lobby stays blocked and the dialog shut.
    int blockedFrames = 0;
    const bool opened = RunUntilReal([&] {
        if (dialog->Owner().ActiveSelf()) return true;
        ++blockedFrames;
        EXPECT_TRUE(lobby->LoadingPanel->Owner().ActiveSelf());
        EXPECT_FALSE(eventSystem->ActiveSelf());
        return false;
    });
    ASSERT_TRUE(opened);
    EXPECT_GT(blockedFrames, 1);
    EXPECT_FALSE(lobby->LoadingPanel->Owner().ActiveSelf());
    EXPECT_TRUE(eventSystem->ActiveSelf());
    EXPECT_EQ(dialog->text_name->Text(), "Energy");
    EXPECT_EQ(dialog->tex_BuyChance->Text(), "5");
    EXPECT_EQ(dialog->tex_AdsChance->Text(), "3");
    EXPECT_EQ(EventCount("gt_all_button_click"), 1);
    const auto events = eng::Attribution::Recorded();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "gt_all_button_click");
    // The level is whatever the player reached (other tests move it): the button is the point.
    EXPECT_EQ(events.back().values,
              (eng::TextPairs{{"level_int", std::to_string(GameData::level_int)}, {"button_name", "23"}}));

    // The lobby takes taps again: the dialog's own close button shuts it.
    eng::Loop::RunFrames(30);
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/BuyTipPanel/Body/button_close"));
    // It closes once the press has played.
    ASSERT_TRUE(RunUntilReal([this] { return !dialog->Owner().ActiveSelf(); }));
}

// A refusal closes the overlay and opens no dialog; the bar can be used again.
TEST_F(TopbarServerTest, ARefusedRequestLeavesTheLobbyUsable) {
    eng::Loop::RunFrames(2);
    server->Faults().Set(
        "getPurchaseEnergyData",
        {.kind = RouteFault::Kind::Refuse, .code = 7, .message = "Try later", .delayMs = 0, .times = 1});
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/TopInfos/Energy/Add"));
    ASSERT_TRUE(RunUntilReal([this] { return !lobby->LoadingPanel->Owner().ActiveSelf(); }));
    EXPECT_TRUE(eventSystem->ActiveSelf());
    EXPECT_FALSE(dialog->Owner().ActiveSelf());
    EXPECT_EQ(EventCount("gt_all_button_click"), 0);

    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/TopInfos/Energy/Add"));
    ASSERT_TRUE(RunUntilReal([this] { return dialog->Owner().ActiveSelf(); }));
    EXPECT_EQ(EventCount("gt_all_button_click"), 1);
}

}  // namespace

namespace {

// The one-shot sync asks once per lobby, only below the cap, and the server's
// energy replaces the predicted one.
TEST_F(TopbarServerTest, TheEnergySyncRunsOnceAndTakesTheServersValue) {
    PlayerData::Energy = 30;
    top->checkEnergy();
    EXPECT_TRUE(top->done) << "at the cap there is nothing to ask";
    EXPECT_FALSE(top->checking);

    PlayerData::Energy = 12;  // a stale local value; the new account has 30
    top->checkEnergy();
    EXPECT_TRUE(top->checking);
    EXPECT_FALSE(top->done);
    ASSERT_TRUE(RunUntilReal([this] { return !top->checking; }));
    EXPECT_EQ(PlayerData::Energy, 30);
    EXPECT_EQ(top->text_energy->Text(), "30/30");

    PlayerData::Energy = 12;
    top->checkEnergy();
    EXPECT_FALSE(top->checking) << "once per lobby";
    EXPECT_EQ(AccountManager::Instance()->Lock, false);
}

}  // namespace
