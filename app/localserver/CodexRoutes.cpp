#include "app/localserver/CodexRoutes.h"

#include "app/localserver/Refusal.h"
#include "app/localserver/ReplyBuild.h"
#include "app/localserver/ReplyCode.h"
#include "core/records/ActivityRecords.h"
#include "core/records/LevelRecords.h"

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::string HeroId(int32_t n) { return fmt::format("C{:03}", n); }

int32_t CodexState(RouteContext& ctx, const std::set<std::string>& owned, const std::string& hero) {
    if (ctx.Mark("codex", hero) != 0) return 2;
    return owned.count(hero) ? 1 : 0;
}

std::set<std::string> OwnedHeroes(RouteContext& ctx) {
    std::set<std::string> owned;
    for (const Backpack& item : ctx.Store().Items(ctx.Uid()))
        if (item.type == 1) owned.insert(item.itemId);
    return owned;
}

}  // namespace

void CodexRoutes::Register(RouteTable& routes) {
    using Access = RouteTable::Access;

    routes.Add("getCharacterMapData", Access::Player, [](RouteContext& ctx) {
        const std::set<std::string> owned = OwnedHeroes(ctx);
        std::vector<CharacterMap> map;
        for (int32_t n = 1; n <= kHeroes; ++n) {
            CharacterMap entry;
            entry.itemId = HeroId(n);
            entry.status = CodexState(ctx, owned, entry.itemId);
            map.push_back(entry);
        }
        CharacterMapBody body;
        body.characterMap = ReplyBuild::Shared(map);
        return ReplyBuild::Json(body);
    });

    routes.Add("receiveCharacterMapAward", Access::Player, [](RouteContext& ctx) {
        const std::string hero = ctx.Text("id");
        // Only the codex's own heroes: a backpack entry under another name pays nothing.
        bool listed = false;
        for (int32_t n = 1; n <= kHeroes; ++n) listed = listed || hero == HeroId(n);
        if (!listed) throw Refusal(ReplyCode::BadField, "Bad id");
        const int32_t state = CodexState(ctx, OwnedHeroes(ctx), hero);
        if (state == 2) throw Refusal(ReplyCode::AlreadyDone, "Already claimed");
        if (state != 1) throw Refusal(ReplyCode::NotAvailable, "Hero not owned");
        ctx.SetMark("codex", hero, 1);
        ctx.Grant().Diamond(50);
        CharacterMapAwardBody body;
        body.reward = ctx.Grant().Record();
        return ReplyBuild::Json(body);
    });

    routes.Add("receiveLvReward", Access::Player, [](RouteContext& ctx) {
        const int32_t lv = ctx.Player().lv;
        const int32_t last = int32_t(ctx.Mark("lvReward", "last", 1));
        if (lv <= last) throw Refusal(ReplyCode::AlreadyDone, "No new level to reward");
        ctx.SetMark("lvReward", "last", lv);
        ctx.Grant().Diamond(30 * (lv - last)).Energy(10);
        LevelUpRewardBody body;
        body.reward = ctx.Grant().Record();
        return ReplyBuild::Json(body);
    });
}
