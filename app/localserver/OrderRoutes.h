// Real-money purchases and gift codes. "getOrderId" opens an order for some
// goods, "getOrderUpdatedData" delivers it once (the local server has no
// payment provider, so an opened order counts as paid) and answers with the
// refreshed offer states; "createOrder" records a store receipt;
// "receivedRewardByCode" redeems a gift code once per account (an unknown or
// used code answers 44587, which the client shows as a tip).
#pragma once

#include "app/localserver/RouteTable.h"

class OrderRoutes {
public:
    static void Register(RouteTable& routes);
};
