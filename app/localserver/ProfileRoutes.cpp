/*
 * Registers three routes that change a player's own name, avatar and unlocked systems. Each
 * handler checks its fields before it changes anything and throws a Refusal on a bad one. A name
 * or avatar is set on the profile held by the context and saved by the dispatcher after the
 * handler returns, while an unlock goes to the store at once as a mark.
 */
#include "app/localserver/ProfileRoutes.h"

#include "app/localserver/PlayerRules.h"
#include "app/localserver/Refusal.h"
#include "app/localserver/ReplyBuild.h"
#include "app/localserver/ReplyCode.h"

#include <algorithm>
#include <string>

namespace {

// Counted in bytes, not characters: 48 bytes hold 16 characters of three bytes.
constexpr std::size_t kMaxNickBytes = 48;
// What a new name costs; the client takes the same from its own count.
constexpr int32_t kRenameGems = 100;
constexpr int32_t kMaxSystemId = 1000;

bool HasControlCharacters(const std::string& text) {
    // Without the cast, a signed char makes UTF-8 bytes from 0x80 up negative, and they would pass
    // for control characters.
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

}  // namespace

void ProfileRoutes::Register(RouteTable& routes) {
    using Access = RouteTable::Access;

    routes.Add("renameNickname", Access::Player, [](RouteContext& ctx) {
        const std::string nickname = ctx.Text("nickname");
        if (nickname.empty() || nickname.size() > kMaxNickBytes || HasControlCharacters(nickname))
            throw Refusal(ReplyCode::BadField, "Bad nickname");
        PlayerRules::Pay(ctx.Player(), 0, kRenameGems);
        ctx.Player().nickName = nickname;
        return ReplyBuild::Empty();
    });

    routes.Add("alterAvatar", Access::Player, [](RouteContext& ctx) {
        const std::string id = ctx.Text("id");
        if (id.empty() || id.size() > 32 || HasControlCharacters(id)) throw Refusal(ReplyCode::BadField, "Bad avatar");
        ctx.Player().avatar = id;
        return ReplyBuild::Empty();
    });

    // Unlocking twice keeps one entry.
    routes.Add("unlockSystem", Access::Player, [](RouteContext& ctx) {
        const int32_t id = ctx.IntIn("id", 1, kMaxSystemId);
        // The id is at least 1, so the stored value differs from the 0 that an absent mark reads
        // as.
        ctx.SetMark("system", std::to_string(id), id);
        return ReplyBuild::Empty();
    });
}
