/*
 * Settles one use of a limited offer by pay type. Charge counts the use under a key built from the
 * offer name and, for gems, then takes the price from the wallet; money is only noted on the
 * player.
 */
#include "app/localserver/Payment.h"

#include "app/localserver/PlayerRules.h"
#include "app/localserver/Refusal.h"
#include "app/localserver/ReplyCode.h"

int32_t Payment::PayTypeOf(const RouteContext& ctx, const char* field) { return ctx.IntIn(field, Free, Money); }

void Payment::Charge(RouteContext& ctx, const std::string& offer, int32_t payType, const Limits& limits,
                     int32_t gemPrice, int64_t period) {
    // A limit of 0 means the offer is not sold that way, and the break leads to the refusal at the
    // end. Key passes PayTypeOf but has no case here, so it is refused too. Gems and Money share
    // the ":paid" counter: with a limit of 2, one purchase of each uses it up.
    switch (payType) {
        case Free:
            if (limits.free <= 0) break;
            ctx.UseLimited(offer + ":free", period, limits.free);
            return;
        case Ad:
            if (limits.ads <= 0) break;
            ctx.UseLimited(offer + ":ads", period, limits.ads);
            return;
        case Gems:
            if (limits.paid <= 0) break;
            ctx.UseLimited(offer + ":paid", period, limits.paid);
            PlayerRules::Pay(ctx.Player(), 0, gemPrice);
            return;
        case Money:
            if (limits.paid <= 0) break;
            ctx.UseLimited(offer + ":paid", period, limits.paid);
            NoteMoneyPurchase(ctx);
            return;
        default:
            break;
    }
    throw Refusal(ReplyCode::NotAvailable, "Not offered this way");
}

void Payment::NoteMoneyPurchase(RouteContext& ctx) {
    // Only 0 moves to 1, so a later state is not set back by another purchase.
    if (ctx.Player().firstRecharge == 0) ctx.Player().firstRecharge = 1;
    // Keyed by day, so several purchases on one day leave a single mark.
    ctx.SetMark("rechargeDay", std::to_string(ctx.Day()), 1);
}
