// Owned heroes and equipment: wearing gear ("updateGearStatus"), the hero in
// use ("changeCharacter"), upgrades and demotion ("itemUpgrade"), merges of
// three alike into one of the next quality ("complex") and talents.
#pragma once

#include "app/localserver/RouteTable.h"

class ItemRoutes {
public:
    static constexpr int32_t kMaxItemLevel = 100;
    static constexpr int32_t kMaxQuality = 6;

    static void Register(RouteTable& routes);
};
