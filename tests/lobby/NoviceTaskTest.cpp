// The seven-day task panel: today's page from the time since the period
// began, the eight-box track's fill, and a task and a box claimed by tapping
// against the in-process local server, seen again after a fresh launch; a
// refused claim changes nothing and leaves the button usable.
#include "Mission43Fixture.h"

#include "app/localserver/FaultPlan.h"
#include "core/player/PlayerData.h"
#include "lobby/activities/NoviceTaskPanel.h"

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
        ASSERT_TRUE(RunUntilReal([this] { return Idle(); }, 5));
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
    ASSERT_TRUE(RunUntilReal([this] { return Idle() && FirstTask().status == 2; }, 5));
    EXPECT_EQ(PlayerData::Gem, gems + 50) << "the task's reward 400";
    EXPECT_EQ(Panel().totalPoint, 10);
    EXPECT_EQ((*Panel().rewardGet)[0], 1) << "the points reach the first box at once";

    ASSERT_TRUE(eng::UiDriver::Tap(std::string(kWindow) + "RewardBtn0"));
    ASSERT_TRUE(RunUntilReal([this] { return Idle() && (*Panel().rewardGet)[0] == 2; }, 5));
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
    ASSERT_TRUE(RunUntilReal([this] { return Idle() && FirstTask().buttonClaim->Interactable(); }, 5));
    EXPECT_EQ(FirstTask().status, 1);
    EXPECT_EQ(Panel().totalPoint, 0);
    EXPECT_EQ(PlayerData::Gem, gems);
    server->Faults().ClearAll();
    ASSERT_TRUE(eng::UiDriver::Tap(Path("DoneTrans")));
    ASSERT_TRUE(RunUntilReal([this] { return Idle() && FirstTask().status == 2; }, 5)) << "usable again";
}

}  // namespace
