/*
 * Registers the account requests, among them two kinds of login, as handlers that check their
 * fields first and then answer from the player's state. Both logins pass through
 * AccountService::Login, which must run before LoginReply because the reply is built from the same
 * context. An Open route here works without a logged-in player, while a Player route reads
 * ctx.Player().
 */
#include "app/localserver/LoginRoutes.h"

#include "app/localserver/AccountService.h"
#include "app/localserver/Refusal.h"
#include "app/localserver/ReplyBuild.h"
#include "app/localserver/ReplyCode.h"
#include "core/records/LoginRecords.h"

#include <memory>

#ifndef QM_APP_VERSION
#define QM_APP_VERSION "1.0.0"
#endif

namespace {

constexpr std::size_t kMaxCodeLength = 256;

// Refuses an empty value or one over 256 bytes with BadField, so a length of exactly 256 still
// passes.
std::string RequiredCode(const RouteContext& ctx, const char* name) {
    std::string value = ctx.Text(name);
    if (value.empty() || value.size() > kMaxCodeLength) throw Refusal(ReplyCode::BadField, std::string("Bad ") + name);
    return value;
}

}  // namespace

void LoginRoutes::Register(RouteTable& routes) {
    using Access = RouteTable::Access;

    const auto platformLogin = [](RouteContext& ctx) {
        const std::string code = RequiredCode(ctx, "uniqueCode");
        const std::string token = RequiredCode(ctx, "token");
        // The prefix keeps account names apart: platform code "42" becomes "platform:42" and can't
        // meet guest "visitor:42".
        AccountService::Login(ctx, "platform:" + code, token, "");
        return ReplyBuild::Json(AccountService::LoginReply(ctx));
    };
    routes.Add("platformLogin", Access::Open, platformLogin);
    // The client declares these two but never sends them; "login" takes the
    // platform login's fields, "logOffAccount" just confirms.
    routes.Add("login", Access::Open, platformLogin);
    routes.Add("logOffAccount", Access::Player, [](RouteContext&) { return ReplyBuild::Empty(); });

    // Guests are known by their open id alone.
    routes.Add("visitorLogin", Access::Open, [](RouteContext& ctx) {
        const std::string openId = RequiredCode(ctx, "openId");
        AccountService::Login(ctx, "visitor:" + openId, "", openId);
        return ReplyBuild::Json(AccountService::LoginReply(ctx));
    });

    // Sent before the login; this server is always the newest version.
    routes.Add("checkVersion", Access::Open, [](RouteContext& ctx) {
        // Called only for its check; the answer doesn't depend on the id.
        RequiredCode(ctx, "openId");
        VersionBody body;
        body.version = std::make_shared<Version>();
        body.version->newestVersion = QM_APP_VERSION;
        body.version->versionType = 0;
        return ReplyBuild::Json(body);
    });

    routes.Add("getEventTrackingData", Access::Player, [](RouteContext& ctx) {
        EventTrackingBody body;
        body.levelInt = ctx.Player().battlesStarted;
        // Reports 1 during the player's first login and 0 from the second on.
        body.register_ = ctx.Player().logins == 1 ? 1 : 0;
        return ReplyBuild::Json(body);
    });
}
