// The few config tables the local server follows, so that the ids it sends are
// the rows the client looks up: the missions (daily, weekly, achievements and
// the seven-day tasks), the shop's daily goods, the sign-in boxes and novice
// days, the growth fund's levels, the artifacts with their missions, the
// energy period, the level-up costs and the level caps of each quality. Read once from the packed
// tables into the server's own copies; when they cannot be read the server
// falls back to a small built-in set and says so on the log.
#pragma once

#include "core/tables/Template/static_product_data.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ServerTables {
public:
    // Mission types of the table: 1 daily, 2 weekly, 3 achievement, 4 seven-day task.
    struct Mission {
        int32_t taskId = 0;
        int32_t type = 0;
        int32_t targetType = 0;
        int32_t target = 0;
        int32_t points = 0;     // daily, weekly or seven-day points its claim earns
        int32_t unlockDay = 0;  // seven-day tasks: the day 1..7
        int32_t position = 0;   // seven-day tasks: 1-based place within the day
        int32_t reward = 0;     // achievements and seven-day tasks: the static_reward_data id a claim pays
        int32_t group = 0;      // achievements: the chain
    };
    // One reward row of a record box: the reward table's kind (1 item, 2
    // equipment, 3 hero), item id, amount and quality.
    struct BoxReward {
        int32_t itemType = 0;
        std::string itemId;
        int32_t amount = 0;
        int32_t quality = 0;
    };

    // A daily offer: its limits, its price (`costNum` of item `costId`: 3
    // coins, 2 gems) and what it gives (its reward group, as the cell shows it).
    struct Goods {
        int32_t productId = 0;
        int32_t freeTimes = 0;
        int32_t adTimes = 0;
        int32_t paidTimes = 0;
        int32_t costNum = 0;
        int32_t costId = 2;
        std::vector<BoxReward> rewards;
    };

    // A draw box: daily free and ad draws, gem prices, draws to the guaranteed hero
    // (and, for the gem box, to the guaranteed equipment).
    struct Box {
        int32_t id = 0;
        int32_t freeTimes = 0;
        int32_t adTimes = 0;
        int32_t oneCost = 0;
        int32_t tenCost = 0;
        int32_t guarantee = 10;
        int32_t gearGuarantee = 10;
    };
    // A coin pack: daily free and ad claims, its gem price and the hours of
    // patrol income it gives.
    struct GoldPack {
        int32_t id = 0;
        int32_t freeTimes = 0;
        int32_t adTimes = 0;
        int32_t gemCost = 0;
        int32_t rewardHours = 1;
    };

    // An artifact's mission at a level: what it counts and how far.
    struct Goal {
        int32_t targetType = 0;
        int32_t target = 0;
    };

    // The cost of the step from a level to the next: coins and blueprints
    // (equipment) or exp bottles (heroes).
    struct LevelCost {
        int32_t gold = 0;
        int32_t amount = 0;
    };

    // A points track's boxes: thresholds and the reward ids they pay, in order.
    struct ActiveBoxes {
        std::vector<int32_t> points;
        std::vector<int32_t> rewards;
    };

    static const ServerTables& Get();

    std::vector<Mission> MissionsOfType(int32_t type) const;
    const Mission* FindMission(int32_t taskId) const;
    // static_mission_reward row `row`: 1 daily, 2 weekly, 3 the seven-day tasks.
    const ActiveBoxes& ActiveTrack(int32_t row) const;
    const std::vector<Goods>& DailyGoods() const { return goods_; }
    const std::vector<Box>& Boxes() const { return boxes_; }
    const std::vector<GoldPack>& GoldPacks() const { return goldPacks_; }
    int32_t MainLevelCount() const { return int32_t(levelCosts_.size()); }
    // The energy a main level costs (the level's own cost as the client shows it).
    int32_t LevelEnergyCost(int32_t level) const;
    // Cumulative sign-in days that open a box, in order.
    const std::vector<int32_t>& CumulativeDays() const { return cumulativeDays_; }
    int32_t NoviceSignInDays() const { return noviceDays_; }
    // Main levels cleared that reach each growth-fund level, in order.
    const std::vector<int32_t>& FundLevels() const { return fundLevels_; }
    const std::vector<std::string>& ArtifactIds() const { return artifactIds_; }
    // The goal that raises an artifact from `level` to the next (the next
    // level's mission); nothing past the highest level.
    std::optional<Goal> ArtifactGoal(const std::string& id, int32_t level) const;
    // The time one energy takes to come back: the whole minutes of config value "2",
    // as the client counts it down.
    int64_t EnergyPeriodMs() const { return energyPeriodMs_; }
    // Energy bought: config values "12" (for gems), "13" (for an ad) and "14"
    // (the gem price), as the client adds and takes them itself.
    int32_t EnergyForGems() const { return energyForGems_; }
    int32_t EnergyForAd() const { return energyForAd_; }
    int32_t EnergyGemPrice() const { return energyGemPrice_; }
    // Patrol coins a minute at main level `level`: the first award level row
    // of the level, as the client's gold pack cell reads it; 0 for none.
    int32_t GoldPerMin(int32_t level) const;
    // The reward rows of record box `box` (1..3) of main level `level`, in
    // row order, as the client's box cell and preview show them; none when
    // the tables have no row for it.
    const std::vector<BoxReward>& LevelBoxRewards(int32_t level, int32_t box) const;
    // The rows of reward group `rewardId` of the reward table, in row order;
    // none for a group the table does not have.
    const std::vector<BoxReward>& RewardRows(int32_t rewardId) const;
    // The reward group of the product row of that ProductId and ProductType; 0 for none.
    int32_t ProductReward(int32_t productId, int32_t productType) const;
    // The gems of the gem pack whose ProductId is `productId`; 0 for none.
    int32_t GemPackDiamonds(int32_t productId) const;
    // The reward groups of sign-in day `day` (daily row, cumulative box of
    // that day, novice row); 0 when the table has none.
    int32_t DailySignInReward(int32_t row) const;
    int32_t CumulativeSignInReward(int32_t day) const;
    int32_t NoviceSignInReward(int32_t day) const;
    // Experience that passes account level lv; 0 when the table has no row
    // for it (or a row of no experience): the level is the last one.
    int32_t AccountExp(int32_t lv) const;
    // The step from `level` to the next: the gear paper row (equipment) or the
    // hero upgrade row (heroes) whose row id is the level; none without a row.
    std::optional<LevelCost> UpgradeCost(bool hero, int32_t level) const;
    // Highest level of an item of slot `code` (1 for heroes) and quality; 0
    // for a quality the tables do not know.
    int32_t LevelCap(int32_t code, int32_t quality) const;
    // The quality after `quality` for slot `code`, in the tables' order; 0 past
    // the highest or for an unknown quality.
    int32_t NextQuality(int32_t code, int32_t quality) const;

    // The static_product_data rows, in table order; empty when it was not read.
    const std::vector<Template::static_product_data>& Products() const { return products_; }

private:
    ServerTables();
    void LoadMissions();
    void LoadGoods();
    void LoadShop();
    void LoadLevels();
    void LoadActiveTracks();
    void LoadSignIns();
    void LoadFund();
    void LoadArtifacts();
    void LoadConfig();
    void LoadLevelBoxes();
    void LoadAccountLevels();
    void LoadUpgrades();

    std::vector<Mission> missions_;
    std::vector<Goods> goods_;
    std::vector<Box> boxes_;
    std::vector<GoldPack> goldPacks_;
    std::vector<int32_t> levelCosts_;       // by main level, from 1
    std::map<int32_t, Goal> missionGoals_;  // every mission row by task id
    std::vector<int32_t> cumulativeDays_;
    int32_t energyForGems_ = 30, energyForAd_ = 10, energyGemPrice_ = 50;
    std::map<int32_t, int32_t> goldPerMin_;  // main level -> coins a minute
    int32_t noviceDays_ = 7;
    std::vector<int32_t> fundLevels_;
    std::vector<std::string> artifactIds_;
    std::map<std::pair<std::string, int32_t>, int32_t> artifactMissions_;  // (id, level) -> mission
    int64_t energyPeriodMs_ = 6 * 60 * 1000;
    std::map<int32_t, ActiveBoxes> activeTracks_;                               // mission reward row -> boxes
    std::map<std::pair<int32_t, int32_t>, std::vector<BoxReward>> boxRewards_;  // (level, box) -> rows
    std::map<int32_t, std::vector<BoxReward>> rewardGroups_;                    // reward id -> rows
    std::vector<Template::static_product_data> products_;                         // table order
    std::map<std::pair<int32_t, int32_t>, int32_t> productRewards_;             // (ProductId, type) -> reward id
    std::map<int32_t, int32_t> gemPacks_;                                       // ProductId -> gems
    std::map<int32_t, int32_t> dailySignIn_, cumulativeSignIn_, noviceSignIn_;  // row / day -> reward id
    std::map<int32_t, int32_t> accountExp_;                                     // level -> exp to pass it
    std::map<int32_t, LevelCost> gearCosts_;                                    // level -> step cost
    std::map<int32_t, LevelCost> heroCosts_;
    std::map<std::pair<int32_t, int32_t>, int32_t> levelCaps_;  // (slot, quality) -> cap
};
