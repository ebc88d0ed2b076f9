// Artifacts, one per card that has one: "getArtifactData" lists them,
// "updateArtifactProgress" adds a battle's report ("targetType,exp|...") to
// the equipped ones, each figure at most what the battles since the last
// report can have earned, every accepted battle end advances the locked ones'
// unlock missions (battles played, monsters or bosses defeated),
// "upgradeArtifact" unlocks or raises one whose target is met, and
// "updateArtifactStatus" swaps one into the loadout.
#pragma once

#include "app/localserver/RouteContext.h"
#include "app/localserver/RouteTable.h"

#include <cstdint>

class ArtifactRoutes {
public:
    static constexpr int32_t kWornPerKind = 4;  // worn from the start; a swap keeps the count

    static void Register(RouteTable& routes);
    // An accepted battle end: what it can have earned a worn artifact, one
    // point a kill (bosses included) and one a passive card's level-up; and
    // the locked artifacts' unlock missions of its kinds.
    static void EarnProgress(RouteContext& ctx, int32_t kills, int32_t bosses);
};
