/*
 * Fills and trims the two static card pools and tells which evolutions the hero's cards allow.
 * InitList reads the hero's cards and the worn artifacts and passes copies to Add, the one place
 * that picks a pool by type. Card choices then add through AddCard and AddCards and take out
 * through RemoveFullLv and RemoveWhenFull. The pools are static and InitList appends, so ClearList
 * has to come before a refill. Without a HeroManager the hero counts as owning nothing.
 */
#include "battle/flow/CardPoolData.h"

#include "battle/flow/HeroManager.h"
#include "core/player/PlayerData.h"

std::vector<std::shared_ptr<LvupItem>> CardPoolData::RewardList;
std::vector<std::shared_ptr<LvupItem>> CardPoolData::LvupList;

namespace {

constexpr std::size_t kMaxPerKind = 6;

using Cards = std::vector<std::shared_ptr<LvupItem>>;

// Makes a new object, so a level changed in a pool entry does not reach the hero's own card.
std::shared_ptr<LvupItem> Entry(const LvupItem& card) { return std::make_shared<LvupItem>(card.WeaponID, card.Lv, 0); }

// The worn artifacts of one kind ('W' or 'F') against the owned cards of that kind.
void AddWorn(char kind, const Cards& owned, int topLevel) {
    // With top level 6, a worn weapon owned at level 3 joins LvupList at 3 and one owned at 6 is
    // left out. One not owned joins at level 0, unless the hero already holds six cards of the
    // kind.
    for (const Treasure& worn : PlayerData::NowUseTreasure) {
        if (worn.CharId.empty() || worn.CharId[0] != kind) continue;
        bool found = false;
        for (const auto& card : owned) {
            if (card->WeaponID != worn.CharId) continue;
            found = true;
            if (card->Lv != topLevel) CardPoolData::Add(2, Entry(*card));
        }
        if (!found && owned.size() != kMaxPerKind)
            CardPoolData::Add(2, std::make_shared<LvupItem>(worn.CharId, 0, 0));
    }
}

}  // namespace

void CardPoolData::ClearList() {
    RewardList.clear();
    LvupList.clear();
}

void CardPoolData::InitList() {
    const HeroManager* hero = HeroManager::Instance.Get();
    static const Cards kNone;
    const Cards& weapons = hero ? hero->HeroWeapons : kNone;
    const Cards& buffs = hero ? hero->HeroBuffs : kNone;
    for (const auto& card : weapons)
        if (card->Lv != 6) Add(1, Entry(*card));
    for (const auto& card : buffs)
        if (card->Lv != 5) Add(1, Entry(*card));
    // A J weapon below level 6 thus enters both pools; owned W and F cards reach LvupList here
    // only through a worn artifact.
    for (const auto& card : weapons)
        if (!card->WeaponID.empty() && card->WeaponID[0] == 'J' && card->Lv != 6) Add(2, Entry(*card));
    AddWorn('W', weapons, 6);
    AddWorn('F', buffs, 5);
}

void CardPoolData::Add(int type, const std::shared_ptr<LvupItem>& item) {
    // Type 0 puts the same pointer into both pools, so a level changed through one shows in the
    // other.
    if (type == 0 || type == 1) RewardList.push_back(item);
    if (type == 0 || type == 2) LvupList.push_back(item);
}

// The pool operations the card choices use, and the evolution matches.
#include "battle/flow/HeroManager.h"
#include "core/tables/Template/static_buff_data.h"
#include "core/tables/Template/static_weapon_attribute.h"

#include <algorithm>

void CardPoolData::AddCard(int type, const std::shared_ptr<LvupItem>& item, const std::vector<int>* types) {
    if (!types) {
        Add(type, item);
        return;
    }
    for (int t : *types) Add(t, item);
}

void CardPoolData::AddCards(int type, const std::vector<std::shared_ptr<LvupItem>>& items,
                            const std::vector<int>* types) {
    if (!types) {
        for (const auto& item : items) Add(type, item);
        return;
    }
    // Here `type` is ignored and the pools are filled one after the other: types {1, 2} append
    // every item to RewardList, then every item to LvupList.
    for (int t : *types)
        for (const auto& item : items) Add(t, item);
}

namespace {

void RemoveFirst(std::vector<std::shared_ptr<LvupItem>>& list, const std::string& id) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it && (*it)->WeaponID == id) {
            // The erase invalidates the iterator, so the search must end here; a later entry with
            // the same id stays.
            list.erase(it);
            return;
        }
}

bool Holds(const std::vector<std::shared_ptr<LvupItem>>& cards, const std::string& id) {
    for (const auto& c : cards)
        if (c && c->WeaponID == id) return true;
    return false;
}

const std::vector<std::shared_ptr<LvupItem>>& HeroCards(bool weapons) {
    static const std::vector<std::shared_ptr<LvupItem>> kNone;
    const HeroManager* hm = HeroManager::Instance.Get();
    if (!hm) return kNone;
    return weapons ? hm->HeroWeapons : hm->HeroBuffs;
}

}  // namespace

void CardPoolData::RemoveFullLv(const std::string& id) {
    RemoveFirst(RewardList, id);
    RemoveFirst(LvupList, id);
}

void CardPoolData::RemoveWhenFull(int kind) {
    if (kind != 0 && kind != 1) return;
    const auto& owned = HeroCards(kind == 0);
    // Owned cards stay so that they can still be levelled; null entries and entries without an id
    // stay too.
    std::erase_if(LvupList, [&](const std::shared_ptr<LvupItem>& e) {
        if (!e || e->WeaponID.empty()) return false;
        const char k = e->WeaponID[0];
        const bool ofKind = kind == 0 ? (k == 'W' || k == 'J') : k == 'F';
        return ofKind && !Holds(owned, e->WeaponID);
    });
}

bool CardPoolData::HasBuffMatch(const std::string& weaponId) {
    const Template::static_weapon_attribute* row = nullptr;
    for (const auto& r : Template::static_weapon_attribute::Tables.Rows())
        if (r.WeaponId == weaponId && r.Star == 1) {
            row = &r;
            break;
        }
    if (!row || row->Formula.empty()) return false;
    return Holds(HeroCards(false), row->Formula);
}

std::string CardPoolData::HasWeaponMatch(const std::string& buffId) {
    const Template::static_buff_data* row = nullptr;
    for (const auto& r : Template::static_buff_data::Tables.Rows())
        if (r.WeaponId == buffId) {
            row = &r;
            break;
        }
    std::string out;
    if (!row) return out;
    const auto& owned = HeroCards(true);
    std::size_t at = 0;
    // Formula "W01|J02" with only J02 owned: the first pass cuts W01 and moves on to 4, the second
    // finds no bar, cuts J02 and ends, giving "J02|". The <= lets an empty formula or a trailing
    // bar through as an empty id, which is skipped.
    while (at <= row->Formula.size()) {
        const std::size_t bar = row->Formula.find('|', at);
        const std::size_t end = bar == std::string::npos ? row->Formula.size() : bar;
        const std::string id = row->Formula.substr(at, end - at);
        if (!id.empty() && Holds(owned, id)) out += id + "|";
        if (bar == std::string::npos) break;
        at = bar + 1;
    }
    return out;
}
