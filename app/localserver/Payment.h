// How a limited offer is paid: free and ad-watched uses count against their
// daily limits, gems are taken from the wallet, real money (pay type 5) is
// taken as paid, since the local server has no payment provider.
#pragma once

#include "app/localserver/RouteContext.h"

#include <cstdint>
#include <string>

class Payment {
public:
    enum PayType : int32_t { Free = 1, Ad = 2, Key = 3, Gems = 4, Money = 5 };

    struct Limits {
        int32_t free = 0;  // uses a day
        int32_t ads = 0;
        int32_t paid = 0;
    };

    // The pay type field as a number 1 to 5 (Refusal BadField otherwise).
    static int32_t PayTypeOf(const RouteContext& ctx, const char* field = "payType");
    // Counts the use against its limit and takes the gems; Refusal when the
    // limit is used up, the gems are short or the pay type is not offered.
    static void Charge(RouteContext& ctx, const std::string& offer, int32_t payType, const Limits& limits,
                       int32_t gemPrice, int64_t period);
    // Records a real-money purchase: first purchase state and purchase days.
    static void NoteMoneyPurchase(RouteContext& ctx);
};
