// Builds a reply's Reward while applying it to the player: each grant changes
// the stored state and adds to the counters or backpack entries that the reply
// carries. Blueprint and exp-bottle entries carry the new total of the stack,
// as the client expects. Every counter stops at the 32-bit limits instead of
// wrapping.
#pragma once

#include "app/localserver/PlayerProfile.h"
#include "app/localserver/PlayerStore.h"
#include "core/records/ReplyCommon.h"

#include <cstdint>
#include <string>

class RewardGrant {
public:
    RewardGrant(PlayerStore& store, PlayerProfile& player);

    RewardGrant& Gold(int32_t amount);
    RewardGrant& Diamond(int32_t amount);
    RewardGrant& Energy(int32_t amount);
    RewardGrant& Exp(int32_t amount);
    RewardGrant& Resurrection(int32_t amount);
    RewardGrant& Gene(int32_t amount);
    RewardGrant& WhiteKey(int32_t amount);
    RewardGrant& BlackKey(int32_t amount);

    // Qualities are QualityType values (10..62). A hero already owned gains
    // one in count instead of a second record.
    Backpack Hero(const std::string& itemId, int32_t quality);
    Backpack Gear(const std::string& itemId, int32_t slot, int32_t quality);
    Backpack Blueprints(int32_t slot, int32_t amount);
    Backpack ExpBottles(int32_t amount);
    // One reward table row (kind 1 an item by its id, 3 a hero). A piece of
    // equipment names no slot there, so it is not given (logged).
    void Row(int32_t itemType, const std::string& itemId, int32_t amount, int32_t quality);
    // Lists an entry that changed for another reason (an upgrade, a merge).
    void Changed(const Backpack& entry);

    // The backpack list becomes every owned item: for the replies whose list
    // the client moves into its login cache.
    void ListWholeBackpack();

    // The reward as sent (a fresh copy each call; the list is always present).
    eng::Shared<Reward> Record() const;
    bool Empty() const;

private:
    Backpack AddToStack(int32_t type, int32_t subtype, int32_t amount);

    PlayerStore& store_;
    PlayerProfile& player_;
    Reward reward_;
};
