#include "app/localserver/ArtifactRoutes.h"

#include "app/localserver/PlayerRules.h"
#include "app/localserver/Refusal.h"
#include "app/localserver/ReplyBuild.h"
#include "app/localserver/ReplyCode.h"
#include "core/player/SaturatingAdd.h"
#include "app/localserver/ServerTables.h"
#include "core/records/ArtifactRecords.h"

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Sets the artifact's goal for its level (none past the highest level).
void SetGoal(Artifact& a) {
    const auto goal = ServerTables::Get().ArtifactGoal(a.id, a.level);
    a.targetType = goal ? goal->targetType : 0;
    a.target = goal ? goal->target : 0;
}

// A new player wears the four weapon cards of the first battle and the
// passive cards that evolve them.
bool WornAtStart(const std::string& id) {
    for (const char* worn : {"W001", "W002", "W006", "W010", "F001", "F002", "F005", "F010"})
        if (id == worn) return true;
    return false;
}

// Every player holds all artifacts from the start, at level 1; the starting
// loadout is worn, the rest out of it.
std::vector<Artifact> ArtifactsOf(RouteContext& ctx) {
    std::vector<Artifact> list = ctx.Store().Artifacts(ctx.Uid());
    if (!list.empty()) return list;
    for (const std::string& id : ServerTables::Get().ArtifactIds()) {
        Artifact a;
        a.id = id;
        a.level = 1;
        a.status = WornAtStart(id) ? 1 : 0;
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

// "3,12|7,0|" -> {3: 12, 7: 0}; anything else in the text is refused.
std::map<int32_t, int32_t> ParseProgress(const std::string& text) {
    std::map<int32_t, int32_t> out;
    std::stringstream in(text);
    std::string pair;
    while (std::getline(in, pair, '|')) {
        if (pair.empty()) continue;
        const auto comma = pair.find(',');
        try {
            if (comma == std::string::npos) throw std::invalid_argument(pair);
            std::size_t used1 = 0, used2 = 0;
            const std::string a = pair.substr(0, comma), b = pair.substr(comma + 1);
            const int type = std::stoi(a, &used1);
            const int exp = std::stoi(b, &used2);
            if (used1 != a.size() || used2 != b.size() || exp < 0 || exp > 1000000) throw std::invalid_argument(pair);
            out[type] = SaturatingAdd(out[type], exp);
        } catch (const std::exception&) {
            throw Refusal(ReplyCode::BadField, "Bad artifactProgress");
        }
    }
    return out;
}

Artifact FindArtifact(RouteContext& ctx, const std::string& id) {
    for (const Artifact& a : ArtifactsOf(ctx))
        if (a.id == id) return a;
    throw Refusal(ReplyCode::NotAvailable, "No such artifact");
}

}  // namespace

void ArtifactRoutes::Register(RouteTable& routes) {
    using Access = RouteTable::Access;

    routes.Add("getArtifactData", Access::Player, ListReply);

    routes.Add("updateArtifactProgress", Access::Player, [](RouteContext& ctx) {
        const auto progress = ParseProgress(ctx.Text("artifactProgress"));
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
        PlayerRules::Pay(ctx.Player(), 200 * a.level, 0);
        ++a.level;
        a.progress = 0;
        SetGoal(a);
        ctx.Store().SaveArtifact(ctx.Uid(), a);
        UpgradeArtifactBody body;
        body.artifact = std::make_shared<Artifact>(a);
        return ReplyBuild::Json(body);
    });

    // An empty id stands for none (an empty slot, or nothing to put in).
    routes.Add("updateArtifactStatus", Access::Player, [](RouteContext& ctx) {
        const std::string removeId = ctx.Text("removeId");
        const std::string setId = ctx.Text("setId");
        // Checked before anything is stored, so a refused swap changes nothing.
        int32_t equipped = 0;
        for (const Artifact& a : ArtifactsOf(ctx)) {
            const bool worn = a.id == setId ? true : a.id == removeId ? false : a.status == 1;
            equipped += worn ? 1 : 0;
        }
        if (equipped > kMaxEquipped) throw Refusal(ReplyCode::NotAvailable, "The loadout is full");
        if (!removeId.empty()) {
            Artifact a = FindArtifact(ctx, removeId);
            a.status = 0;
            ctx.Store().SaveArtifact(ctx.Uid(), a);
        }
        if (!setId.empty()) {
            Artifact a = FindArtifact(ctx, setId);
            a.status = 1;
            ctx.Store().SaveArtifact(ctx.Uid(), a);
        }
        return ReplyBuild::Empty();
    });
}
