/*
 * Condenses the level, reward, gear and wave tables into per-level limits and answers how many
 * kills, bosses and coins a battle can account for and how early it can be won. Everything is
 * loaded in the constructor and only read afterwards. Wave limits are matched to gold and elite
 * levels by position, so goldWaves_ and eliteWaves_ have to keep the row order of gold_ and
 * elite_. Where a script is vague or unreadable the kill limits lean high, so that an honest
 * battle report is not cut down.
 */
#include "app/localserver/BattleContent.h"

#include "core/services/ZarnAlgo.h"
#include "core/tables/StaticDataManager.h"
#include "core/tables/Template/static_3mins_director.h"
#include "core/tables/Template/static_boss_line.h"
#include "core/tables/Template/static_gear_data.h"
#include "core/tables/Template/static_level_data.h"
#include "core/tables/Template/static_level_director.h"
#include "core/tables/Template/static_path_data.h"
#include "core/tables/Template/static_reward_data.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <string>

namespace {

constexpr int32_t kMainLevels = 40;      // static_level_director1..40
constexpr int32_t kGoldMaps = 3;         // static_3mins_director1..3
constexpr int32_t kSummoningBoss = 5;    // calls eight enemies onto the field, again and again
constexpr double kSummonsPerSecond = 0.8;  // eight per summon; its cycle takes well over 10 s
// With no timeline, the totals apply from the first second: 60 seconds allow 2000 + 200 + 60 =
// 2260 kills and 3 bosses. The earliest win of 0 means no victory is turned down as too early.
const BattleContent::Waves kUnknownWaves{2000, 200, 3, 1.0, {}, 0};  // when a wave script cannot be read

struct Path {
    double secondsPerBatch = 1;
    int32_t enemies = 0;
};
using Paths = std::map<int32_t, Path>;

Paths LoadPaths() {
    Paths paths;
    auto parsed = StaticDataManager::LoadData<int32_t, Template::static_path_data>("static_path_data");
    if (!parsed.ok) eng::Log::Warn(fmt::format("localserver: path table not read ({})", parsed.error));
    for (const auto& row : parsed.table) {
        double seconds = 1;
        // from_chars leaves the value alone when the text does not start with a number, so such a
        // row keeps one second per batch.
        std::from_chars(row.AoutputTime.data(), row.AoutputTime.data() + row.AoutputTime.size(), seconds);
        paths[row.OrderId] = Path{seconds, std::max(0, row.MonsterNum)};
    }
    return paths;
}

// The director tests a wave's budget once a second and a started batch always
// completes, so a wave can pass its budget by the batches of about a second.
int64_t Overshoot(const std::string& pathIds, const Paths& paths) {
    int64_t most = 0;
    // A path with 3 enemies every 0.5 seconds gives 3 * (1 + 2) = 9. Intervals of 0.01 or less
    // count as 100 batches a second, which also avoids dividing by zero.
    const auto batch = [](const Path& p) {
        const double perSecond = p.secondsPerBatch > 0.01 ? 1.0 / p.secondsPerBatch : 100.0;
        return int64_t(p.enemies) * (1 + int64_t(std::ceil(perSecond)));
    };
    for (int id : ZarnAlgo::GetNumListFromString(pathIds))
        if (const auto it = paths.find(id); it != paths.end()) most = std::max(most, batch(it->second));
    // When no listed path is known, or those found bring no enemies, the largest batch of the
    // whole table stands in, so the limit errs high.
    if (most == 0)
        for (const auto& [id, path] : paths) most = std::max(most, batch(path));
    return most;
}

// Either script may be the one played: bounds that hold for both (two
// different timelines count each other's waves too).
void Merge(BattleContent::Waves& into, const BattleContent::Waves& other) {
    into.enemies = std::max(into.enemies, other.enemies);
    into.largestWave = std::max(into.largestWave, other.largestWave);
    into.bosses = std::max(into.bosses, other.bosses);
    into.repeatPerSecond = std::max(into.repeatPerSecond, other.repeatPerSecond);
    // Equal timelines are not appended, since that would count every wave twice.
    if (into.timeline != other.timeline)
        into.timeline.insert(into.timeline.end(), other.timeline.begin(), other.timeline.end());
    // The minimum, unlike the maxima above: a win has to be accepted as early as either script
    // allows it.
    into.earliestWin = std::min(into.earliestWin, other.earliestWin);
}

// The wave scripts share one layout, so one row type reads any of them.
template <class Row>
std::optional<BattleContent::Waves> ReadDirector(const std::string& name, const Paths& paths) {
    auto bytes = StaticDataManager::ReadTabFile ? StaticDataManager::ReadTabFile(name) : std::nullopt;
    // Not logged here: LoadWaves warns about a numbered script, and a tutorial script that is
    // absent is simply skipped.
    if (!bytes) return std::nullopt;
    auto parsed = StaticDataManager::LoadBytes<int32_t, Row>(*bytes);
    if (!parsed.ok) {
        eng::Log::Warn(fmt::format("localserver: {} not read ({})", name, parsed.error));
        return std::nullopt;
    }
    BattleContent::Waves waves;
    int64_t clock = 0;  // the earliest second the next wave begins
    for (const Row& row : parsed.table) {
        if (row.EventWave >= 1) {
            ++waves.bosses;
            if (row.EventWave == kSummoningBoss) waves.repeatPerSecond = kSummonsPerSecond;
            waves.timeline.push_back({clock, 0, true});
            // Each boss row overwrites this, so the start of the last boss wave remains. Two waves
            // of 30 and 60 seconds followed by a boss give starts of 0, 30 and 90, and an earliest
            // win of 90.
            waves.earliestWin = clock;
            continue;
        }
        int64_t wave = std::max(0, row.MonsterGive) + Overshoot(row.PathId, paths);
        if (row.EventWave != -1) {  // a zoom-out wave brings no special group and no elites
            if (row.SpecialMonster != 0) wave += std::max(0, row.SpecialNum);
            if (row.EliteId != 0) wave += std::max(0, row.EliteNum);
        }
        waves.enemies += wave;
        waves.largestWave = std::max(waves.largestWave, wave);
        waves.timeline.push_back({clock, wave, false});
        // Advanced only after the wave is recorded, so a wave's own time delays just the waves
        // behind it. An unreadable time adds nothing, which lets later waves begin earlier and
        // keeps the limit generous.
        clock += std::max(0, ZarnAlgo::GetNumFromString(row.TimeGive).value_or(0));
    }
    if (waves.bosses == 0) waves.earliestWin = clock;
    return waves;
}

}  // namespace

// The tables are read on the first call and never again, so StaticDataManager must be able to read
// them by then.
const BattleContent& BattleContent::Get() {
    static const BattleContent content;
    return content;
}

// LoadModeLevels has to come before LoadWaves, which adds one eliteWaves_ entry for each row in
// elite_.
BattleContent::BattleContent() {
    LoadModeLevels();
    LoadRewards();
    LoadWaves();
    LoadGear();
}

void BattleContent::LoadGear() {
    auto parsed = StaticDataManager::LoadData<int32_t, Template::static_gear_data>("static_gear_data");
    for (const auto& row : parsed.table)
        if (row.Type >= 2 && row.Type <= 6 && row.Paper >= 2 && row.Paper <= 6)
            gear_.push_back({row.WeaponId, row.Type, row.Paper});
    if (!gear_.empty()) return;
    eng::Log::Warn(fmt::format("localserver: equipment table not read ({}); a built-in first-win gear", parsed.error));
    // Keeps gear_ from being empty, because FirstWin takes a remainder by its size.
    gear_.push_back({"E201", 2, 2});
}

BattleContent::FirstWinGear BattleContent::FirstWin(int32_t level) const {
    // With 5 gear rows, level 1 takes the first, level 5 the last and level 6 the first again.
    // Levels below 1 count as level 1.
    const std::size_t turn = std::size_t(std::max(1, level) - 1) % gear_.size();
    return gear_[turn];
}

void BattleContent::LoadModeLevels() {
    auto parsed = StaticDataManager::LoadData<int32_t, Template::static_level_data>("static_level_data");
    for (const auto& row : parsed.table) {
        ModeLevel level{row.LevelId, ZarnAlgo::GetNumFromString(row.UnlockLevel).value_or(0), {}, row.RewardComplete};
        const std::vector<int> kills = ZarnAlgo::GetNumListFromString(row.KillNum);
        const std::vector<int> coins = ZarnAlgo::GetNumListFromString(row.GoldNum);
        // Pairs the two lists up to the shorter one: kills 100, 200, 300 with coins 1000, 2000
        // give two tiers. Tiers of zero kills are dropped because TierCoins divides by the first
        // tier's kills.
        for (std::size_t i = 0; i < std::min(kills.size(), coins.size()); ++i)
            if (kills[i] > 0) level.tiers.emplace_back(kills[i], coins[i]);
        // TierCoins keeps the last tier that was reached, which is the highest one only in
        // ascending order.
        std::sort(level.tiers.begin(), level.tiers.end());
        if (row.Type == kGold) gold_.push_back(std::move(level));
        if (row.Type == kElite) elite_.push_back(std::move(level));
    }
    // If either kind is missing, both lists are replaced, so table rows and built-in rows are
    // never mixed.
    if (!gold_.empty() && !elite_.empty()) return;
    eng::Log::Warn(fmt::format("localserver: level table not read ({}); built-in challenge levels", parsed.error));
    gold_.clear();
    elite_.clear();
    // Level 2, for example, names main level 6 as its unlock, pays 2000, 4000 and 6000 coins at
    // 200, 400 and 600 kills, and has reward id 202.
    for (int32_t n = 1; n <= 3; ++n)
        gold_.push_back({n, 2 + 2 * n, {{100 * n, 1000 * n}, {200 * n, 2000 * n}, {300 * n, 3000 * n}}, 200 + n});
    for (int32_t n = 1; n <= 6; ++n) elite_.push_back({n, 3 + n, {}, 300 + n});
}

void BattleContent::LoadRewards() {
    auto parsed = StaticDataManager::LoadData<int32_t, Template::static_reward_data>("static_reward_data");
    if (!parsed.ok) eng::Log::Warn(fmt::format("localserver: reward table not read ({})", parsed.error));
    std::map<int32_t, Completion> byId;
    for (const auto& row : parsed.table) {
        // Rows with the same RewardId fold into one entry. An item that appears twice in a reward
        // overwrites the earlier amount and does not add to it.
        Completion& c = byId[row.RewardId];
        if (row.ItemId == "2") c.diamond = std::max(0, row.ItemMinNum);
        if (row.ItemId == "4") c.gene = std::max(0, row.ItemMinNum);
        if (row.ItemId == "13") c.blackKey = std::max(0, row.ItemMinNum);
    }
    rewards_.assign(byId.begin(), byId.end());
}

void BattleContent::LoadWaves() {
    const Paths paths = LoadPaths();
    // Returns limits in either case, so each level gets its entry; leaving one out would shift all
    // later levels onto the wrong script.
    const auto orUnknown = [](const std::string& name, std::optional<Waves> waves) {
        if (waves) return *waves;
        eng::Log::Warn(fmt::format("localserver: wave script {} not read; a generous built-in bound", name));
        return kUnknownWaves;
    };
    for (int32_t level = 1; level <= kMainLevels; ++level) {
        const std::string name = fmt::format("static_level_director{}", level);
        main_.push_back(orUnknown(name, ReadDirector<Template::static_level_director1>(name, paths)));
    }
    // The tutorial plays level 1 from its own script.
    if (auto tutorial = ReadDirector<Template::static_level_director1>("static_level_director0", paths))
        Merge(main_[0], *tutorial);
    for (int32_t map = 1; map <= kGoldMaps; ++map) {
        const std::string name = fmt::format("static_3mins_director{}", map);
        goldWaves_.push_back(orUnknown(name, ReadDirector<Template::static_3mins_director1>(name, paths)));
    }

    // Elite levels are boss rushes: the rounds of static_boss_line whose story
    // is the level's place among the elite rows, each bringing its bosses and reinforcements that repeat
    // every AppearTime seconds for as long as the round lasts.
    auto rounds = StaticDataManager::LoadData<int32_t, Template::static_boss_line>("static_boss_line");
    std::map<int32_t, Waves> byStory;
    for (const auto& row : rounds.table) {
        // Rounds of one story add up their bosses and enemies, while the largest wave and the
        // repeat rate keep the highest single round. No timeline is filled in, so the full totals
        // hold at any time and the earliest win stays 0.
        Waves& w = byStory[row.StoryId];
        const int64_t batch = std::max(0, row.MonsterNum) + std::max(0, row.EliterNum);
        w.bosses += 1 + (row.BossID2 != 0 ? 1 : 0);
        w.enemies += batch;
        w.largestWave = std::max(w.largestWave, batch);
        // A batch of 10 every 5 seconds gives a rate of 2, or 2.8 when one of the bosses is the
        // summoning one. The lower limit of 1 avoids dividing by zero.
        double rate = double(batch) / std::max(1, row.AppearTime);
        if (row.BossID1 == kSummoningBoss || row.BossID2 == kSummoningBoss) rate += kSummonsPerSecond;
        w.repeatPerSecond = std::max(w.repeatPerSecond, rate);
    }
    if (!rounds.ok) eng::Log::Warn(fmt::format("localserver: boss rounds not read ({})", rounds.error));
    for (std::size_t i = 0; i < elite_.size(); ++i) {
        const auto it = byStory.find(int32_t(i + 1));
        // A level without rounds still gets an entry, which keeps this list in step with elite_.
        eliteWaves_.push_back(it != byStory.end() ? it->second : kUnknownWaves);
    }
}

// Any kind other than kGold searches the elite rows. The pointer leads into the single static
// content and stays valid, but it is null for an unknown level, so callers have to test it.
const BattleContent::ModeLevel* BattleContent::Find(int32_t kind, int32_t level) const {
    for (const ModeLevel& m : Levels(kind))
        if (m.level == level) return &m;
    return nullptr;
}

// An unknown reward id gives zero for every counter.
BattleContent::Completion BattleContent::CompletionReward(int32_t rewardId) const {
    for (const auto& [id, completion] : rewards_)
        if (id == rewardId) return completion;
    return {};
}

const BattleContent::Waves* BattleContent::WavesOf(int32_t kind, int32_t level) const {
    if (kind == kMain) return level >= 1 && level <= int32_t(main_.size()) ? &main_[std::size_t(level - 1)] : nullptr;
    // A gold challenge or elite level plays the map of its place among its rows.
    const std::vector<ModeLevel>& rows = Levels(kind);
    const std::vector<Waves>& maps = kind == kGold ? goldWaves_ : eliteWaves_;
    // Stops at the shorter list, so a gold row beyond the third has no map and gets null, which
    // MostKills and MostBosses turn into 0.
    for (std::size_t i = 0; i < rows.size() && i < maps.size(); ++i)
        if (rows[i].level == level) return &maps[i];
    return nullptr;
}

int64_t BattleContent::MostKills(int32_t kind, int32_t level, int64_t seconds) const {
    const Waves* waves = WavesOf(kind, level);
    if (!waves) return 0;
    seconds = std::max<int64_t>(0, seconds);
    int64_t begun = waves->enemies;
    if (!waves->timeline.empty()) {
        begun = 0;
        // Take waves of 50 at second 0 and 80 at second 30. After 40 seconds 130 have begun, and
        // the largest wave on top makes 210; a repeat rate of 0.8 adds another 32.
        for (const Waves::Timed& wave : waves->timeline)
            if (wave.begins <= seconds) begun += wave.enemies;
    }
    const double repeats = std::ceil(double(seconds) * waves->repeatPerSecond);
    // The cap is applied while the value is still a double, since converting one too large for
    // int64_t is undefined.
    return begun + waves->largestWave + int64_t(std::min(repeats, 1e12));
}

int32_t BattleContent::MostBosses(int32_t kind, int32_t level, int64_t seconds) const {
    const Waves* waves = WavesOf(kind, level);
    if (!waves) return 0;
    if (waves->timeline.empty()) return waves->bosses;
    int32_t begun = 0;
    for (const Waves::Timed& wave : waves->timeline) begun += wave.boss && wave.begins <= seconds ? 1 : 0;
    // A merged timeline holds the boss waves of both scripts, though only one is played. With two
    // bosses in each, four may have begun, but the stored count of 2 is the limit.
    return std::min(begun, waves->bosses);
}

int64_t BattleContent::EarliestWin(int32_t kind, int32_t level) const {
    const Waves* waves = WavesOf(kind, level);
    return waves ? waves->earliestWin : 0;
}

// With tiers of 100 kills for 1000 coins and 200 for 2000, 250 kills pay 2000 and 40 kills pay 40
// * 1000 / 100 = 400.
int64_t BattleContent::TierCoins(const ModeLevel& level, int64_t kills) {
    if (level.tiers.empty() || kills <= 0) return 0;
    int64_t coins = 0;
    for (const auto& [needed, reward] : level.tiers)
        if (kills >= needed) coins = reward;
    if (coins > 0) return coins;
    const auto& [firstKills, firstCoins] = level.tiers.front();
    // Multiplies before dividing, because 40 / 100 in whole numbers would already be 0.
    return kills * firstCoins / firstKills;
}
