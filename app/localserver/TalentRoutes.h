// Talents ("unlockTalent"): general talents bought with coins and core talents
// bought with gene, each kind one at a time in its own sequence, up to the
// player's level, priced by the client's talent table.
#pragma once

#include "app/localserver/RouteTable.h"

class TalentRoutes {
public:
    static void Register(RouteTable& routes);
};
