// The player's own settings: "renameNickname", "alterAvatar", "unlockSystem".
#pragma once

#include "app/localserver/RouteTable.h"

class ProfileRoutes {
public:
    static void Register(RouteTable& routes);
};
