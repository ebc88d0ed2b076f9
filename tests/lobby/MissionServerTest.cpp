// The missions panel against the in-process local server after a real start:
// a daily mission, its active-point box and an achievement claimed by tapping,
// each seen again after a fresh launch; each claim refused or given up leaves
// the screen, the wallet and the server as they were, the button usable.
#include "Mission43Fixture.h"

#include "app/localserver/FaultPlan.h"
#include "core/player/PlayerData.h"
#include "engine/ui/Label.h"
#include "lobby/activities/AchievementItem.h"
#include "lobby/activities/MissionItem.h"

#include <ostream>

namespace {

using missiontest::kPanel;

// What the panel and the wallet say.
struct Seen {
    // The defaults match no particular state; Look fills every field, in this order.
    int rowStatus = 0;
    std::string medals;
    int box0 = 0;
    int gems = 0;
    int achStatus = 0, achOrder = 0;
    // Compares all fields, so a single EXPECT_EQ covers the screen and the wallet together.
    bool operator==(const Seen&) const = default;
};

// Lets a failed comparison print readable values in the test log.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "row " << s.rowStatus << ", medals " << s.medals << ", box " << s.box0 << ", gems " << s.gems
               << ", achievement " << s.achOrder << ":" << s.achStatus;
}

class MissionServer : public missiontest::MissionChain {
protected:
    Seen Look() {
        // Opening fetches the tasks from the server first, so what is read below is the server's
        // view and not a leftover on the screen.
        Open();
        MissionPanel& p = Panel();
        const auto& ach = p.achItems.front();
        // Filled by position in the order of Seen's fields. A box state of -1 means the panel
        // holds no daily box list.
        return {p.dailyItems.front()->status,
                eng::UiDriver::TextOf(std::string(kPanel) + "info1Trans/dailyMedal/tex_dailyMedalValue"),
                p.dailyRewardGet && !p.dailyRewardGet->empty() ? p.dailyRewardGet->front() : -1,
                PlayerData::Gem,
                ach->status,
                ach->OrderId};
    }
    // The relaunch and the new fetch in Look make this a check of what the server stored; Launch
    // also replaces hub.
    Seen LookAfterLaunch() {
        Panel().OnClickBtnClose();
        Launch();
        return Look();
    }
    bool ClaimUsable() const { return Panel().dailyItems.front()->buttonClaim->Interactable(); }
};

TEST_F(MissionServer, ADailyMissionAndItsBoxClaimedByTappingStayClaimedAfterAFreshLaunch) {
    // Written before the panel is opened, since progress reaches the rows only with the task data
    // fetched then.
    SetToday(1, 2);  // the first daily mission: two battles today
    Seen seen = Look();
    ASSERT_EQ(seen.rowStatus, 1);
    EXPECT_EQ(seen.medals, "0");
    EXPECT_TRUE(eng::UiDriver::IsActive(Row("dailyDoneTrans", 0) + "/buttonClaim"));

    ASSERT_TRUE(eng::UiDriver::Tap(Row("dailyDoneTrans", 0) + "/buttonClaim"));
    // Idle means the account lock is released and the loading panel is hidden. The button is
    // awaited as well, because the claim is over only once it can be pressed again; 20 seconds is
    // the limit, not the usual wait.
    ASSERT_TRUE(RunUntilReal([this] { return Idle() && ClaimUsable(); }, 20));
    EXPECT_EQ(Panel().dailyItems.front()->status, 2);
    // The section is part of the path, so this also proves the row moved from the claimable
    // section to the claimed one.
    EXPECT_TRUE(eng::UiDriver::IsActive(Row("dailyGotTrans", 0) + "/obj_Finish"));
    EXPECT_EQ(Panel().totalDailyPoint, 20) << "a daily claim pays its points";
    EXPECT_EQ(eng::UiDriver::TextOf(std::string(kPanel) + "info1Trans/dailyMedal/tex_dailyMedalValue"), "20");
    // The 20 points just paid reach the first box, which turns claimable without a tap of its own.
    EXPECT_TRUE(eng::UiDriver::IsActive(std::string(kPanel) + "info1Trans/btn_dailyReward0/fx_dailyGet0"));

    // The first box opens at 20 points and pays reward 400 of the table: 50 gems.
    const int gems = PlayerData::Gem;
    ASSERT_TRUE(eng::UiDriver::Tap(std::string(kPanel) + "info1Trans/btn_dailyReward0"));
    ASSERT_TRUE(RunUntilReal([this] { return Idle() && Panel().dailyRewardGet->front() == 2; }, 20));
    EXPECT_EQ(PlayerData::Gem, gems + 50);
    EXPECT_FALSE(eng::UiDriver::IsActive(std::string(kPanel) + "info1Trans/btn_dailyReward0/fx_dailyGet0"));

    // The achievement values are taken from the panel as it stands, since this test does not touch
    // them; the rest is spelled out as the claims should have left it.
    seen = {2, "20", 2, gems + 50, Panel().achItems.front()->status, Panel().achItems.front()->OrderId};
    EXPECT_EQ(LookAfterLaunch(), seen) << "the server kept the claims";
}

TEST_F(MissionServer, AnAchievementClaimPaysItsRewardAndMovesTheRowToTheChainsNextTask) {
    // The running total, unlike SetToday's count, has no day in its key; achievements read this
    // one.
    SetTotal(1, 10);  // chain 301's first task: ten battles
    Open();
    // The same row object stays in use after the claim and only its OrderId changes, which is what
    // the wait below watches.
    AchievementItem& row = *Panel().achItems.front();
    ASSERT_EQ(row.OrderId, 18);
    ASSERT_EQ(row.status, 1);
    const int gems = PlayerData::Gem;
    Panel().OnClickBtnAch();
    Settle();
    ASSERT_TRUE(eng::UiDriver::Tap(std::string(kPanel) + "info3Trans/achView/achContent/achDoneTrans/AchievementItem0/buttonClaim"));
    // Row 19 is the chain's second task. Its target is 100 and the total is still 10, so the row
    // comes back in progress.
    ASSERT_TRUE(RunUntilReal([this, &row] { return Idle() && row.OrderId == 19; }, 20));
    EXPECT_EQ(row.status, 0);
    EXPECT_EQ(row.targetValue, 100);
    EXPECT_EQ(PlayerData::Gem, gems + 50) << "reward 400";
    EXPECT_TRUE(eng::UiDriver::IsActive(std::string(kPanel) + "info3Trans/achView/achContent/achUnDoneTrans/AchievementItem0"));

    const Seen after = LookAfterLaunch();
    EXPECT_EQ(after.achOrder, 19);
    EXPECT_EQ(after.achStatus, 0);
    EXPECT_EQ(after.gems, gems + 50);
}

TEST_F(MissionServer, ARefusedOrAbandonedClaimChangesNothingAndFreesItsButton) {
    SetToday(1, 2);
    // Gives the day's 20 points directly, so the first box is claimable while the mission itself
    // is still unclaimed.
    SetMark("points", fmt::format("daily@{}", PlayerRules::DayOf(missiontest::kWednesday)), 20);
    const Seen before = Look();
    ASSERT_EQ(before.rowStatus, 1);
    ASSERT_EQ(before.box0, 1);
    // Both faults strike once: one answers with an error code, the other gives no reply, so the
    // claim ends through Exit on the tip.
    const struct {
        const char* name;
        RouteFault fault;
    } faults[] = {
        {"refused", {.kind = RouteFault::Kind::Refuse, .code = 1001, .message = "No", .delayMs = 0, .times = 1}},
        {"dropped, Exit on the tip", {.kind = RouteFault::Kind::Drop, .code = 0, .message = "", .delayMs = 0, .times = 1}},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.name);
        // Set before the tap, so that the claim's own request is the one that meets the fault.
        server->Faults().Set("receiveTaskAward", f.fault);
        ASSERT_TRUE(eng::UiDriver::Tap(Row("dailyDoneTrans", 0) + "/buttonClaim"));
        if (f.fault.kind == RouteFault::Kind::Drop) ExitTipIfAny();
        ASSERT_TRUE(RunUntilReal([this] { return Idle() && ClaimUsable(); }, 8));
        // The row must still be claimable, also because the next case taps the same button again.
        EXPECT_EQ(Panel().dailyItems.front()->status, 1);
        EXPECT_TRUE(eng::UiDriver::IsActive(Row("dailyDoneTrans", 0) + "/buttonClaim"));

        // The box claim uses another route, so it needs its own fault.
        server->Faults().Set("receiveActiveAward", f.fault);
        eng::Button* box = Panel().btn_Reward[0][0].Get();
        ASSERT_TRUE(eng::UiDriver::Tap(std::string(kPanel) + "info1Trans/btn_dailyReward0"));
        if (f.fault.kind == RouteFault::Kind::Drop) ExitTipIfAny();
        ASSERT_TRUE(RunUntilReal([this, box] { return Idle() && box->Interactable(); }, 8));
        EXPECT_EQ(Panel().dailyRewardGet->front(), 1);
        EXPECT_EQ(PlayerData::Gem, before.gems);
        // Leaves no fault waiting for the next case or for the relaunch after the loop.
        server->Faults().ClearAll();
    }
    EXPECT_EQ(LookAfterLaunch(), before) << "the server kept nothing of the refused claims";
}

}  // namespace
