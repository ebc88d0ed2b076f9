// Elite1: the charging elite. It never walks: it charges, invulnerable, at
// where the hero stood when the charge began (after a 0.2 s wind-up, at the
// walking speed) for as long as its "Move" animation plays, stopping short
// or waiting at the target, then rests `stopTime` seconds, open to hits.
#pragma once

#include "battle/bosses/EliteBase.h"

class Elite1 : public EliteBase {
public:
    static constexpr float kChargeDelay = 0.2f;

    void AttackLogic() override;

    float stopTime = 2;

private:
    void endCharge();
};
