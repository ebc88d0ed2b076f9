/*
 * Opens, delivers and records purchases and redeems gift codes through player routes that keep
 * their state in per-player marks. Opening an order packs its goods into one number stored under a
 * new order id. Delivery looks that number up, claims the order, unpacks the goods and passes them
 * to OfferRoutes. The offer states in the reply are read after the delivery, so they describe the
 * account as it stands afterwards.
 */
#include "app/localserver/OrderRoutes.h"

#include "app/localserver/OfferRoutes.h"
#include "app/localserver/Refusal.h"
#include "app/localserver/ReplyBuild.h"
#include "app/localserver/ReplyCode.h"
#include "core/records/OfferRecords.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

constexpr int64_t kGoodsBase = 100000000;  // an order's mark: goods * base + goods id

struct GiftCode {
    const char* code;
    int32_t gold;
    int32_t diamond;
};
constexpr GiftCode kGiftCodes[] = {{"WELCOME", 1000, 0}, {"QUILLMOOR", 0, 200}};

// std::all_of accepts an empty string, so emptiness is tested separately; 128 characters is the
// longest text that passes. The cast is needed because std::isalnum is undefined for negative char
// values.
void CheckPlainText(const std::string& text, const char* field) {
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
    });
    if (text.empty() || text.size() > 128 || !plain) throw Refusal(ReplyCode::BadField, std::string("Bad ") + field);
}

}  // namespace

void OrderRoutes::Register(RouteTable& routes) {
    using Access = RouteTable::Access;

    routes.Add("getOrderId", Access::Player, [](RouteContext& ctx) {
        const int32_t goods = ctx.IntIn("goodsType", OfferRoutes::GemPack, OfferRoutes::GiftBag);
        const int32_t goodsId = ctx.IntIn("goodsId", 1, 999999);
        ctx.IntIn("amount", 1, 99);
        const int64_t number = ctx.Mark("orders", "count") + 1;
        ctx.SetMark("orders", "count", number);
        OrderIdBody body;
        body.cp_order_id = "LS" + std::to_string(ctx.Uid()) + "-" + std::to_string(number);
        // Goods type 2 with id 15 is stored as 200000015, and delivery gets 2 and 15 back by
        // division and remainder. Ids stop at 999999, below the base, so an id cannot spill into
        // the type.
        ctx.SetMark("order", body.cp_order_id, goods * kGoodsBase + goodsId);
        return ReplyBuild::Json(body);
    });

    routes.Add("getOrderUpdatedData", Access::Player, [](RouteContext& ctx) {
        const std::string orderId = ctx.Text("cpOrderId");
        CheckPlainText(orderId, "cpOrderId");
        const int64_t order = ctx.Mark("order", orderId);
        if (order == 0) throw Refusal(ReplyCode::NotAvailable, "No such order");
        // The claim comes before Deliver, so a repeated request for the same order grants nothing
        // more.
        ctx.ClaimOnce("orderDone", orderId);
        OfferRoutes::Deliver(ctx, int32_t(order / kGoodsBase), int32_t(order % kGoodsBase));
        OrderUpdatedBody body;
        body.reward = ctx.Grant().Record();
        body.monthCard = OfferRoutes::CardState(ctx);
        body.DiscountsGiftPackage = OfferRoutes::DealState(ctx);
        body.growthFund = OfferRoutes::FundState(ctx);
        body.popupGiftPack = OfferRoutes::PopupState(ctx);
        return ReplyBuild::Json(body);
    });

    routes.Add("createOrder", Access::Player, [](RouteContext& ctx) {
        const std::string orderId = ctx.Text("orderId");
        CheckPlainText(orderId, "orderId");
        for (const char* field : {"productId", "purchaseTime", "goodsType", "goodsId", "amount"}) ctx.Text(field);
        // Receipts have their own mark family; the delivery route tests the "order" mark, not this
        // one.
        ctx.SetMark("receipt", orderId, 1);
        return ReplyBuild::Empty();
    });

    routes.Add("receivedRewardByCode", Access::Player, [](RouteContext& ctx) {
        std::string code = ctx.Text("code");
        // Upper-casing lets "welcome" match "WELCOME". The used mark is keyed by the converted
        // text, so the same code in other casing counts as used too. Entries in kGiftCodes must be
        // upper case to be found.
        std::transform(code.begin(), code.end(), code.begin(), [](char c) { return char(std::toupper(c)); });
        for (const GiftCode& gift : kGiftCodes) {
            if (code != gift.code) continue;
            if (ctx.Mark("giftCode", code) != 0) throw Refusal(ReplyCode::GiftCodeInvalid, "Code already used");
            ctx.SetMark("giftCode", code, 1);
            ctx.Grant().Gold(gift.gold).Diamond(gift.diamond);
            RewardByCodeBody body;
            body.reward = ctx.Grant().Record();
            return ReplyBuild::Json(body);
        }
        throw Refusal(ReplyCode::GiftCodeInvalid, "Unknown code");
    });
}
