#include "battle/flow/CardPoolData.h"

std::vector<std::shared_ptr<LvupItem>> CardPoolData::RewardList;
std::vector<std::shared_ptr<LvupItem>> CardPoolData::LvupList;

void CardPoolData::ClearList() {
    RewardList.clear();
    LvupList.clear();
}

void CardPoolData::InitList() {}

void CardPoolData::Add(int type, const std::shared_ptr<LvupItem>& item) {
    if (type == 0 || type == 1) RewardList.push_back(item);
    if (type == 0 || type == 2) LvupList.push_back(item);
}
