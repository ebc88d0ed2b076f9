#include "battle/bosses/Boss6.h"

#include "battle/world/BossComponent.h"

Boss6::Boss6() { RegisterMethod("hitBack", [this] { hitBack(); }); }

void Boss6::HitShield() {
    if (!canHit) return;
    canHit = false;
    shieldCurHp -= 1;
    if (shieldCurHp != 0) {
        CallLater("hitBack", 0.1f);
        return;
    }
    controlBossShield(false);
}

void Boss6::hitBack() { canHit = true; }

void Boss6::controlBossShield(bool flag) {
    EditBossComponent([flag](BossComponent& boss) { boss.isShielding = flag; });
}
