// PlayerData: the player's lobby state on the device: wallet, account level,
// level progress, month cards, the hero in use, consumables, owned heroes and
// equipment, equipped artifacts, tutorial flags, the hero's HP and attack
// totals, and the registries of the lobby cells. Rebuilt from the server's
// replies at every start; nothing of it is saved beyond a few preference keys.
#pragma once

#include "core/player/BackpackItemData.h"
#include "core/player/PropsData.h"
#include "core/records/ReplyRecords.h"
#include "engine/host/TextPairs.h"
#include "engine/scene/Object.h"
#include "lobby/gear/Treasure.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class RoleItem;
class EquipItem;
class MailItem;
class MissionItem;
class AchievementItem;
class TalentItem;
class MainTalentItem;
class ItemData;

class PlayerData {
public:
    // --- static state ---------------------------------------------------------
    static inline int32_t Coin = 0;
    static inline int32_t Gem = 0;
    static inline int32_t Energy = 0;
    static inline int32_t PlayerLevel = 0;
    static inline int32_t curExp = 0;
    static inline int32_t totalExp = 0;
    static inline int32_t MonthCardLitter = 0;
    static inline int32_t MonthCardPro = 0;
    static inline std::vector<std::shared_ptr<ItemData>> AllLevelMap;
    static inline int32_t NowSelectLevel = 1;
    static inline int32_t LockLevelCount = 1;
    static inline int32_t NowUseRoleItemId = 0;
    static inline std::string NowUseRoleCharId;
    static inline eng::Ref<RoleItem> NowUseRoleItem;
    static inline eng::Ref<RoleItem> TryRoleItem;
    static inline std::shared_ptr<::PropsData> PropsData;
    static inline bool IsLockGrowthFund2 = false;
    static inline bool IsLockGrowthFund3 = false;
    static inline bool IsFristInit = true;
    static inline bool IsUnlockNewMap = false;
    static inline bool IsDoubleGet = false;
    static inline bool IsElite = false;
    static inline bool IsFristOpenPatrol = true;
    static inline bool IsFirstOpenNoviceTask = true;
    // The preference "IsFirstOpenFirstPurchase", read on first use.
    static int32_t& IsFirstOpenFirstPurchase();
    static inline std::vector<Treasure> NowUseTreasure;
    // The tutorial keys in their fixed order, and the state of each (1 finished).
    static constexpr std::array<const char*, 13> NoviceGuideKeys = {
        "guide_control",   "guide_character", "guide_talent",        "guide_3pick1",    "guide_1stdefeat",
        "guide_patrol",    "guide_shop",      "guide_goldchallenge", "guide_1st5pick1", "guide_2nd5pick1",
        "guide_equipment", "guide_artifact",  "guide_coretalent"};
    static inline std::map<std::string, int32_t> NoviceGuide = [] {
        std::map<std::string, int32_t> keys;
        for (const char* key : NoviceGuideKeys) keys.emplace(key, 0);
        return keys;
    }();
    static inline eng::TextPairs useDic;  // refilled, in order, for every event
    static constexpr int32_t kBaseHP = 260;
    static constexpr int32_t kBaseATK = 120;
    static inline int32_t HP = kBaseHP;
    static inline int32_t ATK = kBaseATK;
    static inline std::string NowEquipsList;
    static inline float CritAdd = 0;
    static inline float CoinAdd = 0;
    static inline float CoinKillAdd = 0;
    static inline float ExpAdd = 0;
    static inline std::vector<eng::Ref<MailItem>> ReadMail, UnReadMail, GotRewardMail;
    static inline std::vector<eng::Ref<MissionItem>> DomeDaily, UnDomeDaily, GotDaily;
    static inline std::vector<eng::Ref<MissionItem>> DomeWeekly, UnDomeWeekly, GotWeekly;
    static inline std::vector<eng::Ref<AchievementItem>> DomeAch, UnDomeAch, GotAch;
    static inline int32_t AttackAdd = 0;
    static inline int32_t HpAdd = 0;
    static inline int32_t BlockAdd = 0;
    static inline int32_t HealAdd = 0;
    // The login's talent record (shared with the cached login reply, which
    // talent unlocks edit in place).
    static inline eng::Shared<Talent> LoginTalent;

    // --- instance state -------------------------------------------------------
    PlayerData();

    std::vector<eng::Ref<EquipItem>> AllEquips;
    std::vector<std::shared_ptr<BackpackItemData>> AllEquipItemDatas;
    std::vector<eng::Ref<RoleItem>> AllRoles;
    std::vector<std::shared_ptr<BackpackItemData>> AllRoleItemDatas;
    std::vector<std::shared_ptr<BackpackItemData>> backpackItemDatas;
    std::vector<eng::Ref<MailItem>> AllMail;
    std::map<int32_t, std::vector<eng::Ref<MailItem>>*> SortMail;
    std::vector<eng::Ref<MissionItem>> AllTask, AllDaily, AllWeekly;
    std::map<int32_t, std::vector<eng::Ref<MissionItem>>*> SortDaily, SortWeekly;
    std::vector<eng::Ref<AchievementItem>> AllAch;
    std::map<int32_t, std::vector<eng::Ref<AchievementItem>>*> SortAch;
    std::vector<eng::Ref<TalentItem>> AllTalents;
    std::vector<eng::Ref<MainTalentItem>> AllMainTalents, AllMainTalentsLine;

    // The start-up fill from the cached login, store, month-card and artifact
    // replies on AccountManager (the argument form takes them directly). Checks
    // first and changes nothing, with an error line, when a reply lacks a part
    // it reads or the account level has no row.
    enum class InitResult { Done, MissingReply, NoAccountLevel };
    InitResult InitPlayerData();
    InitResult InitPlayerData(const LoginBody& login, const StoreBody& store, const MonthCardBody& monthCard,
                              const ArtifactBody& artifact);
    void InitAllItemDatas(const LoginBody& login);

    // Hero totals.
    void UpdataAttributeData();
    void WeaponSkillAttribute();
    static void InitTalentData();
    static int32_t GetCoinAdd(int killCount);
    static int32_t GetPropertyEquipValue(int level, int equipType);
    static void GetPropertyRoleValue(int level, const std::function<void(int atk, int hp)>& callback);

    std::shared_ptr<BackpackItemData> GetBackpackItem(int itemId) const;
    EquipItem* GetEquipItem(int itemId) const;

    // Short display text of a count: 9999, 12.3k, 9999+.
    static std::string GetValueShowText(int value);
    // The hero in use as "C001_Epic_1_5" for analytics.
    static std::string NowRoleList();

    void ClearMail();
    void Clear();
    void TalentClear();

    // Analytics of currency and item changes.
    static void UseGetGameCoin(const std::string& eventName, const std::string& res_type, const std::string& method,
                               const std::string& item_id, const std::string& res_num, const std::string& res_left);
    static void UseGetProps(const std::string& eventName, const std::string& item_type, const std::string& item_id,
                            const std::string& item_quality, const std::string& num, const std::string& after_num,
                            const std::string& reason);
    static void AnalysisGet(const Reward& reward, int tabId);
    static void AnalysisGet(const eng::List<eng::Shared<Backpack>>& backpack, int tabId);

private:
    static void AnalysisBackpack(const eng::List<eng::Shared<Backpack>>& backpack, const std::string& reason);
};
