// The shop: "getStoreData", draw boxes ("purchaseSupplyCrate"), coin packs,
// the daily goods, gift bags, gem packs, and energy ("recoverEnergy",
// "getPurchaseEnergyData", "purchaseEnergy"). Pay types: "1" free, "2" a
// watched ad, "3" a chest key, "4" gems, "5" real money (granted here).
#pragma once

#include "app/localserver/RouteTable.h"

class StoreRoutes {
public:
    static void Register(RouteTable& routes);
};
