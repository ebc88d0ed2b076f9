// Missions: the daily and weekly missions and achievements with their activity
// boxes ("getTaskData", "receiveTaskAward", "receiveActiveAward"), and the new
// player's seven-day tasks ("getNovice7TaskData", "receiveNovice7TaskAward").
// Progress comes from TaskProgress; states are 0 in progress, 1 claimable,
// 2 claimed.
#pragma once

#include "app/localserver/RouteTable.h"

class TaskRoutes {
public:
    static void Register(RouteTable& routes);
};
