// Owned heroes and equipment: wearing gear ("updateGearStatus"), the hero in
// use ("changeCharacter"), upgrades and demotion ("itemUpgrade", priced by the
// level-up cost tables and capped by the quality's level cap), merges of three
// alike into one of the next quality ("complex").
#pragma once

#include "app/localserver/RouteTable.h"

class ItemRoutes {
public:
    static void Register(RouteTable& routes);
};
