// What a route handler sees of one request: its form fields (read with checks
// that refuse missing or malformed values), the store, the time, the logged-in
// player and the reward being granted. One per request, inside its transaction.
#pragma once

#include "app/localserver/PlayerProfile.h"
#include "app/localserver/PlayerStore.h"
#include "app/localserver/RewardGrant.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class RouteContext {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    RouteContext(Fields fields, PlayerStore& store, int64_t now);

    // A required decimal int32 field (Refusal MissingField or BadField).
    int32_t Int(std::string_view name) const;
    // The same, also refused outside [min, max].
    int32_t IntIn(std::string_view name, int32_t min, int32_t max) const;
    std::optional<int32_t> OptInt(std::string_view name) const;
    // A required UTF-8 text field.
    std::string Text(std::string_view name) const;
    std::optional<std::string> OptText(std::string_view name) const;

    PlayerStore& Store() { return store_; }
    int64_t Now() const { return now_; }
    int64_t Day() const;
    int64_t Week() const;

    void SetPlayer(PlayerProfile player);
    bool HasPlayer() const { return player_ != nullptr; }
    PlayerProfile& Player();
    int64_t Uid() { return Player().uid; }
    RewardGrant& Grant();

    // The player's marks (see PlayerStore).
    int64_t Mark(const std::string& family, const std::string& key, int64_t fallback = 0);
    void SetMark(const std::string& family, const std::string& key, int64_t value);
    // Marks a one-time claim taken; Refusal AlreadyDone when it was taken before.
    void ClaimOnce(const std::string& family, const std::string& key);
    // Counts one use of something limited per period; Refusal NotAvailable past the limit.
    void UseLimited(const std::string& name, int64_t period, int32_t limit);
    int32_t UsesLeft(const std::string& name, int64_t period, int32_t limit);

private:
    const std::string* Find(std::string_view name) const;

    Fields fields_;
    PlayerStore& store_;
    int64_t now_;
    std::unique_ptr<PlayerProfile> player_;
    std::unique_ptr<RewardGrant> grant_;
};
