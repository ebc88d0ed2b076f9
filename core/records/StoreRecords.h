// Replies of the store: chests, draw boxes, coin and gem packs, daily goods,
// gift packs and energy purchases.
#pragma once

#include "core/records/ReplyCommon.h"

// One draw box.
struct SupplyCrate {
    ENG_RECORD(SupplyCrate, (int32_t, totallyFree), (int32_t, watchAds), (int32_t, currencyPay))
};

// One coin pack.
struct GoldPurchase {
    ENG_RECORD(GoldPurchase, (int32_t, totallyFree), (int32_t, watchAds))
};

// One daily offer.
struct DailyGoods {
    ENG_RECORD(DailyGoods, (int32_t, productId), (int32_t, totallyFree), (int32_t, watchAds), (int32_t, currencyPay))
};

struct Store {
    ENG_RECORD(Store, (int32_t, whiteSheepKey), (int64_t, freeWhiteSheepBox), (int32_t, blackSheepKey),
               (int64_t, freeBlackSheepBox), (int32_t, blackSheepGuarantee),
               (eng::List<eng::Shared<SupplyCrate>>, supplyCrate), (eng::List<eng::Shared<GoldPurchase>>, goldPurchase),
               (eng::List<eng::Shared<DailyGoods>>, dailyGoods), (eng::List<int32_t>, spree),
               (eng::List<int32_t>, diamond), (int32_t, supplyBoxGuarantee), (int32_t, whiteSheepGuarantee),
               (int32_t, supplyBoxGearGuarantee))
};

// "getStoreData".
struct StoreBody {
    ENG_RECORD(StoreBody, (eng::Shared<Store>, store))
};
QM_REPLY_RECORD(StoreData, StoreBody);

// "purchaseSupplyCrate": the reward and the guarantee counters after the draw.
struct SupplyBody {
    ENG_RECORD(SupplyBody, (eng::Shared<Reward>, reward), (int32_t, supplyCrateGuarantee),
               (int32_t, supplyBoxGearGuarantee))
};
QM_REPLY_RECORD(SupplyData, SupplyBody);

// "purchaseGold".
struct BuyGoldBody {
    ENG_RECORD(BuyGoldBody, (eng::Shared<Reward>, reward))
};
QM_REPLY_RECORD(BuyGoldData, BuyGoldBody);

// "purchaseDailyGoods".
struct BuyRandomItemBody {
    ENG_RECORD(BuyRandomItemBody, (eng::Shared<Reward>, reward))
};
QM_REPLY_RECORD(BuyRandomItemData, BuyRandomItemBody);

// "purchaseSpree".
struct BuyGiftBody {
    ENG_RECORD(BuyGiftBody, (eng::Shared<Reward>, reward))
};
QM_REPLY_RECORD(BuyGiftData, BuyGiftBody);

// "purchaseDiamond".
struct BuyDiamondBody {
    ENG_RECORD(BuyDiamondBody, (eng::Shared<Reward>, reward))
};
QM_REPLY_RECORD(BuyDiamondData, BuyDiamondBody);

// "recoverEnergy": the energy now and the regeneration clock.
struct recoverEnergyBody {
    ENG_RECORD(recoverEnergyBody, (int64_t, energyTimer), (int32_t, energy))
};
QM_REPLY_RECORD(RecoverEnergyData, recoverEnergyBody);

// Energy purchases left today.
struct PurchaseEnergy {
    ENG_RECORD(PurchaseEnergy, (int32_t, watchAds), (int32_t, currencyPay))
};

// "getPurchaseEnergyData".
struct PurchaseEnergyBody {
    ENG_RECORD(PurchaseEnergyBody, (eng::Shared<PurchaseEnergy>, purchaseEnergy))
};
QM_REPLY_RECORD(PurchaseEnergyData, PurchaseEnergyBody);
