// Mail: "getMailData" lists the player's mail (a new player finds a welcome
// gift and a notice), "updateMailStatus" marks one read (1) or takes its
// attached reward (2), once.
#pragma once

#include "app/localserver/RouteTable.h"

class MailRoutes {
public:
    static void Register(RouteTable& routes);
};
