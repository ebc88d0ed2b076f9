/*
 * Lists a player's mail and moves single mails from unread to read or taken. The welcome mails are
 * created lazily, by the first getMailData request, so updateMailStatus finds nothing for a player
 * who has never listed the mail. Each change is written back with SaveMail under the player's uid.
 */
#include "app/localserver/MailRoutes.h"

#include "app/localserver/Refusal.h"
#include "app/localserver/ReplyBuild.h"
#include "app/localserver/ReplyCode.h"
#include "core/records/ActivityRecords.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

// A duration of 2,592,000 seconds, not a point in time, although it is stored beside the send
// time.
constexpr int32_t kExpireSeconds = 30 * 24 * 3600;

// Formats in UTC and drops the milliseconds: 86,399,999 gives "1970-01-01 23:59:59".
std::string TimeText(int64_t ms) {
    const std::time_t seconds = std::time_t(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec);
}

void SendWelcomeMail(RouteContext& ctx) {
    // The mark, not the mail list, decides whether the welcome mails were sent, so they are
    // created once per player.
    if (ctx.Mark("mail", "welcome") != 0) return;
    ctx.SetMark("mail", "welcome", 1);
    Mail gift;
    gift.id = 1;
    gift.activityId = 1;
    gift.sendTime = TimeText(ctx.Now());
    gift.expireTime = kExpireSeconds;
    gift.reward = std::make_shared<Reward>();
    gift.reward->diamond = 100;
    gift.reward->gold = 1000;
    ctx.Store().SaveMail(ctx.Uid(), gift);
    Mail notice;
    notice.id = 2;
    notice.activityId = 2;
    notice.sendTime = gift.sendTime;
    notice.expireTime = kExpireSeconds;
    ctx.Store().SaveMail(ctx.Uid(), notice);
}

}  // namespace

void MailRoutes::Register(RouteTable& routes) {
    using Access = RouteTable::Access;

    routes.Add("getMailData", Access::Player, [](RouteContext& ctx) {
        SendWelcomeMail(ctx);
        MailBody body;
        body.mail = ReplyBuild::Shared(ctx.Store().Mails(ctx.Uid()));
        return ReplyBuild::Json(body);
    });

    routes.Add("updateMailStatus", Access::Player, [](RouteContext& ctx) {
        const int32_t id = ctx.Int("id");
        const int32_t status = ctx.IntIn("status", 1, 2);
        for (Mail mail : ctx.Store().Mails(ctx.Uid())) {
            if (mail.id != id) continue;
            if (status == 2) {
                // This check must come before the grants, or a repeated request would pay the
                // reward again.
                if (mail.status == 2) throw Refusal(ReplyCode::AlreadyDone, "Already taken");
                if (const auto& r = mail.reward) {
                    ctx.Grant().Gold(r->gold).Diamond(r->diamond).Energy(r->energy).Exp(r->exp);
                    ctx.Grant().Resurrection(r->resurrection).Gene(r->gene).WhiteKey(r->whiteSheepKey);
                    ctx.Grant().BlackKey(r->blackSheepKey);
                }
            }
            // The status only rises: marking a taken mail (2) as read (1) leaves it at 2, so its
            // reward can't be taken twice.
            mail.status = std::max(mail.status, status);
            ctx.Store().SaveMail(ctx.Uid(), mail);
            return ReplyBuild::Empty();
        }
        throw Refusal(ReplyCode::NotAvailable, "No such mail");
    });
}
