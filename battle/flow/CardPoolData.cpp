#include "battle/flow/CardPoolData.h"

#include "battle/flow/HeroManager.h"
#include "core/player/PlayerData.h"

std::vector<std::shared_ptr<LvupItem>> CardPoolData::RewardList;
std::vector<std::shared_ptr<LvupItem>> CardPoolData::LvupList;

namespace {

constexpr std::size_t kMaxPerKind = 6;

using Cards = std::vector<std::shared_ptr<LvupItem>>;

std::shared_ptr<LvupItem> Entry(const LvupItem& card) { return std::make_shared<LvupItem>(card.WeaponID, card.Lv, 0); }

// The worn artifacts of one kind ('W' or 'F') against the owned cards of that kind.
void AddWorn(char kind, const Cards& owned, int topLevel) {
    for (const Treasure& worn : PlayerData::NowUseTreasure) {
        if (worn.charId.empty() || worn.charId[0] != kind) continue;
        bool found = false;
        for (const auto& card : owned) {
            if (card->WeaponID != worn.charId) continue;
            found = true;
            if (card->Lv != topLevel) CardPoolData::Add(2, Entry(*card));
        }
        if (!found && owned.size() != kMaxPerKind)
            CardPoolData::Add(2, std::make_shared<LvupItem>(worn.charId, 0, 0));
    }
}

}  // namespace

void CardPoolData::ClearList() {
    RewardList.clear();
    LvupList.clear();
}

void CardPoolData::InitList() {
    const HeroManager* hero = HeroManager::Instance.Get();
    static const Cards kNone;
    const Cards& weapons = hero ? hero->HeroWeapons : kNone;
    const Cards& buffs = hero ? hero->HeroBuffs : kNone;
    for (const auto& card : weapons)
        if (card->Lv != 6) Add(1, Entry(*card));
    for (const auto& card : buffs)
        if (card->Lv != 5) Add(1, Entry(*card));
    for (const auto& card : weapons)
        if (!card->WeaponID.empty() && card->WeaponID[0] == 'J' && card->Lv != 6) Add(2, Entry(*card));
    AddWorn('W', weapons, 6);
    AddWorn('F', buffs, 5);
}

void CardPoolData::Add(int type, const std::shared_ptr<LvupItem>& item) {
    if (type == 0 || type == 1) RewardList.push_back(item);
    if (type == 0 || type == 2) LvupList.push_back(item);
}
