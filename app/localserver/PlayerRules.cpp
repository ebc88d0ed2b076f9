/*
 * Applies the energy, payment, experience and starting rules directly to a PlayerProfile passed in
 * by the caller, who also supplies the time and does the saving. Spending energy first runs the
 * regeneration, so energy already due counts towards the cost.
 */
#include "app/localserver/PlayerRules.h"

#include "app/localserver/Refusal.h"
#include "app/localserver/ReplyCode.h"
#include "app/localserver/ServerTables.h"
#include "core/player/SaturatingAdd.h"

#include <algorithm>
#include <string>

void PlayerRules::RegenerateEnergy(PlayerProfile& p, int64_t now, const EnergyRule& rule) {
    // The period test also guards the division below. A clock that stands before energyTimer
    // changes nothing, so energy resumes once time catches up.
    if (p.energy >= rule.cap || p.energyTimer <= 0 || now < p.energyTimer || rule.periodMs <= 0) {
        if (p.energy >= rule.cap || p.energyTimer <= 0) p.energyTimer = now;
        return;
    }
    const int64_t ticks = (now - p.energyTimer) / rule.periodMs;
    const int64_t missing = rule.cap - p.energy;
    if (ticks >= missing) {
        p.energy = rule.cap;
        p.energyTimer = now;
    } else {
        p.energy += int32_t(ticks);
        // The timer moves by whole periods, not to now, so part of a period is not lost: with a 10
        // minute period, 25 minutes give 2 energy and leave 5 minutes running.
        p.energyTimer += ticks * rule.periodMs;
    }
}

void PlayerRules::SpendEnergy(PlayerProfile& p, int32_t amount, int64_t now, const EnergyRule& rule) {
    RegenerateEnergy(p, now, rule);
    // A negative amount is refused because subtracting it would add energy.
    if (amount < 0 || p.energy < amount) throw Refusal(ReplyCode::NotEnough, "Not enough energy");
    const bool wasFull = p.energy >= rule.cap;
    p.energy -= amount;
    if (wasFull && p.energy < rule.cap) p.energyTimer = now;
}

void PlayerRules::Pay(PlayerProfile& p, int32_t gold, int32_t diamond) {
    if (gold < 0 || diamond < 0) throw Refusal(ReplyCode::BadField, "Bad price");
    // Both balances are tested before either is reduced, so a refusal leaves the wallet untouched.
    if (p.gold < gold) throw Refusal(ReplyCode::NotEnough, "Not enough coins");
    if (p.diamond < diamond) throw Refusal(ReplyCode::NotEnough, "Not enough gems");
    p.gold -= gold;
    p.diamond -= diamond;
}

int32_t PlayerRules::ExpForLevel(int32_t lv) { return ServerTables::Get().AccountExp(lv); }

void PlayerRules::AddExp(PlayerProfile& p, int32_t exp) {
    if (exp <= 0) return;
    // One gain can pass several levels: if levels 1 and 2 needed 100 and 150, 260 exp would lead
    // from a fresh level 1 to level 3 with 10 left. At the last level exp goes on adding up, and
    // the saturating add keeps it from overflowing.
    p.exp = SaturatingAdd(p.exp, exp);
    // A level with no experience to pass is the last one.
    while (p.lv < kMaxAccountLevel && ExpForLevel(p.lv) > 0 && p.exp >= ExpForLevel(p.lv)) {
        p.exp -= ExpForLevel(p.lv);
        ++p.lv;
    }
}

PlayerProfile PlayerRules::NewPlayer(int64_t uid, int64_t now) {
    PlayerProfile p;
    p.uid = uid;
    p.nickName = "Player" + std::to_string(uid);
    p.gold = 500;
    p.diamond = 100;
    p.energy = EnergyCap(false);
    p.energyTimer = now;
    p.resurrection = 1;
    p.created = now;
    // The patrol runs from registration; left at 0 it would seem to have begun in 1970 and pay the
    // full sixteen hours at once.
    p.patrolTime = now;
    return p;
}
