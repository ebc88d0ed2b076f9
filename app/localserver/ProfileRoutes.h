// The player's own settings: "renameNickname" (100 gems, refused with fewer),
// "alterAvatar", "unlockSystem".
#pragma once

#include "app/localserver/RouteTable.h"

class ProfileRoutes {
public:
    static void Register(RouteTable& routes);
};
