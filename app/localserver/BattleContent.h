// What the shipped tables say a battle can hold, so the local server judges a
// battle end by the same content the client plays: the gold-challenge and
// elite levels of static_level_data (when each opens, the gold-challenge coin
// tiers, the completion reward), and how many enemies and bosses a level's
// waves can put on the field (the wave scripts, spawn paths and boss-rush
// rounds). Read once; when a table cannot be read the server falls back to a
// small built-in set and says so on the log.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class BattleContent {
public:
    static constexpr int32_t kMain = 1, kGold = 2, kElite = 3;

    // A gold-challenge or elite level.
    struct ModeLevel {
        int32_t level = 0;
        int32_t unlockLevel = 0;                          // the main level whose clearing opens it
        std::vector<std::pair<int32_t, int32_t>> tiers;  // gold challenge: (kills, coins), ascending
        int32_t rewardId = 0;                            // the completion reward (static_reward_data)
    };
    // The counters of a completion reward that the info panel shows.
    struct Completion {
        int32_t diamond = 0;
        int32_t gene = 0;
        int32_t blackKey = 0;
    };

    static const BattleContent& Get();

    // The gold-challenge (kGold) or elite (kElite) levels in table order.
    const std::vector<ModeLevel>& Levels(int32_t kind) const { return kind == kGold ? gold_ : elite_; }
    const ModeLevel* Find(int32_t kind, int32_t level) const;
    Completion CompletionReward(int32_t rewardId) const;

    // The most enemies (normal, special and elite) a battle of the level can
    // count as killed after `seconds`: what the waves begun by then spawn,
    // overshoot of a budget included, plus one more wave for a battle resumed
    // mid-wave, plus what keeps coming for as long as a boss or a round lasts.
    // A wave begins at the earliest once the timed waves before it have run
    // their time (a boss wave stops the clock, so it adds none).
    int64_t MostKills(int32_t kind, int32_t level, int64_t seconds) const;
    // The bosses of the boss waves begun after `seconds`; 0 for a level it does not know.
    int32_t MostBosses(int32_t kind, int32_t level, int64_t seconds) const;
    // The earliest a battle of the level can be won: its last boss wave
    // begun, or, without boss waves, every wave's time run. 0 where the
    // script says nothing of time (the boss rushes) or is not known.
    int64_t EarliestWin(int32_t kind, int32_t level) const;

    // The equipment a main level's first win brings, and the blueprints of
    // its paper: the level's turn through the equipment rows of
    // static_gear_data that have blueprints (slots 2 to 6).
    struct FirstWinGear {
        std::string itemId;
        int32_t slot = 0;
        int32_t paper = 0;  // the blueprint slot
    };
    FirstWinGear FirstWin(int32_t level) const;

    // Coins of a gold challenge for `kills`: the highest tier reached, or
    // the first tier's coins per kill below it.
    static int64_t TierCoins(const ModeLevel& level, int64_t kills);

    // What one level's waves can hold.
    struct Waves {
        int64_t enemies = 0;
        int64_t largestWave = 0;
        int32_t bosses = 0;
        double repeatPerSecond = 0;  // enemies that keep coming while a boss or a round lasts
        // A wave script's waves: the earliest second each begins, its enemies
        // (0 for a boss wave) and whether it is a boss wave. Empty where the
        // script has no timing, and then the totals above bound any time.
        struct Timed {
            int64_t begins = 0;
            int64_t enemies = 0;
            bool boss = false;
            bool operator==(const Timed&) const = default;
        };
        std::vector<Timed> timeline;
        int64_t earliestWin = 0;
    };

private:
    BattleContent();
    void LoadModeLevels();
    void LoadRewards();
    void LoadWaves();
    void LoadGear();
    const Waves* WavesOf(int32_t kind, int32_t level) const;

    std::vector<ModeLevel> gold_, elite_;
    std::vector<std::pair<int32_t, Completion>> rewards_;
    std::vector<FirstWinGear> gear_;
    std::vector<Waves> main_, goldWaves_, eliteWaves_;  // by level, from 1
};
