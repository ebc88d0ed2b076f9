// CardPoolData: the two card pools of the running battle: what the level-up
// draw may offer (LvupList) and what the reward wheel may upgrade (RewardList).
// The battle's start refills them from the hero's cards and the worn artifacts.
#pragma once

#include "battle/flow/LvupItem.h"

#include <memory>
#include <string>
#include <vector>

class CardPoolData {
public:
    static std::vector<std::shared_ptr<LvupItem>> RewardList;
    static std::vector<std::shared_ptr<LvupItem>> LvupList;

    static void ClearList();
    // Appends the battle's starting entries; it does not clear first.
    static void InitList();
    // 0: both pools, 1: RewardList, 2: LvupList; other types nothing.
    static void Add(int type, const std::shared_ptr<LvupItem>& item);
};
