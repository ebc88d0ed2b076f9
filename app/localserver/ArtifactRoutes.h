// Artifacts, one per card that has one: "getArtifactData" lists them,
// "updateArtifactProgress" adds a battle's report ("targetType,exp|...") to
// the equipped ones, "upgradeArtifact" raises one whose target is met, and
// "updateArtifactStatus" swaps one into the loadout.
#pragma once

#include "app/localserver/RouteTable.h"

class ArtifactRoutes {
public:
    static constexpr int32_t kMaxEquipped = 8;

    static void Register(RouteTable& routes);
};
