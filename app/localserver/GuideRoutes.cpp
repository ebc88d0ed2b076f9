#include "app/localserver/GuideRoutes.h"

#include "app/localserver/Refusal.h"
#include "app/localserver/ReplyBuild.h"
#include "app/localserver/ReplyCode.h"
#include "core/records/ActivityRecords.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

std::string GuideId(const RouteContext& ctx) {
    const std::string id = ctx.Text("guideId");
    const bool plain = std::all_of(id.begin(), id.end(),
                                   [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
    if (id.empty() || id.size() > 64 || !plain) throw Refusal(ReplyCode::BadField, "Bad guideId");
    return id;
}

}  // namespace

void GuideRoutes::Register(RouteTable& routes) {
    using Access = RouteTable::Access;

    // Finishing a tutorial again is not an error; it just earns nothing (no reward in the body).
    routes.Add("noviceGuide", Access::Player, [](RouteContext& ctx) {
        const std::string id = GuideId(ctx);
        NoviceGuideBody body;
        if (ctx.Mark("guide", id) == 0) {
            ctx.SetMark("guide", id, 1);
            ctx.Grant().Gold(100);
            body.reward = ctx.Grant().Record();
        }
        return ReplyBuild::Json(body);
    });

    // The pick is a hero ("C...") or equipment ("E<slot>..").
    routes.Add("guideReward", Access::Player, [](RouteContext& ctx) {
        const std::string guide = GuideId(ctx);
        const std::string item = ctx.Text("id");
        if (item.size() < 2 || item.size() > 16) throw Refusal(ReplyCode::BadField, "Bad id");
        ctx.ClaimOnce("guidePick", guide);
        if (item[0] == 'C') {
            ctx.Grant().Hero(item, 2);
        } else if (item[0] == 'E' && item[1] >= '2' && item[1] <= '6') {
            ctx.Grant().Gear(item, item[1] - '0', 2);
        } else {
            throw Refusal(ReplyCode::BadField, "Bad id");
        }
        NoviceGuideRewardBody body;
        body.reward = ctx.Grant().Record();
        return ReplyBuild::Json(body);
    });
}
