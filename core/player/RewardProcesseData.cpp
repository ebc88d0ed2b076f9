/*
 * Folds a list of rewards into a newly made one, leaving the input rewards unchanged; counts are
 * summed and item lists are joined without merging equal items.
 */
#include "core/player/RewardProcesseData.h"

#include "core/player/SaturatingAdd.h"

eng::Shared<Reward> RewardProcesseData::GetAllReward(const std::vector<eng::Shared<Reward>>& rewards) {
    auto all = std::make_shared<Reward>();
    // Created up front so that callers get an empty list, not null, when no reward brings items.
    all->backpack = std::make_shared<std::vector<eng::Shared<Backpack>>>();
    for (const auto& reward : rewards) {
        if (!reward) continue;
        // Gold of 2147483000 plus 1000 stays at 2147483647 instead of turning negative.
        all->gold = SaturatingAdd(all->gold, reward->gold);
        all->diamond = SaturatingAdd(all->diamond, reward->diamond);
        all->energy = SaturatingAdd(all->energy, reward->energy);
        all->exp = SaturatingAdd(all->exp, reward->exp);
        all->resurrection = SaturatingAdd(all->resurrection, reward->resurrection);
        all->gene = SaturatingAdd(all->gene, reward->gene);
        all->whiteSheepKey = SaturatingAdd(all->whiteSheepKey, reward->whiteSheepKey);
        all->blackSheepKey = SaturatingAdd(all->blackSheepKey, reward->blackSheepKey);
        if (reward->backpack)
            all->backpack->insert(all->backpack->end(), reward->backpack->begin(), reward->backpack->end());
    }
    return all;
}
