// WeaponBase: the stat record of the hero's own weapon, made from its weapon
// row when the hero's weapon is set up. Hero 2 reads its damage.
#pragma once

class WeaponBase {
public:
    WeaponBase(int curLv, int weaponId, int dmgBase, int dmgPlus, float rate, float cd, bool repel);
    virtual ~WeaponBase() = default;

    int curLv = 1;
    int weaponId = 0;
    int dmgBase = 0;
    int dmgPlus = 0;
    float rate = 0;
    float cd = 0;
    bool repel = false;
    int dmg = 0;

    float CD() const { return cd; }
    float ID() const { return static_cast<float>(weaponId); }
    int DMG() const { return dmg; }
    int BaseDmg() const { return dmgBase; }

    virtual void Attack() {}
};
