/*
 * Answers the mission requests by deriving every state from marks and counts when asked, with no
 * stored status. A mission type is turned into a track, whose name and period build the mark keys
 * for claims, points and boxes. Claiming a mission records the claim, then adds points or pays a
 * reward; points in turn open the boxes, which are claimed by a separate request. Replies are
 * built after the changes, so they show the new state. The seven-day tasks follow the same pattern
 * under their own fixed keys.
 */
#include "app/localserver/TaskRoutes.h"

#include "app/localserver/OfferRoutes.h"
#include "app/localserver/PlayerRules.h"
#include "app/localserver/Refusal.h"
#include "app/localserver/ReplyBuild.h"
#include "app/localserver/ReplyCode.h"
#include "app/localserver/ServerTables.h"
#include "app/localserver/TaskProgress.h"
#include "core/records/ActivityRecords.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Scope = TaskProgress::Scope;
using Mission = ServerTables::Mission;

// The reply carries this many day lists, even when a day has no tasks.
constexpr int32_t kNoviceTaskDays = 7;
// The rows of static_mission_reward that hold each track's boxes.
constexpr int32_t kDailyTrack = 1, kWeeklyTrack = 2, kNoviceTrack = 3, kDealTrack = 4;

const std::vector<int32_t>& Thresholds(int32_t track) { return ServerTables::Get().ActiveTrack(track).points; }

// Pays the static_reward_data rows of `rewardId`.
void GrantReward(RouteContext& ctx, int32_t rewardId) {
    // Rows are added to the request's grant, whose record the handlers put in the reply, so this
    // must run before Record.
    for (const auto& row : ServerTables::Get().RewardRows(rewardId))
        ctx.Grant().Row(row);
}

// What a mission type stands for: the scope its progress is read in, and the name and period that
// make up its mark keys.
struct Track {
    std::vector<Mission> missions;
    Scope scope;
    std::string name;
    // The day or week number, or 0 for achievements, which do not start over.
    int64_t period;
};

// Type 4, the seven-day tasks, is refused here because it has its own handlers and keys.
Track TrackOf(RouteContext& ctx, int32_t missionType) {
    const ServerTables& tables = ServerTables::Get();
    if (missionType == 1) return {tables.MissionsOfType(1), Scope::Day, "daily", ctx.Day()};
    if (missionType == 2) return {tables.MissionsOfType(2), Scope::Week, "weekly", ctx.Week()};
    if (missionType == 3) return {tables.MissionsOfType(3), Scope::Total, "achievement", 0};
    throw Refusal(ReplyCode::BadField, "Unknown mission type");
}

// Mission 12 gives "daily:12@20000" on day 20000, so it can be claimed again the next day; as an
// achievement it gives "achievement:12@0" for good.
std::string ClaimKey(const Track& track, int32_t taskId) {
    return track.name + ":" + std::to_string(taskId) + "@" + std::to_string(track.period);
}

// Used as it stands for the points, and with "#" and a box number for the box claims.
std::string PointsKey(const Track& track) { return track.name + "@" + std::to_string(track.period); }

// Works for any item type with these five fields.
template <class T>
T MissionState(RouteContext& ctx, const Track& track, const Mission& m) {
    T t;
    t.taskId = m.taskId;
    t.targetType = m.targetType;
    t.target = m.target;
    t.progress = TaskProgress::Value(ctx, m.targetType, track.scope);
    const bool claimed = ctx.Mark("taskClaim", ClaimKey(track, m.taskId)) != 0;
    // A claim outranks progress. With a target of 5, progress 4 gives 0 and 5 gives 1, and after
    // the claim it is 2.
    t.status = claimed ? 2 : t.progress >= m.target ? 1 : 0;
    return t;
}

// Box states: 1 once the points reach the box, 2 once claimed.
std::vector<int32_t> BoxStates(RouteContext& ctx, const std::string& family, const std::string& key,
                               const std::vector<int32_t>& thresholds, int64_t points) {
    std::vector<int32_t> states;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        // Boxes are numbered from 1, so "daily@20000#1" belongs to thresholds[0]. The claim
        // handler builds the same key.
        const bool taken = ctx.Mark(family, key + "#" + std::to_string(i + 1)) != 0;
        states.push_back(taken ? 2 : points >= thresholds[i] ? 1 : 0);
    }
    return states;
}

// The caller must pass the thresholds of the same track as missionType, since nothing here ties
// the two together.
template <class Data, class Item>
eng::Shared<Data> TrackState(RouteContext& ctx, int32_t missionType, const std::vector<int32_t>& boxes) {
    const Track track = TrackOf(ctx, missionType);
    auto data = std::make_shared<Data>();
    data->active = int32_t(ctx.Mark("points", PointsKey(track)));
    data->activeReward = ReplyBuild::Values(BoxStates(ctx, "activeBox", PointsKey(track), boxes, data->active));
    std::vector<Item> items;
    for (const Mission& m : track.missions) items.push_back(MissionState<Item>(ctx, track, m));
    data->task = ReplyBuild::Shared(items);
    return data;
}

// One entry per chain that still has a task to claim: its first unclaimed
// task, in table order, so a claimed chain keeps its place with the next one.
// The chain that `justClaimed` ended stays listed once, on that task, so the
// claim reply keeps every place.
std::vector<Achievement> RunningAchievements(RouteContext& ctx, int32_t justClaimed = 0) {
    const Track achievements = TrackOf(ctx, 3);
    std::vector<Achievement> list;
    const auto& missions = achievements.missions;
    // A chain is a run of neighbouring rows with the same group, so the table's order matters: a
    // group split by other rows would count as two chains.
    for (std::size_t i = 0; i < missions.size();) {
        std::size_t end = i;
        while (end < missions.size() && missions[end].group == missions[i].group) ++end;
        std::optional<Achievement> shown;
        // Stops at the first unclaimed task. In a chain of 101, 102 and 103 with 101 claimed, 102
        // is shown.
        for (std::size_t j = i; j < end && !shown; ++j) {
            Achievement a = MissionState<Achievement>(ctx, achievements, missions[j]);
            if (a.status != 2) shown = a;
        }
        // Only the chain's last task can match here; after any earlier claim the next task has
        // already filled the place.
        if (!shown && missions[end - 1].taskId == justClaimed)
            shown = MissionState<Achievement>(ctx, achievements, missions[end - 1]);
        if (shown) list.push_back(*shown);
        i = end;
    }
    return list;
}

// The one achievement a claim may name: the listed task of its chain.
bool Listed(RouteContext& ctx, int32_t taskId) {
    // Called without a just-claimed task, so a finished chain lists nothing.
    for (const Achievement& a : RunningAchievements(ctx))
        if (a.taskId == taskId) return true;
    return false;
}

// Reads the marks as they are now, so a handler must write its claim and points before calling it.
template <class Body>
void FillTasks(RouteContext& ctx, Body& body, int32_t justClaimed = 0) {
    body.achievement = ReplyBuild::Shared(RunningAchievements(ctx, justClaimed));
    body.weeklyTask = TrackState<WeeklyTaskData, WeeklyTask>(ctx, 2, Thresholds(kWeeklyTrack));
    body.dailyTask = TrackState<DailyTaskData, DailyTask>(ctx, 1, Thresholds(kDailyTrack));
}

nlohmann::json ReceiveTaskAward(RouteContext& ctx) {
    const Track track = TrackOf(ctx, ctx.IntIn("missionType", 1, 3));
    const int32_t taskId = ctx.Int("taskId");
    // Points into the local track's own list, which must outlive it.
    const Mission* mission = nullptr;
    for (const Mission& m : track.missions)
        if (m.taskId == taskId) mission = &m;
    if (!mission) throw Refusal(ReplyCode::BadField, "Unknown mission");
    // DailyTask serves only to carry the status here, whichever track is claimed.
    const auto state = MissionState<DailyTask>(ctx, track, *mission);
    if (state.status == 2) throw Refusal(ReplyCode::AlreadyDone, "Already claimed");
    if (state.status != 1) throw Refusal(ReplyCode::NotAvailable, "Mission not done");
    // Tasks of one chain can reach their targets together, as totals keep growing; a later one
    // must wait until those before it are claimed.
    if (track.scope == Scope::Total && !Listed(ctx, taskId)) throw Refusal(ReplyCode::NotAvailable, "Not yet");
    // Written before the reply is filled, so the mission shows there as claimed.
    ctx.SetMark("taskClaim", ClaimKey(track, taskId), 1);
    // Daily and weekly missions pay their points only; an achievement its reward.
    if (track.scope == Scope::Total)
        GrantReward(ctx, mission->reward);
    else
        ctx.SetMark("points", PointsKey(track), ctx.Mark("points", PointsKey(track)) + mission->points);
    GetTaskAwardBody body;
    body.reward = ctx.Grant().Record();
    // Only an achievement needs its place kept; 0 stands for none.
    FillTasks(ctx, body, track.scope == Scope::Total ? taskId : 0);
    return ReplyBuild::Json(body);
}

// Counts full day lengths since the account was created, not calendar days. Day 1 is open at once,
// and day 3 opens when two full periods have passed.
bool NoviceDayOpen(RouteContext& ctx, int32_t day) {
    return (ctx.Now() - ctx.Player().created) / PlayerRules::kDayMs >= day - 1;
}

// Progress is the all-time total, so what was done before a task's day opened counts as soon as it
// opens.
int32_t NoviceTaskState(RouteContext& ctx, const Mission& m) {
    if (ctx.Mark("novice7Claim", std::to_string(m.taskId)) != 0) return 2;
    return NoviceDayOpen(ctx, m.unlockDay) && TaskProgress::Value(ctx, m.targetType, Scope::Total) >= m.target ? 1 : 0;
}

// Not a pure read: each call also sets the profile's novice7Task to 1.
nlohmann::json Novice7Reply(RouteContext& ctx) {
    PlayerProfile& p = ctx.Player();
    p.novice7Task = 1;
    const std::vector<Mission> missions = ServerTables::Get().MissionsOfType(4);
    auto tasks = std::make_shared<Novice7Task>();
    tasks->startTime = p.created;
    tasks->active = int32_t(ctx.Mark("points", "novice7"));
    tasks->activeReward = ReplyBuild::Values(BoxStates(ctx, "activeBox", "novice7", Thresholds(kNoviceTrack), tasks->active));
    // Per day, one state per task at its place within the day.
    std::vector<std::vector<int32_t>> days(kNoviceTaskDays);
    std::vector<int32_t> targets;
    for (const Mission& m : missions) {
        // Day and position both count from 1 and are used directly as indexes, so the table must
        // keep unlockDay within 1 to 7 and position at 1 or more.
        auto& day = days[std::size_t(m.unlockDay - 1)];
        // Grows only, so rows may come in any order. If position 3 comes first the day becomes
        // three entries, and gaps stay 0.
        if (int32_t(day.size()) < m.position) day.resize(std::size_t(m.position), 0);
        day[std::size_t(m.position - 1)] = NoviceTaskState(ctx, m);
        // Tasks often share a count, so each target type is listed once, in the order first met.
        if (std::find(targets.begin(), targets.end(), m.targetType) == targets.end()) targets.push_back(m.targetType);
    }
    tasks->taskStatus = std::make_shared<std::vector<eng::List<int32_t>>>();
    for (auto& day : days) tasks->taskStatus->push_back(ReplyBuild::Values(day));
    std::vector<Task> progress;
    for (int32_t target : targets) {
        Task t;
        t.targetType = target;
        t.progress = TaskProgress::Value(ctx, target, Scope::Total);
        progress.push_back(t);
    }
    tasks->task = ReplyBuild::Shared(progress);
    Novice7TaskBody body;
    body.novice7Task = tasks;
    return ReplyBuild::Json(body);
}

// Box claims: "1" daily and "2" weekly points, "4" the seven-day tasks'
// points, "101" the daily deals' purchase days.
nlohmann::json ReceiveActiveAward(RouteContext& ctx) {
    const int32_t missionType = ctx.Int("missionType");
    // The upper limit is only a first bound; the track's own number of boxes is checked below.
    const int32_t box = ctx.IntIn("boxIndex", 1, 100);
    std::string key;
    int64_t have = 0, need = 0;
    int32_t reward = 0;
    if (missionType == 1 || missionType == 2 || missionType == 4) {
        const auto& boxes = ServerTables::Get().ActiveTrack(missionType == 1   ? kDailyTrack
                                                            : missionType == 2 ? kWeeklyTrack
                                                                               : kNoviceTrack);
        if (box > int32_t(boxes.points.size())) throw Refusal(ReplyCode::BadField, "No such box");
        // The key holds the current day or week, so points left from an earlier period cannot open
        // a box.
        key = missionType == 4 ? std::string("novice7") : PointsKey(TrackOf(ctx, missionType));
        have = ctx.Mark("points", key);
        need = boxes.points[std::size_t(box - 1)];
        reward = boxes.rewards[std::size_t(box - 1)];
    } else if (missionType == 101) {
        const auto& boxes = ServerTables::Get().ActiveTrack(kDealTrack);
        if (box > int32_t(boxes.points.size())) throw Refusal(ReplyCode::BadField, "No such box");
        key = "rechargeDays";
        have = OfferRoutes::DealDays(ctx);
        need = boxes.points[std::size_t(box - 1)];
        reward = boxes.rewards[std::size_t(box - 1)];
    } else {
        throw Refusal(ReplyCode::BadField, "Unknown mission type");
    }
    if (have < need) throw Refusal(ReplyCode::NotAvailable, "Box not reached");
    // Comes after the threshold check, so asking too early does not use up the box. The key has
    // the form BoxStates reads.
    ctx.ClaimOnce("activeBox", key + "#" + std::to_string(box));
    // A box without a reward id is paid by number: box 3 gives 60 diamonds and 200 gold.
    if (reward)
        GrantReward(ctx, reward);
    else
        ctx.Grant().Diamond(20 * box).Gold(200);  // the daily deals' purchase days
    GetActiveAwardBody body;
    body.reward = ctx.Grant().Record();
    return ReplyBuild::Json(body);
}

}  // namespace

void TaskRoutes::Register(RouteTable& routes) {
    using Access = RouteTable::Access;

    routes.Add("getTaskData", Access::Player, [](RouteContext& ctx) {
        TaskBody body;
        FillTasks(ctx, body);
        return ReplyBuild::Json(body);
    });
    routes.Add("receiveTaskAward", Access::Player, ReceiveTaskAward);
    routes.Add("receiveActiveAward", Access::Player, ReceiveActiveAward);
    routes.Add("getNovice7TaskData", Access::Player, Novice7Reply);

    routes.Add("receiveNovice7TaskAward", Access::Player, [](RouteContext& ctx) {
        const int32_t taskId = ctx.Int("taskId");
        const Mission* task = ServerTables::Get().FindMission(taskId);
        // The lookup is by id alone, so the type check keeps other missions from being claimed
        // under the seven-day keys.
        if (!task || task->type != 4) throw Refusal(ReplyCode::BadField, "Unknown task");
        const int32_t state = NoviceTaskState(ctx, *task);
        if (state == 2) throw Refusal(ReplyCode::AlreadyDone, "Already claimed");
        if (state != 1) throw Refusal(ReplyCode::NotAvailable, "Task not done");
        ctx.SetMark("novice7Claim", std::to_string(taskId), 1);
        // Unlike a daily mission, a seven-day task pays both points and its own reward; the points
        // open the boxes of mission type 4.
        ctx.SetMark("points", "novice7", ctx.Mark("points", "novice7") + task->points);
        GrantReward(ctx, task->reward);
        Novice7TaskRewardBody body;
        body.reward = ctx.Grant().Record();
        return ReplyBuild::Json(body);
    });
}
