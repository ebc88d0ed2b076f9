/*
 * Checks the hero's distance each frame and heals when canRec allows it. A heal clears canRec, and
 * the delayed recCd sets it again.
 */
#include "battle/bosses/FlowerLogic.h"

#include "battle/bosses/HeroProximity.h"
#include "battle/flow/HeroManager.h"
#include "battle/heroes/HeroBase.h"
#include "engine/scene/Transform.h"

FlowerLogic::FlowerLogic() { RegisterMethod("recCd", [this] { recCd(); }); }

// The fraction is dropped: 120 HP gives 2.4, so 2, and 49 HP gives 0.98, so 0.
int FlowerLogic::HealFor(int maxHp) { return static_cast<int>(static_cast<float>(maxHp) * kHealShare); }

void FlowerLogic::OnFrame() {
    if (!canRec || !HeroProximity::HeroWithin(GetTransform().Position(), kRadius)) return;
    // Cleared before healing, so the next frames pass until recCd runs 0.25 s later.
    canRec = false;
    if (HeroManager* hero = HeroManager::Instance.Get()) {
        const HeroBase* base = hero->HeroBaseProxy.Get();
        hero->AddHp(HealFor(base ? base->MaxHp() : 0));
    }
    CallLater("recCd", kCoolDown);
}
