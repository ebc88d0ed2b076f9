// Tutorials: "noviceGuide" marks one finished (with a small reward the first
// time), "guideReward" grants the item the player picked in a tutorial's
// one-of-five choice, once per tutorial.
#pragma once

#include "app/localserver/RouteTable.h"

class GuideRoutes {
public:
    static void Register(RouteTable& routes);
};
