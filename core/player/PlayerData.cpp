/*
 * Fills the player state from the start-up replies, derives the battle totals from it and reports
 * gains to analytics. InitPlayerData checks the replies, stores currencies, props, guide steps and
 * worn artifacts, then sums the talents and builds the item records. That last step ends in
 * UpdataAttributeData, which works out HP and ATK and, through WeaponSkillAttribute, rebuilds the
 * shared GlabolData::WeaponSkillList. GetCoinAdd reads that list and the bonus rates later, so
 * both must be up to date when it is called.
 */
#include "core/player/PlayerData.h"

#include "core/player/GameData.h"
#include "core/player/GlabolData.h"
#include "core/player/QualityType.h"
#include "core/player/SaturatingAdd.h"
#include "core/services/AnalysisManager.h"
#include "core/services/GameDebug.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_account_level.h"
#include "core/tables/Template/static_dna_data.h"
#include "core/tables/Template/static_gearskill_data.h"
#include "core/tables/Template/static_reason_list.h"
#include "core/tables/Template/static_upgrade_level.h"
#include "engine/prefs/Prefs.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/gear/EquipView.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/shell/LobbyUIController.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

// The preference is read once, at the first call. Writing through the returned reference changes
// only the value in memory; the stored preference has to be set separately.
int32_t& PlayerData::IsFirstOpenFirstPurchase() {
    static int32_t value = eng::Prefs::GetInt("IsFirstOpenFirstPurchase", 0);
    return value;
}

PlayerData::PlayerData() {
    // These maps hold the addresses of the lists, keyed by state. The lists must therefore be
    // emptied in place and never moved while the maps are in use.
    SortMail = {{0, &UnReadMail}, {1, &ReadMail}, {2, &GotRewardMail}};
    SortDaily = {{0, &UnDomeDaily}, {1, &DomeDaily}, {2, &GotDaily}};
    SortWeekly = {{0, &UnDomeWeekly}, {1, &DomeWeekly}, {2, &GotWeekly}};
    SortAch = {{0, &UnDomeAch}, {1, &DomeAch}, {2, &GotAch}};
}

// --- start-up fill --------------------------------------------------------------

PlayerData::InitResult PlayerData::InitPlayerData() {
    const AccountManager* account = AccountManager::Instance();
    // Gives null both for a reply that has not come and for one without a body, so one test below
    // covers the two cases.
    const auto body = [](const auto& reply) { return reply ? reply->body.get() : nullptr; };
    const LoginBody* login = body(account->LoginData);
    const StoreBody* store = body(account->StoreData);
    const MonthCardBody* monthCard = body(account->MonthCardData);
    const ArtifactBody* artifact = body(account->ArtifactData);
    if (!login || !store || !monthCard || !artifact) {
        GameDebug::LogError("InitPlayerData: a start-up reply is missing; player state left unchanged");
        return InitResult::MissingReply;
    }
    return InitPlayerData(*login, *store, *monthCard, *artifact);
}

PlayerData::InitResult PlayerData::InitPlayerData(const LoginBody& login, const StoreBody& store,
                                                  const MonthCardBody& monthCard, const ArtifactBody& artifact) {
    if (!login.wallet || !login.gameData || !login.user || !store.store || !monthCard.monthCard) {
        GameDebug::LogError("InitPlayerData: a start-up reply lacks a part it needs; player state left unchanged");
        return InitResult::MissingReply;
    }
    const LoginGameData& game = *login.gameData;
    // The level row is fetched before the first write. An unknown level thus leaves the player
    // state as it was, just like a missing reply.
    const auto* level = Template::static_account_level::Tables.Get(game.lv);
    if (!level) return InitResult::NoAccountLevel;  // the table names the missing row

    Coin = login.wallet->curGold;
    Gem = login.wallet->curDiamond;
    Energy = login.wallet->curEnergy;
    PlayerLevel = game.lv;
    curExp = game.exp;
    totalExp = level->AccountExp;
    LockLevelCount = game.level;
    MonthCardLitter = monthCard.monthCard->monthCardLitter;
    MonthCardPro = monthCard.monthCard->monthCardPro;

    // A new object starting from zeros replaces the former one, so counts from an earlier login
    // cannot carry over.
    PropsData = std::make_shared<::PropsData>(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    if (game.backpack) {
        for (const auto& entry : *game.backpack) {
            // Types 3 and 4 are stock counts (blueprints per slot, experience bottles) and live in
            // PropsData; InitAllItemDatas skips the same two types, so they get no item record.
            if (entry->type == 3) PropsData->changeDrawings(static_cast<EquipType>(entry->subtype), entry->amount);
            if (entry->type == 4) PropsData->changeExpBottle(entry->amount);
        }
    }
    PropsData->changeAriesChestKey(store.store->whiteSheepKey);
    PropsData->changeBlackChestKey(store.store->blackSheepKey);
    PropsData->changeResurrectionCoin(game.resurrection);
    // Kept beyond this call: InitTalentData and WeaponSkillAttribute read it later. Null means no
    // talents, and the gene count then stays 0.
    LoginTalent = game.talent;
    if (LoginTalent) PropsData->changeGene(LoginTalent->gene);

    const auto& finished = login.user->noviceGuide;
    // A reply without a guide list counts as nothing finished, so the preference of each guide key
    // goes back to 0.
    const auto isFinished = [&](const char* key) {
        return finished && std::find(finished->begin(), finished->end(), key) != finished->end();
    };
    for (const char* key : NoviceGuideKeys) {
        if (isFinished(key)) {
            NoviceGuide[key] = 1;
        } else {
            eng::Prefs::SetInt(key, 0);  // the tutorial starts again from its first step
        }
    }

    // A second start-up fill (a login again in the same run) replaces the worn set, not adds to it.
    NowUseTreasure.clear();
    if (artifact.artifact) {
        for (const auto& a : *artifact.artifact) {
            if (a->status != 1) continue;
            // The third value tells the card kind by the first letter of the id: "W007" gives 1,
            // "F004" gives 2.
            NowUseTreasure.emplace_back(TabGet::Get_static_artifact_data_ORDERID(a->id, a->level), a->level,
                                        a->id.starts_with("W") ? 1 : 2, a->id);
        }
    }

    eng::Prefs::SetInt("W015", 1);
    eng::Prefs::SetInt("F009", 1);
    // One save covers the guide resets above as well as these two keys.
    eng::Prefs::Save();

    // Talents come first because InitAllItemDatas ends by working out the totals, which already
    // add HpAdd and AttackAdd. In the other order the totals would miss the talents of this login.
    InitTalentData();
    InitAllItemDatas(login);
    return InitResult::Done;
}

void PlayerData::InitAllItemDatas(const LoginBody& login) {
    if (login.gameData && login.gameData->backpack) {
        for (const auto& entry : *login.gameData->backpack) {
            if (entry->type == 3 || entry->type == 4) continue;
            backpackItemDatas.push_back(std::make_shared<BackpackItemData>(entry->id, entry->itemId, entry->lv,
                                                                           entry->amount, entry->type, entry->subtype,
                                                                           entry->quality, entry->status));
            // A worn weapon is subtype 1 too: only a hero (type 1) is the hero in use.
            if (entry->status == 2 && entry->subtype == 1 && entry->type == 1) {
                // Should several hero entries have status 2, the last one in the list wins.
                NowUseRoleItemId = entry->id;
                NowUseRoleCharId = entry->itemId;
                eng::Prefs::SetInt("HERO", TabGet::Get_static_character_attribute_ORDERID(entry->itemId));
                // A trial hero stored in the preferences overrides the owned hero just written; 0
                // means there is no trial.
                const int tryHero = eng::Prefs::GetInt("TryHERO", 0);
                if (tryHero != 0) eng::Prefs::SetInt("HERO", tryHero);
            }
        }
    }
    // Runs even without a backpack, so HP and ATK still get their base values and talent bonuses.
    UpdataAttributeData();
}

// --- hero totals ----------------------------------------------------------------

namespace {

EquipView* LobbyEquipView() {
    // Null when there is no lobby controller or it has no equipment view. The totals then come
    // from the hero or base values and the talents alone.
    LobbyUIController* hub = LobbyUIController::Instance();
    return hub ? hub->EquipView.Get() : nullptr;
}

// The cell of the trial hero, else of the hero in use, else none.
RoleItem* HeroCell() {
    if (RoleItem* tryRole = PlayerData::TryRoleItem.Get()) return tryRole;
    return PlayerData::NowUseRoleItem.Get();
}

}  // namespace

// Works in a fixed order: hero or base values, flat gear values, percentage skills, flat talent
// bonuses. The percentages therefore cover the gear but not the talents.
void PlayerData::UpdataAttributeData() {
    // Every pass starts from a base, so passes without a hero cell do not pile
    // the bonuses onto the previous totals.
    HP = kBaseHP;
    ATK = kBaseATK;
    if (RoleItem* hero = HeroCell()) {
        HP = hero->HP;
        ATK = hero->Dph;
    }
    EquipView* view = LobbyEquipView();
    if (view) {
        for (const auto& deck : view->ServiceDecks) {
            EquipItem* equip = deck ? deck->BindEquip.Get() : nullptr;
            // The weapon's own Value is left out of the totals here, but its skills are still
            // collected in WeaponSkillAttribute.
            if (!equip || equip->EquipType == EquipType::Weapon) continue;
            // ValueType 1 is attack; any other number is counted as HP.
            if (equip->ValueType == 1) {
                ATK = SaturatingAdd(ATK, equip->Value);
            } else {
                HP = SaturatingAdd(HP, equip->Value);
            }
        }
    }
    // Needs HP and ATK complete up to the gear. A hero with 1000 attack and a necklace of 200
    // stands at 1200 here; a 25 percent attack skill adds 300, and talents worth 30 then bring it
    // to 1530.
    WeaponSkillAttribute();
    HP = SaturatingAdd(HP, HpAdd);
    ATK = SaturatingAdd(ATK, AttackAdd);
    // The view is refreshed last, once both totals are final.
    if (view) view->RefreshValue();
}

// Collects the skills of gear and hero, turns the passive ones into bonuses and leaves the rest in
// the shared list. It adds to HP and ATK as they stand, so it belongs inside UpdataAttributeData,
// which resets them first; a call on its own would add the percentages again.
void PlayerData::WeaponSkillAttribute() {
    std::vector<int>& skills = GlabolData::WeaponSkillList;
    skills.clear();
    CritAdd = CoinAdd = CoinKillAdd = ExpAdd = 0;
    EquipView* view = LobbyEquipView();
    // The list and the rates are already cleared at this point, so without a view no skill stays
    // active, not even the hero's or the talent core's.
    if (!view) return;

    for (const auto& deck : view->ServiceDecks) {
        if (EquipItem* equip = deck ? deck->BindEquip.Get() : nullptr)
            skills.insert(skills.end(), equip->weaponSkills.begin(), equip->weaponSkills.end());
    }
    if (RoleItem* hero = HeroCell()) skills.insert(skills.end(), hero->weaponSkills.begin(), hero->weaponSkills.end());

    // Bonuses are gathered apart so that each percentage is taken from the same starting total:
    // two 10 percent skills on 1000 attack add 100 each, not 100 and then 110.
    int32_t atkBonus = 0;
    int32_t hpBonus = 0;
    // Ids are only noted during the loop, because erasing from the list while walking it would
    // break the iteration.
    std::set<int> consumed;
    for (int id : skills) {
        const auto* row = Template::static_gearskill_data::Tables.Get(id);
        if (!row) continue;  // logged by the table; the skill is left in the list
        if (row->SkillType == 1) {
            consumed.insert(id);
            // Each skill's share is cut to a whole number on its own before it is added.
            if (row->ExtraType1 == 1) atkBonus = SaturatingAdd(atkBonus, std::trunc(row->Param1 / 100.0f * ATK));
            if (row->ExtraType1 == 2) hpBonus = SaturatingAdd(hpBonus, std::trunc(row->Param1 / 100.0f * HP));
        } else if (row->SkillType == 3) {
            consumed.insert(id);
            // The rates grow with each copy of a skill in the list: id 68 on two pieces gives a
            // CoinAdd of 0.10.
            if (id == 67) CoinKillAdd += 0.01f;
            if (id == 68) CoinAdd += 0.05f;
            if (id == 69) CritAdd += 0.02f;
            if (id == 70) ExpAdd += 0.15f;
        }
    }
    // Removes every copy of a used id, so what was turned into a bonus here is no longer in the
    // list for later readers.
    std::erase_if(skills, [&](int id) { return consumed.contains(id); });

    // Core buffs join after the passive skills are evaluated and removed, so they stay in the list
    // whatever their skill type. A core of 3 brings in the core rows with an EvolveId up to 3.
    if (LoginTalent && LoginTalent->core != 0) {
        for (const auto& row : Template::static_dna_data::Tables) {
            if (row.Core == 1 && row.EvolveId <= LoginTalent->core) skills.push_back(row.CoreBuff);
        }
    }
    // Sorting makes the list order depend on the ids alone, not on which deck a piece sits in.
    std::sort(skills.begin(), skills.end());
    HP = SaturatingAdd(HP, hpBonus);
    ATK = SaturatingAdd(ATK, atkBonus);
}

void PlayerData::InitTalentData() {
    // The totals are the sum of the unlocked rows: a second login in the same run starts again.
    AttackAdd = HpAdd = BlockAdd = HealAdd = 0;
    // The number of the last unlocked general talent: 5 sums the rows with an EvolveId up to 5.
    // LoginTalent must be set before this runs; without it the limit is 0.
    const int general = LoginTalent ? LoginTalent->general : 0;
    for (const auto& row : Template::static_dna_data::Tables) {
        // Core rows are left out because WeaponSkillAttribute handles them as skills.
        if (row.Core == 1 || row.EvolveId > general) continue;
        // A row adds only its first non-zero bonus.
        if (row.AttackAdd != 0) {
            AttackAdd = SaturatingAdd(AttackAdd, row.AttackAdd);
        } else if (row.HpAdd != 0) {
            HpAdd = SaturatingAdd(HpAdd, row.HpAdd);
        } else if (row.BlockAdd != 0) {
            BlockAdd = SaturatingAdd(BlockAdd, row.BlockAdd);
        } else if (row.HealAdd != 0) {
            HealAdd = SaturatingAdd(HealAdd, row.HealAdd);
        }
    }
}

// Gives the coin bonus in whole percent. With a CoinKillAdd of 0.01, a CoinAdd of 0.05 and 2500
// kills, the kills give 0.02, the sum is 0.07 and the result is 7.
int32_t PlayerData::GetCoinAdd(int killCount) {
    float bonus = 0;
    // The integer division is wanted: only full thousands of kills count, so 999 kills add
    // nothing.
    if (CoinKillAdd > 0) bonus = CoinKillAdd * static_cast<float>(killCount / 1000);
    if (CoinAdd > 0) bonus += CoinAdd;
    const auto& skills = GlabolData::WeaponSkillList;
    // Skill 2020 is looked up in the list left by WeaponSkillAttribute and adds 10 percent once,
    // however many copies there are.
    if (std::find(skills.begin(), skills.end(), 2020) != skills.end()) bonus += 0.1f;
    return static_cast<int32_t>(bonus * 100.0f);
}

namespace {

// Sum of one column of the upgrade-level rows 1 to level (0 below 1).
int32_t SumUpgradeLevels(int level, int32_t Template::static_upgrade_level::*column) {
    int32_t sum = 0;
    // The rows hold the gain of each single level, so level 3 is the sum of rows 1, 2 and 3. A
    // missing row adds nothing and the sum goes on.
    for (int i = 1; i <= level; ++i) {
        if (const auto* row = Template::static_upgrade_level::Tables.Get(i)) sum = SaturatingAdd(sum, row->*column);
    }
    return sum;
}

}  // namespace

// Returns one number without saying what it is: attack for slots 2 and 3, HP for slots 4 to 6.
int32_t PlayerData::GetPropertyEquipValue(int level, int equipType) {
    using Row = Template::static_upgrade_level;
    switch (equipType) {
        case 2:
            return SumUpgradeLevels(level, &Row::NecklaceATK);
        case 3:
            return SumUpgradeLevels(level, &Row::GloveATK);
        case 4:
            return SumUpgradeLevels(level, &Row::TopHP);
        case 5:
            return SumUpgradeLevels(level, &Row::TrousersHP);
        case 6:
            return SumUpgradeLevels(level, &Row::ShoesHP);
        // The weapon slot and unknown slots end here and have no value from the level table.
        default:
            return 0;
    }
}

void PlayerData::GetPropertyRoleValue(int level, const std::function<void(int atk, int hp)>& callback) {
    using Row = Template::static_upgrade_level;
    const int32_t atk = SumUpgradeLevels(level, &Row::CharacterATK);
    const int32_t hp = SumUpgradeLevels(level, &Row::CharacterHP);
    // The callback runs before this method returns, so it may use the caller's locals; an empty
    // one is skipped.
    if (callback) callback(atk, hp);
}

// --- look-ups and display ---------------------------------------------------------

std::shared_ptr<BackpackItemData> PlayerData::GetBackpackItem(int itemId) const {
    // Returns the first match as the shared record itself, so a change made through it shows in
    // the master list too. Null means the item is not owned.
    for (const auto& item : backpackItemDatas) {
        if (item->ItemId == itemId) return item;
    }
    return nullptr;
}

EquipItem* PlayerData::GetEquipItem(int itemId) const {
    for (const auto& cell : AllEquips) {
        // A cell that no longer exists gives null and is passed over, so the list may hold stale
        // entries.
        if (EquipItem* equip = cell.Get(); equip && equip->ItemId == itemId) return equip;
    }
    return nullptr;
}

std::string PlayerData::GetValueShowText(int value) {
    // Negative values also take this path and are shown in full.
    if (value < 10000) return std::to_string(value);
    if (value > 9999999) return "9999+";
    // value / 1000 as a float, read to seven significant digits and rounded to
    // one decimal with halves up (99950 gives 100.0k, 12345 gives 12.3k).
    const std::string digits = fmt::format("{:.7g}", static_cast<float>(value) / 1000.0f);
    const auto point = digits.find('.');
    // Counting in whole tenths lets the rounding carry by itself: 99950 reads as "99.95", gives
    // 999 tenths, and the 5 raises it to 1000, shown as "100.0k".
    int64_t tenths = std::stoll(digits.substr(0, point)) * 10;
    if (point != std::string::npos) {
        // The two zeros let a short fraction be read like a long one: 12500 reads as "12.5", the
        // fraction becomes "500" and the result is "12.5k". A whole number such as 12000 has no
        // point and skips this block.
        const std::string fraction = digits.substr(point + 1) + "00";
        tenths += fraction[0] - '0';
        if (fraction[1] >= '5') ++tenths;
    }
    return fmt::format("{}.{}k", tenths / 10, tenths % 10);
}

std::string PlayerData::NowRoleList() {
    // Uses the hero in use even during a trial, unlike HeroCell. Without a hero cell the text
    // describes C014 at common quality and level 1.
    const RoleItem* hero = NowUseRoleItem.Get();
    if (!hero) return fmt::format("C014_{}_1", QualityTypeName(QualityType::Common));
    return fmt::format("{}_{}_{}", hero->CharId, QualityTypeName(hero->QualityType), hero->Level);
}

void PlayerData::ClearMail() {
    AllMail.clear();
    ReadMail.clear();
    UnReadMail.clear();
    GotRewardMail.clear();
    // The three state keys stay: they point at the lists just emptied, so a
    // later lookup still finds its (empty) list.
}

void PlayerData::Clear() {
    AllDaily.clear();
    AllWeekly.clear();
    // The lists are emptied in place because SortDaily, SortWeekly and SortAch point at them. Mail
    // and talents have their own clearing methods.
    for (auto* list : {&DomeDaily, &UnDomeDaily, &GotDaily, &DomeWeekly, &UnDomeWeekly, &GotWeekly}) list->clear();
    AllAch.clear();
    DomeAch.clear();
    UnDomeAch.clear();
    GotAch.clear();
}

void PlayerData::TalentClear() {
    AllTalents.clear();
    AllMainTalents.clear();
    AllMainTalentsLine.clear();
}

// --- analytics ----------------------------------------------------------------------

void PlayerData::UseGetGameCoin(const std::string& eventName, const std::string& res_type, const std::string& method,
                                const std::string& item_id, const std::string& res_num, const std::string& res_left) {
    // The dictionary is shared with UseGetProps, so it is cleared first; otherwise keys of the
    // previous event, such as item_quality, would be sent along.
    useDic.Clear();
    useDic.Set("level_int", std::to_string(GameData::level_int));
    useDic.Set("res_type", res_type);
    useDic.Set("method", method);
    // With an empty item id the key is left out altogether, not sent as an empty text.
    if (!item_id.empty()) useDic.Set("item_id", item_id);
    useDic.Set("res_num", res_num);
    useDic.Set("res_left", res_left);
    AnalysisManager::Instance()->Analysis(eventName, useDic);
}

void PlayerData::UseGetProps(const std::string& eventName, const std::string& item_type, const std::string& item_id,
                             const std::string& item_quality, const std::string& num, const std::string& after_num,
                             const std::string& reason) {
    useDic.Clear();
    useDic.Set("level_int", std::to_string(GameData::level_int));
    useDic.Set("item_type", item_type);
    useDic.Set("item_id", item_id);
    useDic.Set("item_quality", item_quality);
    useDic.Set("num", num);
    useDic.Set("after_num", after_num);
    useDic.Set("reason", reason);
    AnalysisManager::Instance()->Analysis(eventName, useDic);
}

// Sends one event for each part of the reward that is above zero, then the items. The amounts left
// are read from the player state as it stands, so the place of this call relative to applying the
// reward decides what is reported.
void PlayerData::AnalysisGet(const Reward& reward, int tabId) {
    const auto* row = Template::static_reason_list::Tables.Get(tabId);
    // Without a reason row nothing is sent, not even the currency events.
    if (!row) return;
    const auto text = [](int64_t v) { return std::to_string(v); };
    const ::PropsData none;
    const ::PropsData& props = PropsData ? *PropsData : none;
    if (reward.gold > 0) UseGetGameCoin("gt_get_res", "coin", text(row->GoldId), "3", text(reward.gold), text(Coin));
    if (reward.diamond > 0)
        UseGetGameCoin("gt_get_res", "gem", text(row->DiamondId), "2", text(reward.diamond), text(Gem));
    if (reward.energy > 0)
        UseGetGameCoin("gt_get_res", "energy", text(row->EnergyId), "15", text(reward.energy), text(Energy));
    // Each currency has its own reason column, while all items share ItemId.
    const std::string reason = text(row->ItemId);
    if (reward.resurrection > 0)
        UseGetProps("item_get", "1", "11", "30", text(reward.resurrection), text(props.ResurrectionCoin), reason);
    if (reward.whiteSheepKey > 0)
        UseGetProps("item_get", "1", "12", "30", text(reward.whiteSheepKey), text(props.AriesChestKey), reason);
    if (reward.blackSheepKey > 0)
        UseGetProps("item_get", "1", "13", "40", text(reward.blackSheepKey), text(props.BlackChestKey), reason);
    AnalysisBackpack(reward.backpack, reason);
}

// For gains that consist of items only; the reason is taken from the same column as for the items
// of a full reward.
void PlayerData::AnalysisGet(const eng::List<eng::Shared<Backpack>>& backpack, int tabId) {
    const auto* row = Template::static_reason_list::Tables.Get(tabId);
    if (!row) return;
    AnalysisBackpack(backpack, std::to_string(row->ItemId));
}

// Must run before PropsData takes over the new blueprint and bottle totals, because their gain is
// worked out against the counts held so far.
void PlayerData::AnalysisBackpack(const eng::List<eng::Shared<Backpack>>& backpack, const std::string& reason) {
    if (!backpack) return;
    const ::PropsData none;
    const ::PropsData& props = PropsData ? *PropsData : none;
    for (const auto& entry : *backpack) {
        const std::string quality = std::to_string(entry->quality);
        switch (entry->type) {
            case 1:
                // Heroes and equipment are reported one by one, so both the gain and the total are
                // "1", whatever the entry's amount says.
                UseGetProps("item_get", "3", entry->itemId, quality, "1", "1", reason);
                break;
            case 2:
                UseGetProps("item_get", "2", entry->itemId, quality, "1", "1", reason);
                break;
            case 3: {
                // Blueprint entries carry the new total: the gain is the difference.
                const int64_t gain =
                    int64_t{entry->amount} - props.GetDrawingsNumber(static_cast<EquipType>(entry->subtype));
                UseGetProps("item_get", "1", entry->itemId, quality, std::to_string(gain),
                            std::to_string(entry->amount), reason);
                break;
            }
            case 4: {
                // Bottle entries carry the new total as well: an amount of 50 with 30 held reports
                // a gain of 20, and once PropsData already holds 50 the gain would be 0. The
                // 64-bit type keeps the difference from overflowing.
                const int64_t gain = int64_t{entry->amount} - props.ExpBottle;
                UseGetProps("item_get", "1", entry->itemId, quality, std::to_string(gain),
                            std::to_string(entry->amount), reason);
                break;
            }
            // Entries of any other type send no event.
            default:
                break;
        }
    }
}
