#include "app/localserver/BattleRoutes.h"

#include "app/localserver/ArtifactRoutes.h"
#include "app/localserver/BattleContent.h"
#include "app/localserver/LevelBoxes.h"
#include "app/localserver/OfferRoutes.h"
#include "app/localserver/PlayerRules.h"
#include "app/localserver/Refusal.h"
#include "app/localserver/ReplyBuild.h"
#include "app/localserver/ReplyCode.h"
#include "app/localserver/RewardGrant.h"
#include "app/localserver/ServerTables.h"
#include "app/localserver/TaskProgress.h"
#include "core/player/SaturatingAdd.h"
#include "core/records/LevelRecords.h"
#include "core/records/LoginRecords.h"
#include "core/tables/StaticDataManager.h"
#include "core/tables/Template/static_character_attribute.h"
#include "core/tables/Template/static_dna_data.h"
#include "core/tables/Template/static_gear_data.h"
#include "core/tables/Template/static_gearskill_data.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int32_t kMain = BattleContent::kMain, kGold = BattleContent::kGold, kElite = BattleContent::kElite;
constexpr int32_t kMaxCount = 1000000;               // kills, seconds, bonus: anything larger is not a real battle
constexpr int32_t kChestSeconds[3] = {180, 360, 540};  // survival a won battle needs to earn each chest
constexpr int32_t kFirstWinQuality = 20;            // green, as the table's first equipment rewards
constexpr int64_t kClockSlackSeconds = 5;            // the client's clock may run a little ahead of ours
constexpr int64_t kRetryWindowMs = 10 * 60 * 1000;   // how long a lost battle-end reply may be asked for again

// Whether a gold-challenge or elite level is open: its unlocking main level is cleared.
bool ModeLevelOpen(const PlayerProfile& p, int32_t kind, int32_t level) {
    const BattleContent::ModeLevel* row = BattleContent::Get().Find(kind, level);
    return row && p.level > row->unlockLevel;
}

// Whether the player may play this level of this kind now.
void CheckLevelOpen(RouteContext& ctx, int32_t kind, int32_t level) {
    const PlayerProfile& p = ctx.Player();
    const bool open = kind == kMain ? level >= 1 && level <= std::min(p.level, ServerTables::Get().MainLevelCount())
                                    : ModeLevelOpen(p, kind, level);
    if (!open) throw Refusal(ReplyCode::NotAvailable, "Level locked");
}

// The player's battle: the one startGame opened last, until levelClearing ends it.
void OpenBattle(RouteContext& ctx, int32_t kind, int32_t level) {
    ctx.SetMark("battle", "kind", kind);
    ctx.SetMark("battle", "level", level);
    ctx.SetMark("battle", "started", ctx.Now());
    ctx.SetMark("battle", "open", 1);
}

// Ends the open battle of this level; its length in seconds by our clock.
int64_t EndBattle(RouteContext& ctx, int32_t kind, int32_t level) {
    if (ctx.Mark("battle", "open") != 1 || ctx.Mark("battle", "kind") != kind || ctx.Mark("battle", "level") != level)
        throw Refusal(ReplyCode::NotAvailable, "No battle of this level was started");
    ctx.SetMark("battle", "open", 0);
    return std::max<int64_t>(0, (ctx.Now() - ctx.Mark("battle", "started")) / 1000);
}

// The stored answer of the battle end just ended, when this is the same
// request again soon after (the client retries one whose reply was lost)
// and no battle has been opened since.
std::optional<nlohmann::json> RepeatedAnswer(RouteContext& ctx, const std::string& route, const std::string& request) {
    if (ctx.Mark("battle", "open") == 1) return std::nullopt;
    const auto last = ctx.Store().LastReply(ctx.Uid(), route);
    if (!last || last->request != request || ctx.Now() - last->at > kRetryWindowMs) return std::nullopt;
    auto body = nlohmann::json::parse(last->body, nullptr, false);
    if (!body.is_object()) return std::nullopt;
    return body;
}

// A reported count, held to what the battle can have had.
int32_t Bounded(const char* what, int32_t reported, int64_t most) {
    if (reported <= most) return reported;
    eng::Log::Warn(fmt::format("localserver: levelClearing {} {} past the battle's {}; counted as {}", what, reported,
                               most, most));
    return int32_t(std::max<int64_t>(0, most));
}

// What the worn gear, the hero in use and the core talents give of the gold
// bonus, read once from the tables the client reads them from.
struct BonusSkills {
    std::map<std::string, std::vector<std::pair<int32_t, int32_t>>> gear, heroes;  // id -> (quality from, skill)
    std::map<int32_t, int32_t> skillType;                                           // gear skill -> its SkillType
    std::vector<std::pair<int32_t, int32_t>> core;                                  // (EvolveId, CoreBuff)

    static const BonusSkills& Get() {
        static const BonusSkills skills = [] {
            BonusSkills b;
            const auto tiers = [](const auto& row) {
                return std::vector<std::pair<int32_t, int32_t>>{{20, row.GreenSkill}, {30, row.BlueSkill},
                                                                {40, row.PurpleSkill}, {50, row.GoldSkill},
                                                                {60, row.RedSkill}};
            };
            auto gear = StaticDataManager::LoadData<int32_t, Template::static_gear_data>("static_gear_data");
            for (const auto& row : gear.table) b.gear[row.WeaponId] = tiers(row);
            auto heroes =
                StaticDataManager::LoadData<int32_t, Template::static_character_attribute>("static_character_attribute");
            for (const auto& row : heroes.table) b.heroes[row.CharacterId] = tiers(row);
            auto kinds = StaticDataManager::LoadData<int32_t, Template::static_gearskill_data>("static_gearskill_data");
            for (const auto& row : kinds.table) b.skillType[row.OrderId] = row.SkillType;
            auto dna = StaticDataManager::LoadData<int32_t, Template::static_dna_data>("static_dna_data");
            for (const auto& row : dna.table)
                if (row.Core == 1) b.core.emplace_back(row.EvolveId, row.CoreBuff);
            if (!gear.ok || !heroes.ok || !kinds.ok || !dna.ok)
                eng::Log::Warn("localserver: a skill table was not read; the gold bonus counts what was");
            return b;
        }();
        return skills;
    }
};

// The player's gold bonus in percent for a run of `kills`, as the client's
// battle counts it: 1 per 1000 kills for each kill-gold skill (67), 5 for
// each gold skill (68), 10 with the gold buff (2020) among the other skills.
int32_t GoldBonusPercent(RouteContext& ctx, int32_t kills) {
    constexpr int32_t kKillGold = 67, kGold = 68, kGoldBuff = 2020, kStatSkill = 1, kEconomySkill = 3;
    const BonusSkills& tables = BonusSkills::Get();
    std::vector<int32_t> skills;
    for (const Backpack& item : ctx.Store().Items(ctx.Uid())) {
        if (item.status != 2 || (item.type != 1 && item.type != 2)) continue;
        const auto& byId = item.type == 1 ? tables.heroes : tables.gear;
        if (const auto it = byId.find(item.itemId); it != byId.end())
            for (const auto& [from, skill] : it->second)
                if (item.quality >= from && skill > 0) skills.push_back(skill);
    }
    int64_t percent = 0;
    bool buff = false;
    for (int32_t skill : skills) {
        const auto kind = tables.skillType.find(skill);
        const int32_t type = kind != tables.skillType.end() ? kind->second : 0;
        if (type == kEconomySkill) {
            if (skill == kKillGold) percent += kills / 1000;
            if (skill == kGold) percent += 5;
        } else if (type != kStatSkill) {  // a skill without a row stays in the list too
            buff = buff || skill == kGoldBuff;
        }
    }
    const int32_t core = ctx.Player().talentCore;
    for (const auto& [evolve, coreBuff] : tables.core)
        if (core != 0 && evolve <= core) buff = buff || coreBuff == kGoldBuff;
    if (buff) percent += 10;
    return int32_t(std::min<int64_t>(percent, kMaxCount));
}

int32_t WithBonus(int64_t coins, int32_t bonusPercent) {
    const int64_t bonus = std::clamp(bonusPercent, 0, BattleRoutes::kMaxGoldBonusPercent);
    return int32_t(std::min<int64_t>(coins * (100 + bonus) / 100, kMaxCount));
}

// Coins of a gold challenge with this many kills.
int32_t GoldChallengeCoins(int32_t level, int32_t kills, int32_t bonusPercent) {
    const BattleContent::ModeLevel* row = BattleContent::Get().Find(kGold, level);
    return row ? WithBonus(BattleContent::TierCoins(*row, kills), bonusPercent) : 0;
}

LevelData StoredLevel(RouteContext& ctx, int32_t kind, int32_t level) {
    if (auto stored = ctx.Store().Level(ctx.Uid(), kind, level)) return *stored;
    LevelData fresh;
    fresh.level = level;
    fresh.box = kind == kGold ? "[0]" : "[0,0,0]";
    return fresh;
}

// The kills of a gold level's record, "[kills]" (or the "Kkills" kept before).
int32_t BestKills(const LevelData& l) {
    try {
        return l.box.size() > 1 ? std::stoi(l.box.substr(1)) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// The reward of the last battle, kept for the doubled reward.
void RememberBattleReward(RouteContext& ctx, int32_t gold, int32_t exp) {
    ctx.SetMark("lastBattle", "gold", gold);
    ctx.SetMark("lastBattle", "exp", exp);
    ctx.SetMark("lastBattle", "doubled", 0);
}

nlohmann::json LevelClearing(RouteContext& ctx) {
    const int32_t kind = ctx.IntIn("gameType", 1, 3);
    const int32_t level = ctx.Int("level");
    const int32_t result = ctx.IntIn("result", 0, 1);
    const int32_t reportedTime = ctx.IntIn("survivalTime", 0, kMaxCount);
    const int32_t reportedKills = ctx.IntIn("killMonster", 0, kMaxCount);
    const int32_t reportedBosses = ctx.IntIn("killBoss", 0, kMaxCount);
    const int32_t goldBonus = ctx.IntIn("goldBonus", 0, kMaxCount);
    CheckLevelOpen(ctx, kind, level);
    // A retry after a lost reply gets the same answer again, and nothing more.
    const std::string request = fmt::format("{}|{}|{}|{}|{}|{}|{}", kind, level, result, reportedTime, reportedKills,
                                            reportedBosses, goldBonus);
    if (auto replay = RepeatedAnswer(ctx, "levelClearing", request)) return *replay;
    const BattleContent& content = BattleContent::Get();
    const bool won = result == 1;
    // Our clock, with the client's a little ahead: what the battle can have held by now.
    const int64_t seconds = EndBattle(ctx, kind, level) + kClockSlackSeconds;
    if (won && seconds < content.EarliestWin(kind, level))
        throw Refusal(ReplyCode::NotAvailable, "The battle cannot have been won yet");
    const int32_t survivalTime = Bounded("survivalTime", reportedTime, seconds);
    const int32_t kills = Bounded("killMonster", reportedKills, content.MostKills(kind, level, seconds));
    const int32_t bosses = Bounded("killBoss", reportedBosses, content.MostBosses(kind, level, seconds));
    PlayerProfile& p = ctx.Player();

    LevelData entry = StoredLevel(ctx, kind, level);
    const bool firstWin = won && entry.gameResult == 0;
    entry.survivalTime = std::max(entry.survivalTime, survivalTime);
    if (won) entry.gameResult = 1;

    int32_t gold = 0, exp = 0;
    if (kind == kMain) {
        // A defeat pays a coin per ten kills, never more than the level's win.
        gold = won ? WithBonus(50 + 20 * level, goldBonus) : std::min(kills / 10, 50 + 20 * level);
        exp = won ? 20 + 5 * level : 5;
        // A record stored before reads as "[a,b,c]" from now on.
        std::vector<char> chests = LevelBoxes::States(entry.box);
        if (won)
            for (int i = 0; i < 3; ++i)
                if (chests[i] == '0' && survivalTime >= kChestSeconds[i]) chests[i] = '1';
        entry.box = LevelBoxes::Text(chests);
        if (won) {
            if (level == p.level && p.level < ServerTables::Get().MainLevelCount()) ++p.level;
            // The first win of a level also brings a piece of equipment and its blueprint.
            if (firstWin) {
                const BattleContent::FirstWinGear gear = content.FirstWin(level);
                ctx.Grant().Gear(gear.itemId, gear.slot, kFirstWinQuality);
                ctx.Grant().Blueprints(gear.paper, 1);
            }
        }
    } else if (kind == kGold) {
        gold = GoldChallengeCoins(level, kills, goldBonus);
        entry.box = fmt::format("[{}]", std::max(BestKills(entry), kills));
    } else {
        gold = won ? 100 + 30 * level : std::min(kills / 10, 100 + 30 * level);  // as a main level's
        exp = won ? 30 + 5 * level : 5;
        // The first clearing earns the completion reward the level's info panel shows.
        if (firstWin) {
            const auto completion = content.CompletionReward(content.Find(kElite, level)->rewardId);
            ctx.Grant().Diamond(completion.diamond).Gene(completion.gene).BlackKey(completion.blackKey);
        }
        entry.box = won ? "1,1,1" : entry.box;
    }
    ctx.Store().SaveLevel(ctx.Uid(), kind, entry);

    ctx.Grant().Gold(gold).Exp(exp);
    RememberBattleReward(ctx, gold, exp);
    if (won) TaskProgress::Add(ctx, TaskProgress::Wins, 1);
    TaskProgress::Add(ctx, TaskProgress::Kills, kills);
    TaskProgress::Add(ctx, TaskProgress::Bosses, bosses);
    ArtifactRoutes::EarnProgress(ctx, kills, bosses);

    LevelClearingBody body;
    body.reward = ctx.Grant().Record();
    body.levelData = ReplyBuild::Shared(std::vector<LevelData>{entry});
    nlohmann::json answer = ReplyBuild::Json(body);
    ctx.Store().SaveLastReply(ctx.Uid(), "levelClearing", {request, answer.dump(), ctx.Now()});
    return answer;
}

nlohmann::json ReceiveLevelAward(RouteContext& ctx) {
    const int32_t level = ctx.IntIn("level", 1, ServerTables::Get().MainLevelCount());
    const int32_t box = ctx.IntIn("boxIndex", 1, 3);
    auto stored = ctx.Store().Level(ctx.Uid(), kMain, level);
    if (!stored) throw Refusal(ReplyCode::NotAvailable, "Chest not earned");
    std::vector<char> chests = LevelBoxes::States(stored->box);
    if (chests[box - 1] == '2') throw Refusal(ReplyCode::AlreadyDone, "Chest already opened");
    if (chests[box - 1] != '1') throw Refusal(ReplyCode::NotAvailable, "Chest not earned");
    chests[box - 1] = '2';
    stored->box = LevelBoxes::Text(chests);
    ctx.Store().SaveLevel(ctx.Uid(), kMain, *stored);

    // The box's reward rows, as the client's box cell shows them.
    RewardGrant& grant = ctx.Grant();
    for (const ServerTables::BoxReward& row : ServerTables::Get().LevelBoxRewards(level, box)) grant.Row(row);
    grant.ListWholeBackpack();  // the client takes this list as its whole backpack
    receiveLevelAwardBody body;
    body.reward = grant.Record();
    return ReplyBuild::Json(body);
}

nlohmann::json ChallengeReply(RouteContext& ctx) {
    ChallengeBody body;
    body.goldLevel = ctx.UsesLeft("goldChallenge", ctx.Day(), BattleRoutes::kGoldAttemptsPerDay);
    std::vector<LevelData> levels;
    for (const auto& row : BattleContent::Get().Levels(kGold))
        if (ModeLevelOpen(ctx.Player(), kGold, row.level)) levels.push_back(StoredLevel(ctx, kGold, row.level));
    body.LevelData = ReplyBuild::Shared(levels);
    return ReplyBuild::Json(body);
}

}  // namespace

void BattleRoutes::Register(RouteTable& routes) {
    using Access = RouteTable::Access;

    routes.Add("startGame", Access::Player, [](RouteContext& ctx) {
        const int32_t kind = ctx.IntIn("gameType", 1, 3);
        const int32_t level = ctx.Int("level");
        CheckLevelOpen(ctx, kind, level);
        // What the client takes for each start: a main level its energy, a gold
        // challenge one of the day's chances; an elite level is free and, once
        // won, closed.
        if (kind == kGold) ctx.UseLimited("goldChallenge", ctx.Day(), kGoldAttemptsPerDay);
        if (kind == kElite && StoredLevel(ctx, kElite, level).gameResult == 1)
            throw Refusal(ReplyCode::AlreadyDone, "Level already cleared");
        const int32_t cost = kind == kMain ? ServerTables::Get().LevelEnergyCost(level) : 0;
        PlayerRules::SpendEnergy(ctx.Player(), cost, ctx.Now(), OfferRoutes::EnergyRule(ctx));
        OpenBattle(ctx, kind, level);
        if (kind == kMain) ctx.Player().battlesStarted = SaturatingAdd(ctx.Player().battlesStarted, 1);
        TaskProgress::Add(ctx, TaskProgress::Battles, 1);
        StartGameBody body;
        body.energyTimer = ctx.Player().energyTimer;
        return ReplyBuild::Json(body);
    });

    routes.Add("levelClearing", Access::Player, LevelClearing);
    routes.Add("receiveLevelAward", Access::Player, ReceiveLevelAward);

    // The last battle's coins and experience once more (after a watched ad).
    routes.Add("doubleLevelReward", Access::Player, [](RouteContext& ctx) {
        if (ctx.Mark("lastBattle", "doubled", 1) != 0) throw Refusal(ReplyCode::AlreadyDone, "Already doubled");
        ctx.SetMark("lastBattle", "doubled", 1);
        ctx.Grant().Gold(int32_t(ctx.Mark("lastBattle", "gold"))).Exp(int32_t(ctx.Mark("lastBattle", "exp")));
        DoubleLevelRewardBody body;
        body.reward = ctx.Grant().Record();
        return ReplyBuild::Json(body);
    });

    routes.Add("getChallengeData", Access::Player, ChallengeReply);

    // A sweep replays a won gold level without a battle, for one attempt.
    routes.Add("sweepGoldLevel", Access::Player, [](RouteContext& ctx) {
        const int32_t level = ctx.Int("level");
        // The client sends its own count of the bonus; ours is what pays.
        const int32_t reportedBonus = ctx.IntIn("goldBonus", 0, kMaxCount);
        CheckLevelOpen(ctx, kGold, level);
        const LevelData entry = StoredLevel(ctx, kGold, level);
        if (entry.gameResult != 1) throw Refusal(ReplyCode::NotAvailable, "Win this level first");
        const int32_t kills = BestKills(entry);
        const int32_t goldBonus = GoldBonusPercent(ctx, kills);
        if (reportedBonus != goldBonus)
            eng::Log::Info(fmt::format("localserver: sweep gold bonus {} reported, {} paid", reportedBonus, goldBonus));
        ctx.UseLimited("goldChallenge", ctx.Day(), kGoldAttemptsPerDay);
        ctx.Grant().Gold(GoldChallengeCoins(level, kills, goldBonus));
        SweepGoldLevelBody body;
        body.reward = ctx.Grant().Record();
        return ReplyBuild::Json(body);
    });

    routes.Add("getEliteData", Access::Player, [](RouteContext& ctx) {
        std::vector<EliteLevelData> levels;
        for (const auto& row : BattleContent::Get().Levels(kElite)) {
            if (!ModeLevelOpen(ctx.Player(), kElite, row.level)) continue;
            const LevelData l = StoredLevel(ctx, kElite, row.level);
            EliteLevelData e;
            e.level = l.level;
            e.gameResult = l.gameResult;
            e.survivalTime = l.survivalTime;
            e.box = l.box;
            levels.push_back(e);
        }
        EliteBody body;
        body.LevelData = ReplyBuild::Shared(levels);
        return ReplyBuild::Json(body);
    });

    routes.Add("resurrection", Access::Player, [](RouteContext& ctx) {
        PlayerProfile& p = ctx.Player();
        if (p.resurrection <= 0) throw Refusal(ReplyCode::NotEnough, "No revive coins");
        --p.resurrection;
        return ReplyBuild::Empty();
    });
}
