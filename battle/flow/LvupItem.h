// LvupItem: one owned card of the running battle (a weapon "W", the hero's own
// weapon "J" or a passive card "F") with its level and the damage it dealt.
#pragma once

#include <string>

class LvupItem {
public:
    LvupItem() = default;
    LvupItem(std::string weaponID, int lv, int totalDmg) : WeaponID(std::move(weaponID)), Lv(lv), TotalDmg(totalDmg) {}

    std::string WeaponID;
    int Lv = 0;
    int TotalDmg = 0;
    int OccupationType = 0;
    bool CanUpSixStar = false;
};
