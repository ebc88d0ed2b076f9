// Replies of the paid offers: growth fund, first purchase, daily deals, month
// cards, pop-up packs, gift codes and the real-money order flow.
#pragma once

#include "core/records/ReplyCommon.h"

// "getGrowthFundData" and "unlockGrowthFundLevel".
struct GrowthFundBody {
    // Both operations answer with the whole growth fund record, so an unlock can replace the
    // stored state in the same way as a fetch.
    ENG_RECORD(GrowthFundBody, (eng::Shared<GrowthFund>, growthFund))
};
QM_REPLY_RECORD(GrowthFundData, GrowthFundBody);

// "receiveGrowthFundAward".
struct GrowthFundAwardBody {
    ENG_RECORD(GrowthFundAwardBody, (eng::Shared<Reward>, reward))
};
QM_REPLY_RECORD(GrowthFundAwardData, GrowthFundAwardBody);

// "receiveFirstRechargeReward".
struct FirstRechargeRewardBody {
    ENG_RECORD(FirstRechargeRewardBody, (eng::Shared<Reward>, reward))
};
QM_REPLY_RECORD(FirstRechargeRewardData, FirstRechargeRewardBody);

// "getDiscountsGiftPackageData" (key with a capital D).
struct DailyDealBody {
    // The leading :: is needed because the member has the same name as its type; without it the
    // name would change meaning inside the struct, which C++ does not allow.
    ENG_RECORD(DailyDealBody, (eng::Shared<::DiscountsGiftPackage>, DiscountsGiftPackage))
};
QM_REPLY_RECORD(DailyDealData, DailyDealBody);

// "purchaseDiscountsGiftPackage".
struct DailyDealRewardBody {
    ENG_RECORD(DailyDealRewardBody, (eng::Shared<Reward>, reward))
};
QM_REPLY_RECORD(DailyDealRewardData, DailyDealRewardBody);

// "getMonthCardData".
struct MonthCardBody {
    ENG_RECORD(MonthCardBody, (eng::Shared<MonthCard>, monthCard))
};
QM_REPLY_RECORD(MonthCardData, MonthCardBody);

// "receiveMonthCardAward".
struct MonthCardRewardBody {
    // Returns the month card state next to the reward, so a claim needs no second fetch to refresh
    // it.
    ENG_RECORD(MonthCardRewardBody, (eng::Shared<Reward>, reward), (eng::Shared<MonthCard>, monthCard))
};
QM_REPLY_RECORD(MonthCardRewardData, MonthCardRewardBody);

// "getPopupGiftPack".
struct PopupGiftPackBody {
    ENG_RECORD(PopupGiftPackBody, (eng::Shared<PopupGiftPack>, popupGiftPack))
};
QM_REPLY_RECORD(PopupGiftPackData, PopupGiftPackBody);

// "giftPackPopup".
struct PopupGiftPackRefreshBody {
    // Same content as PopupGiftPackBody, but a distinct type, so the two replies cannot be mixed
    // up.
    ENG_RECORD(PopupGiftPackRefreshBody, (eng::Shared<PopupGiftPack>, popupGiftPack))
};
QM_REPLY_RECORD(PopupGiftPackRefreshData, PopupGiftPackRefreshBody);

// "purchasePopupGiftPack".
struct BuyPopupGiftPackBody {
    ENG_RECORD(BuyPopupGiftPackBody, (eng::Shared<Reward>, reward), (eng::Shared<PopupGiftPack>, popupGiftPack))
};
// This reply name keeps "Body" before "Data", unlike the others here; users must spell it this
// way.
QM_REPLY_RECORD(BuyPopupGiftPackBodyData, BuyPopupGiftPackBody);

// "receivedRewardByCode".
struct RewardByCodeBody {
    ENG_RECORD(RewardByCodeBody, (eng::Shared<Reward>, reward))
};
QM_REPLY_RECORD(RewardByCodeData, RewardByCodeBody);

// "getOrderId".
struct OrderIdBody {
    // The order id is text and should not be handled as a number. The member's spelling is the
    // reply key.
    ENG_RECORD(OrderIdBody, (std::string, cp_order_id))
};
QM_REPLY_RECORD(OrderIdData, OrderIdBody);

// "getOrderUpdatedData": after a real-money purchase, the reward and the refreshed states.
struct OrderUpdatedBody {
    // Each state is a separate pointer. Test each one before it replaces a stored state, since a
    // null part holds nothing to refresh from.
    ENG_RECORD(OrderUpdatedBody, (eng::Shared<Reward>, reward), (eng::Shared<MonthCard>, monthCard),
               (eng::Shared<::DiscountsGiftPackage>, DiscountsGiftPackage), (eng::Shared<GrowthFund>, growthFund),
               (eng::Shared<PopupGiftPack>, popupGiftPack))
};
QM_REPLY_RECORD(OrderUpdatedData, OrderUpdatedBody);
