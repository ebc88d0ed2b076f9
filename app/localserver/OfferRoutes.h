// The paid offers and their states: the growth fund (a free and two bought
// tiers, one claim per fund level), the first-purchase reward, the daily deals
// with their purchase-day track, the two month cards and the three pop-up
// packs. The order flow (OrderRoutes) delivers real-money purchases through
// Deliver and answers with the same states.
#pragma once

#include "app/localserver/PlayerRules.h"
#include "app/localserver/RouteTable.h"
#include "core/records/ReplyCommon.h"

class OfferRoutes {
public:
    static constexpr int32_t kDealProductType = 3;  // static_product_data rows of the deals
    static constexpr int32_t kPopupPacks = 3;

    // What a real-money order buys.
    enum Goods : int32_t { GemPack = 1, MonthCardGoods = 2, FundTier = 3, Deal = 4, PopupPack = 5, GiftBag = 6 };

    static void Register(RouteTable& routes);

    static eng::Shared<GrowthFund> FundState(RouteContext& ctx);
    static eng::Shared<MonthCard> CardState(RouteContext& ctx);
    // The player's energy clock now: the cap is raised while the premium card runs.
    static PlayerRules::EnergyRule EnergyRule(RouteContext& ctx);
    static eng::Shared<DiscountsGiftPackage> DealState(RouteContext& ctx);
    // Days on which a paid daily deal was bought.
    static int32_t DealDays(RouteContext& ctx);
    static eng::Shared<PopupGiftPack> PopupState(RouteContext& ctx);

    // Grants a paid purchase (Refusal for goods that do not exist or are owned).
    static void Deliver(RouteContext& ctx, int32_t goods, int32_t goodsId);
};
