/*
 * Counts one shared timer down each frame, then walks the blades and lets the first one in reach
 * of the hero hit once the timer is at 0 or below.
 */
#include "battle/world/BladeSystem.h"

#include "battle/flow/HeroManager.h"
#include "battle/world/BattleMath.h"
#include "battle/world/BladeTag.h"
#include "engine/ecs/World.h"

BladeSystem::BladeSystem() : eng::System("BladeSystem") {}

void BladeSystem::OnCreate() {
    // Not skipped without blades: the shared cool-down runs on regardless.
    query_ = MakeQuery(eng::QueryDesc().All<BladeTag, eng::Translation>());
}

void BladeSystem::OnUpdate() {
    recoverTime -= DeltaTime();
    eng::EntityManager& m = Manager();
    HeroManager* hero = HeroManager::Instance.Get();
    const eng::Vec3 h = hero ? hero->POS() : eng::Vec3(0, 0, 0);
    list_.clear();
    query_.Collect(list_);
    for (const eng::Entity e : list_) {
        const BladeTag* blade = m.Find<BladeTag>(e);
        if (!blade || !(blade->Range > BattleMath::Dist2D(m.Get<eng::Translation>(e).value, h))) continue;
        if (recoverTime > 0) continue;
        const int dmg = blade->Dmg;
        // Restarting the timer inside the loop makes the blades after this one skip, so two in
        // reach deal one hit.
        recoverTime = 0.2f;
        if (hero) hero->BeHit(dmg, false);
    }
}
