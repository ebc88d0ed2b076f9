#include "app/localserver/ArtifactRoutes.h"

#include "app/localserver/Refusal.h"
#include "app/localserver/ReplyBuild.h"
#include "app/localserver/ReplyCode.h"
#include "core/player/SaturatingAdd.h"
#include "app/localserver/ServerTables.h"
#include "app/localserver/TaskProgress.h"
#include "core/records/ArtifactRecords.h"

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int32_t kCardLevelUpsPerBattle = 60;  // passive cards F004..F013 levelled in one battle, generously
const std::string kBudget = "artifactBudget";

// Sets the artifact's goal for its level (none past the highest level).
void SetGoal(Artifact& a) {
    const auto goal = ServerTables::Get().ArtifactGoal(a.id, a.level);
    a.targetType = goal ? goal->targetType : 0;
    a.target = goal ? goal->target : 0;
}

// A new player wears the first battle's loadout (four card weapons, four
// passive cards) at level 1; every other artifact waits locked (level 0) for
// its unlock mission.
bool WornAtStart(const std::string& id) {
    for (const char* worn : {"W001", "W002", "W006", "W010", "F001", "F002", "F005", "F010"})
        if (id == worn) return true;
    return false;
}

std::vector<Artifact> ArtifactsOf(RouteContext& ctx) {
    std::vector<Artifact> list = ctx.Store().Artifacts(ctx.Uid());
    if (!list.empty()) return list;
    for (const std::string& id : ServerTables::Get().ArtifactIds()) {
        Artifact a;
        a.id = id;
        a.status = WornAtStart(id) ? 1 : 0;
        a.level = a.status;
        SetGoal(a);
        ctx.Store().SaveArtifact(ctx.Uid(), a);
    }
    return ctx.Store().Artifacts(ctx.Uid());
}

nlohmann::json ListReply(RouteContext& ctx) {
    ArtifactBody body;
    body.artifact = ReplyBuild::Shared(ArtifactsOf(ctx));
    return ReplyBuild::Json(body);
}

// "3,12|7,0|" -> {3: 12, 7: 0} (figures of one type add up); anything else
// in the text is refused, as is a report of more artifacts of a type than the
// player wears, or a figure past `most`.
std::map<int32_t, int32_t> ParseProgress(const std::string& text, const std::map<int32_t, int32_t>& worn,
                                         int64_t most) {
    std::map<int32_t, int32_t> out, reported;
    std::stringstream in(text);
    std::string pair;
    while (std::getline(in, pair, '|')) {
        if (pair.empty()) continue;
        const auto comma = pair.find(',');
        int type = 0, exp = 0;
        try {
            if (comma == std::string::npos) throw std::invalid_argument(pair);
            std::size_t used1 = 0, used2 = 0;
            const std::string a = pair.substr(0, comma), b = pair.substr(comma + 1);
            type = std::stoi(a, &used1);
            exp = std::stoi(b, &used2);
            if (used1 != a.size() || used2 != b.size() || exp < 0 || exp > 1000000) throw std::invalid_argument(pair);
        } catch (const std::exception&) {
            throw Refusal(ReplyCode::BadField, "Bad artifactProgress");
        }
        const auto wornOfType = worn.find(type);
        if (++reported[type] > (wornOfType == worn.end() ? 0 : wornOfType->second))
            throw Refusal(ReplyCode::BadField, "Progress reported for an artifact not worn");
        if (exp > most) throw Refusal(ReplyCode::NotAvailable, "More artifact progress than the battles played");
        out[type] = SaturatingAdd(out[type], exp);
    }
    return out;
}

Artifact FindArtifact(RouteContext& ctx, const std::string& id) {
    for (const Artifact& a : ArtifactsOf(ctx))
        if (a.id == id) return a;
    throw Refusal(ReplyCode::NotAvailable, "No such artifact");
}

}  // namespace

void ArtifactRoutes::EarnProgress(RouteContext& ctx, int32_t kills, int32_t bosses) {
    kills = std::max(0, kills);
    bosses = std::max(0, bosses);
    const int64_t earned = int64_t(kills) + bosses + kCardLevelUpsPerBattle;
    ctx.SetMark(kBudget, "points", std::min<int64_t>(ctx.Mark(kBudget, "points") + earned, 1000000));
    // A locked artifact cannot be worn, so no report speaks for it: its unlock
    // mission counts what every battle end does, in the missions' own kinds.
    for (Artifact a : ArtifactsOf(ctx)) {
        if (a.level != 0 || a.target <= 0 || a.progress >= a.target) continue;
        const int32_t gained = a.targetType == TaskProgress::Battles ? 1
                               : a.targetType == TaskProgress::Kills ? kills
                               : a.targetType == TaskProgress::Bosses ? bosses
                                                                      : 0;
        if (gained <= 0) continue;
        a.progress = std::min(a.target, SaturatingAdd(a.progress, gained));
        ctx.Store().SaveArtifact(ctx.Uid(), a);
    }
}

void ArtifactRoutes::Register(RouteTable& routes) {
    using Access = RouteTable::Access;

    routes.Add("getArtifactData", Access::Player, ListReply);

    // A report spends what the battles since the last one earned.
    routes.Add("updateArtifactProgress", Access::Player, [](RouteContext& ctx) {
        std::map<int32_t, int32_t> worn;  // by target type, those below their last level
        for (const Artifact& a : ArtifactsOf(ctx))
            if (a.status == 1 && a.target > 0) ++worn[a.targetType];
        const auto progress = ParseProgress(ctx.Text("artifactProgress"), worn, ctx.Mark(kBudget, "points"));
        ctx.SetMark(kBudget, "points", 0);
        for (Artifact a : ArtifactsOf(ctx)) {
            const auto it = progress.find(a.targetType);
            if (a.status != 1 || a.target <= 0 || it == progress.end()) continue;
            a.progress = std::min(a.target, SaturatingAdd(a.progress, it->second));
            ctx.Store().SaveArtifact(ctx.Uid(), a);
        }
        UpdateArtifactProgressBody body;
        body.artifact = ReplyBuild::Shared(ArtifactsOf(ctx));
        return ReplyBuild::Json(body);
    });

    routes.Add("upgradeArtifact", Access::Player, [](RouteContext& ctx) {
        Artifact a = FindArtifact(ctx, ctx.Text("id"));
        if (a.target <= 0) throw Refusal(ReplyCode::NotAvailable, "Highest level");
        if (a.progress < a.target) throw Refusal(ReplyCode::NotEnough, "Target not reached");
        ++a.level;  // an unlock (0 to 1) or a level: the mission is the price
        a.progress = 0;
        SetGoal(a);
        ctx.Store().SaveArtifact(ctx.Uid(), a);
        UpgradeArtifactBody body;
        body.artifact = std::make_shared<Artifact>(a);
        return ReplyBuild::Json(body);
    });

    // A swap: the worn artifact out, an unlocked free one of the same kind in.
    // Checked before anything is stored, so a refused swap changes nothing.
    routes.Add("updateArtifactStatus", Access::Player, [](RouteContext& ctx) {
        Artifact removed = FindArtifact(ctx, ctx.Text("removeId"));
        Artifact set = FindArtifact(ctx, ctx.Text("setId"));
        if (removed.status != 1) throw Refusal(ReplyCode::NotAvailable, "The artifact to take off is not worn");
        if (set.status == 1 || set.level <= 0)
            throw Refusal(ReplyCode::NotAvailable, "The artifact to wear is worn already or locked");
        if (removed.id[0] != set.id[0]) throw Refusal(ReplyCode::BadField, "A swap keeps the kind");
        removed.status = 0;
        set.status = 1;
        ctx.Store().SaveArtifact(ctx.Uid(), removed);
        ctx.Store().SaveArtifact(ctx.Uid(), set);
        return ReplyBuild::Empty();
    });
}
