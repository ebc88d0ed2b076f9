// The login operations and the start-up's account requests: "visitorLogin",
// "platformLogin", "checkVersion", "getEventTrackingData".
#pragma once

#include "app/localserver/RouteTable.h"

class LoginRoutes {
public:
    static void Register(RouteTable& routes);
};
