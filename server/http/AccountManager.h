// AccountManager: the game's one client of the game server. One method per
// operation fills the form fields, marks the service busy (Lock) and sends the
// request; the reply is checked, cached in the property named after its record
// and applied, then the caller's callback runs. A refusal (header code not 0)
// or an unreadable reply changes nothing and ends in the caller's optional
// failure callback, so a screen that waited on the request is usable again.
#pragma once

#include "core/records/ReplyRecords.h"
#include "engine/scene/WallClock.h"
#include "server/http/HttpApi.h"
#include "server/http/HttpFields.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// Sends the game's operations to the server and keeps their replies as shared records for other
// code to read. A request passes from its public method through the private steps at the end of
// the class, which hand one shared Request along and have separate exits for a failed and a
// refused request. The busy flag, form fields, callbacks and cached replies belong to the
// instance, so a new instance starts without them, whereas the instance pointer and the clock are
// static. A reply arrives after the requesting method has returned, so a cached record should be
// read from the callback, not on the line after the call.
class AccountManager {
public:
    using Action = std::function<void()>;
    using Failure = std::function<void()>;

    // Hands out a raw pointer while m_Instance keeps ownership, so callers must not delete it.
    // Fetching it again at each use is safer than storing it, since a stored pointer does not
    // follow a later reset.
    static AccountManager* Instance();
    // A fresh service: no caches, Lock false (a new account, tests).
    static void ResetInstance();

    // Public, so a service can also be built apart from the one Instance returns; such an object
    // has its own Lock, fields and caches and shares only the static members.
    AccountManager();

    // `failure` runs when the server refuses the login (a timeout opens the tip instead).
    void Init(Action action, Failure failure = nullptr);

    // A plain flag, not a count or a mutex: it cannot tell one outstanding request from two, and
    // clearing it once clears it for both.
    bool Lock = false;
    // While set, Exit on a failed request's tip quits the game whatever the
    // operation's own exit kind: the start-up's data chain sets it, as the
    // start has no way on without the data it waits for.
    bool ExitQuits = false;
    // The server's message of the last request it refused; cleared by each new request.
    std::string LastRefusal;
    // The only callback pair kept in the class itself. The other operations take theirs as
    // arguments, so two of them do not overwrite each other's callbacks.
    Action m_Action;
    // Failure and Action are the same std::function type, so swapped arguments still compile. An
    // omitted failure is an empty function, and calling an empty std::function throws
    // std::bad_function_call, so it has to be tested before use.
    Failure m_Failure;
    // One set of fields for the whole service, not one per request: filling it for a second
    // operation writes to the same object the first one used.
    HttpFields m_TempDict;

    // --- cached replies ---------------------------------------------------------
    eng::Shared<::LoginData> LoginData;
    // The leading :: is needed because the property has the same name as its record type; inside
    // the class the bare name means the property. Each of these is empty until a reply of its kind
    // has been accepted, so test it before reading. A filled one does not prove that the latest
    // request succeeded, because a refusal leaves the earlier record in place.
    eng::Shared<::StartGameData> StartGameData;
    eng::Shared<::LevelClearingData> LevelClearingData;
    eng::Shared<::ReceiveLevelAwardData> ReceiveLevelAwardData;
    eng::Shared<::PatrolData> PatrolData;
    eng::Shared<::ReceivePatrolData> ReceivePatrolData;
    eng::Shared<::ReceiveQuickPatrolData> ReceiveQuickPatrolData;
    eng::Shared<::ItemUpgradeData> ItemUpgradeData;
    eng::Shared<::StoreData> StoreData;
    eng::Shared<::SupplyData> SupplyData;
    eng::Shared<::BuyGoldData> BuyGoldData;
    eng::Shared<::RecoverEnergyData> RecoverEnergyData;
    eng::Shared<::ComplexData> ComplexData;
    eng::Shared<::SignInData> SignInData;
    eng::Shared<::ReceiveSignInData> ReceiveSignInData;
    eng::Shared<::ReceiveCumulativeSignInData> ReceiveCumulativeSignInData;
    eng::Shared<::BuyRandomItemData> BuyRandomItemData;
    eng::Shared<::BuyGiftData> BuyGiftData;
    eng::Shared<::BuyDiamondData> BuyDiamondData;
    eng::Shared<::GrowthFundData> GrowthFundData;
    eng::Shared<::GrowthFundAwardData> GrowthFundAwardData;
    eng::Shared<::TaskData> TaskData;
    eng::Shared<::GetTaskAwardData> GetTaskAwardData;
    eng::Shared<::GetActiveAwardData> GetActiveAwardData;
    eng::Shared<::ChallengeData> ChallengeData;
    eng::Shared<::SweepGoldLevelData> SweepGoldLevelData;
    eng::Shared<::NoviceGuideData> NoviceGuideData;
    eng::Shared<::PurchaseEnergyData> PurchaseEnergyData;
    eng::Shared<::MailData> MailData;
    eng::Shared<::LevelUpRewardData> LevelUpRewardData;
    eng::Shared<::NoviceGuideRewardData> NoviceGuideRewardData;
    eng::Shared<::VersionData> VersionData;
    eng::Shared<::EventTrackingData> EventTrackingData;
    eng::Shared<::DoubleLevelRewardData> DoubleLevelRewardData;
    eng::Shared<::NoviceSignInData> NoviceSignInData;
    eng::Shared<::NoviceSignInRewardData> NoviceSignInRewardData;
    eng::Shared<::Novice7TaskData> Novice7TaskData;
    eng::Shared<::Novice7TaskRewardData> Novice7TaskRewardData;
    eng::Shared<::EliteData> EliteData;
    eng::Shared<::ArtifactData> ArtifactData;
    eng::Shared<::UpdateArtifactProgressData> UpdateArtifactProgressData;
    eng::Shared<::UpgradeArtifactData> UpgradeArtifactData;
    eng::Shared<::FirstRechargeRewardData> FirstRechargeRewardData;
    eng::Shared<::DailyDealData> DailyDealData;
    eng::Shared<::DailyDealRewardData> DailyDealRewardData;
    eng::Shared<::MonthCardData> MonthCardData;
    eng::Shared<::MonthCardRewardData> MonthCardRewardData;
    eng::Shared<::CharacterMapData> CharacterMapData;
    eng::Shared<::CharacterMapAwardData> CharacterMapAwardData;
    eng::Shared<::RewardByCodeData> RewardByCodeData;
    eng::Shared<::PopupGiftPackData> PopupGiftPackData;
    eng::Shared<::PopupGiftPackRefreshData> PopupGiftPackRefreshData;
    eng::Shared<::BuyPopupGiftPackBodyData> BuyPopupGiftPackBodyData;
    eng::Shared<::OrderIdData> OrderIdData;
    eng::Shared<::OrderUpdatedData> OrderUpdatedData;

    int64_t GetUid() const;
    std::string OpenID() const;

    // --- requests -----------------------------------------------------------------
    void VisitorLogin();
    // Like VisitorLogin it takes no callbacks; the pair for the login is the one handed to Init.
    void PlatformLogin();
    // The callbacks may run long after this returns, so whatever their lambdas capture by
    // reference or raw pointer must still exist when the reply comes.
    void StartGame(int gameType, int level, Action action, Failure failure = nullptr);
    // Seven ints in a row, so the compiler cannot catch a swapped pair. A call starting (1, 5, 1,
    // 480, 300, 2, 50) means gameType 1, level 5, result 1, survivalTime 480, killMonster 300,
    // killBoss 2 and goldBonus 50.
    void LevelClearing(int gameType, int level, int result, int survivalTime, int killMonster, int killBoss,
                       int goldBonus, Action action, Failure failure = nullptr);
    void ReceiveLevelAward(int level, int boxIndex, Action action, Failure failure = nullptr);
    void GetPatrolData(Action action, Failure failure = nullptr);
    void ReceivePatrolAward(Action action, Failure failure = nullptr);
    void ReceiveQuickPatrolAward(int quickType, Action action, Failure failure = nullptr);
    // No property above is named after this operation, so its callbacks are what tell the caller
    // how it ended.
    void UpdateGearStatus(int id, int gearStatus, Action action, Failure failure = nullptr);
    void ChangeCharacter(int id, Action action, Failure failure = nullptr);
    void ItemUpgrade(int id, int upgradeType, Action action, Failure failure = nullptr);
    void GetStoreData(Action action, Failure failure = nullptr);
    void BuySupply(int id, const std::string& payType, const std::string& supplyType, Action action,
                   Failure failure = nullptr);
    // payType is text here and in the other store purchases, but an int in purchaseEnergy and
    // DailyDealReward, so a value cannot be passed from one kind to the other without converting
    // it.
    void BuyGold(int id, const std::string& payType, Action action, Failure failure = nullptr);
    void RecoverEnergy(Action action, Failure failure = nullptr);
    // `ids` null: the field is left out.
    void Complex(int complexType, const std::optional<std::string>& ids, Action action, Failure failure = nullptr);
    void GetSignInData(Action action, Failure failure = nullptr);
    void ReceiveOfSignInData(Action action, Failure failure = nullptr);
    void ReceiveCumulativeReward(int day, Action action, Failure failure = nullptr);
    void BuyRandomItem(int id, const std::string& payType, Action action, Failure failure = nullptr);
    void BuyGift(int id, const std::string& payType, Action action, Failure failure = nullptr);
    void BuyDiamond(int id, const std::string& payType, Action action, Failure failure = nullptr);
    void GetGrowthFundData(Action action, Failure failure = nullptr);
    void UnlockGrowthFundLevel(const std::string& id, Action action, Failure failure = nullptr);
    // The fund comes first, then the entry; both are strings, so reversing them compiles. These
    // ids are text, unlike the int ids of most operations.
    void ReceiveGrowthFundAward(const std::string& fundId, const std::string& id, Action action,
                                Failure failure = nullptr);
    void UnLockTalent(int id, Action action, Failure failure = nullptr);
    void GetTaskData(Action action, Failure failure = nullptr);
    // taskId is text here but an int in ReceiveNovice7TaskAward.
    void GetTaskAward(const std::string& missionType, const std::string& taskId, Action action,
                      Failure failure = nullptr);
    void GetActiveAward(const std::string& missionType, int boxIndex, Action action, Failure failure = nullptr);
    void GetChallengeData(Action action, Failure failure = nullptr);
    void SweepGoldLevel(int level, int goldBonus, Action action, Failure failure = nullptr);
    void NoviceGuide(const std::string& guideName, Action action, Failure failure = nullptr);
    void Resurrection(Action action, Failure failure = nullptr);
    void GetPurchaseEnergyData(Action action, Failure failure = nullptr);
    void purchaseEnergy(int payType, Action action, Failure failure = nullptr);
    void GetMailData(Action action, Failure failure = nullptr);
    void ChangeMailStatus(int id, int status, Action action, Failure failure = nullptr);
    void UnLockSystem(int id, Action action, Failure failure = nullptr);
    void ReceiveLvReward(Action action, Failure failure = nullptr);
    void NoviceGuideReward(const std::string& guideName, const std::string& id, Action action,
                           Failure failure = nullptr);
    // Takes no callbacks, so a caller gets no direct signal from this call; the reply's record is
    // VersionData.
    void CheckVersion();
    void CreateOrder(const std::string& orderId, const std::string& productId, const std::string& purchaseTime,
                     const std::string& goodsType, const std::string& goodsId, const std::string& amount, Action action,
                     Failure failure = nullptr);
    void getEventTrackingData(Action action, Failure failure = nullptr);
    void GetDoubleLevelReward(Action action, Failure failure = nullptr);
    void GetNoviceSignInData(Action action, Failure failure = nullptr);
    void GetNoviceSignInRewardData(int id, Action action, Failure failure = nullptr);
    void GetNovice7TaskData(Action action, Failure failure = nullptr);
    void ReceiveNovice7TaskAward(int taskId, Action action, Failure failure = nullptr);
    void GetEliteData(Action action, Failure failure = nullptr);
    void GetArtifactData(Action action, Failure failure = nullptr);
    void UpdateArtifactProgress(const std::string& artifactProgress, Action action, Failure failure = nullptr);
    void UpgradeArtifact(const std::string& id, Action action, Failure failure = nullptr);
    // The id to take off comes before the id to put on, and both are plain strings, so the order
    // is the only thing that tells them apart.
    void updateArtifactStatus(const std::string& removeId, const std::string& setId, Action action,
                              Failure failure = nullptr);
    void ReceiveFirstRechargeReward(Action action, Failure failure = nullptr);
    void GetDailyDealData(Action action, Failure failure = nullptr);
    void DailyDealReward(int id, int payType, Action action, Failure failure = nullptr);
    void GetMonthCardData(Action action, Failure failure = nullptr);
    void ReceiveMonthCardAward(int cardType, int awardType, Action action, Failure failure = nullptr);
    void GetCharacterMapData(Action action, Failure failure = nullptr);
    void GetCharacterMapAwardData(const std::string& id, Action action, Failure failure = nullptr);
    void RenameNickname(const std::string& nickname, Action action, Failure failure = nullptr);
    void ChangeAvatar(const std::string& id, Action action, Failure failure = nullptr);
    void ReceivedRewardByCode(const std::string& code, Action action, Failure failure = nullptr);
    void GetPopupGiftPack(Action action, Failure failure = nullptr);
    void GiftPackPopup(int giftPackType, Action action, Failure failure = nullptr);
    void PurchasePopupGiftPack(int id, Action action, Failure failure = nullptr);
    // goodsType, goodsId and amount have the same order and types as in CreateOrder. The amount is
    // text, so the caller decides how the number is written.
    void GetOrderIdData(const std::string& goodsType, const std::string& goodsId, const std::string& amount,
                        Action action, Failure failure = nullptr);
    void GetOrderUpdataData(const std::string& cpOrderId, Action action, Failure failure = nullptr);

    // --- rewards and times ------------------------------------------------------------
    void GetReward(const Reward& reward);
    // Takes a reward as reply records hold it. Unlike the reference overload, this one can be
    // handed an empty pointer.
    void GetReward(const eng::Shared<Reward>& reward);
    void UpdataBackpack(const eng::List<eng::Shared<Backpack>>& backpack, bool reset);
    // Absent for a negative remainder of seconds.
    static std::optional<std::string> ToTimeFormat(float time, bool isHaveE, bool toSecond);
    // The clock GetNowTime reads (ms since 1970): the wall clock's source, the
    // system's unless a test sets one.
    static inline std::function<int64_t()>& Clock = eng::WallClock::Now();
    // Clock is a reference to the wall clock's own source, so assigning to it changes the time for
    // every reader of that source, and a test should put the old one back. The result needs 64
    // bits: a present-day value is around 1,700,000,000,000, while an int32 ends at 2,147,483,647.
    static int64_t GetNowTime();
    // Takes 64-bit times but returns 32 bits, so the result has to stay within 2,147,483,647.
    // Counted in milliseconds that is about 24.8 days, counted in seconds about 68 years.
    static int32_t GetResidueTime(int64_t starttime, int64_t endtime);
    static int32_t TimeToDiamond(float time);
    // The input has to lie within the int32 range, roughly plus or minus 2.1 billion. From
    // 8,388,608 upward a float has no fraction left to round.
    static int32_t Round(float input);

    // The tip text of every failed request.
    static constexpr const char* kTimeoutText = "Connection to the server timed out";

private:
    // Empty, so an object of this type carries nothing for an apply step to read.
    struct NoRecord {};
    // Kept apart from Op::setsLock: one field says whether the operation sets Lock, the other
    // picks the order, so a new operation must choose both.
    enum class LockOrder { After, First, Cleared, Untouched };
    // The fixed traits of one operation, passed to Send by value. It is a plain aggregate, so a
    // braced initializer fills the fields in the order declared here, and moving a field changes
    // what such an initializer means.
    struct Op {
        HttpApi api;
        bool setsLock;
        LockOrder order;
        int exitKind;  // 0: no failure handler
    };
    // Only declared here, which is enough for the shared_ptr parameters below; code that creates a
    // Request or reads its members needs the full definition.
    struct Request;

    template <class R>
    void Send(Op op, std::function<void(const eng::Shared<R>&)> apply, Action action, Failure failure);
    // The request travels as a shared_ptr, so any step that keeps a copy also keeps the request
    // alive until its reply is handled.
    void Post(const std::shared_ptr<Request>& request);
    // why is a bare pointer, not a copy: the text must last for the whole call, as a string
    // literal does, and must be copied if it is needed later.
    void OnFailure(const std::shared_ptr<Request>& request, const char* why);
    void OnRefused(const std::shared_ptr<Request>& request, const std::string& msg);
    // Receives the refusal's code as well as its message, and is the one handler here that returns
    // a result for its caller to act on.
    bool OnGiftCode(const std::shared_ptr<Request>& request, const std::string& code, const std::string& msg);
    void MarkFirstRecharge();
    void MergeLevels(const LevelClearingBody& body, int result);

    // Values are strings, so numbers must be converted before the call. The braced list lives only
    // as long as the calling expression, so its entries have to be copied, not referred to
    // afterwards.
    void Fields(std::initializer_list<std::pair<const char*, std::string>> fields);

    // Sole owner of the shared service: giving it another object destroys the old one, and with it
    // that service's caches and stored callbacks.
    static inline std::unique_ptr<AccountManager> m_Instance;
};
