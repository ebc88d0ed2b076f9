/*
 * Handles one request, which buys the next talent in sequence. The requested id is looked up in a
 * table read on first use, the matching counter in the player's profile gives the one id allowed
 * next, and only then are level and price checked. Refusals are thrown, and the counter moves
 * last.
 */
#include "app/localserver/TalentRoutes.h"

#include "app/localserver/PlayerRules.h"
#include "app/localserver/Refusal.h"
#include "app/localserver/ReplyBuild.h"
#include "app/localserver/ReplyCode.h"
#include "core/tables/StaticDataManager.h"
#include "core/tables/Template/static_dna_data.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <map>
#include <string>

namespace {

// Core talent ids follow on from this one.
constexpr int32_t kCoreBase = 1000;

struct TalentRow {
    bool core = false;
    int32_t level = 0;
    int32_t gold = 0;
    int32_t dna = 0;
};

// The talent table's rows by their sequence id, read once.
const std::map<int32_t, TalentRow>& Rows() {
    // Filled on the first call and kept for the life of the process, so a table that failed to
    // load stays empty until a restart.
    static const std::map<int32_t, TalentRow> rows = [] {
        std::map<int32_t, TalentRow> out;
        auto table = StaticDataManager::LoadData<int32_t, Template::static_dna_data>("static_dna_data");
        for (const int32_t key : table.table.Keys()) {
            const auto& row = *table.table.Find(key);
            // If two rows share an EvolveId, the first one read stays.
            out.try_emplace(row.EvolveId, TalentRow{row.Core != 0, row.PlayerLevel, row.Gold, row.Dna});
        }
        if (out.empty())
            eng::Log::Warn(fmt::format("localserver: talent table not read ({}); no talent can be unlocked",
                                       table.error));
        return out;
    }();
    return rows;
}

}  // namespace

void TalentRoutes::Register(RouteTable& routes) {
    using Access = RouteTable::Access;
    // One id per request, the next of its kind; the two kinds are kept apart.
    routes.Add("unlockTalent", Access::Player, [](RouteContext& ctx) {
        const int32_t id = ctx.IntIn("id", 1, 1000000);
        const auto found = Rows().find(id);
        if (found == Rows().end()) throw Refusal(ReplyCode::NotAvailable, "No such talent");
        const TalentRow& row = found->second;
        PlayerProfile& p = ctx.Player();
        // A reference, so the assignment at the end writes the profile's own counter for this
        // kind.
        int32_t& last = row.core ? p.talentCore : p.talentGeneral;
        // A core counter still at 0 gives 1001, then 1001 gives 1002; a general counter at 0 gives
        // 1.
        const int32_t next = row.core ? (last < kCoreBase ? kCoreBase + 1 : last + 1) : last + 1;
        if (id < next) throw Refusal(ReplyCode::AlreadyDone, "Talent already unlocked");
        if (id > next) throw Refusal(ReplyCode::NotAvailable, "Unlock the talent before it first");
        if (row.level > p.lv) throw Refusal(ReplyCode::NotAvailable, "Level too low");
        if (row.core) {
            // A negative price would pass the next check and add gene when subtracted.
            if (row.dna < 0) throw Refusal(ReplyCode::BadField, "Bad price");
            if (p.gene < row.dna) throw Refusal(ReplyCode::NotEnough, "Not enough gene");
            p.gene -= row.dna;
        } else {
            PlayerRules::Pay(p, row.gold, 0);
        }
        last = id;
        return ReplyBuild::Empty();
    });
}
