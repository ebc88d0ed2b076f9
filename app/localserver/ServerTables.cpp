/*
 * Copies static data tables into plain maps and vectors when Get() is first called, then answers
 * lookups from those copies. The loaders run from the constructor, clamp many of the numbers they
 * take over, and several fill in built-in rows where a container stays empty. Lookups report an
 * absent key as 0, null, nullopt or an empty list. The references and pointers they hand out lead
 * into the one instance, which nothing changes after construction, so they stay valid until the
 * program exits.
 */
#include "app/localserver/ServerTables.h"

#include "core/tables/StaticDataManager.h"
#include "core/tables/Template/static_account_level.h"
#include "core/tables/Template/static_artifact_data.h"
#include "core/tables/Template/static_award_level.h"
#include "core/tables/Template/static_character_upgrade.h"
#include "core/tables/Template/static_checkin_cum.h"
#include "core/tables/Template/static_checkin_dailyreward.h"
#include "core/tables/Template/static_checkin_newbie.h"
#include "core/tables/Template/static_config_value.h"
#include "core/tables/Template/static_diamond_data.h"
#include "core/tables/Template/static_drawbox_data.h"
#include "core/tables/Template/static_fund_level.h"
#include "core/tables/Template/static_gear_paper.h"
#include "core/tables/Template/static_gold_purchase.h"
#include "core/tables/Template/static_level_info.h"
#include "core/tables/Template/static_mission_data.h"
#include "core/tables/Template/static_mission_reward.h"
#include "core/tables/Template/static_product_data.h"
#include "core/tables/Template/static_reward_data.h"
#include "core/tables/Template/static_upgrade_data.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// DailyGoods() has exactly this many offers: LoadGoods stops at the count and replaces a shorter
// list, so the built-in list there must have the same length.
constexpr std::size_t kDailyGoodsCount = 6;

// Reads the leading number and ignores what follows: "12abc" gives 12. Empty, non-numeric or
// out-of-range text leaves 0, and so does " 5", because from_chars skips no blanks. Callers treat
// 0 as "no usable value" where that matters.
int32_t Number(const std::string& text) {
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Reward id -> its rows, in ascending row id; empty (and `error` set) when the table cannot be read.
std::map<int32_t, std::vector<ServerTables::BoxReward>> RewardGroups(std::string& error) {
    auto rewards = StaticDataManager::LoadData<int32_t, Template::static_reward_data>("static_reward_data");
    std::map<int32_t, std::vector<ServerTables::BoxReward>> groups;
    if (!rewards.ok) {
        error = rewards.error;
        return groups;
    }
    // Walking sorted ids instead of the table itself makes the rows of a group ascend by row id,
    // whatever order the table holds them in.
    std::vector<int32_t> ids = rewards.table.Keys();
    std::sort(ids.begin(), ids.end());
    for (int32_t id : ids) {
        const auto& row = *rewards.table.Find(id);
        // A row with a negative ItemMaxNum keeps its place in the group with amount 0, so a reward
        // cannot turn into a deduction.
        groups[row.RewardId].push_back({row.ItemType, row.ItemId, std::max(0, row.ItemMaxNum), row.ItemQuality});
    }
    return groups;
}

}  // namespace

const ServerTables& ServerTables::Get() {
    // The first call pays for reading all the tables, and other threads calling meanwhile wait for
    // it. A loader must not call Get() itself, since re-entering the initialisation of a static is
    // undefined behaviour.
    static const ServerTables tables;
    return tables;
}

// No loader reads a member that another one fills, so their order affects only the order of the
// log lines. A new loader that needs another's result would have to come after it.
ServerTables::ServerTables() {
    LoadMissions();
    LoadActiveTracks();
    LoadGoods();
    LoadShop();
    LoadLevels();
    LoadSignIns();
    LoadFund();
    LoadArtifacts();
    LoadConfig();
    LoadLevelBoxes();
    LoadAccountLevels();
    LoadUpgrades();
}

namespace {

// Level-up cost rows by row id, as the client looks them up.
template <class Row>
std::map<int32_t, ServerTables::LevelCost> CostRows(const char* name) {
    std::map<int32_t, ServerTables::LevelCost> rows;
    auto parsed = StaticDataManager::LoadData<int32_t, Row>(name);
    // When an OrderId occurs twice, the later row in the table replaces the earlier one.
    for (const auto& row : parsed.table) rows[row.OrderId] = {std::max(0, row.Gold), std::max(0, row.Amount)};
    if (rows.empty()) eng::Log::Warn(fmt::format("localserver: {} not read ({}); built-in costs", name, parsed.error));
    return rows;
}

}  // namespace

void ServerTables::LoadUpgrades() {
    gearCosts_ = CostRows<Template::static_gear_paper>("static_gear_paper");
    heroCosts_ = CostRows<Template::static_character_upgrade>("static_character_upgrade");
    // Gear and hero costs fall back separately, so one may come from its table while the other is
    // built in. For gear, level 10 costs 200 * 10 = 2000 gold and 1 + 10 / 5 = 3 blueprints; the
    // integer division adds one blueprint every five levels.
    if (gearCosts_.empty())
        for (int32_t lv = 1; lv <= 100; ++lv) gearCosts_[lv] = {200 * lv, 1 + lv / 5};
    // Level 10 of a hero costs 5000 gold and 20 bottles.
    if (heroCosts_.empty())
        for (int32_t lv = 1; lv <= 100; ++lv) heroCosts_[lv] = {500 * lv, 2 * lv};
    // The first row of a slot and quality is the one the client finds.
    auto caps = StaticDataManager::LoadData<int32_t, Template::static_upgrade_data>("static_upgrade_data");
    std::vector<int32_t> ids = caps.table.Keys();
    std::sort(ids.begin(), ids.end());
    for (int32_t id : ids) {
        const auto& row = *caps.table.Find(id);
        // try_emplace on ascending ids keeps the lowest row id of a pair, where plain assignment
        // would keep the highest. The row's CharacterId fills the quality half of the key. A cap
        // of at least 1 leaves 0 free for LevelCap to mean an unknown pair.
        levelCaps_.try_emplace({row.Code, row.CharacterId}, std::max(1, row.LevelCap));
    }
    if (!levelCaps_.empty()) return;
    eng::Log::Warn(fmt::format("localserver: upgrade table not read ({}); built-in level caps", caps.error));
    // Pairs of quality and cap, given alike to slots 1 to 6. The quality numbers have gaps, 42
    // being followed by 50, so a next quality cannot be found by adding 1.
    const std::pair<int32_t, int32_t> kCaps[] = {{10, 30}, {20, 40}, {30, 50}, {40, 60}, {41, 61}, {42, 62},
                                                 {50, 70}, {51, 71}, {52, 72}, {60, 80}, {61, 81}, {62, 82}};
    for (int32_t code = 1; code <= 6; ++code)
        for (const auto& [quality, cap] : kCaps) levelCaps_[{code, quality}] = cap;
}

std::optional<ServerTables::LevelCost> ServerTables::UpgradeCost(bool hero, int32_t level) const {
    const auto& rows = hero ? heroCosts_ : gearCosts_;
    const auto it = rows.find(level);
    // nullopt rather than a zero cost, because clamped rows can cost 0 and a free step must stay
    // distinct from no step.
    return it != rows.end() ? std::optional<LevelCost>(it->second) : std::nullopt;
}

int32_t ServerTables::LevelCap(int32_t code, int32_t quality) const {
    const auto it = levelCaps_.find({code, quality});
    return it != levelCaps_.end() ? it->second : 0;
}

int32_t ServerTables::NextQuality(int32_t code, int32_t quality) const {
    // Without this test an unknown quality would be given a neighbour: with the built-in caps, 45
    // would lead to 50.
    if (!levelCaps_.count({code, quality})) return 0;
    // Keys sort by slot, then quality, so this lands on the slot's next quality or on the
    // following slot. With the built-in caps (1, 42) leads to (1, 50), giving 50, while (1, 62)
    // leads to (2, 10), whose slot differs, giving 0.
    const auto next = levelCaps_.upper_bound({code, quality});
    return next != levelCaps_.end() && next->first.first == code ? next->first.second : 0;
}

void ServerTables::LoadLevelBoxes() {
    auto awards = StaticDataManager::LoadData<int32_t, Template::static_award_level>("static_award_level");
    std::string rewardError;
    const auto groups = RewardGroups(rewardError);
    // A failure of either table leaves all three maps of this loader empty. GoldPerMin then
    // returns 0 and RewardRows an empty list for any group, not just the record boxes.
    if (!awards.ok || !rewardError.empty()) {
        eng::Log::Warn(fmt::format("localserver: record box tables not read ({}{}); boxes give nothing", awards.error,
                                   rewardError));
        return;
    }
    std::vector<int32_t> levelRows = awards.table.Keys();
    std::sort(levelRows.begin(), levelRows.end());
    // Rows of the same level differ by sector, so a level can come up repeatedly; the lowest row
    // id decides its income.
    for (int32_t id : levelRows) goldPerMin_.try_emplace(awards.table.Find(id)->Level, awards.table.Find(id)->GoldPerMin);
    rewardGroups_ = groups;
    // The first row of a level and box is the one the client finds.
    for (const auto& row : awards.table) {
        if (row.Sector < 1 || row.Sector > 3 || boxRewards_.count({row.Level, row.Sector})) continue;
        const auto group = groups.find(row.RewardId);
        // A RewardId without a group still stores an empty list. The pair then counts as taken,
        // and a later row for the same level and box cannot fill it.
        boxRewards_[{row.Level, row.Sector}] = group != groups.end() ? group->second : std::vector<BoxReward>{};
    }
}

void ServerTables::LoadAccountLevels() {
    auto parsed = StaticDataManager::LoadData<int32_t, Template::static_account_level>("static_account_level");
    for (const auto& row : parsed.table)
        if (!accountExp_.count(row.AccountLv)) accountExp_[row.AccountLv] = std::max(0, row.AccountExp);
    if (!accountExp_.empty()) return;
    eng::Log::Warn(fmt::format("localserver: account level table not read ({}); built-in levels", parsed.error));
    // Level 1 takes 100, level 2 takes 150 and level 60 takes 100 + 50 * 59 = 3050. Level 61 has
    // no entry, so AccountExp gives 0 there and it is the last level.
    for (int32_t lv = 1; lv <= 60; ++lv) accountExp_[lv] = 100 + 50 * (lv - 1);
}

int32_t ServerTables::GoldPerMin(int32_t level) const {
    const auto it = goldPerMin_.find(level);
    return it != goldPerMin_.end() ? it->second : 0;
}

const std::vector<ServerTables::BoxReward>& ServerTables::LevelBoxRewards(int32_t level, int32_t box) const {
    // Static, because the function returns a reference and the empty list must outlive the call.
    static const std::vector<BoxReward> kNone;
    const auto it = boxRewards_.find({level, box});
    return it != boxRewards_.end() ? it->second : kNone;
}

int32_t ServerTables::AccountExp(int32_t lv) const {
    const auto it = accountExp_.find(lv);
    return it != accountExp_.end() ? it->second : 0;
}

namespace {

// A '|' list of whole numbers; nothing when one of them is not a number.
std::optional<std::vector<int32_t>> Numbers(const std::string& text) {
    std::vector<int32_t> out;
    std::size_t at = 0;
    // "10|20" reads 10 with the bar at 2, goes on at 3, reads 20 up to the end at 5, and stops
    // with `at` at 6. The <= matters: it lets an empty last piece be examined, so "10|" and an
    // empty text are refused.
    while (at <= text.size()) {
        const std::size_t bar = std::min(text.find('|', at), text.size());
        int32_t v = 0;
        const auto [end, ec] = std::from_chars(text.data() + at, text.data() + bar, v);
        // The error code catches empty and overflowing pieces; the end check catches leftovers
        // such as "10x", which from_chars alone would accept as 10.
        if (ec != std::errc() || end != text.data() + bar) return std::nullopt;
        out.push_back(v);
        at = bar + 1;
    }
    return out;
}

}  // namespace

void ServerTables::LoadActiveTracks() {
    auto parsed = StaticDataManager::LoadData<int32_t, Template::static_mission_reward>("static_mission_reward");
    for (const auto& row : parsed.table) {
        auto points = Numbers(row.Point);
        auto rewards = Numbers(row.Reward);
        // Thresholds and rewards are matched by index, so lists of different lengths would leave a
        // threshold without its reward. The whole row is dropped and ActiveTrack returns empty
        // lists for it.
        if (!points || !rewards || points->size() != rewards->size()) {
            eng::Log::Warn(fmt::format("localserver: mission reward row {} malformed; its boxes are closed", row.OrderId));
            continue;
        }
        activeTracks_[row.OrderId] = {std::move(*points), std::move(*rewards)};
    }
    if (activeTracks_.empty())
        eng::Log::Warn(fmt::format("localserver: mission reward table not read ({}); no boxes", parsed.error));
}

const ServerTables::ActiveBoxes& ServerTables::ActiveTrack(int32_t row) const {
    static const ActiveBoxes kNone;
    const auto it = activeTracks_.find(row);
    return it != activeTracks_.end() ? it->second : kNone;
}

void ServerTables::LoadMissions() {
    auto parsed = StaticDataManager::LoadData<int32_t, Template::static_mission_data>("static_mission_data");
    if (parsed.ok) {
        // Eight entries let days 1 to 7 index directly; entry 0 stays unused.
        std::vector<int32_t> dayCounts(8, 0);
        for (const auto& row : parsed.table) {
            // Stored before the type filter below, because ArtifactGoal looks missions up by task
            // id whatever their type.
            missionGoals_[row.TaskId] = Goal{row.TargetType, Number(row.Target)};
            if (row.Type < 1 || row.Type > 4) continue;
            // The values follow the declaration order of Mission. The two zeros are points and
            // position, set below where the type calls for them.
            Mission m{row.TaskId, row.Type, row.TargetType, Number(row.Target), 0, row.UnlockDay, 0};
            m.reward = row.Reward;
            m.group = row.TaskGroup;
            m.points = row.Type == 1 ? row.DailyPoint : row.Type == 2 ? row.WeeklyPoint : row.NewbieEventPoint;
            if (row.Type == 4) {
                // Keeps the index into dayCounts in range. A task with another day is left out of
                // missions_, though its goal has already been stored.
                if (row.UnlockDay < 1 || row.UnlockDay > 7) continue;
                // A positive ShowPriority is the place itself; otherwise the day's counter gives
                // the next one. Two tasks of day 3 without a priority get places 1 and 2.
                m.position = row.ShowPriority > 0 ? row.ShowPriority : ++dayCounts[std::size_t(row.UnlockDay)];
            }
            missions_.push_back(m);
        }
    }
    if (!missions_.empty()) return;
    eng::Log::Warn(fmt::format("localserver: mission table not read ({}); built-in missions", parsed.error));
    // These initialisers end at position, so reward and group stay 0. missionGoals_ gets no
    // built-in rows.
    missions_ = {{101, 1, 1, 1, 20, 0, 0},   {102, 1, 2, 1, 20, 0, 0}, {103, 1, 3, 300, 20, 0, 0},
                 {201, 2, 1, 10, 20, 0, 0},  {202, 2, 2, 5, 20, 0, 0}, {301, 3, 2, 5, 0, 0, 0},
                 {302, 3, 3, 10000, 0, 0, 0}};
    for (int32_t day = 1; day <= 7; ++day) {
        // Day 3 gives tasks 431 and 432 with targets 6 and 3, worth 10 points each.
        missions_.push_back({400 + day * 10 + 1, 4, 1, 2 * day, 10, day, 1});
        missions_.push_back({400 + day * 10 + 2, 4, 2, day, 10, day, 2});
    }
}

void ServerTables::LoadGoods() {
    // The daily goods are the first shelf's six offers, in their order.
    auto parsed = StaticDataManager::LoadData<int32_t, Template::static_product_data>("static_product_data");
    if (parsed.ok) {
        // Points at rows of `parsed`, which lives to the end of this block's use. Pointers into
        // products_ would dangle, since its push_back can move the elements.
        std::vector<const Template::static_product_data*> shelf;
        for (const auto& row : parsed.table) {
            products_.push_back(row);
            productRewards_[{row.ProductId, row.ProductType}] = row.Reward;
            if (row.ProductType == 1 && row.ProductSubtype == 1) shelf.push_back(&row);
        }
        // Stable, so offers with the same Index keep their table order.
        std::stable_sort(shelf.begin(), shelf.end(), [](auto* a, auto* b) { return a->Index < b->Index; });
        std::string rewardError;
        const auto groups = RewardGroups(rewardError);
        for (const auto* row : shelf) {
            if (goods_.size() == kDailyGoodsCount) break;
            const auto group = groups.find(row->Reward);
            if (group == groups.end())
                eng::Log::Warn(fmt::format("localserver: product {} has no reward rows {} {}", row->ProductId,
                                           row->Reward, rewardError));
            // An offer whose reward group is absent stays on the shelf with no rewards and still
            // counts towards the six.
            goods_.push_back({row->ProductId, row->FreeTimes, row->FreeAdsTimes, std::max(0, row->Limit),
                              std::max(0, row->CostNum), row->CostId,
                              group != groups.end() ? group->second : std::vector<BoxReward>{}});
        }
    }
    // A shelf of fewer than six offers is replaced as a whole, not topped up. products_ and
    // productRewards_ keep what the table gave.
    if (goods_.size() == kDailyGoodsCount) return;
    eng::Log::Warn("localserver: product table not read; built-in daily goods");
    const std::vector<BoxReward> gems{{1, "2", 20, 0}};
    // After the product id come the free, ad and paid limits, then the price. Offer 1 is free
    // once; offer 2 can be had once for an ad and once for 50.
    goods_ = {{1, 1, 0, 0, 0, 2, gems},  {2, 0, 1, 1, 50, 2, gems}, {3, 0, 1, 1, 80, 2, gems},
              {4, 0, 0, 1, 60, 2, gems}, {5, 0, 0, 1, 40, 2, gems}, {6, 0, 0, 1, 150, 2, gems}};
}

std::vector<ServerTables::Mission> ServerTables::MissionsOfType(int32_t type) const {
    std::vector<Mission> out;
    for (const Mission& m : missions_)
        if (m.type == type) out.push_back(m);
    return out;
}

// Null also for a task the table has but LoadMissions filtered out by type or day.
const ServerTables::Mission* ServerTables::FindMission(int32_t taskId) const {
    for (const Mission& m : missions_)
        if (m.taskId == taskId) return &m;
    return nullptr;
}

void ServerTables::LoadSignIns() {
    auto cumulative = StaticDataManager::LoadData<int32_t, Template::static_checkin_cum>("static_checkin_cum");
    if (cumulative.ok)
        for (const auto& row : cumulative.table)
            if (row.Day > 0) cumulativeDays_.push_back(row.Day);
    std::sort(cumulativeDays_.begin(), cumulativeDays_.end());
    // The built-in days bring no reward groups, so CumulativeSignInReward gives 0 for them.
    if (cumulativeDays_.empty()) cumulativeDays_ = {7, 14, 21, 28};
    // The box of a day pays the first row of that day, as the client's preview finds it.
    if (cumulative.ok) {
        std::vector<int32_t> ids = cumulative.table.Keys();
        std::sort(ids.begin(), ids.end());
        // emplace leaves an existing entry alone, so the lowest row id of a day wins.
        for (int32_t id : ids) cumulativeSignIn_.emplace(cumulative.table.Find(id)->Day, cumulative.table.Find(id)->Reward);
    }
    auto daily =
        StaticDataManager::LoadData<int32_t, Template::static_checkin_dailyreward>("static_checkin_dailyreward");
    for (const auto& row : daily.table) dailySignIn_[row.OrderId] = row.Reward;
    auto novice = StaticDataManager::LoadData<int32_t, Template::static_checkin_newbie>("static_checkin_newbie");
    // The number of rows sets the length of the novice sign-in; a failed or empty table leaves the
    // member's default of 7.
    if (novice.ok && !novice.table.Rows().empty()) noviceDays_ = int32_t(novice.table.Rows().size());
    for (const auto& row : novice.table) noviceSignIn_[row.OrderId] = row.Reward;
    if (!daily.ok || !novice.ok)
        eng::Log::Warn(fmt::format("localserver: sign-in tables not read ({}{}); sign-ins give nothing", daily.error,
                                   novice.error));
}

namespace {

// Uses find because operator[] would insert the absent key and is not available on a const map.
int32_t Lookup(const std::map<int32_t, int32_t>& rows, int32_t key) {
    const auto it = rows.find(key);
    return it != rows.end() ? it->second : 0;
}

}  // namespace

int32_t ServerTables::DailySignInReward(int32_t row) const { return Lookup(dailySignIn_, row); }
int32_t ServerTables::CumulativeSignInReward(int32_t day) const { return Lookup(cumulativeSignIn_, day); }
int32_t ServerTables::NoviceSignInReward(int32_t day) const { return Lookup(noviceSignIn_, day); }

const std::vector<ServerTables::BoxReward>& ServerTables::RewardRows(int32_t rewardId) const {
    static const std::vector<BoxReward> kNone;
    const auto it = rewardGroups_.find(rewardId);
    return it != rewardGroups_.end() ? it->second : kNone;
}

void ServerTables::LoadFund() {
    auto parsed = StaticDataManager::LoadData<int32_t, Template::static_fund_level>("static_fund_level");
    if (parsed.ok)
        for (const auto& row : parsed.table) fundLevels_.push_back(row.Level);
    // Built-in thresholds 2, 4, 6 and so on up to 20, ten in all.
    if (fundLevels_.empty())
        for (int32_t level = 2; level <= 20; level += 2) fundLevels_.push_back(level);
}

void ServerTables::LoadArtifacts() {
    auto parsed = StaticDataManager::LoadData<int32_t, Template::static_artifact_data>("static_artifact_data");
    if (parsed.ok) {
        for (const auto& row : parsed.table) {
            // An artifact has a row per level, so its id recurs. The search keeps one copy of each
            // id, in order of first appearance, which sorting or a set would lose.
            if (std::find(artifactIds_.begin(), artifactIds_.end(), row.Id) == artifactIds_.end())
                artifactIds_.push_back(row.Id);
            artifactMissions_[{row.Id, row.Level}] = row.MissionId;
        }
    }
    if (!artifactIds_.empty()) return;
    eng::Log::Warn("localserver: artifact table not read; built-in artifacts");
    // artifactMissions_ stays empty on this path, and that is how ArtifactGoal knows to use its
    // built-in rule.
    artifactIds_ = {"W001", "W002", "W003", "W004", "W006", "W007", "W008", "W009", "W010", "W011", "W015", "W016",
                    "W017", "W018", "F004", "F005", "F006", "F008", "F009", "F010", "F011", "F012", "F013"};
}

std::optional<ServerTables::Goal> ServerTables::ArtifactGoal(const std::string& id, int32_t level) const {
    if (artifactMissions_.empty()) {
        // Built-in: three kinds of goal in turn, each level asking for more.
        const auto index = std::find(artifactIds_.begin(), artifactIds_.end(), id) - artifactIds_.begin();
        // Built-in artifacts stop at level 10: levels 1 to 9 have a goal for the next step, 10 has
        // none.
        if (level < 1 || level >= 10) return std::nullopt;
        // "W002" has index 1, so at level 3 it gets target type 2 and target 150. "W004", at index
        // 3, starts again with type 1.
        return Goal{int32_t(1 + index % 3), 50 * level};
    }
    // The goal for leaving a level is on the row of the level to be reached: an artifact at level
    // 4 reads row (id, 5). At the highest level there is no such row, which ends the upgrades.
    const auto row = artifactMissions_.find({id, level + 1});
    if (row == artifactMissions_.end()) return std::nullopt;
    const auto goal = missionGoals_.find(row->second);
    return goal == missionGoals_.end() ? std::nullopt : std::optional<Goal>(goal->second);
}

void ServerTables::LoadShop() {
    auto boxes = StaticDataManager::LoadData<int32_t, Template::static_drawbox_data>("static_drawbox_data");
    // Prices are raised to at least 0 and both guarantee counts to at least 1. Boxes, coin packs
    // and gem packs are filled independently, so one failed table does not disturb the others.
    if (boxes.ok)
        for (const auto& row : boxes.table)
            boxes_.push_back({row.Id, row.FreeTimes, row.FreeAdsTimes, std::max(0, row.OneCostNum),
                              std::max(0, row.TenCostNum), std::max(1, row.GuaranteesTimes),
                              std::max(1, row.GuaranteesTimes2)});
    // Ten draws cost as much as nine single ones here: 540 = 9 * 60, 2520 = 9 * 280, 1350 = 9 *
    // 150.
    if (boxes_.empty())
        boxes_ = {{1, 1, 2, 60, 540, 10, 10}, {2, 0, 0, 280, 2520, 10, 10}, {3, 0, 2, 150, 1350, 30, 10}};
    auto packs = StaticDataManager::LoadData<int32_t, Template::static_gold_purchase>("static_gold_purchase");
    if (packs.ok)
        for (const auto& row : packs.table)
            goldPacks_.push_back(
                {row.GoldId, row.FreeTimes, row.FreeAdsTimes, std::max(0, row.Cost), std::max(1, row.RewardHours)});
    if (goldPacks_.empty()) goldPacks_ = {{1, 1, 2, 20, 1}, {2, 0, 0, 40, 2}, {3, 0, 0, 60, 4}};
    auto gems = StaticDataManager::LoadData<int32_t, Template::static_diamond_data>("static_diamond_data");
    // ProductId is text in this table. One that does not start with a positive number is skipped,
    // so gemPacks_ has no key of 0 or below.
    if (gems.ok)
        for (const auto& row : gems.table)
            if (Number(row.ProductId) > 0) gemPacks_[Number(row.ProductId)] = std::max(0, row.DiamondNum);
    if (gemPacks_.empty()) eng::Log::Warn("localserver: gem pack table not read; no gem packs");
}

int32_t ServerTables::ProductReward(int32_t productId, int32_t productType) const {
    // Holds the rows of all product types, not just the daily shelf. The built-in daily goods add
    // nothing here, so without the table the answer is 0 for any product.
    const auto it = productRewards_.find({productId, productType});
    return it != productRewards_.end() ? it->second : 0;
}

int32_t ServerTables::GemPackDiamonds(int32_t productId) const {
    const auto it = gemPacks_.find(productId);
    return it != gemPacks_.end() ? it->second : 0;
}

void ServerTables::LoadLevels() {
    auto parsed = StaticDataManager::LoadData<int32_t, Template::static_level_info>("static_level_info");
    if (parsed.ok) {
        // Level ids run 1..n; a gap ends the list.
        std::map<int32_t, int32_t> costs;
        // Collected by id first, because the count below needs consecutive ids while the table may
        // hold them in any order.
        for (const auto& row : parsed.table) costs[row.LevelId] = std::max(0, row.EnergyCost);
        // With ids 1, 2 and 4 the loop stops at 3 and two levels remain. Having no gaps is what
        // lets LevelEnergyCost index by level - 1.
        for (int32_t level = 1; costs.count(level); ++level) levelCosts_.push_back(costs[level]);
    }
    // Also reached when the table was read but has no level 1.
    if (levelCosts_.empty()) levelCosts_.assign(40, 5);
}

int32_t ServerTables::LevelEnergyCost(int32_t level) const {
    // Guards the index below. A level whose cost is 0 gives the same answer, so 0 does not prove
    // that a level is unknown.
    if (level < 1 || level > MainLevelCount()) return 0;
    return levelCosts_[std::size_t(level - 1)];
}

void ServerTables::LoadConfig() {
    auto parsed = StaticDataManager::LoadData<std::string, Template::static_config_value>("static_config_value");
    // `out` comes in holding the member's default and keeps it when the row is absent or its value
    // is not a positive number; the log line then shows the default in use.
    auto number = [&parsed](const char* key, int32_t& out) {
        const Template::static_config_value* row = parsed.ok ? parsed.table.Find(key) : nullptr;
        if (row && Number(row->Value) > 0)
            out = Number(row->Value);
        else
            eng::Log::Warn(fmt::format("localserver: no config value {}; {}", key, out));
    };
    number("12", energyForGems_);
    number("13", energyForAd_);
    number("14", energyGemPrice_);
    const Template::static_config_value* period = parsed.ok ? parsed.table.Find("2") : nullptr;
    const int32_t minutes = period ? Number(period->Value) : 0;
    if (minutes > 0) {
        // Widening before the multiplication matters: in 32 bits, 35792 minutes would already
        // overflow. A value of 6 gives 360000 ms.
        energyPeriodMs_ = int64_t(minutes) * 60 * 1000;
        return;
    }
    // energyPeriodMs_ still has its default here, so the line reports 6 minutes.
    eng::Log::Warn(fmt::format("localserver: no energy period in config value 2; {} minutes", energyPeriodMs_ / 60000));
}
