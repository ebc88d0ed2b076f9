/*
 * Derives dmg once, at construction: base 10, plus 4, level 3 gives 10 + 4 * 2 = 18.
 */
#include "battle/flow/WeaponBase.h"

WeaponBase::WeaponBase(int curLv_, int weaponId_, int dmgBase_, int dmgPlus_, float rate_, float cd_, bool repel_)
    : curLv(curLv_),
      weaponId(weaponId_),
      dmgBase(dmgBase_),
      dmgPlus(dmgPlus_),
      rate(rate_),
      cd(cd_),
      repel(repel_),
      dmg(dmgBase_ + dmgPlus_ * (curLv_ - 1)) {}
