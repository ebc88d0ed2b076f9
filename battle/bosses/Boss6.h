// Boss6: so far only its shield. While the boss entity's `isShielding` is
// set, the boss hit test sends every hit here instead of taking HP: the
// shield counts at most one hit per 0.1 s and drops when its 30 points are
// gone. Its attacks (rush, earth shield, stones, power wave) are not in yet.
//
// Calls by method name: "hitBack".
#pragma once

#include "battle/bosses/BossBase.h"

class Boss6 : public BossBase {
public:
    Boss6();

    // One hit on the shield.
    void HitShield();
    // The shield's hit gate opens again.
    void hitBack();
    // Raises (true) or drops the shield on the boss entity.
    void controlBossShield(bool flag);

    int shieldMaxHp = 30;
    int shieldCurHp = 30;
    bool canHit = true;
};
