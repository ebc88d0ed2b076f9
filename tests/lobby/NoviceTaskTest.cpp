// The seven-day task panel: today's page from the time since the period
// began, the eight-box track's fill, and a task and a box claimed by tapping
// against the in-process local server, seen again after a fresh launch; a
// refused claim changes nothing and leaves the button usable.
#include "Mission43Fixture.h"

#include "app/localserver/FaultPlan.h"
#include "core/player/PlayerData.h"
#include "engine/log/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/activities/NoviceTaskPanel.h"

#include <algorithm>
#include <vector>

namespace {

constexpr const char* kWindow = "Canvas/NoviceTaskPanel/Window/";

TEST(NoviceTaskDays, TodaysPageFollowsTheTimeSinceThePeriodBegan) {
    const struct {
        int64_t elapsed;
        int day;
    } cases[] = {{0, 0}, {86399, 0}, {86400, 1}, {518399, 5}, {518400, 6}, {691200, 6}, {-5, 0}};
    for (const auto& c : cases) EXPECT_EQ(NoviceTaskPanel::DayIndex(c.elapsed), c.day) << c.elapsed;
}

TEST(NoviceTaskTrack, TheFillGoesAnEighthPerBoxAndNeverDividesByZero) {
    const std::vector<int> p = {10, 20, 30, 40, 50, 60, 70, 80};
    const struct {
        int points;
        float fill;
    } cases[] = {{0, 0}, {5, 0.0625f}, {10, 0.125f}, {15, 0.1875f}, {20, 0.25f}, {79, 0.125f * 7 + 0.1125f},
                 {80, 1}, {200, 1}};
    for (const auto& c : cases) EXPECT_NEAR(NoviceTaskPanel::TrackFill(c.points, p), c.fill, 1e-5f) << c.points;
    EXPECT_FLOAT_EQ(NoviceTaskPanel::TrackFill(5, {10, 10, 20, 30, 40, 50, 60, 70}), 0.f) << "a first step of 0";
    EXPECT_FLOAT_EQ(NoviceTaskPanel::TrackFill(5, {}), 0.f);
}

class NoviceTaskChain : public missiontest::MissionChain {
protected:
    NoviceTaskPanel& Panel() { return *NoviceTaskPanel::Instance(); }
    void OpenNovice() {
        Panel().OpenPanel();
        ASSERT_TRUE(RunUntilReal([this] { return Idle(); }, 20));
        Settle();
    }
    NoviceTaskItem& FirstTask() { return *Panel().NoviceTaskInfoItems[0]->NoviceTaskItems[0]; }
    static std::string Path(const char* section) {
        return std::string(kWindow) + "Info0/Content/" + section + "/NoviceTaskItem0/buttonClaim";
    }
};

TEST_F(NoviceTaskChain, ATaskAndABoxClaimedByTappingStayClaimedAfterAFreshLaunch) {
    SetTotal(1, 1);  // task 411: one battle
    OpenNovice();
    ASSERT_EQ(FirstTask().status, 1);
    EXPECT_EQ(Panel().lastSelectIndex, 0) << "today's page";
    const int gems = PlayerData::Gem;
    ASSERT_TRUE(eng::UiDriver::Tap(Path("DoneTrans")));
    ASSERT_TRUE(RunUntilReal([this] { return Idle() && FirstTask().status == 2; }, 20));
    EXPECT_EQ(PlayerData::Gem, gems + 50) << "the task's reward 400";
    EXPECT_EQ(Panel().totalPoint, 10);
    EXPECT_EQ((*Panel().rewardGet)[0], 1) << "the points reach the first box at once";

    ASSERT_TRUE(eng::UiDriver::Tap(std::string(kWindow) + "RewardBtn0"));
    ASSERT_TRUE(RunUntilReal([this] { return Idle() && (*Panel().rewardGet)[0] == 2; }, 20));
    EXPECT_EQ(PlayerData::Gem, gems + 100);

    Panel().OnClickBtnClose();
    Launch();
    OpenNovice();
    EXPECT_EQ(FirstTask().status, 2);
    EXPECT_EQ(Panel().totalPoint, 10);
    EXPECT_EQ((*Panel().rewardGet)[0], 2);
    EXPECT_EQ(PlayerData::Gem, gems + 100);
}

TEST_F(NoviceTaskChain, ARefusedTaskClaimChangesNothingAndFreesItsButton) {
    SetTotal(1, 1);
    OpenNovice();
    ASSERT_EQ(FirstTask().status, 1);
    const int gems = PlayerData::Gem;
    server->Faults().Set("receiveNovice7TaskAward",
                         {.kind = RouteFault::Kind::Refuse, .code = 1001, .message = "No", .delayMs = 0, .times = 1});
    ASSERT_TRUE(eng::UiDriver::Tap(Path("DoneTrans")));
    ASSERT_TRUE(RunUntilReal([this] { return Idle() && FirstTask().buttonClaim->Interactable(); }, 20));
    EXPECT_EQ(FirstTask().status, 1);
    EXPECT_EQ(Panel().totalPoint, 0);
    EXPECT_EQ(PlayerData::Gem, gems);
    server->Faults().ClearAll();
    ASSERT_TRUE(eng::UiDriver::Tap(Path("DoneTrans")));
    ASSERT_TRUE(RunUntilReal([this] { return Idle() && FirstTask().status == 2; }, 20)) << "usable again";
}

// The box claim refused: the box stays claimable and usable, nothing is paid;
// the last box (the hero card) pressed before its points does nothing.
TEST_F(NoviceTaskChain, ARefusedBoxClaimChangesNothingAndTheHeroBoxWaits) {
    SetTotal(1, 1);
    OpenNovice();
    ASSERT_TRUE(eng::UiDriver::Tap(Path("DoneTrans")));
    // Redrawn once the flights have landed, when the button is usable again.
    ASSERT_TRUE(RunUntilReal([this] { return Idle() && FirstTask().status == 2 && FirstTask().buttonClaim->Interactable(); }, 20));
    ASSERT_EQ((*Panel().rewardGet)[0], 1);
    ASSERT_TRUE(Panel().fx_Get[0]->ActiveSelf());
    const int gems = PlayerData::Gem;
    const std::string box0 = std::string(kWindow) + "RewardBtn0";
    server->Faults().Set("receiveActiveAward",
                         {.kind = RouteFault::Kind::Refuse, .code = 1001, .message = "No", .delayMs = 0, .times = 1});
    ASSERT_TRUE(eng::UiDriver::Tap(box0));
    ASSERT_TRUE(RunUntilReal([this] { return Idle() && Panel().RewardBtns[0]->Interactable(); }, 20));
    EXPECT_EQ((*Panel().rewardGet)[0], 1);
    EXPECT_TRUE(Panel().fx_Get[0]->ActiveSelf()) << "still glowing";
    EXPECT_EQ(PlayerData::Gem, gems);
    server->Faults().ClearAll();

    eng::LogCapture log;
    ASSERT_TRUE(eng::UiDriver::Tap(std::string(kWindow) + "RewardBtn7"));
    Settle(0.3);
    EXPECT_TRUE(Panel().RewardBtns[7]->Interactable());
    EXPECT_FALSE(Panel().btn_closeRewardShow->Owner().ActiveSelf()) << "no preview";
    EXPECT_FALSE(log.Contains("receiveActiveAward"));

    ASSERT_TRUE(eng::UiDriver::Tap(box0));
    ASSERT_TRUE(RunUntilReal([this] { return Idle() && (*Panel().rewardGet)[0] == 2; }, 20)) << "usable again";
    EXPECT_EQ(PlayerData::Gem, gems + 50);
}

// Tasks counting the same thing show the same progress, whatever their day;
// today's tab pressed again bounces and comes back to its selected width.
TEST_F(NoviceTaskChain, SharedProgressAndTheSelectedTabsBounce) {
    SetTotal(1, 1);
    OpenNovice();
    NoviceTaskItem& second = *Panel().NoviceTaskInfoItems[1]->NoviceTaskItems[0];  // task 421: two battles
    EXPECT_EQ(second.targetType, FirstTask().targetType);
    EXPECT_EQ(second.nowValue, 1);
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(second.value->Text(), "1/2");
    // Each row made its reward icon once; opening again reuses it.
    Panel().OnClickBtnClose();
    OpenNovice();
    EXPECT_EQ(FirstTask().rewardTrans->Children().size(), 1u);
    EXPECT_TRUE(FirstTask().rewardTrans->ActiveSelf());
    auto width = [this] { return Panel().DownBtns[0]->Owner().GetComp<eng::RectNode>()->SizeDelta().x; };
    EXPECT_NEAR(width(), 190, 0.5f);
    ASSERT_TRUE(eng::UiDriver::Tap(std::string(kWindow) + "DownBtn0"));
    EXPECT_FALSE(Panel().DownBtns[0]->Interactable()) << "during its tween";
    float peak = 0;
    RunUntilReal([&] {
        peak = std::max(peak, width());
        return false;
    }, 0.4);
    EXPECT_GT(peak, 200.f) << "grown on the way";
    EXPECT_NEAR(width(), 190, 0.5f);
    EXPECT_TRUE(Panel().DownBtns[0]->Interactable());
    EXPECT_EQ(Panel().lastSelectIndex, 0);
}

}  // namespace
