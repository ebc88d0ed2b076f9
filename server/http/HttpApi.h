// HttpApi: the game server operations. The member name is the last segment
// of the request path; the values are fixed (0 and 1 are never sent).
#pragma once

#include <cstdint>
#include <string_view>

// One list feeds both the enum and the name table, so value and name cannot drift apart. The
// position is the value: logOffAccount is 0, startGame is 4, getOrderUpdatedData is 69. An entry
// put in the middle shifts the values after it, so new ones belong at the end. The spelling
// matters as well, because PathOf appends the name to the path: startGame is sent as
// /game/startGame, and renaming the entry changes the request.
#define QM_HTTP_API(X)              \
    X(logOffAccount)                \
    X(login)                        \
    X(visitorLogin)                 \
    X(platformLogin)                \
    X(startGame)                    \
    X(levelClearing)                \
    X(receiveLevelAward)            \
    X(getPatrolData)                \
    X(receivePatrolAward)           \
    X(receiveQuickPatrolAward)      \
    X(updateGearStatus)             \
    X(changeCharacter)              \
    X(itemUpgrade)                  \
    X(getStoreData)                 \
    X(purchaseSupplyCrate)          \
    X(purchaseGold)                 \
    X(recoverEnergy)                \
    X(complex)                      \
    X(getSignInData)                \
    X(signIn)                       \
    X(receiveCumulativeReward)      \
    X(purchaseDailyGoods)           \
    X(purchaseSpree)                \
    X(purchaseDiamond)              \
    X(getGrowthFundData)            \
    X(unlockGrowthFundLevel)        \
    X(receiveGrowthFundAward)       \
    X(unlockTalent)                 \
    X(getTaskData)                  \
    X(receiveTaskAward)             \
    X(receiveActiveAward)           \
    X(getChallengeData)             \
    X(sweepGoldLevel)               \
    X(noviceGuide)                  \
    X(resurrection)                 \
    X(getPurchaseEnergyData)        \
    X(purchaseEnergy)               \
    X(getMailData)                  \
    X(updateMailStatus)             \
    X(unlockSystem)                 \
    X(receiveLvReward)              \
    X(guideReward)                  \
    X(checkVersion)                 \
    X(createOrder)                  \
    X(getEventTrackingData)         \
    X(doubleLevelReward)            \
    X(getNoviceSignInData)          \
    X(noviceSignIn)                 \
    X(getNovice7TaskData)           \
    X(receiveNovice7TaskAward)      \
    X(getEliteData)                 \
    X(getArtifactData)              \
    X(updateArtifactProgress)       \
    X(upgradeArtifact)              \
    X(updateArtifactStatus)         \
    X(receiveFirstRechargeReward)   \
    X(getDiscountsGiftPackageData)  \
    X(purchaseDiscountsGiftPackage) \
    X(getMonthCardData)             \
    X(receiveMonthCardAward)        \
    X(getCharacterMapData)          \
    X(receiveCharacterMapAward)     \
    X(renameNickname)               \
    X(alterAvatar)                  \
    X(receivedRewardByCode)         \
    X(getPopupGiftPack)             \
    X(giftPackPopup)                \
    X(purchasePopupGiftPack)        \
    X(getOrderId)                   \
    X(getOrderUpdatedData)

// The underlying type is fixed, so an int32_t outside the list may be cast to HttpApi without
// undefined behaviour; HttpApiName answers such a value with an empty view.
enum class HttpApi : int32_t {
#define QM_HTTP_API_MEMBER(name) name,
    QM_HTTP_API(QM_HTTP_API_MEMBER)
#undef QM_HTTP_API_MEMBER
};

// Must equal the number of entries in the list. The name table is an array of this size: a count
// that is too small does not compile, while one that is too large compiles and leaves empty names
// at the end, which would then pass the range test in HttpApiName.
inline constexpr int32_t kHttpApiCount = 70;

// The member name of a value ("" outside 0 to 69).
std::string_view HttpApiName(HttpApi api);
