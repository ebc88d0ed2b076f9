// Every server reply record in one place, and the lists of their classes by
// role, for code that treats them all alike (tests, fuzzing, the local server).
#pragma once

#include "core/records/ActivityRecords.h"
#include "core/records/ArtifactRecords.h"
#include "core/records/ItemRecords.h"
#include "core/records/LevelRecords.h"
#include "core/records/LoginRecords.h"
#include "core/records/OfferRecords.h"
#include "core/records/PatrolRecords.h"
#include "core/records/StoreRecords.h"

// Records nested in bodies (Header included).
#define QM_NESTED_RECORDS(X)                                                                                           \
    X(Header)                                                                                                          \
    X(Backpack) X(Reward) X(LevelData) X(EliteLevelData) X(Artifact) X(MonthCard) X(GrowthFund) X(PopupGiftPack)       \
        X(DailyGiftPackage) X(WeeklyGiftPackage) X(MonthlyGiftPackage) X(TotalRechargeDay) X(DiscountsGiftPackage)     \
            X(Wallet) X(Talent) X(LoginGameData) X(User) X(Version) X(Patrol) X(QuickPatrol) X(Complex) X(SupplyCrate) \
                X(GoldPurchase) X(DailyGoods) X(Store) X(PurchaseEnergy) X(CumulativeReward) X(SignIn) X(Achievement)  \
                    X(WeeklyTask) X(DailyTask) X(WeeklyTaskData) X(DailyTaskData) X(Mail) X(NoviceSignIn) X(Task)      \
                        X(Novice7Task) X(CharacterMap)

// The body record of each operation.
#define QM_BODY_RECORDS(X)                                                                                       \
    X(LoginBody)                                                                                                 \
    X(StartGameBody) X(VersionBody) X(EventTrackingBody) X(LevelClearingBody) X(receiveLevelAwardBody)           \
        X(DoubleLevelRewardBody) X(LevelUpRewardBody) X(ChallengeBody) X(SweepGoldLevelBody) X(EliteBody)        \
            X(PatrolBody) X(receivePatrolBody) X(receiveQuickPatrolBody) X(ItemUpgradeBody) X(ComplexBody)       \
                X(StoreBody) X(SupplyBody) X(BuyGoldBody) X(BuyRandomItemBody) X(BuyGiftBody) X(BuyDiamondBody)  \
                    X(recoverEnergyBody) X(PurchaseEnergyBody) X(GrowthFundBody) X(GrowthFundAwardBody)          \
                        X(FirstRechargeRewardBody) X(DailyDealBody) X(DailyDealRewardBody) X(MonthCardBody)      \
                            X(MonthCardRewardBody) X(PopupGiftPackBody) X(PopupGiftPackRefreshBody)              \
                                X(BuyPopupGiftPackBody) X(RewardByCodeBody) X(OrderIdBody) X(OrderUpdatedBody)   \
                                    X(GetSignInBody) X(SignInBody) X(CumulativeSignInBody) X(TaskBody)           \
                                        X(GetTaskAwardBody) X(GetActiveAwardBody) X(NoviceGuideBody)             \
                                            X(NoviceGuideRewardBody) X(MailBody) X(GetNoviceSignInDataBody)      \
                                                X(NoviceSignInBody) X(Novice7TaskBody) X(Novice7TaskRewardBody)  \
                                                    X(CharacterMapBody) X(CharacterMapAwardBody) X(ArtifactBody) \
                                                        X(UpdateArtifactProgressBody) X(UpgradeArtifactBody)

// The reply record of each operation (header and body).
#define QM_REPLY_RECORDS(X)                                                                                           \
    X(LoginData)                                                                                                      \
    X(StartGameData) X(VersionData) X(EventTrackingData) X(LevelClearingData) X(ReceiveLevelAwardData)                \
        X(DoubleLevelRewardData) X(LevelUpRewardData) X(ChallengeData) X(SweepGoldLevelData) X(EliteData)             \
            X(PatrolData) X(ReceivePatrolData) X(ReceiveQuickPatrolData) X(ItemUpgradeData) X(ComplexData)            \
                X(StoreData) X(SupplyData) X(BuyGoldData) X(BuyRandomItemData) X(BuyGiftData) X(BuyDiamondData)       \
                    X(RecoverEnergyData) X(PurchaseEnergyData) X(GrowthFundData) X(GrowthFundAwardData)               \
                        X(FirstRechargeRewardData) X(DailyDealData) X(DailyDealRewardData) X(MonthCardData)           \
                            X(MonthCardRewardData) X(PopupGiftPackData) X(PopupGiftPackRefreshData)                   \
                                X(BuyPopupGiftPackBodyData) X(RewardByCodeData) X(OrderIdData) X(OrderUpdatedData)    \
                                    X(SignInData) X(ReceiveSignInData) X(ReceiveCumulativeSignInData) X(TaskData)     \
                                        X(GetTaskAwardData) X(GetActiveAwardData) X(NoviceGuideData)                  \
                                            X(NoviceGuideRewardData) X(MailData) X(NoviceSignInData)                  \
                                                X(NoviceSignInRewardData) X(Novice7TaskData) X(Novice7TaskRewardData) \
                                                    X(CharacterMapData) X(CharacterMapAwardData) X(ArtifactData)      \
                                                        X(UpdateArtifactProgressData) X(UpgradeArtifactData)

// Expands X once for each listed name: nested records first, then bodies, then replies, so Patrol
// comes before PatrolBody and PatrolBody before PatrolData. Nothing is put between the expansions,
// so X must supply its own semicolon or comma: with X(T) defined as Check<T>(); the result starts
// Check<Header>(); Check<Backpack>(); and so on. QM_REPLY_RECORD defines a struct but does not
// enter it here. A new record must be added to its list by hand, or code driven by the lists skips
// it without an error. A name entered twice is expanded twice, which breaks an X that defines
// something per class.
#define QM_ALL_RECORDS(X) QM_NESTED_RECORDS(X) QM_BODY_RECORDS(X) QM_REPLY_RECORDS(X)
