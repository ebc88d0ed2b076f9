// Collection rewards: the hero codex ("getCharacterMapData",
// "receiveCharacterMapAward": gems once per hero owned) and the account
// level-up reward ("receiveLvReward": gems for each level reached since the
// last claim).
#pragma once

#include "app/localserver/RouteTable.h"

class CodexRoutes {
public:
    static constexpr int32_t kHeroes = 19;

    static void Register(RouteTable& routes);
};
