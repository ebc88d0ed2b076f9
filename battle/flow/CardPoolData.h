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
    // Without a type list: Add(type, item); else Add(t, item) for every t in order.
    static void AddCard(int type, const std::shared_ptr<LvupItem>& item, const std::vector<int>* types);
    static void AddCards(int type, const std::vector<std::shared_ptr<LvupItem>>& items, const std::vector<int>* types);
    // Removes the first entry with the id from RewardList, then from LvupList.
    static void RemoveFullLv(const std::string& id);
    // 0: every unowned weapon leaves LvupList; 1: every unowned passive card.
    static void RemoveWhenFull(int kind);

    // Evolution matches: whether the hero owns the passive card a weapon's
    // evolution needs; the owned weapons a passive card evolves, each + "|".
    static bool HasBuffMatch(const std::string& weaponId);
    static std::string HasWeaponMatch(const std::string& buffId);
};
