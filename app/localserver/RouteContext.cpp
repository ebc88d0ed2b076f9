/*
 * Gives a route handler checked access to the request's fields, the player, the rewards and the
 * marks. The field readers throw a Refusal for missing or malformed input, so a handler can use
 * what they return directly. The player must be set before Player, Grant or the mark methods are
 * used. ClaimOnce and UseLimited build on Mark and SetMark, and hold only together with the
 * transaction the dispatcher runs around the handler.
 */
#include "app/localserver/RouteContext.h"

#include "app/localserver/PlayerRules.h"
#include "app/localserver/Refusal.h"
#include "app/localserver/ReplyCode.h"

#include <algorithm>
#include <charconv>

namespace {

// Strict: no overlong forms, no surrogates (U+D800..U+DFFF), nothing past
// U+10FFFF. The lead byte fixes the range of the byte after it.
bool IsUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra = 0;
        unsigned char low = 0x80, high = 0xBF;
        // C0 and C1 are left out because they could only start overlong forms of ASCII.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            // E0 80 80 would be an overlong U+0000, so the second byte starts at A0 here. After ED
            // it ends at 9F, since ED A0 80 would be the surrogate U+D800.
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            // F0 90 80 80 is U+10000, the first code point that needs four bytes; F4 8F BF BF is
            // U+10FFFF, the last one allowed.
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // Comes before the bytes that follow are read: text cut off after a lead byte C3 has 1
        // byte left where 2 are needed.
        if (s.size() - i < extra + 1) return false;
        const auto second = static_cast<unsigned char>(s[i + 1]);
        if (second < low || second > high) return false;
        for (std::size_t k = 2; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

RouteContext::RouteContext(Fields fields, PlayerStore& store, int64_t now)
    : fields_(std::move(fields)), store_(store), now_(now) {}

const std::string* RouteContext::Find(std::string_view name) const {
    // The first field of that name wins. The pointer leads into fields_, so it is good only as
    // long as the context.
    for (const auto& [key, value] : fields_)
        if (key == name) return &value;
    return nullptr;
}

std::optional<int32_t> RouteContext::OptInt(std::string_view name) const {
    const std::string* text = Find(name);
    if (!text) return std::nullopt;
    int32_t value = 0;
    const char* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, value);
    // An absent field gives nullopt, but one that is present must parse in full: "", "+5", " 5",
    // "12.5" and 2147483648 are all refused.
    if (text->empty() || ec != std::errc() || ptr != end)
        throw Refusal(ReplyCode::BadField, "Field " + std::string(name) + " must be a whole number");
    return value;
}

int32_t RouteContext::Int(std::string_view name) const {
    if (auto value = OptInt(name)) return *value;
    throw Refusal(ReplyCode::MissingField, "Missing field " + std::string(name));
}

int32_t RouteContext::IntIn(std::string_view name, int32_t min, int32_t max) const {
    const int32_t value = Int(name);
    if (value < min || value > max) throw Refusal(ReplyCode::BadField, "Field " + std::string(name) + " out of range");
    return value;
}

std::optional<std::string> RouteContext::OptText(std::string_view name) const {
    const std::string* text = Find(name);
    if (!text) return std::nullopt;
    // Handlers thus get only text that can go into a JSON reply unaltered.
    if (!IsUtf8(*text)) throw Refusal(ReplyCode::BadField, "Field " + std::string(name) + " is not UTF-8");
    return *text;
}

std::string RouteContext::Text(std::string_view name) const {
    if (auto value = OptText(name)) return *value;
    throw Refusal(ReplyCode::MissingField, "Missing field " + std::string(name));
}

int64_t RouteContext::Day() const { return PlayerRules::DayOf(now_); }

int64_t RouteContext::Week() const { return PlayerRules::WeekOf(now_); }

void RouteContext::SetPlayer(PlayerProfile player) {
    player_ = std::make_unique<PlayerProfile>(std::move(player));
    // The old grant refers to the profile just replaced, so it must go; the next Grant call makes
    // one for the new player.
    grant_.reset();
}

PlayerProfile& RouteContext::Player() {
    if (!player_) throw Refusal(ReplyCode::NotLoggedIn, "Not logged in");
    return *player_;
}

RewardGrant& RouteContext::Grant() {
    // Made on first use and then shared, so all rewards of one request end up in one record.
    // Without a player, Player() throws before anything is made.
    if (!grant_) grant_ = std::make_unique<RewardGrant>(store_, Player());
    return *grant_;
}

int64_t RouteContext::Mark(const std::string& family, const std::string& key, int64_t fallback) {
    return store_.Mark(Uid(), family, key, fallback);
}

void RouteContext::SetMark(const std::string& family, const std::string& key, int64_t value) {
    store_.SetMark(Uid(), family, key, value);
}

void RouteContext::ClaimOnce(const std::string& family, const std::string& key) {
    // Any value but 0 counts as claimed. If the handler refuses later on, the rollback takes the
    // mark back as well.
    if (Mark(family, key) != 0) throw Refusal(ReplyCode::AlreadyDone, "Already claimed");
    SetMark(family, key, 1);
}

void RouteContext::UseLimited(const std::string& name, int64_t period, int32_t limit) {
    // The period is part of the key, so "x@100" is followed by "x@101" and the count starts at 0
    // without a reset.
    const std::string key = name + "@" + std::to_string(period);
    const int64_t used = Mark("uses", key);
    // With a limit of 3, counts 0, 1 and 2 pass and 3 is refused.
    if (used >= limit) throw Refusal(ReplyCode::NotAvailable, "No more today");
    SetMark("uses", key, used + 1);
}

int32_t RouteContext::UsesLeft(const std::string& name, int64_t period, int32_t limit) {
    // Must build the same key as UseLimited, or it would read another counter.
    const int64_t used = Mark("uses", name + "@" + std::to_string(period));
    // Stops at 0 when more was used than the limit passed now: limit 3 with 5 used gives 0, not
    // -2.
    return int32_t(std::max<int64_t>(0, limit - used));
}
