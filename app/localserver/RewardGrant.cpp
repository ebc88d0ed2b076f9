/*
 * Applies rewards to a player and collects what the reply must report about them. Counter grants
 * change the profile in memory, which the caller has to save, while heroes, gear and stacks are
 * written to the store at once and listed through Changed. Row translates a reward table row into
 * one of these grants, and Record hands out the collected result. The object holds references to
 * the store and the profile, so both must outlive it.
 */
#include "app/localserver/RewardGrant.h"

#include "app/localserver/PlayerRules.h"
#include "core/player/SaturatingAdd.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <cstdlib>
#include <map>

#include <memory>
#include <vector>

RewardGrant::RewardGrant(PlayerStore& store, PlayerProfile& player) : store_(store), player_(player) {
    // Created up front because Changed, Empty and Record use the list without a null check.
    reward_.backpack = std::make_shared<std::vector<eng::Shared<Backpack>>>();
}

RewardGrant& RewardGrant::Gold(int32_t amount) {
    // The profile gets the new total, the reply the sum of the grants: with 500 gold, grants of
    // 100 and 50 leave the player 650 and the reward 150.
    player_.gold = SaturatingAdd(player_.gold, amount);
    reward_.gold = SaturatingAdd(reward_.gold, amount);
    return *this;
}

RewardGrant& RewardGrant::Diamond(int32_t amount) {
    player_.diamond = SaturatingAdd(player_.diamond, amount);
    reward_.diamond = SaturatingAdd(reward_.diamond, amount);
    return *this;
}

RewardGrant& RewardGrant::Energy(int32_t amount) {
    // No energy cap is applied here, so a grant can lift the player above it.
    player_.energy = SaturatingAdd(player_.energy, amount);
    reward_.energy = SaturatingAdd(reward_.energy, amount);
    return *this;
}

RewardGrant& RewardGrant::Exp(int32_t amount) {
    // Goes through PlayerRules instead of a plain sum on the profile; the reply still carries the
    // amount as given.
    PlayerRules::AddExp(player_, amount);
    reward_.exp = SaturatingAdd(reward_.exp, amount);
    return *this;
}

RewardGrant& RewardGrant::Resurrection(int32_t amount) {
    player_.resurrection = SaturatingAdd(player_.resurrection, amount);
    reward_.resurrection = SaturatingAdd(reward_.resurrection, amount);
    return *this;
}

RewardGrant& RewardGrant::Gene(int32_t amount) {
    player_.gene = SaturatingAdd(player_.gene, amount);
    reward_.gene = SaturatingAdd(reward_.gene, amount);
    return *this;
}

RewardGrant& RewardGrant::WhiteKey(int32_t amount) {
    player_.whiteKey = SaturatingAdd(player_.whiteKey, amount);
    reward_.whiteSheepKey = SaturatingAdd(reward_.whiteSheepKey, amount);
    return *this;
}

RewardGrant& RewardGrant::BlackKey(int32_t amount) {
    player_.blackKey = SaturatingAdd(player_.blackKey, amount);
    reward_.blackSheepKey = SaturatingAdd(reward_.blackSheepKey, amount);
    return *this;
}

Backpack RewardGrant::Hero(const std::string& itemId, int32_t quality) {
    for (Backpack& owned : store_.Items(player_.uid)) {
        if (owned.type == 1 && owned.itemId == itemId) {
            // Only the count grows. The quality passed in matters for a new hero alone; an owned
            // one keeps its own.
            owned.amount = SaturatingAdd(owned.amount, 1);
            store_.SaveItem(player_.uid, owned);
            Changed(owned);
            return owned;
        }
    }
    Backpack hero;
    hero.itemId = itemId;
    hero.type = 1;
    hero.subtype = 1;
    // Accepts both scales: 3 becomes 30, while 41 stays 41.
    hero.quality = PlayerStore::QualityTypeOf(quality);
    hero.lv = 1;
    hero.amount = 1;
    hero.status = 1;
    // The returned record carries the id the store assigned. Changed matches entries by id, so it
    // must get this one and not the record built above.
    hero = store_.AddItem(player_.uid, hero);
    Changed(hero);
    return hero;
}

// Unlike heroes, gear is not merged: each call adds a record, even for an itemId already owned.
Backpack RewardGrant::Gear(const std::string& itemId, int32_t slot, int32_t quality) {
    Backpack gear;
    gear.itemId = itemId;
    gear.type = 2;
    gear.subtype = slot;
    gear.quality = PlayerStore::QualityTypeOf(quality);
    gear.lv = 1;
    gear.amount = 1;
    gear.status = 1;
    gear = store_.AddItem(player_.uid, gear);
    Changed(gear);
    return gear;
}

Backpack RewardGrant::Blueprints(int32_t slot, int32_t amount) { return AddToStack(3, slot, amount); }

Backpack RewardGrant::ExpBottles(int32_t amount) { return AddToStack(4, 0, amount); }

Backpack RewardGrant::AddToStack(int32_t type, int32_t subtype, int32_t amount) {
    Backpack stack = store_.Stack(player_.uid, type, subtype);
    stack.amount = SaturatingAdd(stack.amount, amount);
    store_.SaveItem(player_.uid, stack);
    // A stack of 5 given 3 and then 2 ends as one entry with amount 10, because both calls list
    // the same id.
    Changed(stack);
    return stack;
}

void RewardGrant::Changed(const Backpack& entry) {
    // One entry per item: a later change of the same item replaces the earlier one.
    for (auto& listed : *reward_.backpack) {
        if (listed->id == entry.id) {
            *listed = entry;
            return;
        }
    }
    // Stores a copy, so the caller may go on changing its own record.
    reward_.backpack->push_back(std::make_shared<Backpack>(entry));
}

void RewardGrant::ListWholeBackpack() {
    // The entries so far can go: the grants above save an item before listing it, so it comes back
    // from the store.
    reward_.backpack->clear();
    for (const Backpack& owned : store_.Items(player_.uid))
        reward_.backpack->push_back(std::make_shared<Backpack>(owned));
}

eng::Shared<Reward> RewardGrant::Record() const {
    auto copy = std::make_shared<Reward>(reward_);
    // Copying Reward copies only the pointer to the list. The new list keeps later additions and
    // clears out of a record already handed out.
    copy->backpack = std::make_shared<std::vector<eng::Shared<Backpack>>>(*reward_.backpack);
    return copy;
}

bool RewardGrant::Empty() const {
    return reward_.gold == 0 && reward_.diamond == 0 && reward_.energy == 0 && reward_.exp == 0 &&
           reward_.resurrection == 0 && reward_.gene == 0 && reward_.whiteSheepKey == 0 && reward_.blackSheepKey == 0 &&
           reward_.backpack->empty();
}

void RewardGrant::Row(int32_t itemType, const std::string& itemId, int32_t amount, int32_t quality) {
    using Counter = RewardGrant& (RewardGrant::*)(int32_t);
    // Keyed by the item id of a kind 1 row, not by the row's kind: item 3 is gold, while kind 3 is
    // a hero.
    static const std::map<int32_t, Counter> kCounters = {{2, &RewardGrant::Diamond},   {3, &RewardGrant::Gold},
                                                         {4, &RewardGrant::Gene},      {11, &RewardGrant::Resurrection},
                                                         {12, &RewardGrant::WhiteKey}, {13, &RewardGrant::BlackKey},
                                                         {14, &RewardGrant::Exp},      {15, &RewardGrant::Energy}};
    constexpr int32_t kItemRow = 1, kHeroRow = 3;
    constexpr int32_t kExpBottle = 5, kFirstBlueprint = 6, kLastBlueprint = 10;  // blueprints of slots 2 to 6
    // atoi gives 0 for text that is no number, and other kinds get 0 directly. No branch below
    // takes 0, so such a row ends in the warning.
    const int32_t id = itemType == kItemRow ? std::atoi(itemId.c_str()) : 0;
    if (itemType == kHeroRow) {
        Hero(itemId, quality);
    } else if (const auto counter = kCounters.find(id); counter != kCounters.end()) {
        (this->*counter->second)(amount);
    } else if (id == kExpBottle) {
        ExpBottles(amount);
    } else if (id >= kFirstBlueprint && id <= kLastBlueprint) {
        // Item 6 is the blueprint of slot 2, and item 10 that of slot 6.
        Blueprints(id - kFirstBlueprint + 2, amount);
    } else {
        eng::Log::Warn(fmt::format("localserver: reward of kind {} item {} not given", itemType, itemId));
    }
}
