#include "app/localserver/GuideRoutes.h"

#include "app/localserver/Refusal.h"
#include "app/localserver/ReplyBuild.h"
#include "app/localserver/ReplyCode.h"
#include "core/player/PlayerData.h"
#include "core/records/ActivityRecords.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace {

// The heroes the tutorial's pick-one panel offers, and the tutorials that
// end with such a pick.
constexpr std::array<const char*, 5> kPickHeroes = {"C005", "C002", "C003", "C001", "C004"};
constexpr std::array<const char*, 2> kPickGuides = {"guide_1st5pick1", "guide_2nd5pick1"};
constexpr int32_t kGuideGold = 100;
// The patrol tutorial's first claim, which the patrol panel shows before it.
constexpr const char* kPatrolGuide = "guide_patrol";
constexpr int32_t kPatrolGuideGold = 2500, kPatrolGuideExp = 1000;
constexpr int32_t kPickQuality = 20;

template <std::size_t N>
bool OneOf(const std::array<const char*, N>& list, const std::string& text) {
    return std::any_of(list.begin(), list.end(), [&](const char* entry) { return text == entry; });
}

// Only the game's own tutorial keys: any other name would be a free reward.
std::string GuideId(const RouteContext& ctx) {
    const std::string id = ctx.Text("guideId");
    if (!OneOf(PlayerData::NoviceGuideKeys, id)) throw Refusal(ReplyCode::BadField, "Unknown tutorial");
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
            if (id == kPatrolGuide)
                ctx.Grant().Gold(kPatrolGuideGold).Exp(kPatrolGuideExp);
            else
                ctx.Grant().Gold(kGuideGold);
            body.reward = ctx.Grant().Record();
        }
        return ReplyBuild::Json(body);
    });

    // The pick of a pick-one tutorial: one of the heroes its panel offers, once.
    routes.Add("guideReward", Access::Player, [](RouteContext& ctx) {
        const std::string guide = GuideId(ctx);
        const std::string hero = ctx.Text("id");
        if (!OneOf(kPickGuides, guide)) throw Refusal(ReplyCode::BadField, "This tutorial has no pick");
        if (!OneOf(kPickHeroes, hero)) throw Refusal(ReplyCode::BadField, "Bad id");
        ctx.ClaimOnce("guidePick", guide);
        ctx.Grant().Hero(hero, kPickQuality);
        NoviceGuideRewardBody body;
        body.reward = ctx.Grant().Record();
        return ReplyBuild::Json(body);
    });
}
