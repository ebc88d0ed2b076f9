// The missions panel on a cached task reply, without a server: which chain
// each achievement row shows, the rows' and tracks' drawing edges, the box
// preview's item table and the count-downs.
#include "HubFixture.h"

#include "core/player/PlayerData.h"
#include "core/tables/Template/static_award_level.h"
#include "core/tables/Template/static_mission_data.h"
#include "core/tables/Template/static_reward_data.h"
#include "core/tables/TabGet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDriver.h"
#include "lobby/activities/AchievementItem.h"
#include "lobby/activities/MissionItem.h"
#include "lobby/activities/MissionPanel.h"
#include "server/http/AccountManager.h"

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

namespace {

// Prefix for the scene paths given to UiDriver; section and row names are appended straight onto
// it, so the trailing slash has to stay.
constexpr const char* kPanel = "Canvas/MissionPanel/Window/";

// One task as a reply lists it. The braces in the tests fill it by position, so the field order
// matters: {311, 10, 3, 0} is task 311 at 3 of 10. Status 0 is in progress, 1 claimable and 2
// claimed.
struct Entry {
    int taskId, target, progress, status;
};

// Works for any record type with these four fields, which lets the daily, weekly and achievement
// lists share it. Empty input gives an empty list, not a null one.
template <class T>
eng::List<eng::Shared<T>> Entries(const std::vector<Entry>& entries) {
    auto list = std::make_shared<std::vector<eng::Shared<T>>>();
    for (const Entry& e : entries) {
        auto t = std::make_shared<T>();
        t->taskId = e.taskId;
        t->target = e.target;
        t->progress = e.progress;
        t->status = e.status;
        list->push_back(t);
    }
    return list;
}

// The cached task reply the panel reads.
void CacheTasks(const std::vector<Entry>& daily, const std::vector<Entry>& achievements, int points = 0,
                std::vector<int32_t> boxes = {0, 0, 0, 0, 0}) {
    // Builds a whole new reply on every call, so nothing from an earlier call carries over. The
    // panel shows it only after a Refresh or OpenPanel that follows.
    auto data = std::make_shared<TaskData>();
    data->body = std::make_shared<TaskBody>();
    data->body->dailyTask = std::make_shared<DailyTaskData>();
    data->body->dailyTask->active = points;
    // One state per box, in box order: 0 not claimable, 1 claimable, 2 already claimed.
    data->body->dailyTask->activeReward = std::make_shared<std::vector<int32_t>>(boxes);
    data->body->dailyTask->task = Entries<DailyTask>(daily);
    data->body->weeklyTask = std::make_shared<WeeklyTaskData>();
    // The weekly part is present but idle: five unclaimed boxes and no tasks, so weekly rows
    // cannot light a red dot in these tests.
    data->body->weeklyTask->activeReward = std::make_shared<std::vector<int32_t>>(5, 0);
    data->body->weeklyTask->task = Entries<WeeklyTask>({});
    data->body->achievement = Entries<Achievement>(achievements);
    AccountManager::Instance()->TaskData = data;
}

class MissionPanelTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        hub = Load();
        // A failed assert leaves SetUp here, before the next line dereferences hub.
        ASSERT_NE(hub, nullptr);
        hubtest::PutAwayUnlockTip(*hub);
    }
    static MissionPanel& Panel() { return *MissionPanel::Instance(); }
    static std::vector<std::pair<int, int>> Chains() {  // (row, status) per achievement row
        std::vector<std::pair<int, int>> out;
        for (const auto& row : Panel().achItems) out.emplace_back(row->OrderId, row->status);
        return out;
    }
    LobbyUIController* hub = nullptr;
};

// Chains 301..304 are rows 18-20, 21-23, 24-26 and 27-29.
TEST_F(MissionPanelTest, EachChainShowsItsListedTaskOrItsLastTaskClaimed) {
    // Each case pairs the listed tasks with the (row, status) expected per chain. Task 322 is the
    // second of chain 302, whose rows are 21-23, so it gives {22, 1}; with no task of that chain
    // listed, its last row stands in as claimed, {23, 2}.
    const struct {
        const char* name;
        std::vector<Entry> listed;
        std::vector<std::pair<int, int>> rows;
    } cases[] = {
        {"every chain listed", {{311, 10, 3, 0}, {322, 100, 100, 1}, {331, 10, 0, 0}, {342, 100, 0, 0}},
         {{18, 0}, {22, 1}, {24, 0}, {28, 0}}},
        {"chain 302 no longer listed", {{311, 10, 3, 0}, {331, 10, 0, 0}, {341, 10, 0, 0}},
         {{18, 0}, {23, 2}, {24, 0}, {27, 0}}},
        {"the last chain finished", {{311, 10, 3, 0}, {321, 10, 0, 0}, {331, 10, 0, 0}},
         {{18, 0}, {21, 0}, {24, 0}, {29, 2}}},
        // The last entry matches a chain's last row: the next chain still gets its row.
        {"last entry ends its chain", {{313, 1000, 5, 0}}, {{18 + 2, 0}, {23, 2}, {26, 2}, {29, 2}}},
        {"nothing listed", {}, {{20, 2}, {23, 2}, {26, 2}, {29, 2}}},
    };
    // All cases run on the same panel, so each one also checks that a row drops what the case
    // before left in it: chain 302 goes from row 22 to row 23 between the first two.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CacheTasks({}, c.listed);
        MissionPanel::Refresh(nullptr);
        EXPECT_EQ(Chains(), c.rows);
    }
    // A finished chain shows its target twice and a full bar.
    AchievementItem& finished = *Panel().achItems[3];
    // The loop ended with nothing listed, so index 3 is chain 304 on its last row, 29, with status
    // 2. The text shows the target of 1000 on both sides, not the 1 passed here.
    finished.RefreshView(1);
    EXPECT_EQ(finished.value->Text(), "1000/1000");
    EXPECT_FLOAT_EQ(finished.bar->FillAmount(), 1.f);
}

TEST_F(MissionPanelTest, RowsTracksAndBoxesDrawTheirEdges) {
    // Row 1 listed claimable, row 2 not listed; row 3 locked behind level 5.
    struct Restore {
        // The copy is taken before row 3 is edited in place below, and the destructor puts it back
        // however the test is left, so later tests see the shipped row.
        KeyedTable<std::int32_t, Template::static_mission_data> saved = Template::static_mission_data::Tables;
        ~Restore() { Template::static_mission_data::Tables = saved; }
    } restore;
    // Task 103 is listed as claimable on purpose: when its row is still hidden and unclaimable
    // below, only the level lock can be the reason.
    CacheTasks({{101, 2, 2, 1}, {103, 1, 1, 1}}, {}, 120, {1, 0, 2, 0, 0});
    auto* row3 = const_cast<Template::static_mission_data*>(Template::static_mission_data::GetTable(3));
    // The unlock level and the player's level are both set before OpenPanel, so that the rows are
    // drawn with the lock in force: level 5 is needed and the player has 1.
    row3->UnlockLevel = 5;
    PlayerData::LockLevelCount = 1;
    Panel().OpenPanel();
    RunSeconds(0.7);
    MissionPanel& p = Panel();
    EXPECT_EQ(p.dailyItems[0]->status, 1);
    EXPECT_TRUE(eng::UiDriver::IsActive(std::string(kPanel) + "info1Trans/dailyView/dailyContent/dailyDoneTrans/MissionItem0"));
    EXPECT_EQ(p.dailyItems[1]->status, 0) << "a task the server does not list";
    // Task 102 is missing from the reply, so the row has neither progress nor target to show.
    EXPECT_EQ(p.dailyItems[1]->value->Text(), "0/0");
    EXPECT_FLOAT_EQ(p.dailyItems[1]->bar->FillAmount(), 0.f) << "a target of 0 fills nothing";
    EXPECT_FALSE(p.dailyItems[2]->Owner().ActiveSelf()) << "locked";
    EXPECT_FALSE(p.dailyItems[2]->CanClaim());
    // The track is 100 points long, so 120 would be 1.2 of it; the fill stops at 1.
    EXPECT_FLOAT_EQ(p.img_Bar[0]->FillAmount(), 1.f) << "120 points fill the track";
    // With this many points the states {1, 0, 2, 0, 0} decide alone, and just box 0 is claimable.
    for (int i = 0; i < MissionPanel::kBoxes; ++i)
        EXPECT_EQ(p.fx_Get[0][std::size_t(i)]->ActiveSelf(), i == 0) << "box " << i;

    // A box past its threshold whose server state is not 1 previews; state 1 claims.
    for (int box : {1, 2}) {
        SCOPED_TRACE(box);
        // The second argument is the tab counted from 1, while the arrays count from 0: tab 1 goes
        // with btn_Reward[0].
        p.OnClickBtnGetReward(box, 1);
        RunSeconds(0.6);
        EXPECT_TRUE(p.showRewardTrans->ActiveSelf()) << "the preview bubble";
        EXPECT_TRUE(p.btn_Reward[0][std::size_t(box)]->Interactable());
        p.OnClickBtnCloseShow();
        RunSeconds(0.1);
        // Closing must empty the bubble, or the next box's icons would be added to the ones left
        // behind.
        EXPECT_EQ(p.rewardTrans->ChildCount(), 0);
    }
    // Fewer points than the box needs: state 1 still previews.
    p.totalDailyPoint = 10;
    // Box 0 is in state 1 and would be claimed at 120 points. It opens at 20, so with 10 the tap
    // has to fall back to the preview.
    p.OnClickBtnGetReward(0, 1);
    RunSeconds(0.6);
    EXPECT_TRUE(p.showRewardTrans->ActiveSelf());
    p.OnClickBtnCloseShow();

    // Opening twice lists no row twice.
    const std::size_t listed = GameData::PlayerData->AllTask.size();
    // The locked row and the rows the reply does not list are counted too; achievements are not
    // part of this list.
    EXPECT_EQ(listed, std::size_t(MissionPanel::kDailyRows + MissionPanel::kWeeklyRows));
    p.OpenPanel();
    EXPECT_EQ(GameData::PlayerData->AllTask.size(), listed);
}

TEST_F(MissionPanelTest, TheRedDotsFollowClaimableRowsAndBoxes) {
    // The three replies isolate one cause each. Here there are no points and no claimable box, so
    // the red dot can come only from the achievement.
    CacheTasks({}, {{311, 10, 10, 1}}, 0, {0, 0, 0, 0, 0});
    Panel().OpenPanel();
    RunSeconds(0.7);
    EXPECT_FALSE(Panel().DailyActiveBox());
    EXPECT_TRUE(MissionPanel::HasRedPoint()) << "a claimable achievement";
    EXPECT_TRUE(Panel().tabs[2]->Owner().ChildByName("RedPoint")->ActiveSelf());
    // The achievement is back in progress and 20 points reach the first box, so now the box alone
    // must light the dot.
    CacheTasks({}, {{311, 10, 3, 0}}, 20, {1, 0, 0, 0, 0});
    Panel().OpenPanel();
    RunSeconds(0.7);
    EXPECT_TRUE(Panel().DailyActiveBox());
    EXPECT_TRUE(MissionPanel::HasRedPoint()) << "a claimable box";
    EXPECT_TRUE(Panel().pageRedPoint[0]->ActiveSelf());
    // Nothing is claimable any more; this checks that the dots lit by the earlier replies go out
    // again.
    CacheTasks({}, {{311, 10, 3, 0}}, 0, {0, 0, 0, 0, 0});
    Panel().OpenPanel();
    RunSeconds(0.7);
    EXPECT_FALSE(MissionPanel::HasRedPoint());
}

TEST_F(MissionPanelTest, TappingTheSelectedTabAgainOnlyBouncesIt) {
    CacheTasks({}, {});
    Panel().OpenPanel();
    RunSeconds(0.7);
    // The panel opens on the daily page. lastClick counts tabs from 1 and infoTrans from 0, so the
    // weekly tab is lastClick 2 and infoTrans[1].
    ASSERT_EQ(Panel().lastClick, 1);
    Panel().OnClickBtnWeekly();
    RunSeconds(0.7);
    EXPECT_TRUE(Panel().infoTrans[1]->ActiveSelf());
    EXPECT_FALSE(Panel().infoTrans[0]->ActiveSelf());
    // The second tap on the same tab must neither hide its page nor leave its button disabled.
    Panel().OnClickBtnWeekly();
    RunSeconds(0.7);
    EXPECT_TRUE(Panel().infoTrans[1]->ActiveSelf());
    EXPECT_TRUE(Panel().tabs[1]->Interactable());
    EXPECT_EQ(Panel().lastClick, 2);
}

// The preview of a box: currencies assigned (the later row counts), exp bottles
// and blueprints as backpack entries, patrol hours as coins, coins ignored.
TEST_F(MissionPanelTest, ThePreviewReadsTheBoxsRewardRows) {
    const auto saved = Template::static_reward_data::Tables;
    KeyedTable<std::int32_t, Template::static_reward_data> table;
    const struct {
        // Item ids are text, as in the table. Item 2 appears twice, and its result is 30, not 40,
        // because the later row replaces the earlier; item 3, with 999, must leave no trace in the
        // coins.
        const char* item;
        int amount;
    } rows[] = {{"2", 10}, {"2", 30}, {"11", 4}, {"12", 5}, {"13", 6}, {"5", 7}, {"16", 3}, {"3", 999}, {"23", 2}};
    int id = 1;
    for (const auto& r : rows) {
        Template::static_reward_data row;
        row.OrderId = id;
        // All rows share one reward id, the one the first daily box pays, so a single GetReward
        // call reads them all.
        row.RewardId = 400;
        row.ItemType = 1;
        row.ItemId = r.item;
        row.ItemMinNum = r.amount;
        table.Add(id++, row);
    }
    table.MarkLoaded();
    Template::static_reward_data::Tables = table;
    PlayerData::LockLevelCount = 1;
    // The coin rate is read from the shipped row for the player's level, so the expected amount
    // follows the table instead of a number fixed here.
    const auto* award =
        Template::static_award_level::GetTable(TabGet::Get_static_award_level_ORDERID(PlayerData::LockLevelCount));
    ASSERT_NE(award, nullptr);
    const Reward r = MissionPanel::GetReward(0, 1);
    // Put back before the results are checked, because a failed ASSERT_EQ below returns from the
    // test at once.
    Template::static_reward_data::Tables = saved;
    EXPECT_EQ(r.diamond, 30);
    EXPECT_EQ(r.resurrection, 4);
    EXPECT_EQ(r.whiteSheepKey, 5);
    EXPECT_EQ(r.blackSheepKey, 6);
    // Item 23 counts hours and the rate is per minute: 2 hours at a rate of 10 would be 2 * 10 *
    // 60 = 1200 coins.
    EXPECT_EQ(r.gold, 2 * award->GoldPerMin * 60);
    // Items 5 and 16 are the two that become entries, in row order; the second keeps 16 as its id.
    ASSERT_EQ(r.backpack->size(), 2u);
    EXPECT_EQ((*r.backpack)[0]->type, 4);
    EXPECT_EQ((*r.backpack)[0]->amount, 7);
    EXPECT_EQ((*r.backpack)[1]->type, 3);
    EXPECT_EQ((*r.backpack)[1]->id, 16);
    EXPECT_EQ((*r.backpack)[1]->amount, 3);
}

// Count-downs from local times: the next midnight, the next Monday (on a
// Sunday, tomorrow).
TEST(MissionCountDown, CountsToTheNextMidnightAndTheNextMonday) {
    // Builds a local time in seconds. tm_year counts from 1900 and tm_mon from 0, so 126 and 11
    // are December 2026; tm_isdst of -1 lets mktime work out daylight saving itself.
    auto at = [](int mday, int hour) {  // December 2026: the 27th is a Sunday
        std::tm t{};
        t.tm_year = 126;
        t.tm_mon = 11;
        t.tm_mday = mday;
        t.tm_hour = hour;
        t.tm_isdst = -1;
        return int64_t(std::mktime(&t));
    };
    // Expected values are in seconds. At Monday midnight both counts are a full period, not 0.
    // From Wednesday 10:00 there are 14 hours to midnight, then Thursday to Sunday, four whole
    // days.
    const struct {
        int mday, hour;
        int64_t daily, weekly;
    } cases[] = {
        {27, 21, 3 * 3600, 3 * 3600},                 // Sunday 21:00
        {28, 0, 24 * 3600, 7 * 24 * 3600},            // Monday midnight
        {30, 10, 14 * 3600, 4 * 24 * 3600 + 14 * 3600},  // Wednesday 10:00
        {26, 23, 3600, 24 * 3600 + 3600},             // Saturday 23:00
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mday);
        EXPECT_EQ(MissionPanel::DailyCountDown(at(c.mday, c.hour)), c.daily);
        EXPECT_EQ(MissionPanel::WeeklyCountDown(at(c.mday, c.hour)), c.weekly);
    }
}

TEST(MissionRowText, TheTargetGoesWhereTheTextSaysAndBarsNeverDivideByZero) {
    // The target replaces %s where the text has one and is appended at the end where it does not.
    EXPECT_EQ(TaskRow::Describe("Win %s battles", 3), "Win 3 battles");
    EXPECT_EQ(TaskRow::Describe("Battles: ", 12), "Battles: 12");
    // With a target of 0 the status decides: claimed fills the bar, the others leave it empty.
    // Fill does not cap its result, so 8 of 4 gives 2.
    const struct {
        int now, target, status;
        float fill;
    } fills[] = {{1, 4, 0, 0.25f}, {0, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 2, 1}, {8, 4, 1, 2}};
    for (const auto& f : fills) EXPECT_FLOAT_EQ(TaskRow::Fill(f.now, f.target, f.status), f.fill);
    // Only three icons are shrunk; four go back to the larger scale.
    const struct {
        int icons;
        float scale;
    } scales[] = {{1, 0.8f}, {2, 0.8f}, {3, 0.55f}, {4, 0.8f}};
    for (const auto& s : scales) EXPECT_FLOAT_EQ(MissionPanel::PreviewScale(s.icons), s.scale);
}

}  // namespace
